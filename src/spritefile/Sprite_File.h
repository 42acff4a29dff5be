#pragma once
// The sprite file: a text file with one character per cell. Save_File writes the
// working range; Read_Sprite_File is the reading phase of a load.
//
// Lines are written in Windows-1252 (the stand-in for the system's 8-bit code
// page) with CR LF; on reading, LF, CR LF and Ctrl-Z end a line. Lines whose
// first character is an apostrophe are comments wherever they stand.

#include "model/Variables.h"

// Writes sprites First_Sprite..Last_Sprite of State to State.File_Name:
//   'CellWrt Generated Sprites
//   '<File_Name>
//   <Sprite_Height>,<number of sprites written>
//   one line per row, row 0 first, one character per cell.
// The file is written beside the target under a temporary name, flushed to disk
// and then renamed over the target, so a failure leaves the former file whole.
// Raises EInOutError naming the path on any failure. Changes no state.
void Save_File(const TEditor_State& State);

// Reads State.File_Name into State: cells, Sprite_Width and Sprite_Height,
// First_Sprite (1) and Last_Sprite (at most 255). The read works on a copy that
// replaces State only when the whole file has been read, so any failure leaves
// State exactly as it was. Raises EInOutError for a file error or a size above
// 16, EConvertError for a header number that is not an integer.
void Read_Sprite_File(TEditor_State& State);
