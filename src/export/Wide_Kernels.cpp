#include "export/Wide_Kernels.h"

#include <QtGlobal>

#include "export/Blit_Runs.h"
#include "export/Cell_Index_Slots.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CELLWRIGHT_WIDE_KERNELS 1
#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>
#endif

namespace Wide_Kernels {

#ifdef CELLWRIGHT_WIDE_KERNELS

// GCC 12's own AVX-512 headers start some results from an undefined value,
// which its warnings then take for a read of one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The helpers that pass 512-bit values are used only inside this file.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#define WIDE __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2")))

bool Has_Wide_Kernels() {
    static const bool Has = [] {
        // Set, it keeps the portable loops, to measure them on a processor
        // that has the instructions.
        if (qEnvironmentVariableIsSet("CELLWRIGHT_PORTABLE_KERNELS")) return false;
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2");
    }();
    return Has;
}

namespace {

constexpr int Side = TSprite::Side;

// The first Count lanes (0 to 16, or 0 to 64) of a mask.
WIDE __mmask16 First_16(int Count) {
    return static_cast<__mmask16>(Count >= 16 ? 0xFFFFu : Count <= 0 ? 0u : (1u << Count) - 1u);
}
WIDE __mmask64 First_64(std::size_t Count) { return Count >= 64 ? ~__mmask64{0} : (__mmask64{1} << Count) - 1; }

// The byte index that turns an 8 x 8 block of bytes held row after row: byte
// 8 j + i of the result is byte 8 i + j.
WIDE __m512i Block_Turn() {
    alignas(64) std::uint8_t Index[64];
    for (int I = 0; I < 8; ++I)
        for (int J = 0; J < 8; ++J) Index[8 * J + I] = static_cast<std::uint8_t>(8 * I + J);
    return _mm512_load_si512(Index);
}

// Words A and B of two registers swapped as Low and High pick them.
WIDE inline __attribute__((always_inline)) void Swap_Words(__m512i& A, __m512i& B, __m512i Low, __m512i High) {
    const __m512i X = A;
    A = _mm512_permutex2var_epi64(X, Low, B);
    B = _mm512_permutex2var_epi64(X, High, B);
}

// Turns eight registers of eight 64-bit words each, as Turn_8_By_8 of
// Cell_Index_Rows.cpp turns eight words of eight bytes: word j of register i
// becomes word i of register j.
WIDE inline __attribute__((always_inline)) void Turn_Words(__m512i (&Rows)[8]) {
    const __m512i Halves_Low = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
    const __m512i Halves_High = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
    const __m512i Quarters_Low = _mm512_setr_epi64(0, 1, 8, 9, 4, 5, 12, 13);
    const __m512i Quarters_High = _mm512_setr_epi64(2, 3, 10, 11, 6, 7, 14, 15);
    const __m512i Words_Low = _mm512_setr_epi64(0, 8, 2, 10, 4, 12, 6, 14);
    const __m512i Words_High = _mm512_setr_epi64(1, 9, 3, 11, 5, 13, 7, 15);
    // Spelt out, so that the eight stay in registers.
    Swap_Words(Rows[0], Rows[4], Halves_Low, Halves_High);
    Swap_Words(Rows[1], Rows[5], Halves_Low, Halves_High);
    Swap_Words(Rows[2], Rows[6], Halves_Low, Halves_High);
    Swap_Words(Rows[3], Rows[7], Halves_Low, Halves_High);
    Swap_Words(Rows[0], Rows[2], Quarters_Low, Quarters_High);
    Swap_Words(Rows[1], Rows[3], Quarters_Low, Quarters_High);
    Swap_Words(Rows[4], Rows[6], Quarters_Low, Quarters_High);
    Swap_Words(Rows[5], Rows[7], Quarters_Low, Quarters_High);
    Swap_Words(Rows[0], Rows[1], Words_Low, Words_High);
    Swap_Words(Rows[2], Rows[3], Words_Low, Words_High);
    Swap_Words(Rows[4], Rows[5], Words_Low, Words_High);
    Swap_Words(Rows[6], Rows[7], Words_Low, Words_High);
}

// The indexes of rows Y to Y + 15 of a column into its blocks: the first
// eight into the band Y / 8, the next eight into the band after.
WIDE void Store_Band_Pair(std::uint8_t* Block_Column, int Y, __m128i Bytes) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Block_Column + Y / 8 * 8 * 64), Bytes);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Block_Column + (Y / 8 + 1) * 8 * 64), _mm_unpackhi_epi64(Bytes, Bytes));
}

// Sixty-four indexes (0 to 16) mapped through a table: Low holds its first
// sixteen entries in each 128-bit lane, Last its entry 16 in every byte.
WIDE inline __attribute__((always_inline)) __m512i Mapped(__m512i Indexes, __m512i Low, __m512i Last) {
    return _mm512_mask_blend_epi8(_mm512_cmpeq_epi8_mask(Indexes, _mm512_set1_epi8(16)),
                                  _mm512_shuffle_epi8(Low, Indexes), Last);
}

}  // namespace

