/*
 * Mutates one fuzz input, an options byte followed by a PNG, in ways that follow the chunk layout.
 * A seeded draw either hands the whole buffer to libFuzzer and then rewrites the CRCs in place, or
 * parses the input into head, chunks and tail, changes some of it and joins it again with lengths
 * and CRCs computed from the parts. Pixel changes work on inflated bytes: the IDAT data is
 * gathered, inflated, mutated, compressed and put back as new IDAT chunks. On the parsed path the
 * caller's buffer is written only once the joined result is known to fit; otherwise the untouched
 * input gets a plain mutation.
 */
#include "Png_Mutator.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// libFuzzer's own byte mutation, used on the whole input and on the parts.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size);

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::size_t Options_Size = 1;
constexpr std::size_t Signature_Size = 8;
constexpr std::size_t Frame_Size = 12;  // length, type and CRC around a chunk's data
// The most inflated image data the mutator works on.
constexpr std::size_t Largest_Raw = 1 << 20;

// PLTE, IDAT and IEND are critical chunks, so inserting one can also upset the chunk order. PNG
// defines no prVt; its lower-case first letter marks it as ancillary, which lets a decoder skip
// it.
const std::array<const char*, 16> Inserted_Types = {"tEXt", "zTXt", "iTXt", "tRNS", "PLTE", "IDAT", "gAMA", "sRGB",
                                                    "cHRM", "iCCP", "bKGD", "pHYs", "sBIT", "tIME", "IEND", "prVt"};

// Holds neither length nor CRC: Join derives both, so Data may grow or shrink freely between Parse
// and Join.
struct TChunk {
    std::array<std::uint8_t, 4> Type;
    TBytes Data;
    bool Is(const char* Name) const { return std::memcmp(Type.data(), Name, 4) == 0; }
};

// The input split into its parts: what follows the last whole chunk is kept
// as it stands.
struct TPng_Input {
    TBytes Head;  // the options byte and the signature, as they stand
    std::vector<TChunk> Chunks;
    TBytes Tail;
};

std::uint32_t Big_Endian(const std::uint8_t* Bytes) {
    return std::uint32_t(Bytes[0]) << 24 | std::uint32_t(Bytes[1]) << 16 | std::uint32_t(Bytes[2]) << 8 | Bytes[3];
}

void Put_Big_Endian(TBytes& Out, std::uint32_t Value) {
    for (int Shift = 24; Shift >= 0; Shift -= 8) Out.push_back(static_cast<std::uint8_t>(Value >> Shift));
}

// The CRC of a PNG chunk covers its type and data but not its length, so the second call carries
// on from the value of the first.
std::uint32_t Crc_Of(const std::uint8_t* Type, const std::uint8_t* Data, std::size_t Size) {
    uLong Crc = crc32(0, Type, 4);
    return static_cast<std::uint32_t>(crc32(Crc, Data, static_cast<uInt>(Size)));
}

TPng_Input Parse(const std::uint8_t* Data, std::size_t Size) {
    TPng_Input Input;
    // At most 9 bytes. A shorter input ends up wholly in Head, with no chunks and an empty Tail.
    const std::size_t Head = std::min(Size, Options_Size + Signature_Size);
    Input.Head.assign(Data, Data + Head);
    std::size_t At = Head;
    // At never passes Size, so the unsigned subtraction cannot wrap.
    while (Size - At >= Frame_Size) {
        const std::uint32_t Length = Big_Endian(Data + At);
        // Frame_Size is taken off first, so Length is compared with the bytes really left for
        // data. With 30 bytes left a chunk may hold up to 18; one that claims 19 ends the walk,
        // and it and all that follows become the Tail.
        if (Length > Size - At - Frame_Size) break;
        TChunk Chunk;
        std::memcpy(Chunk.Type.data(), Data + At + 4, 4);
        Chunk.Data.assign(Data + At + 8, Data + At + 8 + Length);
        Input.Chunks.push_back(std::move(Chunk));
        // The CRC that was read is skipped and not kept. A 13-byte header chunk at offset 9 moves
        // At on by 25, to 34.
        At += Frame_Size + Length;
    }
    Input.Tail.assign(Data + At, Data + Size);
    return Input;
}

