#pragma once
// The cells that a straight stroke between two cells crosses, for painting a
// drag without gaps between the positions the pointer reported.

#include <vector>

struct TCell {
    int X, Y;
    friend bool operator==(const TCell&, const TCell&) = default;
};

// The cells of the line from (X0, Y0) to (X1, Y1), both ends included: one
// cell per step along the longer axis, the other coordinate rounded to the
// nearest cell (halves away from the start). Only the cells inside columns
// 0..Width-1 and rows 0..Height-1 are given, in order from the start. The ends
// may lie anywhere in the int range; the work is bounded by the area's size.
std::vector<TCell> Cells_On_Line(int X0, int Y0, int X1, int Y1, int Width, int Height);
