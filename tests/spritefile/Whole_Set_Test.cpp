// A load replaces the whole set: the cells the file does not set are
// transparent, the sprites its rows make past the header's count are part of
// the set, and the user's comment lines go back into the file a save writes.
// A set saved and loaded again has the same cells, target and Transparent
// Colour on every target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "model/Cell_Values.h"
#include "model/Target_Line.h"
#include "spritefile/Sprite_File.h"

namespace {

using namespace std::string_literals;

std::string Rows(int Count, const std::string& Row) {
    std::string Text;
    for (int I = 0; I < Count; ++I) Text += Row + "\r\n";
    return Text;
}

class Whole_Set_Test : public testing::Test {
protected:
    // Reads Bytes as a file into State.
    TRead_Result Read(const std::string& Bytes) {
        State.File_Name = Folder.Path("in.spr");
        Write_Bytes(State.File_Name, Bytes);
        return Read_Sprite_File(State);
    }
    // The bytes Save_File writes for State.
    std::string Saved(const TTarget_Setting& Target = {}, const std::vector<std::string>& Comments = {}) {
        State.File_Name = Folder.Path("out.spr");
        Save_File(State, Target, Comments);
        return Read_Bytes(State.File_Name);
    }
    std::string Head() const { return "'CellWrt Generated Sprites\r\n'" + Folder.Path("out.spr") + "\r\n"; }

