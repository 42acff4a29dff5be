#pragma once
// The characters each target reads wrongly or not at all. The editor keeps
// them in their cells and draws them with a mark, in the colour of
// Target_Colours, so that the user sees what the machine will make of them:
// MMBasic for Linux reads A to F as the colours 0 to 5; the Colour Maximite has
// no colour for 8 to F.

#include <string_view>

#include "model/Targets.h"

// The file characters Target reads wrongly or not at all, in the order of
// Cell_Values (empty for a target that reads all seventeen).
std::string_view Misread_Chars(TTarget Target);

// True when Target reads the cell value at Index (0 to 16) wrongly or not at all.
bool Is_Misread(TTarget Target, int Index);
