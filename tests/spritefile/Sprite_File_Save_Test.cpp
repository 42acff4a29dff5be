// Writing a sprite file: its exact bytes, the header's count of sprites, paths
// that a reader has to get past, round trips.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "File_Test_Support.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Sprite_File.h"

namespace {

// The lines of written bytes, each of which must end with CR LF.
std::vector<std::string> Crlf_Lines(const std::string& Bytes) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (Start < Bytes.size()) {
        const std::size_t End = Bytes.find("\r\n", Start);
        if (End == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        Lines.push_back(Bytes.substr(Start, End - Start));
        Start = End + 2;
    }
    return Lines;
}

// Row y of sprite s set from the characters of Row.
void Set_Row(TEditor_State& State, int Sprite, int Y, const std::string& Row) {
    for (std::size_t X = 0; X < Row.size(); ++X)
        State.Sprites[static_cast<std::size_t>(Sprite)][X][static_cast<std::size_t>(Y)] = Color_Of(Row[X]);
}

std::string Blank_Rows(int Count, int Width) {
    std::string Text;
    for (int I = 0; I < Count; ++I) Text += std::string(static_cast<std::size_t>(Width), ' ') + "\r\n";
    return Text;
}

class Sprite_File_Save : public testing::Test {
protected:
    TTemp_Folder Folder;
    TEditor_State State;

