// Sprite files as the Maximite family's users and tools write them: blanks in
// the header, a third header number, ragged and blank rows, characters that
// are no colour, comments among the rows, rows beyond the count, and files that
// are no sprite file at all. Each fixture is read over a store full of colour,
// so that every cell the read sets shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"

namespace {

// Every cell before a read holds this colour, which no fixture's rows use.
const TColor Before = Palette_Color(4);

// One row of the square as the read must leave it, one file character a cell.
struct TExpected_Row {
    int Sprite, Y;
    std::string Cells;
};

struct TFamily_Case {
    const char* File;  // under tests/fixtures/spritefile/family
    int Size = 0;
    int Height = 0;  // 0: the same as Size
    int Last = 0;
    // Every row the read sets; every other cell keeps its colour.
    std::vector<TExpected_Row> Rows = {};
    // The information box's text after the load, or the refusal's message;
    // "%" stands for the file's path.
    std::string Message = "";
    bool Refused = false;
    std::int64_t Non_Colour = 0;
    std::int64_t Non_Colour_Line = 0;
    std::int64_t Beyond = 0;
    std::int64_t Beyond_Line = 0;
    // Lines of the rows the result lists, when the case checks them.
    std::vector<std::int64_t> Row_Lines = {};
};

// Rows 0..Height-1 of sprites 1..Sprites, each holding Cells.
std::vector<TExpected_Row> Rows_Of(int Sprites, int Height, const std::string& Cells) {
    std::vector<TExpected_Row> Rows;
    for (int Sprite = 1; Sprite <= Sprites; ++Sprite)
        for (int Y = 0; Y < Height; ++Y) Rows.push_back({Sprite, Y, Cells});
    return Rows;
}

void PrintTo(const TFamily_Case& Case, std::ostream* Out) { *Out << Case.File; }

std::string With_Path(std::string Message, const std::string& Path) {
    if (const auto At = Message.find('%'); At != std::string::npos) Message.replace(At, 1, Path);
    return Message;
}

const std::string No_Header = "\"%\" holds no sprite header (a line such as \"16,4\"): it is not a sprite file.";

class Family_File : public testing::TestWithParam<TFamily_Case> {};

TEST_P(Family_File, Reads_Cells_Range_And_Report) {
    const TFamily_Case& Case = GetParam();
    TEditor_State State;
    Fill_Store(State, Before);
    State.First_Sprite = 3;
    State.File_Name = std::string(CELLWRIGHT_FIXTURES "/spritefile/family/") + Case.File;
    const std::string Message = With_Path(Case.Message, State.File_Name);
    const TEditor_State Former = State;

    if (Case.Refused) {
        try {
            Read_Sprite_File(State);
            ADD_FAILURE() << "the file was read";
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.Message(), Message);
        }
        Expect_Same_State(State, Former);
        return;
    }

