// Fuzz target of from-bmp: BMP bytes in, through the reader with its limits,
// the cutter and the palette matcher. The first byte picks the options (size
// 1 to 16, gap, nearest colour, and the depth of the sheet drawn again); the
// rest is the image file.
//
// The reader either refuses the bytes with EInOutError or gives an image of
// at most Largest_Sheet_Pixels, of the size its header claims. A cut either
// fails or gives 1 to 255 sprites; those are then written as a BMP sheet of
// 24 or 4 bits, which the reader must read back into the pixels of the sheet
// they make, each transparent one in the transparent colour.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "export/Bmp_Sheet.h"
#include "model/Target_Colours.h"
#include "model/Variables.h"
#include "sheet/Sprite_Sheet.h"
#include "sysutils/SysUtils.h"

namespace {

[[noreturn]] void Fail(const std::string& What) {
    std::fprintf(stderr, "fuzz_from_bmp: %s\n", What.c_str());
    std::abort();
}

void Check(bool Condition, const std::string& What) {
    if (!Condition) Fail(What);
}

// The state of the harness, made once: the store is too large to make afresh
// for every input at a useful speed.
TEditor_State& Cut_State() {
    static const auto Value = std::make_unique<TEditor_State>();
    return *Value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 1) return 0;
    TCut_Options Options;
    Options.Size = 1 + (Data[0] & 0x0F);
    Options.Grid = (Data[0] & 0x10) != 0;
    Options.Nearest = (Data[0] & 0x20) != 0;
    const int Depth = (Data[0] & 0x40) != 0 ? 4 : 24;
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));

    QImage Sheet;
    try {
        Sheet = Decode_Bmp_Sheet(Bytes);
    } catch (const EInOutError&) {
        return 0;
    }
    Check(!Sheet.isNull() && qint64(Sheet.width()) * Sheet.height() <= Largest_Sheet_Pixels, "a sheet past the limit");
    TEditor_State& Cut = Cut_State();
    TCut_Result Result;
    try {
        Result = Sheet_To_Sprites(Sheet, Options, Cut);
    } catch (const EInOutError&) {
        return 0;
    }
    Check(Result.Sprite_Count >= 1 && Result.Sprite_Count <= Max_Sprite_Number,
          "sprite count " + std::to_string(Result.Sprite_Count));
    Check(Options.Nearest || Result.Nearest_Pixels == 0, "nearest colours without --nearest");

    // Written as a BMP and read back: the pixels of the sheet they make.
    TSheet_Layout Layout;
    Layout.Last = Result.Sprite_Count;
    Layout.Columns = std::min(16, Result.Sprite_Count);
    Layout.Grid = Options.Grid;
    const QImage Drawn = Sprites_To_Sheet(Cut, Layout);
    TBmp_Sheet Written;
    try {
        Written = Encode_Bmp_Sheet(Cut, Layout, Depth);
    } catch (const EInOutError&) {
        // Only a 4-bit sheet whose cells leave no colour of its palette for the transparent ones.
        Check(Depth == 4, "a 24-bit sheet was refused");
        return 0;
    }
    const QImage Back = Decode_Bmp_Sheet(Written.Bytes).convertToFormat(QImage::Format_RGB32);
    Check(Back.size() == Drawn.size(), "the sheet read back has another size");
    const TColor Transparent = Rgb121_Colours()[static_cast<std::size_t>(Written.Transparent_Code)];
    const QRgb Transparent_Pixel = qRgb(Transparent & 0xFF, Transparent >> 8 & 0xFF, Transparent >> 16 & 0xFF);
    for (int Y = 0; Y < Drawn.height(); ++Y)
        for (int X = 0; X < Drawn.width(); ++X) {
            const QRgb Pixel = Drawn.pixel(X, Y);
            Check(Back.pixel(X, Y) == (qAlpha(Pixel) == 0 ? Transparent_Pixel : Pixel | 0xFF000000u),
                  "pixel " + std::to_string(X) + ", " + std::to_string(Y) + " read back in another colour");
        }
    return 0;
}
