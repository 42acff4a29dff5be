#pragma once
// Sprite sheets: a run of sprites laid out left to right, then top to bottom,
// as one image, and such an image cut back into sprites.
//
// A sheet of sprites S x S cells holds them in a grid of columns; with a gap,
// one transparent pixel (or column of pixels, at a scale) stands between two
// neighbours, none around the edge. Cell (x, y) of the k-th sprite of the
// sheet (k from 0) lies at column k mod C, row k div C of the grid.

#include <QImage>

#include "model/Targets.h"
#include "model/Variables.h"

// The most pixels a sheet drawn or cut here may have: 4096 x 4096, 64 MB as
// ARGB. All 255 sprites at 16 pixels a cell fit; a sheet of 255 sprites at one
// pixel a cell, one pixel apart, has no more than 70,000.
constexpr qint64 Largest_Sheet_Pixels = qint64(4096) * 4096;

struct TSheet_Layout {
    std::int32_t First = 1;  // first sprite number drawn
    std::int32_t Last = 1;   // last sprite number drawn
    int Columns = 16;        // sprites per row of the sheet
    int Scale = 1;           // pixels per cell, across and down
    bool Grid = false;       // one transparent pixel between sprites
    TTarget_Setting Target;  // whose colours the cells are drawn in
    // Each cell drawn as the key pixel of its value (TSheet_Palette::Cell_Keys)
    // in place of the target's colour, for a sheet that carries its cells.
    bool Cell_Keys = false;
};

// Sprites Layout.First..Layout.Last of State, each Square_Width x Square_Height
// cells, as an ARGB32 image in the colours of Layout.Target, the cells it shows
// as transparent (and the gaps) at alpha 0. Raises EInOutError when the range is empty or leaves the
// store, the size is below 1, the columns or the scale are below 1, or the
// image would be larger than Largest_Sheet_Pixels.
QImage Sprites_To_Sheet(const TEditor_State& State, const TSheet_Layout& Layout);

struct TCut_Options {
    int Size = 16;           // cells across each sprite, 1..64
    int Height = 0;          // cells down each sprite, 1..64; 0 for as many as across
    int Scale = 1;           // pixels across and down of each cell, 1 or more
    bool Grid = false;       // sprites apart by a gap as wide as one cell
    bool Nearest = false;    // take the nearest palette colour of a pixel that is none
    TTarget_Setting Target;  // whose colours the pixels are matched against
    // The pixels are the key pixels of the cell values (TSheet_Palette::Cell_Keys).
    bool Cell_Keys = false;
};

struct TCut_Result {
    int Sprite_Count = 0;       // sprites kept: up to the last one with a coloured cell
    qint64 Nearest_Pixels = 0;  // pixels that were taken to their nearest colour
};

// Cuts Sheet into sprites of Options.Size x Height_Of(Options) cells, each cell
// Options.Scale x Options.Scale pixels, numbered from 1 in sheet order, into
// Into: every cell of the store is cleared first, then the kept sprites' cells
// are set, and Sprite_Width, Sprite_Height, First_Sprite (1) and Last_Sprite
// (the count) describe them. A pixel with alpha below 128 is a transparent cell;
// any other must be one of the colours of Options.Target exactly (the eight of
// the Colour Maximite, the sixteen of the Colour Maximite 2 and the PicoMite)
// unless Options.Nearest is set. Empty sprites after the last one with a coloured cell are dropped.
// Raises EInOutError, leaving Into as it was, when the sheet's sides do not fit
// the size and scale, a pixel is no colour (naming the pixel, its colour, its
// sprite and cell), the pixels of one cell stand for different cells, more than
// 255 sprites are kept or none is.
// The cells down each sprite of a cut.
constexpr int Height_Of(const TCut_Options& Options) { return Options.Height == 0 ? Options.Size : Options.Height; }

TCut_Result Sheet_To_Sprites(const QImage& Sheet, const TCut_Options& Options, TEditor_State& Into);

// The largest scale above 1 at which Sheet is made of blocks of one colour
// each, as to-png draws a sheet at that scale, and its sides hold sprites of
// Options.Size cells at that scale (with a gap of one cell when Options.Grid is
// set); 1 when there is none. Pixels with alpha below 128 count as one colour.
int Block_Scale(const QImage& Sheet, const TCut_Options& Options);
