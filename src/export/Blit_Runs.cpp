/*
 * Encodes runs by first marking where they end and then walking the marks. Portable_Write_Runs
 * takes 64 codes at a time, gets their end bits from Run_Ends and passes them to Write_Ended_Runs;
 * Start and Out carry over between windows, so a run may cross from one into the next.
 * Write_Blit_Runs picks this path or the wide kernel.
 */
#include "export/Blit_Runs.h"

#include <bit>
#include <cstring>

#include "export/Wide_Kernels.h"

namespace Blit_Runs_Detail {

namespace {

// Bit k set for each byte k of Word that is not 0.
std::uint64_t Nonzero_Bytes(std::uint64_t Word) {
    // The shifts add up to 7, so bit 0 of each byte gathers only that byte's own bits; the
    // multiplication then lines the eight up in the top byte.
    Word |= Word >> 4;
    Word |= Word >> 2;
    Word |= Word >> 1;
    return (Word & 0x0101010101010101ull) * 0x0102040810204080ull >> 56;
}

}  // namespace

std::uint64_t Run_Ends(const std::uint8_t* Codes, std::size_t K, std::size_t Count) {
    // Eight codes at a time, each compared with the one after it.
    std::uint64_t Ends = 0;
    std::size_t J = 0;
    // Nine codes must remain, since Next reads one beyond the eight.
    for (; J < 64 && K + J + 9 <= Count; J += 8) {
        std::uint64_t Word, Next;
        std::memcpy(&Word, Codes + K + J, 8);
        std::memcpy(&Next, Codes + K + J + 1, 8);
        Ends |= Nonzero_Bytes(Word ^ Next) << J;
    }
    for (; J < 64 && K + J < Count; ++J)
        if (K + J + 1 == Count || Codes[K + J] != Codes[K + J + 1]) Ends |= std::uint64_t{1} << J;
    return Ends;
}

bool Write_Ended_Runs(const std::uint8_t* Codes, std::size_t K, std::uint64_t Ends, std::size_t& Start, char*& Out,
                      const char* Limit) {
    for (; Ends != 0; Ends &= Ends - 1) {
        const std::size_t End = K + static_cast<std::size_t>(std::countr_zero(Ends)) + 1;
        const unsigned Code = (Codes[End - 1] & 0x0Fu) << 4;
        std::size_t Run = End - Start;
        // Forty codes of 5 give 0x5F, 0x5F, 0x5A. Looping only above 15 leaves a last count of 1
        // to 15, never 0.
        for (; Run > 15; Run -= 15) {
            if (Out == Limit) return false;
            *Out++ = static_cast<char>(Code | 15u);
        }
        if (Out == Limit) return false;
        *Out++ = static_cast<char>(Code | static_cast<unsigned>(Run));
        Start = End;
    }
    return true;
}

char* Portable_Write_Runs(const std::uint8_t* Codes, std::size_t Count, char* Out, const char* Limit) {
    std::size_t Start = 0;
    for (std::size_t K = 0; K < Count; K += 64)
        if (!Write_Ended_Runs(Codes, K, Run_Ends(Codes, K, Count), Start, Out, Limit)) return nullptr;
    return Out;
}

}  // namespace Blit_Runs_Detail

char* Write_Blit_Runs(const std::uint8_t* Codes, std::size_t Count, char* Out, const char* Limit) {
    // Chosen once, on the first call.
    static const auto Write = Wide_Kernels::Has_Wide_Kernels() ? Wide_Kernels::Write_Runs
                                                               : Blit_Runs_Detail::Portable_Write_Runs;
    return Write(Codes, Count, Out, Limit);
}
