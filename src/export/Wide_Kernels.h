#pragma once
// The inner loops of the BLIT MEMORY export in the x86-64 processor's 512-bit
// instructions (AVX-512 with its byte permutes and compresses), beside the
// portable ones they stand in for. Each gives the same bytes as its portable
// form; the export takes them where the processor has those instructions,
// which Has_Wide_Kernels tells.

#include <cstddef>
#include <cstdint>

#include "model/Cell_Values.h"
#include "model/Sprite.h"

namespace Wide_Kernels {

// True when this processor runs the kernels below (and the program was built
// for x86-64 by a compiler that makes them), unless the environment variable
// CELLWRIGHT_PORTABLE_KERNELS is set.
bool Has_Wide_Kernels();

// Cell_Code_Rows (export/Cell_Index_Rows.h).
std::uint32_t Cell_Code_Rows(const TSprite& Sprite, int Width, int Height,
                             const std::uint8_t (&Table)[Cell_Value_Count], std::uint8_t* Out);

// The runs of the Count codes at Codes (each 0 to 15) as a compressed block
// holds them, written from Out on and stopping once they would pass Limit:
// the end of what was written, or nullptr when they did not fit.
char* Write_Runs(const std::uint8_t* Codes, std::size_t Count, char* Out, const char* Limit);

}  // namespace Wide_Kernels
