/*
 * Ties each target to its three names in one constant table. Going from target to name is a direct
 * index by Target_Slot, while Target_Named searches the rows the other way; the static_assert
 * guards the order that the index relies on.
 */
#include "model/Targets.h"

namespace {

struct TTarget_Names {
    TTarget Target;
    std::string_view Name;
    std::string_view Display_Name;
    std::string_view Line_Name;
};

// One row per target, in the order of All_Targets.
constexpr std::array<TTarget_Names, Target_Count> Names = {{
    {TTarget::Cmm1, "cmm1", "Colour Maximite", "Colour Maximite"},
    {TTarget::Cmm2, "cmm2", "Colour Maximite 2 (also MMBasic for Windows)", "Colour Maximite 2"},
    {TTarget::Picomite, "picomite", "PicoMite (mode 0)", "PicoMite mode 0"},
    {TTarget::Picomite_Mode1, "picomite1", "PicoMite (mode 1, the RGB121 order)", "PicoMite mode 1"},
    {TTarget::Mmb4l, "mmb4l", "MMBasic for Linux", "MMBasic for Linux"},
}};

constexpr bool Names_In_Target_Order() {
    for (std::size_t I = 0; I < Names.size(); ++I)
        if (Names[I].Target != All_Targets[I] || Target_Slot(All_Targets[I]) != I) return false;
    return true;
}
static_assert(Names_In_Target_Order(), "the names table is not in the order of All_Targets");

const TTarget_Names& Names_Of(TTarget Target) { return Names[Target_Slot(Target)]; }

}  // namespace

std::string_view Target_Name(TTarget Target) { return Names_Of(Target).Name; }

std::string_view Target_Display_Name(TTarget Target) { return Names_Of(Target).Display_Name; }

std::string_view Target_Line_Name(TTarget Target) { return Names_Of(Target).Line_Name; }

// The match is exact and case counts: "CMM2" finds nothing.
std::optional<TTarget> Target_Named(std::string_view Name) {
    for (const TTarget_Names& Row : Names)
        if (Row.Name == Name) return Row.Target;
    return std::nullopt;
}