TBytes Join(const TPng_Input& Input) {
    TBytes Out = Input.Head;
    for (const TChunk& Chunk : Input.Chunks) {
        Put_Big_Endian(Out, static_cast<std::uint32_t>(Chunk.Data.size()));
        Out.insert(Out.end(), Chunk.Type.begin(), Chunk.Type.end());
        Out.insert(Out.end(), Chunk.Data.begin(), Chunk.Data.end());
        Put_Big_Endian(Out, Crc_Of(Chunk.Type.data(), Chunk.Data.data(), Chunk.Data.size()));
    }
    Out.insert(Out.end(), Input.Tail.begin(), Input.Tail.end());
    return Out;
}

// Rewrites the CRC of every whole chunk of Data in place.
void Mend_Crcs(std::uint8_t* Data, std::size_t Size) {
    // Walks the chunks by the same bounds as Parse, so both agree on which chunks are whole.
    // Lengths are only read here: a mutated length moves the place where the next chunk is looked
    // for.
    std::size_t At = std::min(Size, Options_Size + Signature_Size);
    while (Size - At >= Frame_Size) {
        const std::uint32_t Length = Big_Endian(Data + At);
        if (Length > Size - At - Frame_Size) return;
        const std::uint32_t Crc = Crc_Of(Data + At + 4, Data + At + 8, Length);
        for (int K = 0; K < 4; ++K) Data[At + 8 + Length + K] = static_cast<std::uint8_t>(Crc >> (24 - 8 * K));
        At += Frame_Size + Length;
    }
}

// Bytes mutated by libFuzzer, at most Most of them.
TBytes Mutated(TBytes Bytes, std::size_t Most) {
    // Gives libFuzzer at least one byte to work on, so an empty chunk can gain data.
    if (Bytes.empty()) Bytes.push_back(0);
    const std::size_t Size = Bytes.size();
    // The vector is first grown to the room the mutation may use and then cut to the size it
    // returns. Most below the current size does not truncate the bytes beforehand.
    Bytes.resize(std::max(Most, Size));
    Bytes.resize(LLVMFuzzerMutate(Bytes.data(), Size, Bytes.size()));
    return Bytes;
}

TBytes Deflated(const TBytes& Raw, int Level) {
    // compressBound gives the worst case for the buffer; compress2 then replaces Size with the
    // length it really wrote.
    uLongf Size = compressBound(static_cast<uLong>(Raw.size()));
    TBytes Out(Size);
    if (compress2(Out.data(), &Size, Raw.data(), static_cast<uLong>(Raw.size()), Level) != Z_OK) return {};
    Out.resize(Size);
    return Out;
}

// The inflated bytes of a zlib stream, at most Largest_Raw of them; as far as
// it goes where the stream is damaged.
TBytes Inflated(const TBytes& Stream) {
    z_stream Z{};
    if (inflateInit(&Z) != Z_OK) return {};
    TBytes Out(Largest_Raw);
    Z.next_in = const_cast<Bytef*>(Stream.data());
    Z.avail_in = static_cast<uInt>(Stream.size());
    Z.next_out = Out.data();
    Z.avail_out = static_cast<uInt>(Out.size());
    // The result is ignored on purpose of keeping what came out before an error or a full buffer.
    // The length follows from the room left over: 1,048,476 bytes still free of 1,048,576 means
    // 100 were written.
    inflate(&Z, Z_FINISH);
    Out.resize(Out.size() - Z.avail_out);
    inflateEnd(&Z);
    return Out;
}

// Bytes of one row of Width pixels with the filter byte in front.
std::size_t Row_Bytes(std::uint32_t Width, int Bits_Per_Pixel) {
    // Bits are rounded up to whole bytes: 10 pixels of 4 bits are 40 bits, so 5 bytes and 6 with
    // the filter byte; 5 pixels of 1 bit take 2.
    return 1 + (std::size_t(Width) * static_cast<std::size_t>(Bits_Per_Pixel) + 7) / 8;
}

