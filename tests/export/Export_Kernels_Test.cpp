// The export's inner loops: the cells of a sprite as indexes row by row and
// the runs of a compressed block, each held to a plain loop written here, in
// both forms (the wide one where this processor runs it), on sprites of every
// shape, with cells not held, values that are no cell value, and runs across
// every boundary the loops step over.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "export/Blit_Runs.h"
#include "export/Cell_Index_Rows.h"
#include "export/Wide_Kernels.h"
#include "model/Cell_Values.h"

namespace {

std::vector<std::uint8_t> Plain_Index_Rows(const TSprite& Sprite, int Width, int Height) {
    std::vector<std::uint8_t> Rows;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            const int Index = Cell_Index(Sprite.Cell(X, Y));
            Rows.push_back(static_cast<std::uint8_t>(Index < 0 ? Transparent_Cell : Index));
        }
    return Rows;
}

std::vector<std::uint8_t> Plain_Runs(const std::vector<std::uint8_t>& Codes) {
    std::vector<std::uint8_t> Runs;
    for (std::size_t K = 0; K < Codes.size();) {
        std::size_t Run = 1;
        while (Run < 15 && K + Run < Codes.size() && Codes[K + Run] == Codes[K]) ++Run;
        Runs.push_back(static_cast<std::uint8_t>((Codes[K] & 0x0F) << 4 | Run));
        K += Run;
    }
    return Runs;
}

struct TShape {
    int Width, Height;   // the set's size
    int Held_X, Held_Y;  // the cells the sprite holds (Fit), 0 for none
    TColor Rest;         // the value of every other cell
};

// A sprite of Shape whose held cells are runs of one to Longest cells of
// cell values, with now and then a value that is no cell value.
TSprite Sprite_Of(const TShape& Shape, int Longest, std::mt19937& Random) {
    TSprite Sprite(Shape.Rest);
    if (Shape.Held_X > 0 && Shape.Held_Y > 0) Sprite.Fit(Shape.Held_X, Shape.Held_Y);
    std::uniform_int_distribution<int> Pick(0, Cell_Value_Count), Run(1, Longest);
    std::uniform_int_distribution<TColor> Any;
    int Left = 0;
    TColor Cell = 0;
    for (int X = 0; X < Sprite.Columns(); ++X)
        for (int Y = 0; Y < Sprite.Rows(); ++Y) {
            if (Left-- == 0) {
                const int Index = Pick(Random);
                Cell = Index == Cell_Value_Count ? Any(Random) : Cell_Values[static_cast<std::size_t>(Index)].Color;
                Left = Run(Random);
            }
            Sprite.Column_Cells(X)[Y] = Cell;
        }
    return Sprite;
}

const std::vector<TShape> Shapes = {
    {64, 64, 64, 64, clBackground},
    {16, 16, 16, 16, clBackground},
    {1, 1, 1, 1, clBackground},
    {24, 12, 24, 12, clBackground},
    {63, 64, 63, 64, clBackground},
    {64, 17, 64, 17, 0},
    {7, 33, 7, 33, clBackground},
    {64, 64, 20, 40, clBackground},
    {33, 50, 64, 64, clBackground},
    {9, 9, 0, 0, clBackground},
    {40, 40, 0, 0, 0},
    {5, 64, 3, 64, 0xDEADBEEF},
};

