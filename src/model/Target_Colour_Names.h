#pragma once
// The name of the colour each cell value is drawn in on each target, as the
// family names its colours ("orange", "midgreen"), for the palette's tool tips
// and the checker's messages. A character the target reads wrongly has the
// name of the colour it is drawn in; a cell of no colour is "transparent".

#include <string_view>

#include "model/Targets.h"

// The colour name of the cell value at Index (0 to 16) on Target.
std::string_view Target_Colour_Name(TTarget Target, int Index);