    TTemp_Folder Folder;
    TEditor_State State;
};

// A file of one sprite of two white rows, loaded over a set whose every cell is
// red, the 64 x 64 of every sprite: only the two rows stay, every other cell is
// transparent, sprite 2 included, and Save As writes only the file's cells.
TEST_F(Whole_Set_Test, A_Load_Leaves_No_Cell_Of_The_Former_Set) {
    Fill_Store(State, Palette_Color(4));
    State.Last_Sprite = 40;
    Read("16,1\r\n" + Rows(2, std::string(16, '7')));

    EXPECT_EQ(State.Last_Sprite, 1);
    TEditor_State Expected;
    Expected.Temp_Sprite = State.Temp_Sprite;
    for (int X = 0; X < 16; ++X)
        for (int Y = 0; Y < 2; ++Y)
            Expected.Sprites[1][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] = clWhite;
    EXPECT_EQ(First_Store_Difference(State, Expected), "");

    // Raising Last Sprite brings back nothing of the former set.
    State.Last_Sprite = 2;
    EXPECT_EQ(Saved(), Head() + "16,2\r\n" + Rows(2, std::string(16, '7')) + Rows(30, std::string(16, ' ')));
}

// A failed load still changes nothing, the cells it cleared included.
TEST_F(Whole_Set_Test, A_Failed_Load_Gives_The_Former_Set_Back) {
    Fill_Store(State, Palette_Color(4));
    State.Last_Sprite = 40;
    TEditor_State Former = State;
    EXPECT_THROW(Read("16,1\r\n7777\r\n16,x\r\n"), EConvertError);
    Former.File_Name = State.File_Name;
    Expect_Same_State(State, Former);
}

struct TBeyond_Case {
    const char* Name;
    std::string Bytes;
    int Last;          // the set's last sprite
    int Beyond;        // rows past the count
    std::string Save;  // the header and rows Save_File writes back
};

void PrintTo(const TBeyond_Case& Case, std::ostream* Out) { *Out << Case.Name; }

class Rows_Past_The_Count : public Whole_Set_Test, public testing::WithParamInterface<TBeyond_Case> {};

// The sprites the rows make past the header's count are part of the set, as
// every Maximite loader makes them: the range reaches the last, and a save
// writes them with a header that counts them.
TEST_P(Rows_Past_The_Count, Are_Part_Of_The_Set) {
    const TBeyond_Case& Case = GetParam();
    const TRead_Result Result = Read(Case.Bytes);
    EXPECT_EQ(State.First_Sprite, 1);
    EXPECT_EQ(State.Last_Sprite, Case.Last);
    EXPECT_EQ(Result.Rows_Beyond_Count, Case.Beyond);
    EXPECT_EQ(Saved(), Head() + Case.Save);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Rows_Past_The_Count,
    testing::Values(
        TBeyond_Case{"Counts_1_Holds_2", "2,1\r\n11\r\n11\r\n22\r\n22\r\n", 2, 2, "2,2\r\n11\r\n11\r\n22\r\n22\r\n"},
        // Half a sprite past the count makes a sprite; its other rows are transparent.
        TBeyond_Case{"Counts_1_Holds_1_And_A_Half", "2,1\r\n11\r\n11\r\n3\r\n", 2, 1,
                     "2,2\r\n11\r\n11\r\n3 \r\n  \r\n"},
        // A blank line after the last row is a row, as on every machine.
        TBeyond_Case{"Trailing_Blank_Line", "1,1\r\n4\r\n\r\n", 2, 1, "1,2\r\n4\r\n \r\n"},
        TBeyond_Case{"Count_0", "1,0\r\n4\r\n", 1, 1, "1,1\r\n4\r\n"},
        // A count above the rows keeps its sprites, transparent.
        TBeyond_Case{"Counts_More_Than_It_Holds", "1,3\r\n4\r\n", 3, 0, "1,3\r\n4\r\n \r\n \r\n"},
        TBeyond_Case{"Past_Sprite_255", "1,254\r\n" + Rows(300, "5"), 255, 46, "1,255\r\n" + Rows(255, "5")}),
    [](const testing::TestParamInfo<TBeyond_Case>& Info) { return std::string(Info.param.Name); });

struct TComment_Case {
    const char* Name;
    std::string Before_Header;  // the lines before the header, each with CR LF
    std::vector<std::string> Kept;
};

void PrintTo(const TComment_Case& Case, std::ostream* Out) { *Out << Case.Name; }

class Comments_Kept : public Whole_Set_Test, public testing::WithParamInterface<TComment_Case> {};

// The user's comment lines before the header are kept in their order, in the
// file's bytes; the writer's two first lines and target lines are not, since
// a save writes them anew. Saved, they follow the two generated lines and the
// target line; the file read again keeps the same comments.
TEST_P(Comments_Kept, Before_The_Header_And_Written_Back) {
    const TComment_Case& Case = GetParam();
    const TRead_Result Result = Read(Case.Before_Header + "1,1\r\n7\r\n'after the header\r\n");
    EXPECT_EQ(Result.Comments, Case.Kept);

    const TTarget_Setting Pico{TTarget::Picomite, 3};
    std::string Expected = Head() + *Format_Target_Line(Pico) + "\r\n";
    for (const std::string& Line : Case.Kept) Expected += Line + "\r\n";
    EXPECT_EQ(Saved(Pico, Result.Comments), Expected + "1,1\r\n7\r\n");
    const std::string Written = Read_Bytes(State.File_Name);
    EXPECT_EQ(Read(Written).Comments, Case.Kept);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Comments_Kept,
    testing::Values(
        TComment_Case{
            "Users_Own", "' flappy bird frames\r\n' drawn by hand\r\n", {"' flappy bird frames", "' drawn by hand"}},
        TComment_Case{"Generated_Lines_Dropped", "'CellWrt Generated Sprites\r\n'/home/me/old.spr\r\n", {}},
        TComment_Case{"Generated_Then_Own_And_Target",
                      "'CellWrt Generated Sprites\r\n'/a/b.spr\r\n'Target: MMBasic for Linux\r\n'credits: Ann\r\n",
                      {"'credits: Ann"}},
        TComment_Case{
            "Own_Before_Generated", "'by Bob\r\n'CellWrt Generated Sprites\r\n'/x.spr\r\n'v2\r\n", {"'by Bob", "'v2"}},
        // Only comment lines: a blank line or a line of a leading comma is none.
        TComment_Case{"Other_Lines_Passed_Over", "\r\n,x\r\n'note\r\n", {"'note"}},
        // The bytes as they are, Windows-1252 and tabs included.
        TComment_Case{"Bytes_Kept", "'caf\xE9\r\n'\x81\x8D tab\there\r\n", {"'caf\xE9", "'\x81\x8D tab\there"}}),
    [](const testing::TestParamInfo<TComment_Case>& Info) { return std::string(Info.param.Name); });

// A file with only the two generated lines is written back byte for byte.
TEST_F(Whole_Set_Test, A_File_With_Only_Generated_Comments_Is_Written_Back_Byte_For_Byte) {
    State.File_Name = Folder.Path("out.spr");
    const std::string File = Head() + "2,1\r\n07\r\n 1\r\n";
    Write_Bytes(State.File_Name, File);
    const TRead_Result Result = Read_Sprite_File(State);
    EXPECT_TRUE(Result.Comments.empty());
    EXPECT_EQ(Saved(Result.Target.Setting, Result.Comments), File);
}

// Every cell value, saved for every target and every Transparent Colour and
// read back: the same cells, target and Transparent Colour. A Colour Maximite
// set that holds 8 to F writes the target line, which it needs to reopen as
// itself; one of 0 to 7 only writes none and stays as it always was.
TEST_F(Whole_Set_Test, Save_And_Load_Give_Back_Cells_Target_And_Transparent_Colour) {
    for (const bool Sixteen : {false, true}) {
        TEditor_State Set;
        Set.Last_Sprite = 2;
        for (int Index = 0; Index < (Sixteen ? Cell_Value_Count : 9); ++Index)
            Set.Sprites[1][static_cast<std::size_t>(Index % 16)][static_cast<std::size_t>(Index / 16)] =
                Cell_Values[static_cast<std::size_t>(Index)].Color;
        Set.Sprites[2][15][15] = clWhite;
        for (const TTarget Target : All_Targets)
            for (int Colour = 0; Colour <= Max_Transparent_Colour; ++Colour) {
                SCOPED_TRACE(std::string(Target_Name(Target)) + " " + std::to_string(Colour) +
                             (Sixteen ? " sixteen" : " eight"));
                State = Set;
                const TTarget_Setting Setting{Target, Colour};
                const std::string Bytes = Saved(Setting);
                EXPECT_EQ(Bytes.find("'Target:") == std::string::npos,
                          Target == TTarget::Cmm1 && !Sixteen && Colour == 0);
                TEditor_State Back;
                Back.File_Name = State.File_Name;
                const TRead_Result Result = Read_Sprite_File(Back);
                EXPECT_EQ(Result.Target.Setting, Setting);
                Back.File_Name = Set.File_Name;
                Expect_Same_State(Back, Set);
            }
    }
}

}  // namespace
