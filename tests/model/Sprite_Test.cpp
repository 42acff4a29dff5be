// A sprite reads as 64 x 64 cells whatever it holds: cells it was never given
// read as its rest, writing one makes room for it alone, and two sprites that
// hold different parts of the same cells are equal. What it holds follows the
// cells in use: a store's sprite of a 16 x 16 set holds 1 KB, a cleared one
// nothing.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "model/Sprite_Operations.h"
#include "model/Variables.h"

namespace {

TEST(Sprite, Reads_Its_Rest_Outside_The_Cells_It_Holds_And_Grows_Only_To_What_Is_Written) {
    TSprite Sprite(clBackground);
    EXPECT_EQ(Sprite.Held_Bytes(), 0u);
    EXPECT_EQ(std::as_const(Sprite)[63][63], clBackground);
    EXPECT_EQ(Sprite.Held_Bytes(), 0u);  // a read holds nothing
    Sprite[2][3] = clRed;
    EXPECT_EQ(Sprite.Columns(), 3);
    EXPECT_EQ(Sprite.Rows(), 4);
    Sprite[5][1] = clBlue;  // a later column keeps the earlier cells in place
    Sprite[0][9] = clLime;  // and so does a longer column
    EXPECT_EQ(Sprite.Columns(), 6);
    EXPECT_EQ(Sprite.Rows(), 10);
    for (int X = 0; X < TSprite::Side; ++X)
        for (int Y = 0; Y < TSprite::Side; ++Y) {
            const TColor Expected = X == 2 && Y == 3   ? clRed
                                    : X == 5 && Y == 1 ? clBlue
                                    : X == 0 && Y == 9 ? clLime
                                                       : clBackground;
            ASSERT_EQ(Sprite.Cell(X, Y), Expected) << X << ", " << Y;
        }
    // A sprite made with {} is all 0, as an array of cells was.
    EXPECT_EQ(TSprite{}.Cell(40, 40), TColor{0});
}

TEST(Sprite, Is_Equal_To_Another_With_The_Same_Cells_Whatever_Each_Holds) {
    TSprite Small(clBackground), Large(clBackground);
    Small[1][1] = clRed;
    Large.Fit(64, 64);
    EXPECT_FALSE(Small == Large);
    Large[1][1] = clRed;
    EXPECT_TRUE(Small == Large);
    EXPECT_TRUE(Large == Small);
    EXPECT_FALSE(Small == TSprite{});  // the rests differ where neither holds
    TSprite Zero{};
    for (auto& Column : Zero) Column.fill(clBackground);  // every cell held, none 0
    EXPECT_TRUE(Zero == Transparent_Sprite);
    Zero[63][63] = clWhite;
    EXPECT_FALSE(Zero == Transparent_Sprite);
}

TEST(Sprite, Clear_Outside_Gives_Up_The_Cells_Outside_Or_Writes_Them) {
    TSprite Sprite(clBackground);
    Sprite.Fit(64, 64);
    Sprite[10][10] = Sprite[40][2] = Sprite[2][40] = clRed;
    Sprite.Clear_Outside(16, 16, clBackground);
    EXPECT_EQ(Sprite.Held_Bytes(), 16u * 16u * sizeof(TColor));
    EXPECT_EQ(Sprite.Cell(10, 10), clRed);
    EXPECT_EQ(Sprite.Cell(40, 2), clBackground);
    EXPECT_EQ(Sprite.Cell(2, 40), clBackground);
    // A value other than the rest is written into every cell outside.
    Sprite.Clear_Outside(4, 4, clBlue);
    EXPECT_EQ(Sprite.Cell(3, 3), clBackground);
    EXPECT_EQ(Sprite.Cell(10, 10), clBlue);
    EXPECT_EQ(Sprite.Cell(63, 0), clBlue);
}

// The store's sprites hold the set's cells: none at start-up, 16 x 16 of a
// sprite drawn in, none again once cleared, and the smaller square after the
// set shrinks.
TEST(Sprite, A_Store_Sprite_Holds_The_Cells_In_Use_Only) {
    auto State = std::make_unique<TEditor_State>();
    for (const TSprite& Sprite : State->Sprites) ASSERT_EQ(Sprite.Held_Bytes(), 0u);
    State->Act_Color = clRed;
    Paint_Cell(*State, 1, 0, 0);
    Copy_Sprite(*State, 1, 2);
    Move_Right(*State, 3);
    for (const int N : {1, 2, 3}) EXPECT_EQ(State->Sprites[static_cast<std::size_t>(N)].Held_Bytes(), 1024u) << N;
    Clear_Sprite(*State, 1);
    EXPECT_EQ(State->Sprites[1].Held_Bytes(), 0u);
    Resize_Sprites(*State, 8, 4);
    EXPECT_EQ(State->Sprites[2].Held_Bytes(), 8u * 4u * sizeof(TColor));
    EXPECT_EQ(State->Sprites[2].Cell(0, 0), clRed);
    Reset(*State, "", 250);
    for (const TSprite& Sprite : State->Sprites) ASSERT_EQ(Sprite.Held_Bytes(), 0u);
}

}  // namespace
