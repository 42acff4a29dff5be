#pragma once
// The cells that the drawing tools change: a line, a rectangle's outline or
// its whole area, and the region a fill replaces; and writing a list of cells
// into a sprite.
//
// Shape ends are cells (column, row) anywhere, also off the grid, where a drag
// that leaves it puts them: a shape keeps the course it has between its ends,
// and only its cells inside the square in use (the first Sprite_Width columns
// and Sprite_Height rows, bounded to the store) are listed. So no tool reaches
// a cell outside the square, whatever the ends and the size.

#include <cstdint>
#include <vector>

#include "model/Cell_Line.h"
#include "model/Variables.h"

using TCell_List = std::vector<TCell>;

// True when (X, Y) lies in the square in use.
bool In_Square(const TSprite_Set& State, int X, int Y);

// The cells of the line from (X0, Y0) to (X1, Y1), both ends included, in
// order from the first end, as a stroke crosses them (Cells_On_Line): one
// step along the longer axis each, the nearest cell on the other (a half
// rounds away from the start).
TCell_List Line_Cells(const TSprite_Set& State, int X0, int Y0, int X1, int Y1);

// The cells of the rectangle with corners (X0, Y0) and (X1, Y1), both
// included: its outline, or with Filled every cell inside it too. Column by
// column, each from the top.
TCell_List Rectangle_Cells(const TSprite_Set& State, int X0, int Y0, int X1, int Y1, bool Filled);

// The 4-connected region of cells of sprite N that hold the value of cell
// (X, Y), within the square in use; empty when the cell lies outside the
// square or N outside the store.
TCell_List Fill_Cells(const TSprite_Set& State, std::int32_t N, int X, int Y);

// Sprite takes Color in each listed cell of the square in use; cells outside
// it are left alone. True when a cell changed.
bool Paint_Cells(const TSprite_Set& State, TSprite& Sprite, const TCell_List& Cells, TColor Color);
