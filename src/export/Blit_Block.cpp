/*
 * Packs a sprite's codes into a block behind a four-byte size. Blit_Block allocates what
 * Blit_Block_Room gives, lets Write_Blit_Block fill it and cuts it to the end pointer returned.
 * The writer tries runs first unless the plain form is asked for, falls back to two codes a byte,
 * and writes the size last because its compressed bit depends on the outcome.
 */
#include "export/Blit_Block.h"

#include <algorithm>

#include "export/Blit_Runs.h"

namespace {

char* Write_Plain(std::span<const std::uint8_t> Codes, char* Out) {
    const std::size_t Count = Codes.size();
    std::size_t K = 0;
    // Codes 1, 2, 3 become 0x21 and 0x03: an odd last code leaves the high nibble zero.
    for (; K + 1 < Count; K += 2) *Out++ = static_cast<char>((Codes[K] & 0x0Fu) | (Codes[K + 1] & 0x0Fu) << 4);
    if (K < Count) *Out++ = static_cast<char>(Codes[K] & 0x0Fu);
    return Out;
}

void Put_Size(char* Out, int Width, int Height, bool Compressed) {
    const unsigned Width_Field = static_cast<unsigned>(Width) | (Compressed ? 0x8000u : 0u);
    const auto Height_Field = static_cast<unsigned>(Height);
    Out[0] = static_cast<char>(Width_Field & 0xFF);
    Out[1] = static_cast<char>(Width_Field >> 8 & 0xFF);
    Out[2] = static_cast<char>(Height_Field & 0xFF);
    Out[3] = static_cast<char>(Height_Field >> 8 & 0xFF);
}

}  // namespace

qsizetype Compressed_Blit_Size(std::span<const std::uint8_t> Codes) {
    qsizetype Runs = 0;
    for (std::size_t K = 0; K < Codes.size();) {
        // Forty equal codes count as runs of 15, 15 and 10, so three bytes.
        std::size_t Run = 1;
        while (Run < 15 && K + Run < Codes.size() && Codes[K + Run] == Codes[K]) ++Run;
        K += Run;
        ++Runs;
    }
    return Runs;
}

qsizetype Blit_Block_Room(std::size_t Count, TBlit_Compression Compression) {
    // Left to choose, the runs stop short of the plain form's size.
    const auto Cells = static_cast<qsizetype>(Count);
    return 4 + (Compression == TBlit_Compression::Compressed ? Cells : (Cells + 1) / 2);
}

char* Write_Blit_Block(std::span<const std::uint8_t> Codes, int Width, int Height, TBlit_Compression Compression,
                       char* Out) {
    // The runs are written first, and given up for the plain form as soon as
    // they come to its size.
    const auto Plain_Size = (static_cast<qsizetype>(Codes.size()) + 1) / 2;
    char* const Data = Out + 4;
    char* End = nullptr;
    if (Compression != TBlit_Compression::Plain) {
        // Auto keeps the runs only when they are strictly smaller: 64 codes take 32 bytes plain,
        // so the runs may fill 31. Forced runs get a byte for each code, which they cannot exceed.
        const char* Limit = Compression == TBlit_Compression::Auto ? Data + Plain_Size - 1 : Data + Codes.size();
        End = Write_Blit_Runs(Codes.data(), Codes.size(), Data,
                              Compression == TBlit_Compression::Auto && Plain_Size == 0 ? Data : Limit);
    }
    const bool Compressed = End != nullptr;
    // Starts again at Data, over whatever the abandoned runs left there.
    if (!Compressed) End = Write_Plain(Codes, Data);
    Put_Size(Out, Width, Height, Compressed);
    return End;
}

QByteArray Blit_Block(std::span<const std::uint8_t> Codes, int Width, int Height, TBlit_Compression Compression) {
    QByteArray Block(Blit_Block_Room(Codes.size(), Compression), Qt::Uninitialized);
    Block.truncate(Write_Blit_Block(Codes, Width, Height, Compression, Block.data()) - Block.data());
    return Block;
}

bool Is_Compressed_Block(const QByteArray& Block) {
    return Block.size() >= 4 &&
           ((static_cast<std::uint8_t>(Block[1]) & 0x80) != 0 || (static_cast<std::uint8_t>(Block[3]) & 0x80) != 0);
}
