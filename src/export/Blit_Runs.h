#pragma once
// The runs of a compressed BLIT MEMORY block: each one byte, the count (1 to
// 15) in the low nibble and the code in the high one, a longer run taking
// more. The ends of the runs are found 64 codes at a time, as a bit each.

#include <cstddef>
#include <cstdint>

// Writes the runs of the Count codes at Codes (each 0 to 15) from Out on,
// stopping once they would pass Limit: the end of what was written, or
// nullptr when they did not fit.
char* Write_Blit_Runs(const std::uint8_t* Codes, std::size_t Count, char* Out, const char* Limit);

namespace Blit_Runs_Detail {

// Bit k set for each code K + k (k < 64, K + k < Count) where a run ends:
// the last code, or one the next code differs from.
std::uint64_t Run_Ends(const std::uint8_t* Codes, std::size_t K, std::size_t Count);

// Writes the runs that end at the bits of Ends (codes K to K + 63), the
// first of them begun at Start, which then moves past the last; false when
// they would pass Limit.
bool Write_Ended_Runs(const std::uint8_t* Codes, std::size_t K, std::uint64_t Ends, std::size_t& Start, char*& Out,
                      const char* Limit);

// Write_Blit_Runs without the wide kernel.
char* Portable_Write_Runs(const std::uint8_t* Codes, std::size_t Count, char* Out, const char* Limit);

}  // namespace Blit_Runs_Detail