// Sixteen cells of a column at a time: the key of each, the slot's value
// looked up among the 32 and compared, and the slot's index where it matches
// (the transparent entry's where not). The indexes go into blocks of 8 x 8
// cells, 64 bytes each, a column of the block in each 8 of them; each block
// is then turned with one byte permute, and the blocks of a band of eight
// rows are gathered into whole rows.
WIDE std::uint32_t Cell_Code_Rows(const TSprite& Sprite, int Width, int Height,
                                  const std::uint8_t (&Table)[Cell_Value_Count], std::uint8_t* Out) {
    const __m512i Multiplier = _mm512_set1_epi32(static_cast<int>(Cell_Values_Detail::Key_Multiplier));
    const __m512i Values_Low = _mm512_load_si512(Index_Slot_Values.data());
    const __m512i Values_High = _mm512_load_si512(Index_Slot_Values.data() + 16);
    const __m512i Indexes_Low = _mm512_load_si512(Index_Slot_Indexes.data());
    const __m512i Indexes_High = _mm512_load_si512(Index_Slot_Indexes.data() + 16);
    const __m512i Rest = _mm512_set1_epi32(Index_Slot_Of(Sprite.Rest()));
    const __m512i One = _mm512_set1_epi32(1);
    // Blocks[(8 By + Bx) * 64 + 8 (x % 8) + y % 8] is cell (x, y), Bx = x / 8,
    // By = y / 8. Every block is written for a sprite 64 cells wide and a
    // multiple of 16 high; for any other the cells past Width and Height are
    // first made 0, and are never written out.
    alignas(64) std::uint8_t Blocks[Side * Side];
    if (Width < Side || Height % 16 != 0) std::memset(Blocks, 0, sizeof Blocks);
    const int Held_Columns = std::min(Width, Sprite.Columns());
    const int Held_Rows = std::min(Height, Sprite.Rows());
    const TColor No_Cell = 0;
    __m512i Seen = _mm512_setzero_si512();
    int X = 0;
    if (Held_Rows == Height && Height % 16 == 0)
        // Whole columns held, sixteen cells at a time without a mask: the
        // sprites of every set of 16, 32, 48 or 64 rows that was drawn in.
        for (; X < Held_Columns; ++X) {
            const TColor* Cells = Sprite.Column_Cells(X);
            std::uint8_t* Block_Column = Blocks + X / 8 * 64 + X % 8 * 8;
            for (int Y = 0; Y < Height; Y += 16) {
                const __m512i Values = _mm512_loadu_si512(Cells + Y);
                const __m512i Keys = _mm512_srli_epi32(_mm512_mullo_epi32(Values, Multiplier), 27);
                const __mmask16 Valid = _mm512_cmpeq_epi32_mask(
                    _mm512_permutex2var_epi32(Values_Low, Keys, Values_High), Values);
                const __m512i Indexes = _mm512_maskz_permutex2var_epi32(Valid, Indexes_Low, Keys, Indexes_High);
                Seen = _mm512_or_si512(Seen, _mm512_sllv_epi32(One, Indexes));
                Store_Band_Pair(Block_Column, Y, _mm512_cvtepi32_epi8(Indexes));
            }
        }
    for (; X < Width; ++X) {
        const bool Column_Held = X < Held_Columns;
        const TColor* Cells = Column_Held ? Sprite.Column_Cells(X) : &No_Cell;
        std::uint8_t* Block_Column = Blocks + X / 8 * 64 + X % 8 * 8;
        for (int Y = 0; Y < Height; Y += 16) {
            const __mmask16 In_Sprite = First_16(Height - Y);
            const __mmask16 Held = Column_Held ? First_16(Held_Rows - Y) : __mmask16{0};
            const __m512i Values = _mm512_maskz_loadu_epi32(Held, Cells + (Column_Held ? Y : 0));
            const __m512i Keys = _mm512_srli_epi32(_mm512_mullo_epi32(Values, Multiplier), 27);
            const __mmask16 Valid = _mm512_mask_cmpeq_epi32_mask(
                Held, _mm512_permutex2var_epi32(Values_Low, Keys, Values_High), Values);
            __m512i Indexes = _mm512_maskz_permutex2var_epi32(Valid, Indexes_Low, Keys, Indexes_High);
            Indexes = _mm512_mask_mov_epi32(Indexes, static_cast<__mmask16>(In_Sprite & ~Held), Rest);
            Seen = _mm512_or_si512(Seen, _mm512_maskz_sllv_epi32(In_Sprite, One, Indexes));
            Store_Band_Pair(Block_Column, Y, _mm512_cvtepi32_epi8(Indexes));
        }
    }
    const __m512i Table_Low = _mm512_broadcast_i32x4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Table)));
    const __m512i Table_Last = _mm512_set1_epi8(static_cast<char>(Table[16]));
    const __m512i Turn = Block_Turn();
    const __mmask64 Row_Lanes = First_64(static_cast<std::size_t>(Width));
    for (int By = 0; By * 8 < Height; ++By) {
        __m512i Rows[8];
        for (int Bx = 0; Bx < 8; ++Bx)
            Rows[Bx] = _mm512_permutexvar_epi8(Turn, _mm512_load_si512(Blocks + (By * 8 + Bx) * 64));
        Turn_Words(Rows);
        for (int J = 0; J < 8 && By * 8 + J < Height; ++J)
            _mm512_mask_storeu_epi8(Out + static_cast<std::ptrdiff_t>(By * 8 + J) * Width, Row_Lanes,
                                    Mapped(Rows[J], Table_Low, Table_Last));
    }
    return static_cast<std::uint32_t>(_mm512_reduce_or_epi32(Seen));
}

