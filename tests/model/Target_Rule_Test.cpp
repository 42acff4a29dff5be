// The rule that decides a file's target: its target line, else the PicoMite
// for rows that hold 8, 9 or A to F, else the Colour Maximite.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Target_Rule.h"

namespace {

// Feeds the lines of small made-up files to a TTarget_Finder and checks the target it settles on,
// together with the source it gives for the decision. Choice_Of passes the comments first, then
// the rows, and asks for the choice last. The other test checks the sixteen-colour character rule
// on its own, on single bytes and on strings.
struct TFile_Lines {
    std::vector<std::string> Comments;  // before the header
    std::vector<std::string> Rows;
};

// A new finder for each file keeps a target line found in one case out of the next. Which call a
// text goes through matters: "'Target: cmm2" given to Row is cell content, and its a, e and c make
// the file a PicoMite one.
TTarget_Choice Choice_Of(const TFile_Lines& File) {
    TTarget_Finder Finder;
    for (const std::string& Line : File.Comments) Finder.Comment_Before_Header(Line);
    for (const std::string& Row : File.Rows) Finder.Row(Row);
    return Finder.Choice();
}

TEST(Target_Rule, Target_Line_Else_Content) {
    const std::string Written = "'CellWrt Generated Sprites";
    // The path holds b, d and e, which would count as sixteen colours in a row. As a comment it
    // must not, so the first case stays with the Colour Maximite.
    const std::string Path = "'/home/user/bird.spr";
    const struct {
        const char* What;
        TFile_Lines File;
        TTarget_Choice Choice;
    } Cases[] = {
        {"a file of the Colour Maximite",
         {{Written, Path}, {"  0000  ", " 012345 ", "67      "}},
         {{TTarget::Cmm1, 0}, TTarget_Source::No_Sixteen_Colours}},
        {"no colour anywhere is not a sixteen-colour character",
         {{}, {"GGxx\t", "zz  "}},
         {{TTarget::Cmm1, 0}, TTarget_Source::No_Sixteen_Colours}},
        // A program's bird: lower-case letters, no target line.
        {"sixteen colours, no target line",
         {{}, {"    aaaa    ", "  aacccaa   ", " eeee       "}},
         {{TTarget::Picomite, 0}, TTarget_Source::Sixteen_Colour_Cells}},
        {"an 8 alone", {{Written}, {"       8"}}, {{TTarget::Picomite, 0}, TTarget_Source::Sixteen_Colour_Cells}},
        {"the target line decides",
         {{Written, Path, "'Target: MMBasic for Linux; Transparent: 2"}, {"AAAA"}},
         {{TTarget::Mmb4l, 2}, TTarget_Source::Target_Line}},
        {"a target line for the Colour Maximite 2 without sixteen colours",
         {{Written, Path, "'Target: Colour Maximite 2"}, {"0000"}},
         {{TTarget::Cmm2, 0}, TTarget_Source::Target_Line}},
        {"the first target line counts",
         {{"'Target: PicoMite mode 1", "'Target: Colour Maximite 2"}, {"1"}},
         {{TTarget::Picomite_Mode1, 0}, TTarget_Source::Target_Line}},
        // A line that names no target is a comment; one whose Transparent
        // Colour is out of range keeps its target, with 0.
        {"a line that names no target is a comment",
         {{"'Target: Amiga"}, {"F"}},
         {{TTarget::Picomite, 0}, TTarget_Source::Sixteen_Colour_Cells}},
        {"a target line read in part keeps its target",
         {{"'Target: Amiga", "'Target: Colour Maximite 2; Transparent: 99"}, {"F"}},
         {{TTarget::Cmm2, 0}, TTarget_Source::Target_Line}},
        {"a target line in the rows is a row",
         {{}, {"'Target: cmm2"}},
         {{TTarget::Picomite, 0}, TTarget_Source::Sixteen_Colour_Cells}},
    };
    for (const auto& Case : Cases) EXPECT_EQ(Choice_Of(Case.File), Case.Choice) << Case.What;
}

TEST(Target_Rule, Sixteen_Colour_Characters) {
    std::string Found;
    // The int counter can reach 256 and end the loop; the cast also tries the bytes from 128 up,
    // which are negative where char is signed.
    for (int Byte = 1; Byte < 256; ++Byte)
        if (Is_Sixteen_Colour_Char(static_cast<char>(Byte))) Found += static_cast<char>(Byte);
    EXPECT_EQ(Found, "89ABCDEFabcdef");
    EXPECT_FALSE(Holds_Sixteen_Colour_Chars(""));
    // 7 and G lie just outside the accepted ranges, and 0xC1 is the code of A with the top bit
    // set.
    EXPECT_FALSE(Holds_Sixteen_Colour_Chars(" 01234567GZ\xC1"));
    // One such character is enough, even in the last place, so a search must not stop early.
    EXPECT_TRUE(Holds_Sixteen_Colour_Chars("0000000f"));
}

}  // namespace
