#pragma once
// BLIT MEMORY blocks: what BLIT MEMORY address, x, y [, t] draws on the
// PicoMite and in MMBasic for Linux.
//
// A block's first four bytes are its width and its height, 16 bits each,
// little-endian; bit 15 of the width set means compressed. Then, plain, two
// pixels a byte, the first in the low nibble; compressed, runs of one byte
// each, the count (1 to 15) in the low nibble and the code in the high one.
// Both go on from one row to the next without a break: a row of odd width
// ends in the middle of a byte, and a run may go on into the next row. Each
// pixel is an RGB121 code.

#include <QByteArray>

#include <cstdint>
#include <span>

enum class TBlit_Compression {
    Plain,       // two pixels a byte
    Compressed,  // runs of up to 15 pixels of one code
    Auto,        // the smaller of the two; plain when they are as large
};

// The bytes a compressed form of Codes (Width x Height codes, row by row,
// each 0 to 15) takes after the size: one a run.
qsizetype Compressed_Blit_Size(std::span<const std::uint8_t> Codes);

// The whole block of a sprite of Width x Height cells (each 1 to 32767).
QByteArray Blit_Block(std::span<const std::uint8_t> Codes, int Width, int Height, TBlit_Compression Compression);

// The bytes Write_Blit_Block may take for a block of Count codes.
qsizetype Blit_Block_Room(std::size_t Count, TBlit_Compression Compression);

// Writes the block Blit_Block makes at Out, which has Blit_Block_Room bytes;
// the end of what was written.
char* Write_Blit_Block(std::span<const std::uint8_t> Codes, int Width, int Height, TBlit_Compression Compression,
                       char* Out);

// True when Block, as Blit_Block makes it, is compressed.
bool Is_Compressed_Block(const QByteArray& Block);
