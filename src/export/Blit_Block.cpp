#include "export/Blit_Block.h"

QByteArray Plain_Blit_Data(const std::vector<std::uint8_t>& Codes) {
    QByteArray Data((static_cast<qsizetype>(Codes.size()) + 1) / 2, '\0');
    char* Out = Data.data();
    for (std::size_t K = 0; K < Codes.size(); ++K)
        Out[K / 2] = static_cast<char>(static_cast<std::uint8_t>(Out[K / 2]) | (Codes[K] & 0x0Fu) << (K % 2 * 4));
    return Data;
}

qsizetype Compressed_Blit_Size(const std::vector<std::uint8_t>& Codes) {
    qsizetype Runs = 0;
    for (std::size_t K = 0; K < Codes.size();) {
        std::size_t Run = 1;
        while (Run < 15 && K + Run < Codes.size() && Codes[K + Run] == Codes[K]) ++Run;
        K += Run;
        ++Runs;
    }
    return Runs;
}

QByteArray Compressed_Blit_Data(const std::vector<std::uint8_t>& Codes) {
    QByteArray Data;
    Data.reserve(Compressed_Blit_Size(Codes));
    for (std::size_t K = 0; K < Codes.size();) {
        std::size_t Run = 1;
        while (Run < 15 && K + Run < Codes.size() && Codes[K + Run] == Codes[K]) ++Run;
        Data += static_cast<char>((Codes[K] & 0x0Fu) << 4 | Run);
        K += Run;
    }
    return Data;
}

QByteArray Blit_Block(const std::vector<std::uint8_t>& Codes, int Width, int Height, TBlit_Compression Compression) {
    const bool Compressed = Compression == TBlit_Compression::Compressed ||
                            (Compression == TBlit_Compression::Auto &&
                             Compressed_Blit_Size(Codes) < (qsizetype(Codes.size()) + 1) / 2);
    const unsigned Width_Field = static_cast<unsigned>(Width) | (Compressed ? 0x8000u : 0u);
    const unsigned Height_Field = static_cast<unsigned>(Height);
    QByteArray Block;
    Block += static_cast<char>(Width_Field & 0xFF);
    Block += static_cast<char>(Width_Field >> 8 & 0xFF);
    Block += static_cast<char>(Height_Field & 0xFF);
    Block += static_cast<char>(Height_Field >> 8 & 0xFF);
    Block += Compressed ? Compressed_Blit_Data(Codes) : Plain_Blit_Data(Codes);
    return Block;
}

bool Is_Compressed_Block(const QByteArray& Block) {
    return Block.size() >= 4 &&
           ((static_cast<std::uint8_t>(Block[1]) & 0x80) != 0 || (static_cast<std::uint8_t>(Block[3]) & 0x80) != 0);
}