    const TRead_Result Result = Read_Sprite_File(State);
    TEditor_State Expected = Former;
    Expected.Sprites = TSprite_Store(Sprite_Count, Transparent_Sprite);
    Expected.Sprite_Width = Case.Size;
    Expected.Sprite_Height = Case.Height == 0 ? Case.Size : Case.Height;
    Expected.First_Sprite = 1;
    Expected.Last_Sprite = Case.Last;
    for (const TExpected_Row& Row : Case.Rows) {
        ASSERT_EQ(Row.Cells.size(), static_cast<std::size_t>(Case.Size)) << "row " << Row.Y;
        for (std::size_t X = 0; X < Row.Cells.size(); ++X)
            Expected.Sprites[static_cast<std::size_t>(Row.Sprite)][X][static_cast<std::size_t>(Row.Y)] = Color_Of(
                Row.Cells[X]);
    }
    Expect_Same_State(State, Expected);
    EXPECT_EQ(Non_Colour_Message(State.File_Name, Result), Message);
    EXPECT_EQ(Result.Non_Colour_Cells, Case.Non_Colour);
    EXPECT_EQ(Result.First_Non_Colour_Line, Case.Non_Colour_Line);
    EXPECT_EQ(Result.Rows_Beyond_Count, Case.Beyond);
    EXPECT_EQ(Result.First_Row_Beyond_Line, Case.Beyond_Line);
    EXPECT_EQ(Result.Rows.size(), Case.Rows.size());
    if (!Case.Row_Lines.empty()) {
        std::vector<std::int64_t> Lines;
        for (const TRow_Place& Place : Result.Rows) Lines.push_back(Place.Line);
        EXPECT_EQ(Lines, Case.Row_Lines);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Family_File,
    testing::Values(
        TFamily_Case{.File = "space_before_comma.spr",
                     .Size = 4,
                     .Last = 2,
                     .Rows = {{1, 0, "7777"}, {1, 1, "0000"}, {1, 2, "1111"}, {1, 3, "2222"}, {2, 0, "3333"}},
                     .Row_Lines = {3, 4, 5, 6, 7}},
        TFamily_Case{.File = "blanks_around_numbers.spr",
                     .Size = 4,
                     .Last = 1,
                     .Rows = {{1, 0, "0123"}, {1, 1, "4567"}, {1, 2, "7654"}, {1, 3, "3210"}}},
        TFamily_Case{.File = "height_equal.spr",
                     .Size = 4,
                     .Last = 1,
                     .Rows = {{1, 0, "7  7"}, {1, 1, " 77 "}, {1, 2, " 77 "}, {1, 3, "7  7"}}},
        TFamily_Case{
            .File = "height_unequal.spr", .Size = 13, .Height = 19, .Last = 2, .Rows = Rows_Of(2, 19, "7777777777777")},
        // Loaded over a store full of colour: past a short row's end and over a
        // blank row the cells are transparent; outside the square they keep
        // their colour, and so do the rows of sprite 2 the file does not reach.
        TFamily_Case{.File = "ragged_rows.spr",
                     .Size = 4,
                     .Last = 2,
                     .Rows = {{1, 0, "7   "}, {1, 1, "    "}, {1, 2, "77  "}, {1, 3, "7777"}, {2, 0, "00  "}}},
        TFamily_Case{
            .File = "non_colours.spr",
            .Size = 4,
            .Last = 1,
            .Rows = {{1, 0, "0189"}, {1, 1, "ABCD"}, {1, 2, "EF 7"}, {1, 3, " 7 7"}},
            .Message = "1 cell of \"%\" holds a character that is no colour on any of the machines (a tab on line "
                       "4); it was loaded as transparent.",
            .Non_Colour = 1,
            .Non_Colour_Line = 4},
        TFamily_Case{
            .File = "one_tab.spr",
            .Size = 2,
            .Last = 1,
            .Rows = {{1, 0, "0 "}, {1, 1, "77"}},
            .Message = "1 cell of \"%\" holds a character that is no colour on any of the machines (a tab on line "
                       "3); it was loaded as transparent.",
            .Non_Colour = 1,
            .Non_Colour_Line = 3},
        TFamily_Case{.File = "comments_between_rows.spr",
                     .Size = 4,
                     .Last = 1,
                     .Rows = {{1, 0, "7777"}, {1, 1, "0000"}, {1, 2, "1111"}, {1, 3, "2222"}},
                     .Row_Lines = {5, 7, 9, 10}},
        TFamily_Case{.File = "rows_beyond_count.spr",
                     .Size = 2,
                     .Last = 2,
                     .Rows = {{1, 0, "77"}, {1, 1, "77"}, {2, 0, "00"}, {2, 1, "11"}},
                     .Beyond = 2,
                     .Beyond_Line = 4},
        TFamily_Case{.File = "empty.spr", .Message = No_Header, .Refused = true},
        TFamily_Case{.File = "comments_only.spr", .Message = No_Header, .Refused = true},
        TFamily_Case{.File = "picture.png", .Message = No_Header, .Refused = true}),
    [](const testing::TestParamInfo<TFamily_Case>& Info) {
        std::string Name = Info.param.File;
        for (char& C : Name)
            if (C == '.') C = '_';
        return Name;
    });

// A character that would not show in the information box is named instead.
TEST(Family_File_Message, Names_Control_Characters_And_Quotes_Others) {
    TRead_Result Result;
    Result.Non_Colour_Cells = 2;
    Result.First_Non_Colour_Line = 7;
    Result.First_Non_Colour_Char = '\x1B';
    EXPECT_EQ(
        Non_Colour_Message("/a.spr", Result),
        "2 cells of \"/a.spr\" hold characters that are no colour on any of the machines (the first is the control "
        "character 27 on line 7); they were loaded as transparent.");
    Result.First_Non_Colour_Char = '\xE9';
    EXPECT_NE(Non_Colour_Message("/a.spr", Result).find("(the first is \"\xC3\xA9\" on line 7)"), std::string::npos);
    Result.Non_Colour_Cells = 0;
    EXPECT_EQ(Non_Colour_Message("/a.spr", Result), "");
}

}  // namespace
