#pragma once
// The RGB121 codes: the sixteen colour numbers of BLIT MEMORY data, of
// SPRITE SET TRANSPARENT and of the PicoMite's 4-bit screens (one bit of red,
// two of green, one of blue: 0 black, 1 blue, 2 myrtle, 3 cobalt, 4 midgreen,
// 5 cerulean, 6 green, 7 cyan, 8 red, 9 magenta, 10 rust, 11 fuchsia,
// 12 brown, 13 lilac, 14 yellow, 15 white), and the code of a colour a target
// shows.

#include <optional>

#include "sysutils/Colors.h"

constexpr int Rgb121_Code_Count = 16;

// The code whose colour is Colour exactly; the magenta of the Colour
// Maximite 2 and MMBasic for Linux (RGB 255, 0, 192) is code 9, the magenta
// MMBasic for Linux itself draws for it on a 4-bit screen. None for any other
// colour (the Colour Maximite 2's light grey, grey, orange, pink, gold,
// salmon, beige and brown).
std::optional<int> Rgb121_Code_Of(TColor Colour);

// The code whose colour is nearest to Colour (least sum of squared
// differences of red, green and blue; the lower code on a tie).
int Nearest_Rgb121_Code(TColor Colour);

// The PicoMite's name of a code: "black", "myrtle", ...
const char* Rgb121_Name(int Code);
