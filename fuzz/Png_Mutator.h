#pragma once
// A mutator for the from-png fuzz target that knows the PNG chunk format. A
// plain byte mutation almost always breaks a chunk's CRC, and libpng then
// refuses the file before it decodes a pixel; this one mutates chunks, their
// lengths, the image header and the inflated image data, and mends every CRC.
//
// The input is the target's own: one byte of options, then the PNG file.

#include <cstddef>
#include <cstdint>

// Mutates Data[0, Size) in place into at most Max_Size bytes and returns the new
// size. Seed picks the mutation; the same seed on the same input gives the same
// result.
std::size_t Mutate_Png_Input(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size, unsigned Seed);
