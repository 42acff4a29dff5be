#pragma once
// The two interpreters' BLIT MEMORY, written out here from their sources, to
// read back the blocks the export writes:
// - the PicoMite's cmd_blitmemory and docompressed (graphics/Blit.c), on a
//   4-bit framebuffer (WriteBuf), two pixels a byte, the left one in the low
//   nibble: the even fast path and the general one, with and without the
//   transparent colour, the nibble readers getnextuncompressednibble and
//   getnextnibble with their state kept from one row to the next;
// - MMBasic for Linux's graphics_blit_memory_compressed and _uncompressed
//   (src/common/graphics.c), on a surface of one code a pixel.
// Pixels outside the surface are passed over, as both do.

#include <cstdint>
#include <vector>

// A 4-bit framebuffer of HRes x VRes pixels.
struct TFramebuffer {
    int HRes = 0, VRes = 0;
    std::vector<std::uint8_t> Bytes;  // HRes / 2 bytes a row
    TFramebuffer(int H, int V, int Fill)
        : HRes(H), VRes(V), Bytes(static_cast<std::size_t>(H / 2 * V), static_cast<std::uint8_t>(Fill * 0x11)) {}
    int Pixel(int X, int Y) const {
        const std::uint8_t Byte = Bytes[static_cast<std::size_t>(Y * (HRes >> 1) + (X >> 1))];
        return X & 1 ? Byte >> 4 : Byte & 0x0F;
    }
};

namespace Picomite_Blit {

// getnextnibble: the runs of a compressed block, one byte each.
struct TRun_Reader {
    const std::uint8_t* Fc;
    std::uint8_t Available = 0;
    std::uint8_t Out = 0;
    explicit TRun_Reader(const std::uint8_t* From) : Fc(From) {}
    std::uint8_t Next() {
        if (Available == 0) {
            Available = *Fc & 0xF;  // number of identical pixels
            Out = *Fc >> 4;
            ++Fc;
        }
        --Available;
        return Out;
    }
};

// docompressed's framebuffer paths.
inline void Do_Compressed(TFramebuffer& Frame, const std::uint8_t* Fc, int X1, int Y1, int W, int H, int Blank) {
    TRun_Reader Reader(Fc);
    const int HRes = Frame.HRes, VRes = Frame.VRes;
    if (X1 % 2 == 0 && W % 2 == 0 && Blank == -1) {
        for (int Y = Y1; Y < Y1 + H; ++Y) {
            std::uint8_t* To = Frame.Bytes.data() + Y * (HRes >> 1) + (X1 >> 1);
            for (int X = X1; X < X1 + W; X += 2) {
                std::uint8_t C = Reader.Next();
                C = static_cast<std::uint8_t>(C | Reader.Next() << 4);
                if (Y < 0 || Y >= VRes) continue;
                if (X >= 0 && X < HRes) *To = C;
                ++To;
            }
        }
        return;
    }
    int Otoggle = 0;
    for (int Y = Y1; Y < Y1 + H; ++Y) {
        std::uint8_t* To = Frame.Bytes.data() + Y * (HRes >> 1) + (X1 >> 1);
        Otoggle = X1 & 1 ? 1 : 0;
        for (int X = X1; X < X1 + W; ++X) {
            const std::uint8_t C = Reader.Next();
            if (Y < 0 || Y >= VRes) continue;
            if (Otoggle == 0) {
                if (X >= 0 && X < HRes && C != Blank) *To = static_cast<std::uint8_t>((*To & 0xF0) | C);
            } else {
                if (X >= 0 && X < HRes && C != Blank) *To = static_cast<std::uint8_t>((*To & 0x0F) | C << 4);
                ++To;
            }
            Otoggle ^= 1;
        }
    }
}

// cmd_blitmemory on a framebuffer: BLIT MEMORY From, X1, Y1 [, Blank].
inline void Blit_Memory(TFramebuffer& Frame, const std::uint8_t* From, int X1, int Y1, int Blank = -1) {
    const auto Size_Of = [From](int K) { return static_cast<std::uint16_t>(From[2 * K] | From[2 * K + 1] << 8); };
    const int W = Size_Of(0) & 0x7FFF;
    const int H = Size_Of(1) & 0x7FFF;
    const bool Compressed = (Size_Of(0) & 0x8000) != 0 || (Size_Of(1) & 0x8000) != 0;
    From += 4;
    if (Compressed) {
        Do_Compressed(Frame, From, X1, Y1, W, H, Blank);
        return;
    }
    const int HRes = Frame.HRes, VRes = Frame.VRes;
    if (X1 % 2 == 0 && W % 2 == 0 && Blank == -1) {
        for (int Y = Y1; Y < Y1 + H; ++Y) {
            std::uint8_t* To = Frame.Bytes.data() + Y * (HRes >> 1) + (X1 >> 1);
            for (int X = X1; X < X1 + W; X += 2) {
                const std::uint8_t C = *From++;
                if (Y < 0 || Y >= VRes) continue;
                if (X >= 0 && X < HRes) *To = C;
                ++To;
            }
        }
        return;
    }
    int Otoggle = 0, Itoggle = 0;  // input will always start on a byte boundary
    for (int Y = Y1; Y < Y1 + H; ++Y) {
        std::uint8_t* To = Frame.Bytes.data() + Y * (HRes >> 1) + (X1 >> 1);
        Otoggle = X1 & 1 ? 1 : 0;
        for (int X = X1; X < X1 + W; ++X) {
            std::uint8_t C = 0;
            if (Itoggle == 0) {
                C = *From & 0x0F;
                Itoggle = 1;
            } else {
                C = *From >> 4;
                ++From;
                Itoggle = 0;
            }
            if (Y < 0 || Y >= VRes) continue;
            if (Otoggle == 0) {
                if (X >= 0 && X < HRes && C != Blank) *To = static_cast<std::uint8_t>((*To & 0xF0) | C);
            } else {
                if (X >= 0 && X < HRes && C != Blank) *To = static_cast<std::uint8_t>((*To & 0x0F) | C << 4);
                ++To;
            }
            Otoggle ^= 1;
        }
    }
}

}  // namespace Picomite_Blit