    std::string Save(const std::string& Name) {
        State.File_Name = Folder.Path(Name);
        Save_File(State);
        return Read_Bytes(State.File_Name);
    }
};

TEST_F(Sprite_File_Save, Exact_Bytes_Of_Two_Sprites) {
    State.Last_Sprite = 2;
    Set_Row(State, 1, 0, "7      000000000");
    const std::string Bytes = Save("two.spr");
    EXPECT_EQ(Bytes, "'CellWrt Generated Sprites\r\n'" + State.File_Name + "\r\n16,2\r\n" + "7      000000000\r\n" +
                         Blank_Rows(15, 16) + Blank_Rows(16, 16));
}

TEST_F(Sprite_File_Save, Defaults_Give_483_Lines) {
    const auto Lines = Crlf_Lines(Save("defaults.spr"));
    ASSERT_EQ(Lines.size(), 483u);
    EXPECT_EQ(Lines[0], "'CellWrt Generated Sprites");
    EXPECT_EQ(Lines[1], "'" + State.File_Name);
    EXPECT_EQ(Lines[2], "16,30");
    for (std::size_t I = 3; I < Lines.size(); ++I) EXPECT_EQ(Lines[I], std::string(16, ' ')) << "line " << I + 1;
}

TEST_F(Sprite_File_Save, Every_Cell_Value_Has_Its_Character) {
    State.Sprite_Width = State.Sprite_Height = 9;
    State.Last_Sprite = 1;
    for (std::size_t X = 0; X < Palette.size(); ++X) State.Sprites[1][X][0] = Palette[X].Color;
    State.Sprites[1][3][1] = clGrayText;  // in no row of the palette: no character
    const auto Lines = Crlf_Lines(Save("palette.spr"));
    ASSERT_EQ(Lines.size(), 12u);
    EXPECT_EQ(Lines[2], "9,1");
    std::string Row;
    for (const auto& Entry : Palette) Row += Entry.File_Char;
    EXPECT_EQ(Lines[3], Row);
    EXPECT_EQ(Lines[4], std::string(8, ' '));
}

// At the full size too, a value outside the palette leaves out only its own
// character, and the sprites around it are written whole.
TEST_F(Sprite_File_Save, Value_Outside_The_Palette_At_Full_Size) {
    State.Sprite_Width = State.Sprite_Height = 16;
    State.Last_Sprite = 3;
    for (std::size_t Sprite = 1; Sprite <= 3; ++Sprite)
        for (auto& Column : State.Sprites[Sprite]) Column.fill(clRed);
    State.Sprites[2][5][7] = clGrayText;
    const auto Lines = Crlf_Lines(Save("outside.spr"));
    ASSERT_EQ(Lines.size(), 3u + 3 * 16);
    for (std::size_t Line = 3; Line < Lines.size(); ++Line)
        EXPECT_EQ(Lines[Line], std::string(Line == 3 + 16 + 7 ? 15 : 16, '4')) << "line " << Line;
}

// The header counts the sprites written; the blocks are First_Sprite onwards.
TEST_F(Sprite_File_Save, First_Sprite_Above_1_Gives_The_Count) {
    State.Sprite_Width = State.Sprite_Height = 2;
    State.First_Sprite = 5;
    State.Last_Sprite = 7;
    Set_Row(State, 4, 0, "11");
    Set_Row(State, 5, 0, "07");
    Set_Row(State, 7, 1, "70");
    Set_Row(State, 8, 0, "11");
    const auto Lines = Crlf_Lines(Save("range.spr"));
    EXPECT_EQ(Lines, (std::vector<std::string>{"'CellWrt Generated Sprites", "'" + State.File_Name, "2,3", "07", "  ",
                                               "  ", "  ", "  ", "70"}));
}

struct TShort_Case {
    const char* Name;
    int Size, First, Last;
    std::vector<std::string> Tail;  // the lines from the header on
};

// A case shows as its name in failure reports.
void PrintTo(const TShort_Case& Case, std::ostream* Out) { *Out << Case.Name; }

std::vector<std::string> Header_And_Rows(const std::string& Header, std::size_t Count, const std::string& Row) {
    std::vector<std::string> Lines(Count + 1, Row);
    Lines[0] = Header;
    return Lines;
}

class Sprite_File_Save_Shape : public testing::TestWithParam<TShort_Case> {};

TEST_P(Sprite_File_Save_Shape, Writes_The_Lines) {
    TTemp_Folder Folder;
    TEditor_State State;
    Fill_Store(State, Palette_Color(3));
    State.Sprite_Width = State.Sprite_Height = GetParam().Size;
    State.First_Sprite = GetParam().First;
    State.Last_Sprite = GetParam().Last;
    State.File_Name = Folder.Path("shape.spr");
    Save_File(State);
    auto Lines = Crlf_Lines(Read_Bytes(State.File_Name));
    ASSERT_GE(Lines.size(), 2u);
    Lines.erase(Lines.begin(), Lines.begin() + 2);
    EXPECT_EQ(Lines, GetParam().Tail);

    // Every file of a size the editor can hold reads back and saves again
    // byte for byte.
    if (GetParam().Size > Sprite_Cells) return;
    const std::string Bytes = Read_Bytes(State.File_Name);
    TEditor_State Read;
    Read.File_Name = State.File_Name;
    Read_Sprite_File(Read);
    Save_File(Read);
    EXPECT_EQ(Read_Bytes(State.File_Name), Bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Sprite_File_Save_Shape,
    testing::Values(TShort_Case{"Last_Below_First", 16, 5, 4, {"16,0"}}, TShort_Case{"Last_0", 16, 1, 0, {"16,0"}},
                    TShort_Case{"Size_0", 0, 1, 3, {"0,3"}}, TShort_Case{"Size_Negative", -2, 1, 1, {"-2,1"}},
                    TShort_Case{"Size_1", 1, 254, 255, {"1,2", "3", "3"}},
                    TShort_Case{"Size_3", 3, 1, 1, {"3,1", "333", "333", "333"}},
                    // Settings past the store: only its sprites and cells are written.
                    TShort_Case{"Range_Past_255", 1, 254, 300, {"1,2", "3", "3"}},
                    TShort_Case{"Range_Below_0", 1, -3, 1, {"1,2", "3", "3"}},
                    TShort_Case{"Size_Past_64", 65, 1, 1, Header_And_Rows("65,1", 64, std::string(64, '3'))}),
    [](const testing::TestParamInfo<TShort_Case>& Info) { return std::string(Info.param.Name); });

// The path in the second line is a comment whatever it holds.
TEST_F(Sprite_File_Save, Path_With_A_Comma_Or_A_Line_Break_Reads_Back) {
    State.Last_Sprite = 3;
    Set_Row(State, 2, 5, "1234567");
    for (const std::string Name : {"walk, run.spr", "walk\n1,1\r\x1A.spr"}) {
        Save(Name);
        TEditor_State Read;
        Read.File_Name = State.File_Name;
        Read_Sprite_File(Read);
        EXPECT_EQ(First_Store_Difference(Read, State), "") << Name;
        EXPECT_EQ(Read.Last_Sprite, 3) << Name;
    }
    EXPECT_EQ(Crlf_Lines(Read_Bytes(State.File_Name))[1], "'" + Folder.Path("walk?1,1??.spr"));
}

TEST_F(Sprite_File_Save, Path_Outside_Ascii_In_Windows_1252) {
    State.Last_Sprite = 1;
    const auto Lines = Crlf_Lines(Save("Zo\xC3\xAB \xE2\x82\xAC \xCE\xA9.spr"));
    ASSERT_GE(Lines.size(), 2u);
    EXPECT_EQ(Lines[1], "'" + Folder.Path("Zo\xEB \x80 ?.spr"));
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"Zo\xC3\xAB \xE2\x82\xAC \xCE\xA9.spr"});
}

