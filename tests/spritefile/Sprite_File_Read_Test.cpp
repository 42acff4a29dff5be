// Reading a sprite file: which lines are headers, rows and comments, what a row
// sets, the bounds of the store, and that a failed read changes nothing.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "support/Ordinary_User.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Sprite_File.h"

namespace {

using namespace std::string_literals;

// Every cell before a read holds this colour: a load replaces the whole set,
// so none of them may stay.
const TColor Before = Palette_Color(4);

struct TCell {
    int Sprite, X, Y;
    char File_Char;
};

// The cells of row Y, columns 0.. of Sprite as the characters of Row, a space
// for each transparent cell.
std::vector<TCell> Row_Cells(int Sprite, int Y, const std::string& Row) {
    std::vector<TCell> Cells;
    for (std::size_t X = 0; X < Row.size(); ++X)
        if (Cell_Of_File_Char(Row[X])) Cells.push_back({Sprite, static_cast<int>(X), Y, Row[X]});
    return Cells;
}

std::vector<TCell> operator+(std::vector<TCell> A, const std::vector<TCell>& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

struct TRead_Case {
    const char* Name;
    std::string Bytes;
    int Size;                // Sprite_Width and Sprite_Height after the read
    int Last;                // Last_Sprite after the read; First_Sprite is then 1
    std::vector<TCell> Set;  // the cells the rows set; every other cell is transparent
};

// A case shows as its name in failure reports.
void PrintTo(const TRead_Case& Case, std::ostream* Out) { *Out << Case.Name; }

class Sprite_File_Read : public testing::TestWithParam<TRead_Case> {};

TEST_P(Sprite_File_Read, Sets_The_Cells_And_The_Range) {
    const TRead_Case& Case = GetParam();
    TTemp_Folder Folder;
    TEditor_State State;
    Fill_Store(State, Before);
    State.First_Sprite = 3;
    State.File_Name = Folder.Path("in.spr");
    Write_Bytes(State.File_Name, Case.Bytes);

    TEditor_State Expected = State;
    Expected.Sprites = TSprite_Store(Sprite_Count, Transparent_Sprite);
    Expected.Sprite_Width = Expected.Sprite_Height = Case.Size;
    Expected.Last_Sprite = Case.Last;
    Expected.First_Sprite = 1;
    for (const TCell& Cell : Case.Set)
        Expected.Sprites[static_cast<std::size_t>(Cell.Sprite)][static_cast<std::size_t>(Cell.X)]
                        [static_cast<std::size_t>(Cell.Y)] = Color_Of(Cell.File_Char);

    Read_Sprite_File(State);
    Expect_Same_State(State, Expected);
}

std::string Rows(int Count, const std::string& Row) {
    std::string Text;
    for (int I = 0; I < Count; ++I) Text += Row + "\n";
    return Text;
}

// Size 15: rows of 16 sevens fill the 15 x 15 square of sprite 1; the next row
// is row 0 of sprite 2.
std::vector<TCell> Square_15() {
    std::vector<TCell> Cells;
    for (int Y = 0; Y < 15; ++Y) Cells = Cells + Row_Cells(1, Y, std::string(15, '7'));
    return Cells + Row_Cells(2, 0, "0" + std::string(14, ' '));
}

// Every sprite from 1 to 255 gets its top left cell; the rows after sprite 255
// have nowhere to go.
std::vector<TCell> Top_Left_Of_All() {
    std::vector<TCell> Cells;
    for (int Sprite = 1; Sprite <= 255; ++Sprite) Cells.push_back({Sprite, 0, 0, '7'});
    return Cells;
}

INSTANTIATE_TEST_SUITE_P(
    Files, Sprite_File_Read,
    testing::Values(
        TRead_Case{"Header_And_Rows", "2,3\n07\n 1\n", 2, 3, Row_Cells(1, 0, "07") + Row_Cells(1, 1, " 1")},
        TRead_Case{"Comments_Before_And_Among_Rows",
                   "'CellWrt Generated Sprites\n'/home/a,b/x.spr\n2,3\n'row, not\n07\n'x\n 1\n", 2, 3,
                   Row_Cells(1, 0, "07") + Row_Cells(1, 1, " 1")},
        TRead_Case{"Comment_Right_After_Header", "2,3\n'note\n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Blank_Row_Counts", "2,1\n07\n\n 1\n", 2, 2,
                   Row_Cells(1, 0, "07") + Row_Cells(1, 1, "  ") + Row_Cells(2, 0, " 1")},
        TRead_Case{"Row_Blocks_Follow_On", "1,1\n1\n2\n3\n", 1, 3,
                   Row_Cells(1, 0, "1") + Row_Cells(2, 0, "2") + Row_Cells(3, 0, "3")},
        TRead_Case{"Short_And_Long_Rows", "4,1\n0\n012345\n", 4, 1, Row_Cells(1, 0, "0   ") + Row_Cells(1, 1, "0123")},
        TRead_Case{"Sixteen_Colour_Characters_Stay_Others_Are_Transparent", "3,1\n8a-\n0x7\n\t9 \n", 3, 1,
                   Row_Cells(1, 0, "8A ") + Row_Cells(1, 1, "0 7") + Row_Cells(1, 2, " 9 ")},
        TRead_Case{"Comma_Leading_A_Row", "2,1\n07\n,0\n", 2, 1, Row_Cells(1, 0, "07") + Row_Cells(1, 1, " 0")},
        TRead_Case{"Header_Right_After_Header_Is_A_Row", "2,1\n2,1\n", 2, 1, Row_Cells(1, 0, "2 ")},
        TRead_Case{"Header_On_Last_Line", "'c\n5,40", 5, 40, {}},
        TRead_Case{"Header_Then_End_Of_Line_Sets_No_Row", "2,1\n", 2, 1, {}},
        TRead_Case{"Blank_Line_After_Header_Is_A_Transparent_Row", "2,1\n\n", 2, 1, Row_Cells(1, 0, "  ")},
        TRead_Case{"Ctrl_Z_After_Header_Is_An_Empty_Row",
                   "2,1\n\x1A"
                   "07\n",
                   2, 1, Row_Cells(1, 1, "07")},
        TRead_Case{"Ctrl_Z_Among_Rows_Ends_The_Text", "2,1\n07\n\x1A 1\n", 2, 1, Row_Cells(1, 0, "07")},
        TRead_Case{"Line_Ends_Of_Any_Kind", "2,1\r\n0\r7\r\n1\n\r\n3", 2, 2,
                   Row_Cells(1, 0, "07") + Row_Cells(1, 1, "1 ") + Row_Cells(2, 0, "  ") + Row_Cells(2, 1, "3 ")},
        TRead_Case{"Second_Header_Restarts", "2,3\n07\n70\n00\n1,8\n7\n", 1, 8,
                   Row_Cells(1, 0, "77") + Row_Cells(1, 1, "70") + Row_Cells(2, 0, "00")},
        TRead_Case{"Leading_Spaces", "  2,   3\n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Blanks_Around_The_Comma_And_At_The_End", "2 ,3 \n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Tabs_Around_The_Numbers", "\t2\t, 3\t\n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Height_Equal_To_The_Size", "2,3,2\n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Height_With_Blanks", "2 , 3 , 2 \n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Hex_Numbers", "$2,0x10\n07\n", 2, 16, Row_Cells(1, 0, "07")},
        TRead_Case{"Signed_Numbers", "+2,-0\n", 2, 0, {}},
        // MMBasic's forms: &H, &O and &B in either case, a decimal point
        // (rounded, halves away from zero), an empty height.
        TRead_Case{"Basic_Hex_Octal_Binary", "&H2,&o12\n07\n", 2, 10, Row_Cells(1, 0, "07")},
        TRead_Case{"Basic_Hex_Lower_Case", "&hC,&B11\n", 12, 3, {}},
        TRead_Case{"Decimal_Point", "2.0,2.5\n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Decimal_Point_Rounds_Down_Below_A_Half", "1.49,4.\n7\n", 1, 4, Row_Cells(1, 0, "7")},
        TRead_Case{"Empty_Height_Is_The_Width", "2,3,\n07\n", 2, 3, Row_Cells(1, 0, "07")},
        TRead_Case{"Comma_First_Is_No_Header", ",2,3\n2,1\n07\n", 2, 1, Row_Cells(1, 0, "07")},
        TRead_Case{"Size_0_Sets_No_Cell", "0,5\n07\n07\n", 0, 5, {}},
        TRead_Case{"Negative_Size_Sets_No_Cell", "-3,5\n07\n", -3, 5, {}},
        TRead_Case{"Size_15", "15,1\n" + Rows(15, std::string(16, '7')) + "0\n", 15, 2, Square_15()},
        TRead_Case{"Size_16_Full_Rows", "16,1\n" + Rows(1, "0123456701234567"), 16, 1,
                   Row_Cells(1, 0, "0123456701234567")},
        TRead_Case{"Last_300_Taken_As_255", "1,300\n", 1, 255, {}}, TRead_Case{"Last_0_Kept", "1,0\n", 1, 0, {}},
        TRead_Case{"Last_Minus_5_Kept", "1,-5\n", 1, -5, {}},
        TRead_Case{"Rows_Past_Sprite_255_Passed_Over", "1,255\n" + Rows(300, "7"), 1, 255, Top_Left_Of_All()}),
    [](const testing::TestParamInfo<TRead_Case>& Info) { return std::string(Info.param.Name); });

struct TRefused_Case {
    const char* Name;
    std::string Bytes;
    bool Is_Conversion;   // EConvertError, else EInOutError
    std::string Message;  // "%" stands for the file's path
};

void PrintTo(const TRefused_Case& Case, std::ostream* Out) { *Out << Case.Name; }

const std::string No_Header = "\"%\" holds no sprite header (a line such as \"16,4\"): it is not a sprite file.";

std::string Too_Large(const std::string& Width, const std::string& Height) {
    return "\"%\" holds sprites of " + Width + " \u00D7 " + Height +
           " cells; this editor edits sprites of up to 64 \u00D7 64.";
}

class Sprite_File_Refused : public testing::TestWithParam<TRefused_Case> {};

// The read fails with the message, and the state is as it was, cells read
// before the failure included.
TEST_P(Sprite_File_Refused, Fails_And_Changes_Nothing) {
    const TRefused_Case& Case = GetParam();
    TTemp_Folder Folder;
    TEditor_State State;
    Fill_Store(State, Before);
    State.File_Name = Folder.Path("in.spr");
    Write_Bytes(State.File_Name, Case.Bytes);
    std::string Message = Case.Message;
    if (const auto At = Message.find('%'); At != std::string::npos) Message.replace(At, 1, State.File_Name);
    const TEditor_State Former = State;

    try {
        Read_Sprite_File(State);
        ADD_FAILURE() << "the file was read";
    } catch (const EConvertError& Error) {
        EXPECT_TRUE(Case.Is_Conversion) << Error.Message();
        EXPECT_TRUE(Is_Header_Refusal(Error.Message(), State.File_Name, Message));
    } catch (const EInOutError& Error) {
        EXPECT_FALSE(Case.Is_Conversion) << Error.Message();
        EXPECT_EQ(Error.Message(), Message);
    }
    Expect_Same_State(State, Former);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Sprite_File_Refused,
    testing::Values(TRefused_Case{"Empty_File", "", false, No_Header},
                    TRefused_Case{"No_Header", "'comment\n\nhello\n,5\n0123\n", false, No_Header},
                    TRefused_Case{"Blank_Inside_A_Number", "2,3 4\n", true, Invalid_Integer_Message("3 4")},
                    TRefused_Case{"Letters", "a,3\n", true, Invalid_Integer_Message("a")},
                    TRefused_Case{"Empty_Last", "2,\n", true, Invalid_Integer_Message("")},
                    TRefused_Case{"Height_65", "2,3,65\n", false, Too_Large("2", "65")},
                    TRefused_Case{"Width_0_Apart_From_Height", "0,3,4\n", false, Too_Large("0", "4")},
                    TRefused_Case{"Height_Not_A_Number", "2,3,x\n", true, Invalid_Integer_Message("x")},
                    TRefused_Case{"Fourth_Number", "2,3,2,1\n", true, Invalid_Integer_Message("2,1")},
                    TRefused_Case{"Basic_Hex_Without_Digits", "&H,3\n", true, Invalid_Integer_Message("&H")},
                    TRefused_Case{"Basic_Hex_Bad_Digit", "&HG,3\n", true, Invalid_Integer_Message("&HG")},
                    TRefused_Case{"Two_Points", "1.2.3,3\n", true, Invalid_Integer_Message("1.2.3")},
                    TRefused_Case{"Point_Alone", ".,3\n", true, Invalid_Integer_Message(".")},
                    TRefused_Case{"Basic_Hex_Size_65", "&H41,1\n", false, Too_Large("65", "65")},
                    TRefused_Case{"Path_Line_Without_Apostrophe", "CellWrt\n/home/a,b/x.spr\n16,1\n", true,
                                  Invalid_Integer_Message("/home/a")},
                    TRefused_Case{"Decimal_Out_Of_Range", "2,2147483648\n", true,
                                  Invalid_Integer_Message("2147483648")},
                    TRefused_Case{"Nine_Hex_Digits", "2,$123456789\n", true, Invalid_Integer_Message("$123456789")},
                    TRefused_Case{"Quoted_In_Utf8", "\xE9,3\n", true, Invalid_Integer_Message("\xC3\xA9")},
                    TRefused_Case{"After_Rows_Were_Read", "2,3\n07\n70\nx,1\n", true, Invalid_Integer_Message("x")},
                    TRefused_Case{"Bad_Last_After_Good_Size", "'c\n4,z\n0000\n", true, Invalid_Integer_Message("z")},
                    TRefused_Case{"Size_65", "65,1\n", false, Too_Large("65", "65")},
                    TRefused_Case{"Size_65_In_Hex", "07\n$41,1\n", false, Too_Large("65", "65")},
                    TRefused_Case{"Size_65_After_A_Good_Block", "1,1\n7\n65,1\n", false, Too_Large("65", "65")}),
    [](const testing::TestParamInfo<TRefused_Case>& Info) { return std::string(Info.param.Name); });

// Reads Bytes, which fail with EConvertError, into a store whose every cell
// holds a value of its own: every cell the read wrote is put back.
void Expect_Failed_Read_Puts_Every_Cell_Back(const std::string& Bytes) {
    TTemp_Folder Folder;
    TEditor_State State;
    TColor Next = 0;
    for (auto& Sprite : State.Sprites)
        for (auto& Column : Sprite)
            for (auto& Cell : Column) Cell = Next++;
    State.File_Name = Folder.Path("in.spr");
    Write_Bytes(State.File_Name, Bytes);
    const auto Former = std::make_unique<TEditor_State>(State);
    EXPECT_THROW(Read_Sprite_File(State), EConvertError);
    Expect_Same_State(State, *Former);
}

// A failure after rows under headers of several sizes (the square of a sprite
// growing, shrinking and growing again, up to 64 x 64).
TEST(Sprite_File_Read_Errors, Failure_After_Rows_Of_Several_Sizes_Puts_Every_Cell_Back) {
    Expect_Failed_Read_Puts_Every_Cell_Back("2,3\n07\n70\n00\n3,2,4\n" + Rows(5, "777") + "1,1,6\n" + Rows(7, "0") +
                                            "64,2\n" + Rows(65, std::string(64, '7')) + "x,1\n");
}

// A header's first row that sets no cell (a Ctrl-Z there) still takes its
// row: the sprite's cells are kept at the first row that writes them.
TEST(Sprite_File_Read_Errors, Failure_After_A_First_Row_That_Sets_No_Cell_Puts_Every_Cell_Back) {
    Expect_Failed_Read_Puts_Every_Cell_Back(std::string("2,7\n\x1a 1\n12\nx,1\n"));
}

// A file that cannot be opened or read: EInOutError naming the path, the state
// as it was.
void Expect_File_Error(const std::string& Path) {
    TEditor_State State;
    Fill_Store(State, Before);
    State.File_Name = Path;
    const TEditor_State Former = State;
    try {
        Read_Sprite_File(State);
        ADD_FAILURE() << Path << " was read";
    } catch (const EInOutError& Error) {
        EXPECT_NE(Error.Message().find("\"" + Path + "\""), std::string::npos) << Error.Message();
    }
    Expect_Same_State(State, Former);
}

TEST(Sprite_File_Read_Errors, Missing_File) {
    TTemp_Folder Folder;
    Expect_File_Error(Folder.Path("missing.spr"));
    Expect_File_Error(Folder.Path("no folder/x.spr"));
    Expect_File_Error("");
}

TEST(Sprite_File_Read_Errors, Folder) {
    TTemp_Folder Folder;
    Expect_File_Error(Folder.Root().string());
}

// A file closed to its reader; the superuser, whom no mode refuses, reads it
// as user 65534.
TEST(Sprite_File_Read_Errors, No_Access) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("locked.spr");
    Write_Bytes(Path, "1,1\n7\n");
    const TUser_Run Run = Run_As_Ordinary_User(
        Folder.Root(), [&] { chmod(Path.c_str(), 0); },
        [&]() -> std::string {
            TEditor_State State;
            Fill_Store(State, Before);
            State.File_Name = Path;
            const auto Former = std::make_unique<TEditor_State>(State);
            try {
                Read_Sprite_File(State);
                return "read";
            } catch (const EInOutError& Error) {
                return State == *Former ? Error.Message() : "the state changed: " + Error.Message();
            }
        });
    if (!Run.Ran) GTEST_SKIP() << Run.Reason;
    EXPECT_EQ(Run.Outcome, "Cannot open \"" + Path + "\": " + std::strerror(EACCES) + ".");
}

// The system's file of a process's own memory opens but cannot be read from
// its start: a read error after a successful open.
TEST(Sprite_File_Read_Errors, Read_Error) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
    Expect_File_Error("/proc/self/mem");
}

