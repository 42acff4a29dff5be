#pragma once
// The colour each cell value is drawn in for each target: what the machine
// shows for that character, in the colour form (0x00BBGGRR) every surface of
// the editor draws with.
//
// A cell that has no colour on its target (the space on the Colour Maximite
// and the Colour Maximite 2) is drawn as clBackground with the X mark, as it
// always was. A character the target reads wrongly or not at all
// (Target_Misreads) is drawn in the colour the editor shows it with: on MMBasic
// for Linux the colour the interpreter draws it in, on the Colour Maximite the
// PicoMite's colour. Whether a cell shows as transparent is Target_Transparency's.

#include <array>

#include "model/Cell_Values.h"
#include "model/Targets.h"

// The colour form of red, green and blue (0 to 255 each).
constexpr TColor Rgb(unsigned Red, unsigned Green, unsigned Blue) { return Red | Green << 8 | Blue << 16; }

using TTarget_Colours = std::array<TColor, Cell_Value_Count>;

// The colours of the seventeen cell values on Target, indexed as Cell_Values.
const TTarget_Colours& Target_Colours(TTarget Target);

// The colour of the cell value at Index (0 to 16) on Target.
inline TColor Target_Colour(TTarget Target, int Index) {
    return Target_Colours(Target)[static_cast<std::size_t>(Index)];
}

// The sixteen colours of the PicoMite's colour numbers, the RGB121 colours
// (one bit of red, two of green, one of blue), in the order SPRITE SET
// TRANSPARENT n and the PicoMite's mode 1 number them.
const std::array<TColor, 16>& Rgb121_Colours();
