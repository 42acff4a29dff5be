// The target line: the text the writer puts after its two comment lines, and
// what the reader takes as one.

#include <gtest/gtest.h>

#include <string>

#include "model/Target_Line.h"

namespace {

// Checks the conversion between a target setting and its comment line in both directions.
// Format_Target_Line is held to exact strings, and what it writes is then given to
// Parse_Target_Line, which has to return the same setting. Lines typed by hand test what the
// parser accepts beyond the writer's own form, and Read_Target_Line is asked for the fault and the
// text behind it. The tests share no state.
TEST(Target_Line, Text_For_Each_Target) {
    const struct {
        TTarget_Setting Setting;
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
    // The Transparent part is written for 5 and 15 but not for 0, 16 or -1: the default and
    // numbers outside 0 to 15 leave only the target's name. Cmm1 gets no line, with colour 0 or
    // with 5.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Target_Name(Case.Setting.Target)) + " " +
                     std::to_string(Case.Setting.Transparent_Colour));
        EXPECT_EQ(Format_Target_Line(Case.Setting), Case.Line);
    }
}

TEST(Target_Line, Every_Line_Written_Reads_Back) {
    for (const TTarget Target : All_Targets) {
        for (int Colour = 0; Colour <= Max_Transparent_Colour; ++Colour) {
            const auto Line = Format_Target_Line({Target, Colour});
            // Cmm1 has no line to read back, and the empty optional must not be dereferenced
            // below.
            if (!Line) continue;
            // A line that left out a colour from 1 up would read back as 0 and fail here, so each
            // target that gets a line must write its colour, Cmm2 too. The parentheses keep the
            // comma inside the braces from splitting the macro's arguments.
            EXPECT_EQ(Parse_Target_Line(*Line), (TTarget_Setting{Target, Colour})) << *Line;
        }
    }
}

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
        // Read in part: the target, with the Transparent Colour 0 where its
        // part is wrong (Read_Target_Line says what is wrong).
        {"'Target PicoMite mode 0", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0; Transparent: 16", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0; Transparent: -1", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0; Transparent: 5x", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0; Transparent:", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0; Transparent: 007", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0; Opaque: 3", TTarget_Setting{TTarget::Picomite, 0}},
        {"'Target: PicoMite mode 0;", TTarget_Setting{TTarget::Picomite, 0}},
        // Not target lines: the reader goes on with the rule for files without one.
        {"Target: PicoMite mode 0", std::nullopt},
        {"'Targets: PicoMite mode 0", std::nullopt},
        {"'Target practice sprites", std::nullopt},
        {"'Target: Amiga", std::nullopt},
        {"'Target:", std::nullopt},
        {"'CellWrt Generated Sprites", std::nullopt},
        {"", std::nullopt},
        {"'", std::nullopt},
    };
    // A colour of 0 in the result does not tell a part read as 0 from one that was refused: "00"
    // and "16" both give 0. The quotes in the message make an empty line and trailing spaces
    // visible.
    for (const auto& Case : Cases) EXPECT_EQ(Parse_Target_Line(Case.Line), Case.Setting) << '"' << Case.Line << '"';
}

// What keeps a target line from reading whole, with the text it is about.
TEST(Target_Line, A_Line_Read_In_Part_Names_Its_Fault) {
    using enum TTarget_Line_Fault;
    const struct {
        const char* Line;
        TTarget_Line_Fault Fault;
        // The piece of the line at fault: the machine name, the bare number, or the unread part
        // with its keyword. It is empty for None and No_Colon.
        const char* Detail;
    } Cases[] = {
        {"'Target: PicoMite mode 0; Transparent: 12", None, ""},
        {"'Target PicoMite mode 0", No_Colon, ""},
        {"'Target: PicoMite mod 0", Unknown_Machine, "PicoMite mod 0"},
        {"'Target: PicoMite mode 0; Transparent: 22", Transparent_Out_Of_Range, "22"},
        {"'Target: MMBasic for Linux; Transparnt: 5", Unread_Part, "Transparnt: 5"},
    };
    for (const auto& Case : Cases) {
        const std::optional<TTarget_Line_Reading> Reading = Read_Target_Line(Case.Line);
        ASSERT_TRUE(Reading.has_value()) << Case.Line;
        EXPECT_EQ(Reading->Fault, Case.Fault) << Case.Line;
        EXPECT_EQ(Reading->Detail, Case.Detail) << Case.Line;
    }
    // With neither a colon nor a known machine the line is a plain comment, not a faulty target
    // line. "'Target PicoMite mode 0" lacks the colon too, but its known name makes it a reading
    // with No_Colon.
    EXPECT_FALSE(Read_Target_Line("'Target practice sprites").has_value());
}

}  // namespace