// A file saved on a Windows machine to a folder whose name holds a comma and a
// letter outside ASCII.
TEST(Sprite_File_Read_Fixture, Path_With_Comma_In_Windows_1252) {
    TEditor_State State;
    State.File_Name = CELLWRIGHT_FIXTURES "/spritefile/path_with_comma_cp1252.spr";
    Read_Sprite_File(State);
    EXPECT_EQ(State.Sprite_Width, 4);
    EXPECT_EQ(State.Sprite_Height, 4);
    EXPECT_EQ(State.First_Sprite, 1);
    EXPECT_EQ(State.Last_Sprite, 2);
    EXPECT_EQ(State.Sprites[1][0][0], Palette_Color(7));
    EXPECT_EQ(State.Sprites[1][3][3], Palette_Color(7));
    EXPECT_EQ(State.Sprites[2][1][1], Palette_Color(2));
    EXPECT_EQ(State.Sprites[2][2][2], Palette_Color(2));
    EXPECT_EQ(State.Sprites[2][0][0], clBackground);
}

// Target lines the editor reads in part keep that part; each target line read
// in part or not followed is noted with its line, for the status line and the
// checker.
TEST(Sprite_File_Read_Target_Lines, Keep_What_They_Say_And_Are_Noted) {
    using enum TTarget_Line_Fault;
    const struct {
        const char* Name;
        std::string Bytes;
        TTarget_Setting Setting;
        std::vector<std::pair<int, TTarget_Line_Fault>> Notes;
    } Cases[] = {
        {"whole", "'Target: PicoMite mode 0; Transparent: 12\n2,1\n07\n", {TTarget::Picomite, 12}, {}},
        {"out of range",
         "'Target: PicoMite mode 0; Transparent: 22\n2,1\n07\n",
         {TTarget::Picomite, 0},
         {{1, Transparent_Out_Of_Range}}},
        {"no colon", "'c\n'Target MMBasic for Linux\n2,1\n07\n", {TTarget::Mmb4l, 0}, {{2, No_Colon}}},
        {"misspelt", "'Target: PicoMite mod 0\n2,1\n07\n", {TTarget::Cmm1, 0}, {{1, Unknown_Machine}}},
        {"second",
         "'Target: Colour Maximite 2\n'Target: PicoMite mode 0\n2,1\n07\n",
         {TTarget::Cmm2, 0},
         {{2, Second_Line}}},
        {"after the header", "2,1\n07\n'Target: MMBasic for Linux\n70\n", {TTarget::Cmm1, 0}, {{3, After_Header}}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TEditor_State State;
        State.File_Name = "set.spr";
        const TRead_Result Result = Read_Sprite_Text(State, Case.Bytes);
        EXPECT_EQ(Result.Target.Setting, Case.Setting);
        std::vector<std::pair<int, TTarget_Line_Fault>> Notes;
        for (const auto& Note : Result.Target_Line_Notes) Notes.emplace_back(static_cast<int>(Note.Line), Note.Fault);
        EXPECT_EQ(Notes, Case.Notes);
    }
}

}  // namespace