// Inflated size of the image data of a header, its seven passes for Adam7.
std::size_t Raw_Size(std::uint32_t Width, std::uint32_t Height, int Bits_Per_Pixel, bool Interlaced) {
    if (!Interlaced) return Height * Row_Bytes(Width, Bits_Per_Pixel);
    static constexpr int Start_X[] = {0, 4, 0, 2, 0, 1, 0}, Step_X[] = {8, 8, 4, 4, 2, 2, 1};
    static constexpr int Start_Y[] = {0, 0, 4, 0, 2, 0, 1}, Step_Y[] = {8, 8, 8, 4, 4, 2, 2};
    std::size_t Size = 0;
    for (int Pass = 0; Pass < 7; ++Pass) {
        // The test against the start keeps the unsigned subtraction from wrapping for small
        // images. For a width of 5, the second pass starts at 4 with step 8 and has (5 - 4 + 7) /
        // 8 = 1 column.
        const std::uint32_t Columns = Width > std::uint32_t(Start_X[Pass])
                                          ? (Width - Start_X[Pass] + Step_X[Pass] - 1) / Step_X[Pass]
                                          : 0;
        const std::uint32_t Rows = Height > std::uint32_t(Start_Y[Pass])
                                       ? (Height - Start_Y[Pass] + Step_Y[Pass] - 1) / Step_Y[Pass]
                                       : 0;
        // A pass without columns has no rows either, so not even filter bytes may be counted for
        // it.
        if (Columns > 0) Size += Rows * Row_Bytes(Columns, Bits_Per_Pixel);
    }
    return Size;
}

// Puts Stream into the place of the image data chunks, split into Pieces;
// in front of IEND when there were none.
void Replace_Image_Data(TPng_Input& Input, const TBytes& Stream, std::size_t Pieces) {
    auto& Chunks = Input.Chunks;
    auto First = std::find_if(Chunks.begin(), Chunks.end(), [](const TChunk& C) { return C.Is("IDAT"); });
    // Kept as an index because the erase invalidates the iterator. Only chunks that stay stand
    // before the first IDAT, so the index still marks its place afterwards.
    std::size_t At = static_cast<std::size_t>(First - Chunks.begin());
    std::erase_if(Chunks, [](const TChunk& C) { return C.Is("IDAT"); });
    // Reached when there was no IDAT, or when nothing but IDAT chunks followed the first one.
    // IHDR, IEND gives At = 2, which becomes 1, in front of IEND.
    if (At >= Chunks.size()) At = !Chunks.empty() && Chunks.back().Is("IEND") ? Chunks.size() - 1 : Chunks.size();
    // Rounded up, so Pieces is an upper limit: 10 bytes in 4 pieces become 3, 3, 3 and 1, but in 8
    // pieces they become five of 2. Pieces must not be 0.
    const std::size_t Piece = std::max<std::size_t>(1, (Stream.size() + Pieces - 1) / Pieces);
    std::vector<TChunk> Data_Chunks;
    std::size_t From = 0;
    // The body runs once even for an empty stream, which leaves a single empty IDAT.
    do {
        const std::size_t To = std::min(Stream.size(), From + Piece);
        TChunk Chunk{{'I', 'D', 'A', 'T'},
                     TBytes(Stream.begin() + static_cast<std::ptrdiff_t>(From),
                            Stream.begin() + static_cast<std::ptrdiff_t>(To))};
        Data_Chunks.push_back(std::move(Chunk));
        From = To;
    } while (From < Stream.size());
    Chunks.insert(Chunks.begin() + static_cast<std::ptrdiff_t>(At), Data_Chunks.begin(), Data_Chunks.end());
}

TBytes Image_Data(const TPng_Input& Input) {
    TBytes Stream;
    for (const TChunk& Chunk : Input.Chunks)
        if (Chunk.Is("IDAT")) Stream.insert(Stream.end(), Chunk.Data.begin(), Chunk.Data.end());
    return Stream;
}

