// Fuzz target of from-png: PNG bytes in, through the decoder with its limits,
// the cutter and the palette matcher. The first byte picks the options (size
// 1 to 16, gap, nearest colour); the rest is the image file.
//
// A cut either fails and leaves the state exactly as it was, or gives 1 to
// 255 sprites of the size asked for, the last of them with a coloured cell and
// every cell after them transparent; the sprites are then drawn as a sheet
// again and cut once more, which must give the same cells.
//
// Inputs are mutated by Png_Mutator, which keeps the chunks' CRCs whole, so
// that mutations reach the decoder instead of its CRC check.

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Png_Mutator.h"
#include "model/Sprite_Operations.h"
#include "model/Variables.h"
#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "sysutils/SysUtils.h"

namespace {

[[noreturn]] void Fail(const std::string& What) {
    std::fprintf(stderr, "fuzz_from_png: %s\n", What.c_str());
    std::abort();
}

void Check(bool Condition, const std::string& What) {
    if (!Condition) Fail(What);
}

// The states of the harness, made once: the store is too large to make afresh
// for every input at a useful speed. Between inputs Again holds the cells of
// the last cut that succeeded, as Cut does but for the mark in its sprite 0.
struct TStates {
    TEditor_State Cut;
    TEditor_State Again;
};

// A mark a cut must clear: one cell of sprite 0.
const TColor Mark = Palette_Color(3);

const TSprite& Marked_Sprite() {
    static const TSprite Value = [] {
        TSprite Sprite = Transparent_Sprite;
        Sprite[0][0] = Mark;
        return Sprite;
    }();
    return Value;
}

TStates& States() {
    static const auto Value = std::make_unique<TStates>();
    return *Value;
}

bool Same_Store(const TEditor_State& A, const TEditor_State& B) { return A.Sprites == B.Sprites; }

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* Data, std::size_t Size, std::size_t Max_Size,
                                               unsigned int Seed) {
    return Mutate_Png_Input(Data, Size, Max_Size, Seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 1) return 0;
    TCut_Options Options;
    Options.Size = 1 + (Data[0] & 0x0F);
    Options.Grid = (Data[0] & 0x10) != 0;
    Options.Nearest = (Data[0] & 0x20) != 0;
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));

    TStates& All = States();
    All.Cut.Sprites[0][0][0] = Mark;
    All.Cut.Last_Sprite = 30;
    TCut_Result Result;
    QImage Sheet;
    try {
        Sheet = Decode_Png_Sheet(Bytes);
        Result = Sheet_To_Sprites(Sheet, Options, All.Cut);
    } catch (const EInOutError&) {
        // Cut as it was: the last cut's cells, compared with Again's, and the mark.
        const bool Same_Cells = All.Cut.Sprites[0] == Marked_Sprite() &&
                                std::equal(All.Cut.Sprites.begin() + 1, All.Cut.Sprites.end(),
                                           All.Again.Sprites.begin() + 1, All.Again.Sprites.end());
        Check(Same_Cells && All.Cut.Last_Sprite == 30, "a failed cut changed the state");
        return 0;
    }
    Check(Result.Sprite_Count >= 1 && Result.Sprite_Count <= Max_Sprite_Number,
          "sprite count " + std::to_string(Result.Sprite_Count));
    Check(All.Cut.Last_Sprite == Result.Sprite_Count && All.Cut.First_Sprite == 1, "range not the count");
    Check(All.Cut.Sprite_Width == Options.Size && All.Cut.Sprite_Height == Options.Size, "size not the one asked");
    Check(Check_Sprite_Pixels(All.Cut, Result.Sprite_Count), "the last sprite kept is empty");
    for (std::int32_t N = Result.Sprite_Count + 1; N < Sprite_Count; ++N)
        Check(!Check_Sprite_Pixels(All.Cut, N), "sprite " + std::to_string(N) + " past the count has a cell");
    Check(!Check_Sprite_Pixels(All.Cut, 0), "sprite 0 kept a cell");
    Check(Options.Nearest || Result.Nearest_Pixels == 0, "nearest colours without --nearest");

    // Drawn again in the sheet's own columns and cut again: the same cells.
    TSheet_Layout Layout;
    Layout.First = 1;
    Layout.Last = Result.Sprite_Count;
    Layout.Columns = (Sheet.width() + (Options.Grid ? 1 : 0)) / (Options.Size + (Options.Grid ? 1 : 0));
    Layout.Grid = Options.Grid;
    TCut_Options Exact = Options;
    Exact.Nearest = false;
    const TCut_Result Again = Sheet_To_Sprites(Sprites_To_Sheet(All.Cut, Layout), Exact, All.Again);
    Check(Again.Sprite_Count == Result.Sprite_Count, "the sheet drawn again cuts into another count");
    Check(Same_Store(All.Again, All.Cut), "the sheet drawn again cuts into other cells");
    return 0;
}
