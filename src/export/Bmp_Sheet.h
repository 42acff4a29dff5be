#pragma once
// Sheets as BMP files: the sprites laid out as a PNG sheet lays them out
// (Sprite_Sheet), written as an uncompressed BMP of 24 bits a pixel or of 4
// bits with the target's sixteen colours as its palette, bottom row first:
// the forms LOAD BMP, SPRITE LOADBMP and FLASH LOAD IMAGE read. A BMP has no
// alpha, so the cells the target shows as transparent, and the gaps of a
// grid, take one colour: the Transparent Colour's (24 bits), or its index in
// the palette (4 bits).

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include "model/Variables.h"
#include "sheet/Sprite_Sheet.h"

struct TBmp_Sheet {
    QByteArray Bytes;              // the BMP file
    int Width = 0, Height = 0;     // its pixels across and down
    bool Has_Transparent = false;  // some pixel stands for a transparent cell or a gap
    int Transparent_Code = 0;      // the RGB121 code of their colour
    int Transparent_Index = -1;    // their palette index in a 4-bit sheet; -1 in a 24-bit one
    QStringList Warnings;          // without "warning: ": another colour than the Transparent Colour was taken for them
};

// The sheet of Layout's sprites of State, of Depth 24 or 4 bits. Raises
// EInOutError as Sprites_To_Sheet does, for another depth, and when no colour
// is left for the transparent pixels (4 bits: the colour must be one of the
// palette's, and no cell that is not transparent may have it).
TBmp_Sheet Encode_Bmp_Sheet(const TEditor_State& State, const TSheet_Layout& Layout, int Depth);

// The palette of a 4-bit sheet for Target: entry k is the colour the target
// shows the character k (0 to 9, A to F) in, as QRgb.
std::array<QRgb, 16> Bmp_Palette(TTarget Target);

// The largest BMP file taken as a sheet: a 24-bit one of Largest_Sheet_Pixels.
constexpr qint64 Largest_Bmp_Bytes = Largest_Sheet_Pixels * 3 + 64 * 1024 * 4;

// Decodes Bytes as a BMP image. Raises EInOutError when they hold none, when
// its header claims more than Largest_Sheet_Pixels or less than one pixel, and
// for a BMP that is truncated or damaged.
QImage Decode_Bmp_Sheet(const QByteArray& Bytes);
