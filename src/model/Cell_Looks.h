#pragma once
// How each of the seventeen cell values looks on a target: the three tables of
// Target_Colours, Target_Transparency and Target_Misreads in one row per cell
// value, built once for a redraw so that each cell costs one lookup.

#include <array>

#include "model/Cell_Values.h"
#include "model/Targets.h"

struct TCell_Look {
    TColor Colour = clBackground;  // the colour the target shows; clBackground for a cell of no colour
    bool Transparent = false;      // shown as the machine leaves it: undrawn, with the X mark
    bool Misread = false;          // read wrongly or not at all by the target: drawn with a mark
    bool operator==(const TCell_Look&) const = default;
};

using TCell_Looks = std::array<TCell_Look, Cell_Value_Count>;

// The looks of the cell values on the target of Setting, indexed as Cell_Values.
TCell_Looks Cell_Looks(const TTarget_Setting& Setting);

// The look of a cell value from Looks; a value that is no cell value looks
// like a transparent cell.
inline const TCell_Look& Look_Of(const TCell_Looks& Looks, TColor Value) {
    const int Index = Cell_Index(Value);
    return Looks[static_cast<std::size_t>(Index < 0 ? Transparent_Cell : Index)];
}