// Sixty-four codes at a time: the ends of the runs are the codes the next
// differs from; their places and codes are packed to the front with one
// compress each, and each run's count is its end less the end before it.
// Where a run is longer than 15 the portable loop writes those 64 codes.
WIDE char* Write_Runs(const std::uint8_t* Codes, std::size_t Count, char* Out, const char* Limit) {
    alignas(64) std::uint8_t Places[64];
    for (int K = 0; K < 64; ++K) Places[K] = static_cast<std::uint8_t>(K);
    const __m512i Place = _mm512_load_si512(Places);
    // Byte k of the result is byte k - 1 of the source, byte 0 byte 0.
    alignas(64) std::uint8_t Back_One[64];
    for (int K = 0; K < 64; ++K) Back_One[K] = static_cast<std::uint8_t>(K == 0 ? 0 : K - 1);
    const __m512i Shift_Back = _mm512_load_si512(Back_One);
    const __m512i Fifteen = _mm512_set1_epi8(15);
    std::size_t Start = 0;  // where the run being written began
    for (std::size_t K = 0; K < Count; K += 64) {
        const __mmask64 Lanes = First_64(Count - K);
        const __m512i Here = _mm512_maskz_loadu_epi8(Lanes, Codes + K);
        const __m512i Next = _mm512_maskz_loadu_epi8(First_64(Count - K - 1), Codes + K + 1);
        // The last code ends a run too; Next holds 0 past it.
        __mmask64 Ends = _mm512_mask_cmpneq_epi8_mask(Lanes, Here, Next);
        if (Count - K <= 64) Ends |= __mmask64{1} << (Count - K - 1);
        if (Ends == 0) continue;
        const int Runs = std::popcount(Ends);
        const std::size_t First_Run = K + static_cast<std::size_t>(std::countr_zero(Ends)) + 1 - Start;
        const __m512i End_Places = _mm512_maskz_compress_epi8(Ends, Place);
        // The end before each: the one before it here, or, for the first, the
        // end of the run before (Start - 1, as a byte from K: -15 to -1 where
        // the first run is 15 or shorter).
        const __m512i Before = _mm512_mask_mov_epi8(
            _mm512_permutexvar_epi8(Shift_Back, End_Places), 1,
            _mm512_set1_epi8(static_cast<char>(static_cast<std::uint8_t>(Start - K - 1))));
        const __m512i Lengths = _mm512_sub_epi8(End_Places, Before);
        const __mmask64 Written = First_64(static_cast<std::size_t>(Runs));
        if (First_Run > 15 || _mm512_mask_cmpgt_epu8_mask(Written, Lengths, Fifteen) != 0) {
            if (!Blit_Runs_Detail::Write_Ended_Runs(Codes, K, Ends, Start, Out, Limit)) return nullptr;
            continue;
        }
        if (Limit - Out < Runs) return nullptr;
        // Each code below 16 once masked: shifting 16 bits at a time moves no
        // bit into the next byte.
        const __m512i End_Codes = _mm512_and_si512(_mm512_maskz_compress_epi8(Ends, Here), _mm512_set1_epi8(0x0F));
        _mm512_mask_storeu_epi8(Out, Written, _mm512_or_si512(_mm512_slli_epi16(End_Codes, 4), Lengths));
        Out += Runs;
        Start = K + 64 - static_cast<std::size_t>(std::countl_zero(Ends));
    }
    return Out;
}

#else

bool Has_Wide_Kernels() { return false; }
std::uint32_t Cell_Code_Rows(const TSprite&, int, int, const std::uint8_t (&)[Cell_Value_Count], std::uint8_t*) {
    return 0;
}
char* Write_Runs(const std::uint8_t*, std::size_t, char*, const char*) { return nullptr; }

#endif

}  // namespace Wide_Kernels
