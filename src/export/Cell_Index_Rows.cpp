#include "export/Cell_Index_Rows.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "export/Cell_Index_Slots.h"
#include "export/Wide_Kernels.h"

namespace {

constexpr int Side = TSprite::Side;

// Turns the 8 x 8 bytes Rows[0..7] (row i holding element (i, j) in its byte
// j) so that row j holds element (i, j) in its byte i: halves, quarters and
// single bytes swapped in three steps.
void Turn_8_By_8(std::uint64_t (&Rows)[8]) {
    for (int I = 0; I < 4; ++I) {
        const std::uint64_t X = Rows[I], Y = Rows[I + 4];
        Rows[I] = (X & 0x00000000FFFFFFFFull) | Y << 32;
        Rows[I + 4] = X >> 32 | (Y & 0xFFFFFFFF00000000ull);
    }
    for (const int I : {0, 1, 4, 5}) {
        const std::uint64_t X = Rows[I], Y = Rows[I + 2];
        Rows[I] = (X & 0x0000FFFF0000FFFFull) | (Y & 0x0000FFFF0000FFFFull) << 16;
        Rows[I + 2] = (X >> 16 & 0x0000FFFF0000FFFFull) | (Y & 0xFFFF0000FFFF0000ull);
    }
    for (const int I : {0, 2, 4, 6}) {
        const std::uint64_t X = Rows[I], Y = Rows[I + 1];
        Rows[I] = (X & 0x00FF00FF00FF00FFull) | (Y & 0x00FF00FF00FF00FFull) << 8;
        Rows[I + 1] = (X >> 8 & 0x00FF00FF00FF00FFull) | (Y & 0xFF00FF00FF00FF00ull);
    }
}

// The bytes of a 64 x 64 square, Columns[x * 64 + y], turned into
// Rows[y * 64 + x], for the blocks of 8 x 8 that hold the top-left Width x
// Height.
void Turn_Square(const std::uint8_t* Columns, std::uint8_t* Rows, int Width, int Height) {
    for (int X0 = 0; X0 < Width; X0 += 8)
        for (int Y0 = 0; Y0 < Height; Y0 += 8) {
            std::uint64_t Block[8];
            for (int I = 0; I < 8; ++I) std::memcpy(&Block[I], Columns + (X0 + I) * Side + Y0, 8);
            Turn_8_By_8(Block);
            for (int J = 0; J < 8; ++J) std::memcpy(Rows + (Y0 + J) * Side + X0, &Block[J], 8);
        }
}

}  // namespace

namespace Cell_Index_Rows_Detail {

std::uint32_t Portable_Cell_Index_Rows(const TSprite& Sprite, int Width, int Height, std::uint8_t* Out) {
    return Portable_Cell_Code_Rows(Sprite, Width, Height, Identity_Codes, Out);
}

std::uint32_t Portable_Cell_Code_Rows(const TSprite& Sprite, int Width, int Height,
                                      const std::uint8_t (&Table)[Cell_Value_Count], std::uint8_t* Out) {
    // Whole blocks of 8 x 8 are turned, so the square keeps room for the
    // cells past Width and Height up to the next multiple of 8.
    alignas(64) std::array<std::uint8_t, Side * Side> Columns{};
    alignas(64) std::array<std::uint8_t, Side * Side> Rows;
    const int Held_Columns = std::min(Width, Sprite.Columns());
    const int Held_Rows = std::min(Height, Sprite.Rows());
    const std::uint8_t Rest = Index_Slot_Of(Sprite.Rest());
    std::uint32_t Seen = 0;
    for (int X = 0; X < Width; ++X) {
        std::uint8_t* Column = Columns.data() + X * Side;
        int Y = 0;
        if (X < Held_Columns) {
            const TColor* Cells = Sprite.Column_Cells(X);
            for (; Y < Held_Rows; ++Y) {
                const std::uint8_t Index = Index_Slot_Of(Cells[Y]);
                Seen |= 1u << Index;
                Column[Y] = Table[Index];
            }
        }
        if (Y < Height) {
            std::memset(Column + Y, Table[Rest], static_cast<std::size_t>(Height - Y));
            Seen |= 1u << Rest;
        }
    }
    Turn_Square(Columns.data(), Rows.data(), Width, Height);
    for (int Y = 0; Y < Height; ++Y)
        std::memcpy(Out + static_cast<std::ptrdiff_t>(Y) * Width, Rows.data() + Y * Side,
                    static_cast<std::size_t>(Width));
    return Seen;
}

}  // namespace Cell_Index_Rows_Detail

std::uint32_t Cell_Index_Rows(const TSprite& Sprite, int Width, int Height, std::uint8_t* Out) {
    return Cell_Code_Rows(Sprite, Width, Height, Identity_Codes, Out);
}

std::uint32_t Cell_Code_Rows(const TSprite& Sprite, int Width, int Height,
                             const std::uint8_t (&Table)[Cell_Value_Count], std::uint8_t* Out) {
    static const auto Rows = Wide_Kernels::Has_Wide_Kernels() ? Wide_Kernels::Cell_Code_Rows
                                                              : Cell_Index_Rows_Detail::Portable_Cell_Code_Rows;
    return Rows(Sprite, Width, Height, Table, Out);
}
