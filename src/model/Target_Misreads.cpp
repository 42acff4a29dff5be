#include "model/Target_Misreads.h"

#include <array>

#include "model/Cell_Values.h"

namespace {

// One row per target, in the order of All_Targets.
constexpr std::array<std::string_view, Target_Count> Misreads = {
    "89ABCDEF",  // Colour Maximite: no colour
    "",          // Colour Maximite 2
    "",          // PicoMite, mode 0
    "",          // PicoMite, mode 1
    "ABCDEF",    // MMBasic for Linux: read as colours 0 to 5
};

}  // namespace

std::string_view Misread_Chars(TTarget Target) { return Misreads[Target_Slot(Target)]; }

bool Is_Misread(TTarget Target, int Index) {
    if (Index <= Transparent_Cell || Index >= Cell_Value_Count) return false;
    return Misread_Chars(Target).find(File_Char_Of_Index(Index)) != std::string_view::npos;
}
