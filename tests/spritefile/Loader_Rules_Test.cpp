// The checker's rules: each file of the table gives the findings listed for it
// (target, line, severity and a part of the message), and a file as the editor
// writes it for 16 x 16 sprites of colours 1 to 7 gives none. The odd headers
// run through both the reader and the checker's scan, which must agree.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "spritefile/Loader_Rules.h"
#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

namespace {

struct TExpected {
    std::string Target;
    int Line;
    TSeverity Severity;
    std::string Part;  // a part of the message
};

std::vector<TFinding> All_Findings(const std::string& Path) {
    auto Scratch = std::make_unique<TEditor_State>();
    return Check_Sprite_Text(Path, Read_Whole_File(Path), TCheck_Targets{}, *Scratch);
}

std::string Listed(const std::vector<TFinding>& Findings) {
    std::string Text;
    for (const TFinding& Finding : Findings)
        Text += "  " + std::to_string(Finding.Line) + " " +
                (Finding.Severity == TSeverity::Error ? "error" : "warning") + " [" + Finding.Target + "] " +
                Finding.Message + "\n";
    return Text;
}

// A file as the editor writes it: Count sprites of Size rows, each row Row.
std::string Written(int Size, int Count, const std::string& Row) {
    std::string Text = "'CellWrt Generated Sprites\r\n'/home/user/set.spr\r\n" + std::to_string(Size) + "," +
                       std::to_string(Count) + "\r\n";
    for (int Line = 0; Line < Size * Count; ++Line) Text += Row + "\r\n";
    return Text;
}

const std::string Row16 = "1234567 1234567 ";

// Count lines of Row16.
std::string Rows(int Count) {
    std::string Text;
    for (int Line = 0; Line < Count; ++Line) Text += Row16 + "\r\n";
    return Text;
}

struct TCase {
    const char* Name;
    std::string Text;
    std::vector<TExpected> Expected;
};

const std::vector<TCase>& Cases() {
    using enum TSeverity;
    static const TCase Table[] = {
        {"clean", Written(16, 3, Row16), {}},
        {"size_8", Written(8, 1, "12345671"), {{"cmm1", 3, Error, "the sprite size must be 16, not 8"}}},
        {"black_cells",
         Written(16, 1, "0000000011111111"),
         // Black, opaque on the Colour Maximite, is transparent on the machines
         // with a Transparent Colour unless the program picks another.
         {{"picomite", 4, Warning,
           "'0' is transparent in The PicoMite, where the editor shows it: the program shows it as the editor does "
           "with the line SPRITE SET TRANSPARENT 2 before SPRITE SHOW"},
          {"mmb4l", 4, Warning, "'0' is transparent in MMBasic for Linux, where the editor shows it"}}},
        {"65_sprites",
         Written(16, 65, Row16),
         {{"cmm2", 3, Error, "stops with the error \"Maximum of 64 sprites\""},
          {"picomite", 3, Error, "stops with the error \"Maximum of 64 sprites\""}}},
        {"64_sprites",
         Written(16, 64, Row16),
         {{"cmm2", 3, Error,
           "the header counts 64 sprites from sprite 1, and start + count = 65 is above its limit of 64"},
          {"picomite", 3, Error, "Maximum of 64 sprites"}}},
        {"63_sprites", Written(16, 63, Row16), {}},
        {"hex_letters",
         Written(16, 1, "1234567A9       "),
         // The editor keeps A and 9 as they are, as the Colour Maximite 2 and
         // the PicoMite read them; MMBasic for Linux reads A as colour 0.
         {{"cmm1", 4, Error, "only space and 0 to 7"},
          {"mmb4l", 4, Warning,
           "'A' at column 8 shows black (0) in MMBasic for Linux, where the editor has A (10) (row 1 of sprite 1), "
           "and 15 more lines"}}},
        {"space_after_comma",
         "16, 1\r\n" + Rows(16),
         {{"picomite", 1, Error, "The PicoMite stops with the error \"Syntax\" at the header \"16, 1\""},
          {"mmb4l", 1, Error, "MMBasic for Linux stops with the error \"Syntax\""}}},
        {"tab_before_the_size", "\t16,1\r\n" + Rows(16), {}},
        {"blank_before_header",
         "\r\n" + Written(16, 1, Row16),
         {{"cmm2", 1, Error, "The Colour Maximite 2 stops with an error at line 1"},
          {"picomite", 1, Error, "The PicoMite finds no count in line 1"},
          {"mmb4l", 1, Error, "MMBasic for Linux crashes on line 1, a blank line it takes for its header"}}},
        {"header_without_count",
         "16\r\n16,1\r\n" + Rows(16),
         {{"cmm2", 1, Error, "stops with an error"},
          {"picomite", 1, Error, "finds no count"},
          {"mmb4l", 1, Error, "crashes on line 1 \"16\" (which it takes for its header), a header without a count"}}},
        {"trailing_blank_line",
         Written(16, 1, Row16) + "\r\n",
         {{"editor", 20, Warning, "1 row past the 1 sprite the header counts go on into sprite 2"}}},
        {"too_few_rows",
         Written(16, 2, Row16).substr(0, Written(16, 2, Row16).size() - 5 * 18),
         {{"editor", 3, Warning, "counts 2 sprites of 16 rows, the file holds 27 rows (1 whole sprite)"}}},
        {"second_header",
         Written(16, 1, Row16) + "16,1\r\n",
         {{"editor", 20, Warning, "a second header"},
          {"cmm2", 20, Warning, "loads an extra sprite 2 from line 20"},
          {"picomite", 20, Warning, "loads an extra sprite 2 from line 20"},
          {"mmb4l", 20, Warning, "loads an extra sprite 2 from line 20"}}},
        {"long_row", Written(16, 1, Row16 + "77"), {{"editor", 4, Warning, "longer than the size 16"}}},
        // 70 tabs widen to 280 columns: the message gives both.
        {"seventy_tabs",
         "16,1\r\n" + std::string(70, '\t') + "\r\n" + Rows(15),
         {{"editor", 2, Warning, "a tab at column 1 is no colour: the editor loads it as transparent (16 in the rows)"},
          {"cmm1", 2, Error, "a tab at column 1: this loader reads only space and 0 to 7"},
          {"cmm2", 2, Error,
           "(line 2 has 70 characters, 280 once its line input has widened the tabs; it reads at "
           "most 255)"},
          {"picomite", 2, Error, "\"Line is too long\" (line 2 has 70 characters, 280 once"},
          {"mmb4l", 2, Error, "\"Line too long\" (line 2 has 70 characters, 280 once"}}},
        // The Transparent Colour 1 hides the blue cells in the editor: the
        // machines with SPRITE SET TRANSPARENT do so with that line, the
        // Colour Maximites cannot; the characters 8 to F the Colour Maximite
        // does not read are no part of it.
        {"transparent_colour_1",
         "'Target: PicoMite mode 1; Transparent: 1\r\n16,1\r\n" + Rows(15) + "1234567A1234567 \r\n",
         {{"cmm1", 1, Warning, "saved for PicoMite (mode 1, the RGB121 order): 8 to F mean other colours"},
          {"cmm2", 1, Warning, "saved for PicoMite (mode 1, the RGB121 order): 8 to F mean other colours"},
          {"mmb4l", 1, Warning, "saved for PicoMite (mode 1, the RGB121 order): 8 to F mean other colours"},
          {"cmm1", 18, Error, "'A' at column 8: this loader reads only space and 0 to 7"},
          {"cmm1", 3, Warning,
           "'1' shows in The Colour Maximite, where the editor leaves it transparent; the space is transparent in "
           "The Colour Maximite, where the editor shows it (the Transparent Colour 1 of line 1): it has no SPRITE "
           "SET TRANSPARENT, only the space is transparent there"},
          {"cmm2", 3, Warning, "it has no SPRITE SET TRANSPARENT"},
          {"picomite", 3, Warning, "the program shows them as the editor does with the line SPRITE SET TRANSPARENT 1"},
          {"mmb4l", 3, Warning, "the program shows them as the editor does with the line SPRITE SET TRANSPARENT 1"},
          {"mmb4l", 18, Warning, "'A' at column 8 shows black (0) in MMBasic for Linux"}}},
        {"target_line_out_of_range",
         "'Target: MMBasic for Linux; Transparent: 22\r\n" + Written(16, 1, Row16),
         {{"editor", 1, Warning,
           "the target line's Transparent Colour 22 is outside 0 to 15: the editor reads its target, with the "
           "Transparent Colour 0"}}},
        {"second_target_line",
         "'Target: MMBasic for Linux\r\n'Target: PicoMite mode 0\r\n" + Written(16, 1, Row16),
         {{"editor", 2, Warning, "a second target line: the editor follows the first, on line 1"}}},
        // A refused file loads nothing: its characters are no finding of the
        // editor's.
        {"refused_with_odd_characters",
         "16,1,x\r\n8888888888888888\r\n",
         {{"editor", 1, Error, "the editor refuses the file"},
          {"cmm1", 2, Error, "'8' at column 1: this loader reads only space and 0 to 7"},
          // sscanf stops at the x, after the two numbers it needs.
          {"cmm2", 1, Warning,
           "The Colour Maximite 2 loads the header \"16,1,x\", which the editor refuses, as 1 sprite of 16 \u00D7 16 "
           "cells"},
          {"picomite", 1, Error, "reads the words of the header \"16,1,x\" as variables"},
          {"mmb4l", 1, Error, "reads the words of the header \"16,1,x\" as variables"}}},
        {"no_header",
         "'only a comment\r\n1234\r\n",
         {{"editor", 0, Error, "no header line"},
          {"cmm2", 2, Error, "stops with an error at the header \"1234\""},
          {"picomite", 2, Error, "finds no count in the header \"1234\""},
          {"mmb4l", 2, Error, "crashes on the header \"1234\", a header without a count"}}},
    };
    static const std::vector<TCase> Cases(std::begin(Table), std::end(Table));
    return Cases;
}

void PrintTo(const TCase& Case, std::ostream* Out) { *Out << Case.Name; }

class Loader_Rules_Test : public testing::TestWithParam<TCase> {};

TEST_P(Loader_Rules_Test, Gives_The_Findings_Of_Its_Case) {
    const TCase& Case = GetParam();
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("case.spr");
    Write_Bytes(Path, Case.Text);
    const std::vector<TFinding> Findings = All_Findings(Path);
    for (const TExpected& Expected : Case.Expected) {
        const bool Found = std::any_of(Findings.begin(), Findings.end(), [&](const TFinding& Finding) {
            return Finding.Target == Expected.Target && Finding.Line == Expected.Line &&
                   Finding.Severity == Expected.Severity && Finding.Message.find(Expected.Part) != std::string::npos;
        });
        EXPECT_TRUE(Found) << "missing [" << Expected.Target << "] line " << Expected.Line << " \"" << Expected.Part
                           << "\"; found:\n"
                           << Listed(Findings);
    }
    // Nothing beyond what the case lists.
    EXPECT_EQ(Findings.size(), Case.Expected.size()) << Listed(Findings);
}

INSTANTIATE_TEST_SUITE_P(Files, Loader_Rules_Test, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

TEST(Loader_Rules, Names_Go_Both_Ways) {
    for (const TLoader Loader : All_Loaders) EXPECT_EQ(Loader_Named(Loader_Name(Loader)), Loader);
    EXPECT_FALSE(Loader_Named("cmm3").has_value());
}

// Headers as hand-written files hold them: the reader and the checker read the
// same size, count and header line, or both find no header.
TEST(Loader_Rules, The_Reader_And_The_Checker_Read_Odd_Headers_Alike) {
    const std::string Headers[] = {"16,2",   " 16,2",    "16,2 ", "16 ,2",   "16, 2",  "\t16,2",  "16,\t2",
                                   "16,2\t", "+16,2",    "$10,2", "0x10,2",  "&H10,2", "16,2,16", "16,2, 16",
                                   "016,02", "16,-1",    "16,0",  "16,2 'x", "16,",    ",16,2",   "16 2",
                                   "8,2",    "8 , 2 ,8", "17,1",  "16,1,8",  "1e1,2"};
    for (const std::string& Header : Headers) {
        SCOPED_TRACE("header \"" + Header + "\"");
        const std::string Text = "'c\r\n" + Header + "\r\n" + Rows(32);
        const TSprite_Lines Lines = Scan_Sprite_Text(Text);
        TEditor_State State;
        State.File_Name = "odd.spr";
        try {
            const TRead_Result Result = Read_Sprite_Text(State, Text);
            EXPECT_EQ(Lines.Header_Line, Result.Header_Line);
            EXPECT_EQ(Lines.Size, State.Sprite_Width);
            EXPECT_EQ(Lines.Count, Result.Header_Count);
        } catch (const EConvertError&) {
            // A number the reader refuses is one the scan cannot read either.
            EXPECT_NE(Lines.Header_Line, 0);
            EXPECT_TRUE(!Lines.Size || !Lines.Count);
        } catch (const EInOutError&) {
            EXPECT_TRUE(Lines.Header_Line == 0 || (Lines.Size && *Lines.Size > 16) ||
                        Header.find(",8") != std::string::npos);
        }
    }
}

TEST(Loader_Rules, A_Missing_File_Raises_A_File_Error) {
    TTemp_Folder Folder;
    EXPECT_THROW(Scan_Sprite_Lines(Folder.Path("missing.spr")), EInOutError);
}

}  // namespace

// A file saved for one target and read by the loader of another: the checker
// says where that machine shows it otherwise, and nothing for the loader of
// its own target.
TEST(Loader_Rules, A_File_Saved_For_One_Target_Read_On_Another_Is_Named) {
    std::string Text = "'CellWrt Generated Sprites\r\n'/home/user/set.spr\r\n'Target: Colour Maximite 2\r\n16,1\r\n";
    Text += "0 A1234567      \r\n";
    for (int Line = 1; Line < 16; ++Line) Text += "                \r\n";
    auto Scratch = std::make_unique<TEditor_State>();
    const std::vector<TFinding> Findings = Check_Sprite_Text("/home/user/set.spr", Text, TCheck_Targets{}, *Scratch);
    const auto Has = [&](const std::string& Target, int Line, const std::string& Part) {
        return std::any_of(Findings.begin(), Findings.end(), [&](const TFinding& F) {
            return F.Target == Target && F.Line == Line && F.Message.find(Part) != std::string::npos;
        });
    };
    // The target notice stands on the target line; the black that the
    // PicoMite leaves transparent on the first row that holds one.
    const std::string For = "saved for Colour Maximite 2 (also MMBasic for Windows): ";
    EXPECT_TRUE(Has("picomite", 3, For + "8 to F mean other colours in The PicoMite"));
    EXPECT_TRUE(Has("picomite", 5,
                    "'0' is transparent in The PicoMite, where the editor shows it: no SPRITE SET "
                    "TRANSPARENT value shows it as the editor does, the space and '0' being one colour there"));
    EXPECT_TRUE(Has("mmb4l", 3, For + "8 to F mean other colours in MMBasic for Linux"));
    EXPECT_FALSE(Has("cmm2", 3, "saved for"));
}

// A 0 in a file for the PicoMite shows transparent in the editor as in the
// loaders that leave colour 0 transparent: no difference to name there.
TEST(Loader_Rules, A_Zero_For_The_PicoMite_Agrees_With_The_Loaders_That_Leave_It_Transparent) {
    std::string Text = "'CellWrt Generated Sprites\r\n'/home/user/set.spr\r\n'Target: PicoMite mode 0\r\n16,1\r\n";
    Text += "0 1234567       \r\n";
    for (int Line = 1; Line < 16; ++Line) Text += "                \r\n";
    auto Scratch = std::make_unique<TEditor_State>();
    for (const TFinding& Finding : Check_Sprite_Text("/home/user/set.spr", Text, TCheck_Targets{}, *Scratch))
        EXPECT_TRUE(Finding.Target != "picomite" && Finding.Target != "mmb4l")
            << Finding.Target << ": " << Finding.Message;
}

// The severity of a finding is the finding's own: the same misread A is the
// same finding, whatever else the file holds (here an 8, which MMBasic for
// Linux reads as the editor does, two rows later).
TEST(Loader_Rules, A_Findings_Severity_Depends_On_The_Finding_Alone) {
    const TCheck_Targets Mmb4l{false, {TLoader::Mmb4l}};
    auto Scratch = std::make_unique<TEditor_State>();
    const auto Findings_Of = [&](const std::string& Third_Row) {
        std::string Text = "'Target: MMBasic for Linux\r\n16,1\r\n1234567A1234567 \r\n1234567 1234567 \r\n";
        Text += Third_Row + "\r\n";
        for (int Line = 3; Line < 16; ++Line) Text += "1234567 1234567 \r\n";
        return Check_Sprite_Text("set.spr", Text, Mmb4l, *Scratch);
    };
    const std::vector<TFinding> Alone = Findings_Of("1234567 1234567 ");
    const std::vector<TFinding> With_8 = Findings_Of("1234567 1234568 ");
    ASSERT_EQ(Alone.size(), 1u) << Listed(Alone);
    ASSERT_EQ(With_8.size(), 1u) << Listed(With_8);
    EXPECT_EQ(Alone[0].Severity, TSeverity::Warning);
    EXPECT_EQ(With_8[0].Severity, Alone[0].Severity);
    EXPECT_EQ(With_8[0].Message, Alone[0].Message);
}
