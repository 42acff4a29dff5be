/*
 * Gives the word for the colour that a cell value is drawn in, looked up in a constant table with
 * one row per target and one column per cell value. The rows must stay in step with those of
 * Target_Colours, so a colour changed there needs its name changed here.
 */
#include "model/Target_Colour_Names.h"

#include <array>

#include "model/Cell_Values.h"

namespace {

using TNames = std::array<std::string_view, Cell_Value_Count>;

// One row per target, in the order of All_Targets, as Target_Colours.
constexpr std::array<TNames, Target_Count> Names = {{
    {"transparent", "black", "blue", "green", "cyan", "red", "magenta", "yellow", "white", "myrtle", "cobalt",
     "midgreen", "cerulean", "rust", "fuchsia", "brown", "lilac"},
    {"transparent", "black", "blue", "green", "cyan", "red", "magenta", "yellow", "white", "light grey", "grey",
     "orange", "pink", "gold", "salmon", "beige", "brown"},
    {"black", "black", "blue", "green", "cyan", "red", "magenta", "yellow", "white", "myrtle", "cobalt", "midgreen",
     "cerulean", "rust", "fuchsia", "brown", "lilac"},
    {"black", "black", "blue", "myrtle", "cobalt", "midgreen", "cerulean", "green", "cyan", "red", "magenta", "rust",
     "fuchsia", "brown", "lilac", "yellow", "white"},
    {"black", "black", "blue", "green", "cyan", "red", "magenta", "yellow", "white", "myrtle", "cobalt", "black",
     "blue", "green", "cyan", "red", "magenta"},
}};

}  // namespace

// Index 11, the character A, gives "midgreen" for Picomite but "rust" for Picomite_Mode1.
std::string_view Target_Colour_Name(TTarget Target, int Index) {
    return Names[Target_Slot(Target)][static_cast<std::size_t>(Index)];
}
