#pragma once
// The cells of one sprite as indexes into Cell_Values (0 to 16), row by row:
// what its RGB121 codes are made from. The store keeps a sprite column by
// column and BLIT MEMORY data goes row by row, so the cells are read down
// each column, where they lie side by side, and turned in blocks of 8 x 8.

#include <cstdint>

#include "model/Cell_Values.h"
#include "model/Sprite.h"

// Writes the indexes of the top-left Width x Height cells of Sprite (each 1
// to 64) to Out, Width x Height bytes, top row first, each row left to right;
// a value that is no cell value is written as the transparent entry's index.
// Returns the set of indexes written, bit i for index i.
std::uint32_t Cell_Index_Rows(const TSprite& Sprite, int Width, int Height, std::uint8_t* Out);

// Maps each of Count bytes at Codes (each 0 to 16) through Table in place.
void Map_Cell_Indexes(std::uint8_t* Codes, std::size_t Count, const std::uint8_t (&Table)[Cell_Value_Count]);

namespace Cell_Index_Rows_Detail {

// The two above without the wide kernels.
std::uint32_t Portable_Cell_Index_Rows(const TSprite& Sprite, int Width, int Height, std::uint8_t* Out);
void Portable_Map_Cell_Indexes(std::uint8_t* Codes, std::size_t Count, const std::uint8_t (&Table)[Cell_Value_Count]);

}  // namespace Cell_Index_Rows_Detail
