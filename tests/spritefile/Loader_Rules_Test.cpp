// The checker's rules: each file of the table, scanned through the text layer,
// gives the findings listed for it (target, line, severity and a part of the
// message), and a file as the editor writes it for 16 x 16 sprites of colours 1
// to 7 gives none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "spritefile/Loader_Rules.h"
#include "sysutils/SysUtils.h"

namespace {

struct TExpected {
    std::string Target;
    int Line;
    TSeverity Severity;
    std::string Part;  // a part of the message
};

std::vector<TFinding> All_Findings(const std::string& Path) {
    const TSprite_Lines Lines = Scan_Sprite_Lines(Path);
    std::vector<TFinding> Findings = Editor_Findings(Lines);
    for (const TLoader Loader : All_Loaders) {
        const auto Of_Loader = Loader_Findings(Lines, Loader);
        Findings.insert(Findings.end(), Of_Loader.begin(), Of_Loader.end());
    }
    return Findings;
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
    static const std::vector<TCase> Table = {
        {"clean", Written(16, 3, Row16), {}},
        {"size_8", Written(8, 1, "12345671"), {{"cmm1", 3, TSeverity::Error, "the sprite size must be 16, not 8"}}},
        {"black_cells",
         Written(16, 1, "0000000011111111"),
         {{"cmm2", 4, TSeverity::Warning, "SPRITE SHOW"},
          {"picomite", 4, TSeverity::Warning, "transparent by default"},
          {"mmb4l", 4, TSeverity::Warning, "transparent black"}}},
        {"65_sprites",
         Written(16, 65, Row16),
         {{"cmm2", 3, TSeverity::Error, "sprites 1 to 64 only"}, {"picomite", 3, TSeverity::Error, "at most 63"}}},
        {"64_sprites", Written(16, 64, Row16), {{"picomite", 3, TSeverity::Error, "at most 63"}}},
        {"hex_letters",
         Written(16, 1, "1234567A9       "),
         {{"editor", 4, TSeverity::Warning,
           "'A' at column 8 is no colour: the editor loads it as transparent (32 in the rows)"},
          {"cmm1", 4, TSeverity::Error, "only space and 0 to 7"},
          {"cmm2", 4, TSeverity::Error, "only space and the eight colours"},
          {"picomite", 4, TSeverity::Warning, "'A' at column 8 is a colour for this loader"},
          {"mmb4l", 4, TSeverity::Warning, "'A' at column 8 maps to the wrong colour"}}},
        {"space_after_comma", "16, 1\r\n" + Rows(16), {{"mmb4l", 1, TSeverity::Error, "holds a space"}}},
        {"blank_before_header",
         "\r\n" + Written(16, 1, Row16),
         {{"mmb4l", 1, TSeverity::Error, "a blank line before the header crashes"}}},
        {"header_without_count",
         "16\r\n16,1\r\n" + Rows(16),
         {{"mmb4l", 1, TSeverity::Error, "a header without a count crashes it"}}},
        {"trailing_blank_line",
         Written(16, 1, Row16) + "\r\n",
         {{"mmb4l", 20, TSeverity::Warning, "makes an extra sprite"},
          {"editor", 20, TSeverity::Warning, "1 row past the 1 sprite the header counts go on into sprite 2"}}},
        {"too_few_rows",
         Written(16, 2, Row16).substr(0, Written(16, 2, Row16).size() - 5 * 18),
         {{"editor", 3, TSeverity::Warning, "counts 2 sprites of 16 rows, the file holds 27 rows (1 whole sprite)"}}},
        {"second_header",
         Written(16, 1, Row16) + "16,1\r\n",
         {{"editor", 20, TSeverity::Warning, "a second header"},
          {"mmb4l", 20, TSeverity::Warning, "makes an extra sprite"}}},
        {"long_row", Written(16, 1, Row16 + "77"), {{"editor", 4, TSeverity::Warning, "longer than the size 16"}}},
        {"no_header",
         "'only a comment\r\n1234\r\n",
         {{"editor", 0, TSeverity::Error, "no header line"},
          {"mmb4l", 2, TSeverity::Error, "a header without a count crashes it"}}},
    };
    return Table;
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

TEST(Loader_Rules, A_Missing_File_Raises_A_File_Error) {
    TTemp_Folder Folder;
    EXPECT_THROW(Scan_Sprite_Lines(Folder.Path("missing.spr")), EInOutError);
}

}  // namespace