namespace Mmb4l_Blit {

// A surface of one code a pixel; -1 where nothing was drawn.
struct TSurface {
    int Width = 0, Height = 0;
    std::vector<int> Pixels;
    TSurface(int W, int H) : Width(W), Height(H), Pixels(static_cast<std::size_t>(W * H), -1) {}
    void Set_Pixel_Safe(int X, int Y, int Colour) {
        if (X >= 0 && Y >= 0 && X < Width && Y < Height) Pixels[static_cast<std::size_t>(Y * Width + X)] = Colour;
    }
    int Pixel(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y * Width + X)]; }
};

// cmd_blit_memory with graphics_blit_memory_compressed and _uncompressed;
// false where the interpreter returns kInternalFault.
inline bool Blit_Memory(TSurface& Surface, const std::uint8_t* Data, int X, int Y, int Transparent = -1) {
    const auto Size_Of = [Data](int K) { return static_cast<std::uint16_t>(Data[2 * K] | Data[2 * K + 1] << 8); };
    const int W = Size_Of(0) & 0x7FFF;
    const int H = Size_Of(1) & 0x7FFF;
    const bool Compressed = (Size_Of(0) & 0x8000) != 0 || (Size_Of(1) & 0x8000) != 0;
    Data += 4;
    unsigned Count = 0;
    int Colour = 0;
    for (int Yy = Y; Yy < Y + H; ++Yy)
        for (int Xx = X; Xx < X + W; ++Xx) {
            if (Compressed) {
                if (Count == 0) {
                    Count = *Data & 0x0F;
                    Colour = *Data >> 4;
                    ++Data;
                }
            } else {
                switch (Count) {
                case 0:
                    Count = 2;
                    Colour = *Data & 0xF;
                    break;
                case 1:
                    Colour = *Data >> 4;
                    ++Data;
                    break;
                default: return false;
                }
            }
            if (Colour != Transparent) Surface.Set_Pixel_Safe(Xx, Yy, Colour);
            --Count;
        }
    return true;
}

}  // namespace Mmb4l_Blit
