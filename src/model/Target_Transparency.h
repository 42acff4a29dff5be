#pragma once
// Which cells show as transparent on each target: what the machine leaves
// undrawn when it shows the sprite.
//
// On the Colour Maximite and the Colour Maximite 2 only the space is
// transparent; 0 is opaque black. The PicoMite and MMBasic for Linux read the
// space as colour 0 and leave undrawn every cell of the set's Transparent
// Colour: SPRITE SET TRANSPARENT n names one of the sixteen RGB121 colours
// (Rgb121_Colours), 0 (black) unless the program picks another. So with the
// Transparent Colour 0, both the space and 0 show as transparent there; in the
// PicoMite's mode 0 the colour number n is not the character n (n = 4 is
// midgreen, the character A); on MMBasic for Linux a colour it does not draw
// (n = 9, the PicoMite's magenta) leaves every cell opaque.

#include "model/Targets.h"

// True when Target leaves the cells of the set's Transparent Colour undrawn
// (the PicoMite and MMBasic for Linux); false when only the space is
// transparent there, whatever the setting.
bool Has_Transparent_Colour(TTarget Target);

// True when a cell of the cell value at Index (0 to 16) shows as transparent on
// Target with the Transparent Colour (0 to 15; any other number makes no cell
// transparent on the targets that have the setting).
bool Shows_Transparent(TTarget Target, int Index, int Transparent_Colour);
