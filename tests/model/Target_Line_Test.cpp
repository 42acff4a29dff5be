// The target line: the text the writer puts after its two comment lines, and
// what the reader takes as one.

#include <gtest/gtest.h>

#include <string>

#include "model/Target_Line.h"

namespace {

// Colour Maximite settings expect no line, with colour 0 or with 5. The other rows carry the ";
// Transparent: n" part for 5 and 15. It is left out for 0, the default, and for 16 and -1, which
// are out of range, so the text then ends after the target's name.
TEST(Target_Line, Text_For_Each_Target) {
    const struct {
        TTarget_Setting Setting;
        // Empty means that no line is written, which is not the same as an empty line.
        std::optional<std::string> Line;
    } Cases[] = {
        {{TTarget::Cmm1, 0}, std::nullopt},
        {{TTarget::Cmm1, 5}, std::nullopt},
        {{TTarget::Cmm2, 0}, "'Target: Colour Maximite 2"},
        {{TTarget::Picomite, 0}, "'Target: PicoMite mode 0"},
        {{TTarget::Picomite_Mode1, 0}, "'Target: PicoMite mode 1"},
        {{TTarget::Mmb4l, 0}, "'Target: MMBasic for Linux"},
        {{TTarget::Picomite, 5}, "'Target: PicoMite mode 0; Transparent: 5"},
        {{TTarget::Mmb4l, 15}, "'Target: MMBasic for Linux; Transparent: 15"},
        {{TTarget::Picomite, 16}, "'Target: PicoMite mode 0"},
        {{TTarget::Picomite, -1}, "'Target: PicoMite mode 0"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Target_Name(Case.Setting.Target)) + " " +
                     std::to_string(Case.Setting.Transparent_Colour));
        EXPECT_EQ(Format_Target_Line(Case.Setting), Case.Line);
    }
}

// Writer and reader must agree: a line that left out colour 5 would read back as colour 0 and fail
// here.
TEST(Target_Line, Every_Line_Written_Reads_Back) {
    for (const TTarget Target : All_Targets) {
        for (int Colour = 0; Colour <= Max_Transparent_Colour; ++Colour) {
            const auto Line = Format_Target_Line({Target, Colour});
            // Where the writer gives no line there is nothing to read back; this check also has to
            // come before *Line.
            if (!Line) continue;
            // The parentheses around the setting keep its comma from splitting the macro's
            // arguments.
            EXPECT_EQ(Parse_Target_Line(*Line), (TTarget_Setting{Target, Colour})) << *Line;
        }
    }
}

// Letter case and blanks around the colon, the semicolon and the ends do not matter, and a
// command-line name serves as well as the written one. A bad Transparent part makes the whole line
// no target line instead of falling back to colour 0. "00" is read as 0, but "007" is refused
// although 7 is in range.
TEST(Target_Line, Lines_Written_By_Hand) {
    const struct {
        const char* Line;
        std::optional<TTarget_Setting> Setting;
    } Cases[] = {
        {"'target:picomite mode 0", TTarget_Setting{TTarget::Picomite, 0}},
        {"' TARGET : mmbasic for linux ;transparent:7  ", TTarget_Setting{TTarget::Mmb4l, 7}},
        {"'Target: picomite1", TTarget_Setting{TTarget::Picomite_Mode1, 0}},
        {"'Target:\tcmm2\t", TTarget_Setting{TTarget::Cmm2, 0}},
        {"'Target: Colour Maximite", TTarget_Setting{TTarget::Cmm1, 0}},
        // The command-line name of mode 0, in any case.
        {"'Target: PicoMite", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0; Transparent: 00", TTarget_Setting{TTarget::Picomite, 0}},
        // Not target lines: the reader goes on with the rule for files without one.
        {"Target: PicoMite mode 0", std::nullopt},
        {"'Target PicoMite mode 0", std::nullopt},
        {"'Targets: PicoMite mode 0", std::nullopt},
        {"'Target: Amiga", std::nullopt},
        {"'Target:", std::nullopt},
        {"'Target: PicoMite mode 0; Transparent: 16", std::nullopt},
        {"'Target: PicoMite mode 0; Transparent: -1", std::nullopt},
        {"'Target: PicoMite mode 0; Transparent: 5x", std::nullopt},
        {"'Target: PicoMite mode 0; Transparent:", std::nullopt},
        {"'Target: PicoMite mode 0; Transparent: 007", std::nullopt},
        {"'Target: PicoMite mode 0; Opaque: 3", std::nullopt},
        {"'Target: PicoMite mode 0;", std::nullopt},
        {"'CellWrt Generated Sprites", std::nullopt},
        {"", std::nullopt},
        {"'", std::nullopt},
    };
    // The quotes in the message show leading and trailing blanks, and the empty line.
    for (const auto& Case : Cases) EXPECT_EQ(Parse_Target_Line(Case.Line), Case.Setting) << '"' << Case.Line << '"';
}

}  // namespace