// A small body for a new chunk of Type: text chunks with text that inflates
// far beyond its compressed size, the others a few random bytes.
TBytes Body_Of(const char* Type, std::minstd_rand& Random) {
    const std::string Type_Name(Type, 4);
    TBytes Body;
    const auto Keyword = [&] {
        const std::string Word = Random() % 2 ? "Comment" : "Description";
        Body.insert(Body.end(), Word.begin(), Word.end());
        Body.push_back(0);
    };
    // One random letter repeated, which is what makes the text compress so well.
    const auto Text = [&](std::size_t Size) { return TBytes(Size, static_cast<std::uint8_t>('a' + Random() % 26)); };
    const std::size_t Long = std::size_t(1) << (4 + Random() % 17);  // 16 bytes to 1 MB of text
    if (Type_Name == "tEXt") {
        Keyword();
        const TBytes Words = Text(1 + Random() % 64);
        Body.insert(Body.end(), Words.begin(), Words.end());
    } else if (Type_Name == "zTXt") {
        Keyword();
        Body.push_back(0);  // deflate
        const TBytes Packed = Deflated(Text(Long), 9);
        Body.insert(Body.end(), Packed.begin(), Packed.end());
    } else if (Type_Name == "iTXt") {
        Keyword();
        const bool Compressed = Random() % 2;
        // In order: the compression flag, method 0, the language "en" with its terminator, and an
        // empty translated keyword.
        Body.insert(Body.end(), {static_cast<std::uint8_t>(Compressed), 0, 'e', 'n', 0, 0});
        const TBytes Words = Compressed ? Deflated(Text(Long), 9) : Text(1 + Random() % 64);
        Body.insert(Body.end(), Words.begin(), Words.end());
    } else if (Type_Name == "iCCP") {
        Keyword();
        Body.push_back(0);
        const TBytes Packed = Deflated(Text(1 + Random() % 512), 9);
        Body.insert(Body.end(), Packed.begin(), Packed.end());
    } else if (Type_Name != "IEND") {
        // One time in three the size is a multiple of 3 from 3 to 768, as a palette of 1 to 256
        // entries needs; otherwise it is 0 to 15 bytes.
        Body.resize(Random() % 3 == 0 ? 3 * (1 + Random() % 256) : Random() % 16);
        for (std::uint8_t& Byte : Body) Byte = static_cast<std::uint8_t>(Random());
    }
    return Body;
}

// Changes one field of the image header to another value a PNG may hold and
// gives it fresh image data of the size the header then asks for.
void Mutate_Header(TPng_Input& Input, std::minstd_rand& Random) {
    auto Header = std::find_if(Input.Chunks.begin(), Input.Chunks.end(), [](const TChunk& C) { return C.Is("IHDR"); });
    if (Header == Input.Chunks.end() || Header->Data.size() != 13) return;
    TBytes& H = Header->Data;
    // Both tables are indexed by colour type. Types 1 and 5 do not exist in PNG and have 0
    // channels; shorter depth rows are filled up with zeros.
    static constexpr std::array<std::array<int, 5>, 7> Depths = {
        {{1, 2, 4, 8, 16}, {}, {8, 16}, {1, 2, 4, 8}, {8, 16}, {}, {8, 16}}};
    static constexpr std::array<int, 7> Channels = {1, 0, 3, 1, 2, 0, 4};
    static constexpr std::array<int, 5> Types = {0, 2, 3, 4, 6};
    const auto Put = [&](int At, std::uint32_t Value) {
        for (int K = 0; K < 4; ++K)
            H[static_cast<std::size_t>(At + K)] = static_cast<std::uint8_t>(Value >> (24 - 8 * K));
    };
    switch (Random() % 4) {
    case 0: Put(0, 1 + Random() % 64); break;
    case 1: Put(4, 1 + Random() % 64); break;
    case 2: H[9] = static_cast<std::uint8_t>(Types[Random() % Types.size()]); break;
    default: H[12] = static_cast<std::uint8_t>(Random() % 2); break;
    }
    // An earlier mutation may have left any byte here. Falling back to type 6 keeps the table
    // lookups in range and guarantees a row with depths in it.
    if (H[9] >= Channels.size() || Channels[H[9]] == 0) H[9] = 6;
    const auto& Allowed = Depths[H[9]];
    if (std::find(Allowed.begin(), Allowed.end(), H[8]) == Allowed.end() || Random() % 3 == 0) {
        // Counts the depths in front of the zero fill, so the draw takes a real one: for type 3 it
        // is one of four.
        std::size_t Count = 0;
        while (Count < Allowed.size() && Allowed[Count] != 0) ++Count;
        H[8] = static_cast<std::uint8_t>(Allowed[Random() % Count]);
    }
    const std::uint32_t Width = Big_Endian(H.data()), Height = Big_Endian(H.data() + 4);
    // Sides above 256 keep the changed header but leave the old image data, which bounds the work
    // below.
    if (Width == 0 || Height == 0 || Width > 256 || Height > 256) return;
    const int Bits = H[8] * Channels[H[9]];
    TBytes Raw(Raw_Size(Width, Height, Bits, H[12] == 1));
    // About four bytes in five are zero, so the data compresses well and many rows keep filter
    // type 0.
    for (std::uint8_t& Byte : Raw) Byte = static_cast<std::uint8_t>(Random() % 5 == 0 ? Random() : 0);
    // Replacing the chunks invalidates Header and H, so this has to stay the last use of the list
    // here.
    Replace_Image_Data(Input, Deflated(Raw, 6), 1);
}

