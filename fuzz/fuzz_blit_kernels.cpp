// Fuzz target of the BLIT MEMORY export's inner loops: the two forms of each
// (the AVX-512 one where this processor runs it, and the portable one) must
// give the same bytes. The first bytes pick the sprite's size, the cells it
// holds, its rest value and a table of codes; each cell after them is a cell
// value, or, now and then, four bytes of any value. The codes the table gives
// the cells are then written as runs, with a limit the input picks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "export/Blit_Runs.h"
#include "export/Cell_Index_Rows.h"
#include "export/Wide_Kernels.h"
#include "model/Cell_Values.h"

namespace {

[[noreturn]] void Fail(const std::string& What) {
    std::fprintf(stderr, "fuzz_blit_kernels: %s\n", What.c_str());
    std::abort();
}

// The input read a byte at a time, 0 once it is used up.
struct TInput {
    const std::uint8_t* Data;
    std::size_t Size;
    std::uint8_t Next() { return Size == 0 ? 0 : (--Size, *Data++); }
    TColor Cell() {
        const std::uint8_t Pick = Next();
        if (Pick < 240) return Cell_Values[Pick % Cell_Value_Count].Color;
        TColor Any = 0;
        for (int K = 0; K < 4; ++K) Any = Any << 8 | Next();
        return Any;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TInput Input{Data, Size};
    const int Width = Input.Next() % 64 + 1;
    const int Height = Input.Next() % 64 + 1;
    const int Held_X = Input.Next() % 65;
    const int Held_Y = Input.Next() % 65;
    TSprite Sprite(Input.Cell());
    if (Held_X > 0 && Held_Y > 0) Sprite.Fit(Held_X, Held_Y);
    std::uint8_t Table[Cell_Value_Count];
    for (std::uint8_t& Code : Table) Code = Input.Next() % 16;
    const std::size_t Limit_Pick = Input.Next();
    for (int X = 0; X < Sprite.Columns(); ++X)
        for (int Y = 0; Y < Sprite.Rows(); ++Y) Sprite.Column_Cells(X)[Y] = Input.Cell();

    const auto Cells = static_cast<std::size_t>(Width * Height);
    std::vector<std::uint8_t> Portable(Cells), Wide(Cells);
    const std::uint32_t Seen = Cell_Index_Rows_Detail::Portable_Cell_Code_Rows(Sprite, Width, Height, Table,
                                                                               Portable.data());
    std::uint32_t Want_Seen = 0;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            const int Found = Cell_Index(Sprite.Cell(X, Y));
            const int Index = Found < 0 ? Transparent_Cell : Found;
            Want_Seen |= 1u << Index;
            if (Portable[static_cast<std::size_t>(Y * Width + X)] != Table[Index])
                Fail("cell (" + std::to_string(X) + ", " + std::to_string(Y) + ") has the wrong code");
        }
    if (Seen != Want_Seen) Fail("the portable loop sees other cell values");

    // The runs, with room for all of them or for fewer.
    std::vector<char> Runs(Cells), Wide_Runs(Cells);
    const char* Limit = Runs.data() + (Limit_Pick == 0 ? Cells : Limit_Pick % (Cells + 1));
    char* End = Blit_Runs_Detail::Portable_Write_Runs(Portable.data(), Cells, Runs.data(), Limit);

    if (!Wide_Kernels::Has_Wide_Kernels()) return 0;
    if (Wide_Kernels::Cell_Code_Rows(Sprite, Width, Height, Table, Wide.data()) != Seen || Wide != Portable)
        Fail("the wide cell loop differs from the portable one");
    char* Wide_End = Wide_Kernels::Write_Runs(Portable.data(), Cells, Wide_Runs.data(),
                                              Wide_Runs.data() + (Limit - Runs.data()));
    if ((End == nullptr) != (Wide_End == nullptr)) Fail("one form of the runs fits, the other not");
    if (End != nullptr &&
        (End - Runs.data() != Wide_End - Wide_Runs.data() ||
         std::memcmp(Runs.data(), Wide_Runs.data(), static_cast<std::size_t>(End - Runs.data())) != 0))
        Fail("the wide runs differ from the portable ones");
    return 0;
}
