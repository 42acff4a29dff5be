// The editor state: defaults, the reset, the palette characters and the bounded
// square.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "model/Variables.h"

namespace {

// Counts the cells of all 256 sprites that are not transparent.
int Coloured_Cells(const TEditor_State& State) {
    // A comparison adds 1 or 0, so the count is 0 only if every cell of every sprite is
    // clBackground.
    int Count = 0;
    for (const TSprite& Sprite : State.Sprites) {
        for (const auto& Column : Sprite) {
            for (TColor Cell : Column) {
                Count += Cell != clBackground;
            }
        }
    }
    return Count;
}

void Expect_Default_Settings(const TEditor_State& State) {
    EXPECT_EQ(State.Sprite_Width, 16);
    EXPECT_EQ(State.Sprite_Height, 16);
    EXPECT_EQ(State.First_Sprite, 1);
    EXPECT_EQ(State.Last_Sprite, 30);
    EXPECT_EQ(State.Actual_Sprite, 1);
    EXPECT_EQ(State.Case_Size, 20);
    EXPECT_EQ(State.Mini_Case_Size, 2);
    EXPECT_EQ(State.Mouse_State, Mouse_Idle);
    EXPECT_EQ(State.Act_Color, clBackground);
    EXPECT_TRUE(State.Sprites_Saved);
}

// The settings are checked apart from the cells: the sprites through one count that must be 0, the
// temporary sprite cell by cell.
TEST(Editor_State, A_Fresh_State_Holds_The_Defaults_And_Only_Transparent_Cells) {
    auto State = std::make_unique<TEditor_State>();
    Expect_Default_Settings(*State);
    EXPECT_EQ(State->Case_X, 0);
    EXPECT_EQ(State->Case_Y, 0);
    EXPECT_EQ(State->Anim_Interval, 250);
    EXPECT_TRUE(State->File_Name.empty());
    EXPECT_EQ(Coloured_Cells(*State), 0);
    for (const auto& Column : State->Temp_Sprite) {
        for (TColor Cell : Column) {
            EXPECT_EQ(Cell, clBackground);
        }
    }
}

// Equal addresses from two calls show one shared object. The cell check reads that shared state,
// so it relies on no earlier test in the same run having painted this cell of sprite 255.
TEST(Editor_State, Process_State_Is_One_Instance) {
    EXPECT_EQ(&Process_State(), &Process_State());
    EXPECT_EQ(Process_State().Sprites[255][15][15], clBackground);
}

TEST(Editor_State, Mark_Unsaved_Also_Withdraws_The_Answered_Range_Question) {
    auto State = std::make_unique<TEditor_State>();
    // Set to true first, so that the check below sees Mark_Unsaved take it back; Sprites_Saved
    // already starts as true.
    State->Range_Question_Answered = true;
    Mark_Unsaved(*State);
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_FALSE(State->Range_Question_Answered);
}

// One palette entry: the cell value, with blue in the high byte and red in the low one, and its
// character in a file.
struct TPalette_Case {
    TColor Color;
    char File_Char;
};

// The palette in its order, the Colour Maximite's colour numbers written out:
// 2 is green, 3 is cyan.
const TPalette_Case Palette_Cases[] = {
    {0xFF000001, ' '}, {0x000000, '0'}, {0xFF0000, '1'}, {0x00FF00, '2'}, {0xFFFF00, '3'},
    {0x0000FF, '4'},   {0xFF00FF, '5'}, {0x00FFFF, '6'}, {0xFFFFFF, '7'},
};

TEST(Palette, File_Characters_Both_Ways) {
    // Must hold before the loop, which uses one index for both tables.
    ASSERT_EQ(std::size(Palette_Cases), Palette.size());
    for (std::size_t I = 0; I < Palette.size(); ++I) {
        const TPalette_Case& Case = Palette_Cases[I];
        SCOPED_TRACE(std::string("char '") + Case.File_Char + "'");
        EXPECT_EQ(Palette[I].Color, Case.Color);
        EXPECT_EQ(Palette[I].File_Char, Case.File_Char);
        EXPECT_EQ(File_Char_Of(Case.Color), Case.File_Char);
        EXPECT_EQ(Color_Of_File_Char(Case.File_Char), Case.Color);
    }
    // The argument is a colour number, not a place in the palette: the transparent entry comes
    // first, so colour 2 stands at Palette[3].
    EXPECT_EQ(Palette_Color(2), clLime);
    EXPECT_EQ(Palette_Color(3), clAqua);
}

// The lookups answer with an empty result instead of a nearest colour or a default. 8, 9 and a are
// colours on other targets but have no entry among these nine.
TEST(Palette, Values_And_Characters_Outside_It_Have_No_Counterpart) {
    for (TColor Color : {clGrayText, clBtnFace, clSilver, TColor{0x123456}}) {
        EXPECT_FALSE(File_Char_Of(Color).has_value()) << std::hex << Color;
    }
    for (char Char : {'8', '9', 'a', 'X', '\0', '\t', '-', '\''}) {
        // Printed as a number, since the null character and the tab would not be readable in the
        // message.
        EXPECT_FALSE(Color_Of_File_Char(Char).has_value()) << int(Char);
    }
}

// Sizes are held to 0 to 64: -1 gives 0, 65 gives 64, and 17 stays 17, as 16 is only the default.
// The two int32 limits check the bounds at the far ends.
TEST(Square, Size_Is_Bounded_To_The_Store) {
    const struct {
        std::int32_t Size;
        int Square;
    } Cases[] = {
        {16, 16},
        {15, 15},
        {8, 8},
        {1, 1},
        {0, 0},
        {-1, 0},
        {17, 17},
        {64, 64},
        {65, 64},
        {1000, 64},
        {std::numeric_limits<std::int32_t>::max(), 64},
        {std::numeric_limits<std::int32_t>::min(), 0},
    };
    auto State = std::make_unique<TEditor_State>();
    for (const auto& Case : Cases) {
        State->Sprite_Width = Case.Size;
        State->Sprite_Height = Case.Size;
        EXPECT_EQ(Square_Width(*State), Case.Square) << Case.Size;
        EXPECT_EQ(Square_Height(*State), Case.Square) << Case.Size;
    }
    // Two different sizes show that each side is bounded by itself: 3 stays 3 while 70 becomes 64.
    // With equal sizes, as in the loop, a mix-up of width and height would not show.
    State->Sprite_Width = 3;
    State->Sprite_Height = 70;
    EXPECT_EQ(Square_Width(*State), 3);
    EXPECT_EQ(Square_Height(*State), 64);
}

}  // namespace
