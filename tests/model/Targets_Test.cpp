// The five targets' names: on the command line, in the menu, in a target line.

#include <gtest/gtest.h>

#include <string>

#include "model/Targets.h"

namespace {

// The order of the cases is part of the test: each is compared with the entry of All_Targets at
// the same place.
TEST(Targets, Names_In_Menu_Order) {
    const struct {
        TTarget Target;
        const char* Name;
        const char* Display_Name;
        const char* Line_Name;
    } Cases[] = {
        {TTarget::Cmm1, "cmm1", "Colour Maximite", "Colour Maximite"},
        {TTarget::Cmm2, "cmm2", "Colour Maximite 2 (also MMBasic for Windows)", "Colour Maximite 2"},
        {TTarget::Picomite, "picomite", "PicoMite (mode 0)", "PicoMite mode 0"},
        {TTarget::Picomite_Mode1, "picomite1", "PicoMite (mode 1, the RGB121 order)", "PicoMite mode 1"},
        {TTarget::Mmb4l, "mmb4l", "MMBasic for Linux", "MMBasic for Linux"},
    };
    // Stops the test on a different count, before the loop could read past the end of Cases.
    ASSERT_EQ(std::size(Cases), All_Targets.size());
    for (std::size_t I = 0; I < All_Targets.size(); ++I) {
        const auto& Case = Cases[I];
        EXPECT_EQ(All_Targets[I], Case.Target);
        EXPECT_EQ(Target_Name(Case.Target), Case.Name);
        EXPECT_EQ(Target_Display_Name(Case.Target), Case.Display_Name);
        EXPECT_EQ(Target_Line_Name(Case.Target), Case.Line_Name);
        // The way back from name to target; an empty result would not equal the target and so
        // fails.
        EXPECT_EQ(Target_Named(Case.Name), Case.Target);
    }
    EXPECT_EQ(Default_Target, TTarget::Cmm1);
    EXPECT_EQ(TTarget_Setting{}, (TTarget_Setting{TTarget::Cmm1, 0}));
}

// Unlike the reader of target lines, this lookup forgives neither capitals nor a trailing blank,
// and it refuses the name used in a target line.
TEST(Targets, A_Name_Must_Be_A_Command_Line_Name_As_Written) {
    for (const char* Name : {"", "CMM1", "picomite0", "picomite 1", "PicoMite mode 0", "editor", "cmm1 ", "mmb4w"})
        EXPECT_FALSE(Target_Named(Name).has_value()) << '"' << Name << '"';
}

}  // namespace
