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

// The same with each index written as Table's entry for it (the cells' codes),
// in the one pass. Returns the set of indexes, as above.
std::uint32_t Cell_Code_Rows(const TSprite& Sprite, int Width, int Height,
                             const std::uint8_t (&Table)[Cell_Value_Count], std::uint8_t* Out);

// The table that gives each index itself.
inline constexpr std::uint8_t Identity_Codes[Cell_Value_Count] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                                  9, 10, 11, 12, 13, 14, 15, 16};

namespace Cell_Index_Rows_Detail {

// The two above without the wide kernels.
std::uint32_t Portable_Cell_Index_Rows(const TSprite& Sprite, int Width, int Height, std::uint8_t* Out);
std::uint32_t Portable_Cell_Code_Rows(const TSprite& Sprite, int Width, int Height,
                                      const std::uint8_t (&Table)[Cell_Value_Count], std::uint8_t* Out);

}  // namespace Cell_Index_Rows_Detail