TEST(Export_Kernels_Test, Index_Rows_Are_The_Cells_Row_By_Row) {
    std::mt19937 Random(7);
    for (const TShape& Shape : Shapes)
        for (const int Longest : {1, 4, 20}) {
            SCOPED_TRACE(testing::Message() << Shape.Width << " x " << Shape.Height << " holding " << Shape.Held_X
                                            << " x " << Shape.Held_Y << ", runs to " << Longest);
            const TSprite Sprite = Sprite_Of(Shape, Longest, Random);
            const std::vector<std::uint8_t> Want = Plain_Index_Rows(Sprite, Shape.Width, Shape.Height);
            std::uint32_t Want_Seen = 0;
            for (const std::uint8_t Index : Want) Want_Seen |= 1u << Index;
            std::vector<std::uint8_t> Got(Want.size());
            EXPECT_EQ(Cell_Index_Rows_Detail::Portable_Cell_Index_Rows(Sprite, Shape.Width, Shape.Height, Got.data()),
                      Want_Seen);
            EXPECT_EQ(Got, Want);
            // Mapped through a table in the same pass.
            std::uint8_t Table[Cell_Value_Count];
            for (int I = 0; I < Cell_Value_Count; ++I) Table[I] = static_cast<std::uint8_t>((I * 5 + 2) % 16);
            std::vector<std::uint8_t> Want_Codes;
            for (const std::uint8_t Index : Want) Want_Codes.push_back(Table[Index]);
            Cell_Index_Rows_Detail::Portable_Cell_Code_Rows(Sprite, Shape.Width, Shape.Height, Table, Got.data());
            EXPECT_EQ(Got, Want_Codes);
            if (!Wide_Kernels::Has_Wide_Kernels()) continue;
            std::vector<std::uint8_t> Wide(Want.size());
            EXPECT_EQ(Wide_Kernels::Cell_Code_Rows(Sprite, Shape.Width, Shape.Height, Identity_Codes, Wide.data()),
                      Want_Seen);
            EXPECT_EQ(Wide, Want);
            Wide_Kernels::Cell_Code_Rows(Sprite, Shape.Width, Shape.Height, Table, Wide.data());
            EXPECT_EQ(Wide, Want_Codes);
        }
}

// Each form writes the runs of Codes, or nothing past a limit one byte short
// of them.
void Expect_Runs(const std::vector<std::uint8_t>& Codes, const char* Form,
                 char* (*Write)(const std::uint8_t*, std::size_t, char*, const char*)) {
    const std::vector<std::uint8_t> Want = Plain_Runs(Codes);
    std::vector<char> Out(Codes.size() + 1, '\x5A');
    char* End = Write(Codes.data(), Codes.size(), Out.data(), Out.data() + Out.size());
    ASSERT_NE(End, nullptr) << Form;
    EXPECT_EQ(std::vector<std::uint8_t>(Out.data(), End), Want) << Form;
    EXPECT_EQ(Write(Codes.data(), Codes.size(), Out.data(), Out.data() + Want.size() - 1), nullptr) << Form;
    EXPECT_NE(Write(Codes.data(), Codes.size(), Out.data(), Out.data() + Want.size()), nullptr) << Form;
}

TEST(Export_Kernels_Test, Runs_Are_The_Plain_Runs) {
    std::mt19937 Random(11);
    std::vector<std::vector<std::uint8_t>> Cases;
    // Runs of every length around 15 and 64, each starting at every place of
    // a block of 64.
    for (const std::size_t Length : {1u, 2u, 14u, 15u, 16u, 30u, 31u, 63u, 64u, 65u, 200u, 257u, 300u, 1000u})
        for (std::size_t Offset = 0; Offset < 64; Offset += 9) {
            std::vector<std::uint8_t> Codes(Offset, 3);
            Codes.insert(Codes.end(), Length, 9);
            Codes.insert(Codes.end(), 5, 1);
            Cases.push_back(Codes);
        }
    // Drawn sprites: runs of one to eight, and to 40.
    for (const int Longest : {1, 8, 40})
        for (const std::size_t Count : {1u, 7u, 64u, 65u, 127u, 128u, 768u, 4096u}) {
            std::uniform_int_distribution<int> Code(0, 15), Run(1, Longest);
            std::vector<std::uint8_t> Codes;
            while (Codes.size() < Count)
                Codes.insert(Codes.end(), static_cast<std::size_t>(Run(Random)),
                             static_cast<std::uint8_t>(Code(Random)));
            Codes.resize(Count);
            Cases.push_back(Codes);
        }
    for (const auto& Codes : Cases) {
        SCOPED_TRACE(testing::Message() << Codes.size() << " codes");
        Expect_Runs(Codes, "portable", Blit_Runs_Detail::Portable_Write_Runs);
        if (Wide_Kernels::Has_Wide_Kernels()) Expect_Runs(Codes, "wide", Wide_Kernels::Write_Runs);
    }
}

}  // namespace
