#include "model/Target_Transparency.h"

#include <array>

#include "model/Target_Colours.h"

namespace {

enum class TTransparency {
    Space_Only,          // the space, and nothing else
    Transparent_Colour,  // every cell drawn in the RGB121 colour of the Transparent Colour
};

// One row per target, in the order of All_Targets.
constexpr std::array<TTransparency, Target_Count> Rules = {
    TTransparency::Space_Only,          // Colour Maximite
    TTransparency::Space_Only,          // Colour Maximite 2
    TTransparency::Transparent_Colour,  // PicoMite, mode 0
    TTransparency::Transparent_Colour,  // PicoMite, mode 1
    TTransparency::Transparent_Colour,  // MMBasic for Linux
};

}  // namespace

bool Has_Transparent_Colour(TTarget Target) { return Rules[Target_Slot(Target)] == TTransparency::Transparent_Colour; }

bool Shows_Transparent(TTarget Target, int Index, int Transparent_Colour) {
    if (!Has_Transparent_Colour(Target)) return Index == Transparent_Cell;
    if (Transparent_Colour < 0 || Transparent_Colour > Max_Transparent_Colour) return false;
    // The machines compare the colour a cell was loaded as: the PicoMite its
    // RGB121 number, MMBasic for Linux its colour value.
    return Target_Colour(Target, Index) == Rgb121_Colours()[static_cast<std::size_t>(Transparent_Colour)];
}