void Mutate_Chunk_List(TPng_Input& Input, std::minstd_rand& Random) {
    auto& Chunks = Input.Chunks;
    const std::size_t Count = Chunks.size();
    const std::size_t Pick = Count == 0 ? 0 : Random() % Count;
    switch (Random() % 5) {
    case 0:
        if (Count > 0) Chunks.erase(Chunks.begin() + static_cast<std::ptrdiff_t>(Pick));
        break;
    case 1:
        if (Count > 0) Chunks.insert(Chunks.begin() + static_cast<std::ptrdiff_t>(Pick), Chunks[Pick]);
        break;
    case 2:
        // The last chunk swaps with the first: with four chunks, a Pick of 3 gives (3 + 1) % 4 =
        // 0.
        if (Count > 1) std::swap(Chunks[Pick], Chunks[(Pick + 1) % Count]);
        break;
    case 3: {
        const char* Type = Inserted_Types[Random() % Inserted_Types.size()];
        TChunk Chunk;
        std::memcpy(Chunk.Type.data(), Type, 4);
        Chunk.Data = Body_Of(Type, Random);
        // Most often where ancillary chunks stand: after the header.
        const std::size_t At = Count == 0 ? 0 : 1 + Random() % Count;
        Chunks.insert(Chunks.begin() + static_cast<std::ptrdiff_t>(std::min(At, Count)), std::move(Chunk));
        break;
    }
    default: {
        // The compressed bytes stay the same and only the chunk borders move, so the decoder has
        // to carry its state across them.
        const TBytes Stream = Image_Data(Input);
        if (!Stream.empty()) Replace_Image_Data(Input, Stream, 1 + Random() % 8);
        break;
    }
    }
}

}  // namespace

std::size_t Mutate_Png_Input(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size, unsigned Seed) {
    std::minstd_rand Random(Seed);
    const unsigned Choice = Random() % 100;
    if (Choice < 30 || Size <= Options_Size + Signature_Size) {
        const std::size_t New_Size = LLVMFuzzerMutate(Data, Size, Max_Size);
        Mend_Crcs(Data, New_Size);
        return New_Size;
    }
    // The size test above guarantees a full 9-byte Head, so the options byte exists.
    TPng_Input Input = Parse(Data, Size);
    if (Choice < 40) {
        // The options byte alone: another sprite size, grid or nearest colour.
        Input.Head[0] = static_cast<std::uint8_t>(Random());
    } else if (Choice < 60 && !Input.Chunks.empty()) {
        TChunk& Chunk = Input.Chunks[Random() % Input.Chunks.size()];
        // Taken before the call, since the vector is moved from in the argument list.
        const std::size_t Most = Chunk.Data.size() + 64;
        Chunk.Data = Mutated(std::move(Chunk.Data), Most);
    } else if (Choice < 80) {
        // An input without chunks also lands here for choices 40 to 59. Nothing inflates then, and
        // the input is only joined again.
        const TBytes Raw = Inflated(Image_Data(Input));
        if (!Raw.empty())
            Replace_Image_Data(Input, Deflated(Mutated(Raw, Raw.size() + 64), static_cast<int>(Random() % 10)),
                               1 + Random() % 3);
    } else if (Choice < 90) {
        Mutate_Chunk_List(Input, Random);
    } else {
        Mutate_Header(Input, Random);
    }
    const TBytes Out = Join(Input);
    // Data has not been written yet, so the plain mutation starts from the original input.
    if (Out.size() > Max_Size) {
        const std::size_t New_Size = LLVMFuzzerMutate(Data, Size, Max_Size);
        Mend_Crcs(Data, New_Size);
        return New_Size;
    }
    std::memcpy(Data, Out.data(), Out.size());
    return Out.size();
}