TEST_F(Sprite_File_Save, Replaces_A_Longer_File_And_Leaves_No_Temporary_File) {
    const std::string Path = Folder.Path("set.spr");
    Write_Bytes(Path, std::string(100'000, '7'));
    State.Last_Sprite = 1;
    Save("set.spr");
    EXPECT_EQ(Read_Bytes(Path).size(), 28u + (1u + Path.size() + 2u) + 6u + 16u * 18u);
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"set.spr"});
}

mode_t Mode_Of(const std::string& Path) {
    struct stat Info {};
    EXPECT_EQ(stat(Path.c_str(), &Info), 0) << Path;
    return Info.st_mode & 07777;
}

TEST_F(Sprite_File_Save, New_File_Takes_The_Umask_And_A_Former_File_Keeps_Its_Mode) {
    const mode_t Former_Mask = umask(027);
    Save("new.spr");
    umask(Former_Mask);
    EXPECT_EQ(Mode_Of(State.File_Name), 0640u);

    chmod(State.File_Name.c_str(), 0604);
    Save("new.spr");
    EXPECT_EQ(Mode_Of(State.File_Name), 0604u);
}

// ---- Round trips ----

using TRound_Trip = std::tuple<int, std::pair<int, int>>;  // size, (first, last)

class Sprite_File_Round_Trip : public testing::TestWithParam<TRound_Trip> {};

// Random cells written and read back into a fresh state: the blocks land on
// sprites 1 onwards with the same cells, size and number of sprites; every
// other cell keeps the fresh state's value.
TEST_P(Sprite_File_Round_Trip, Gives_Back_Cells_Size_And_Range) {
    const auto [Size, Range] = GetParam();
    const auto [First, Last] = Range;
    TTemp_Folder Folder;
    TEditor_State Written;
    std::mt19937 Random(static_cast<unsigned>(Size * 1000 + First * 300 + Last));
    for (auto& Sprite : Written.Sprites)
        for (auto& Column : Sprite)
            for (auto& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
    Written.Sprite_Width = Written.Sprite_Height = Size;
    Written.First_Sprite = First;
    Written.Last_Sprite = Last;
    Written.File_Name = Folder.Path("round " + std::to_string(Size) + ".spr");
    Save_File(Written);

    const std::string Bytes = Read_Bytes(Written.File_Name);
    TEditor_State Read;
    Read.File_Name = Written.File_Name;
    const TRead_Result Result = Read_Sprite_File(Read);
    // A file the writer made holds only colours and exactly its count of rows.
    EXPECT_EQ(Result.Non_Colour_Cells, 0);
    EXPECT_EQ(Result.Rows_Beyond_Count, 0);
    EXPECT_EQ(Result.Rows.size(), static_cast<std::size_t>((Last - First + 1) * Size));
    // Saved again, it is the same file byte for byte.
    Save_File(Read);
    EXPECT_EQ(Read_Bytes(Written.File_Name), Bytes);

    TEditor_State Expected;
    Expected.File_Name = Written.File_Name;
    Expected.Sprite_Width = Expected.Sprite_Height = Size;
    Expected.First_Sprite = 1;
    Expected.Last_Sprite = Last - First + 1;
    for (int S = First; S <= Last; ++S)
        for (int X = 0; X < Size; ++X)
            for (int Y = 0; Y < Size; ++Y)
                Expected.Sprites[static_cast<std::size_t>(S - First + 1)][static_cast<std::size_t>(X)]
                                [static_cast<std::size_t>(Y)] = Written.Sprites[static_cast<std::size_t>(
                    S)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
    Expect_Same_State(Read, Expected);
}

INSTANTIATE_TEST_SUITE_P(Sets, Sprite_File_Round_Trip,
                         testing::Combine(testing::Values(1, 4, 7, 8, 9, 15, 16),
                                          testing::Values(std::pair{1, 1}, std::pair{1, 30}, std::pair{1, 255},
                                                          std::pair{10, 20}, std::pair{255, 255})));

// Saves that fail are in Save_Fault_Test.cpp.

}  // namespace
