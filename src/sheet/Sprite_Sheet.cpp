#include "sheet/Sprite_Sheet.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "sheet/Sheet_Palette.h"
#include "sysutils/SysUtils.h"

namespace {

std::string Text_Of(qint64 Value) { return std::to_string(Value); }

// "#RRGGBB" of a pixel.
std::string Hex_Color(QRgb Pixel) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "#%02X%02X%02X", qRed(Pixel), qGreen(Pixel), qBlue(Pixel));
    return Text;
}

// The count of sprites along one side of a sheet, or -1 when Side does not fit
// sprites of Sprite_Side pixels, Gap pixels apart.
int Sprites_Along(qint64 Side, qint64 Sprite_Side, qint64 Gap) {
    const qint64 Pitch = Sprite_Side + Gap;
    const qint64 Span = Side + Gap;
    if (Side < Sprite_Side || Span % Pitch != 0) return -1;
    return static_cast<int>(Span / Pitch);
}

// The message of a sheet whose width (Is_Width) or height of Side pixels does
// not fit sprites of Cells cells along it: one sentence for each side, with or
// without a grid, at scale 1 or another. Its places: %1 the side, %2 the
// sprite's pixels, %3 its cells, %4 the scale, %5 the multiple a grid needs.
std::string Side_Misfit(bool Is_Width, int Side, int Cells, const TCut_Options& Options) {
    // [width or height][grid][scale 1 or another]
    static const char* const Texts[2][2][2] = {
        {{QT_TRANSLATE_NOOP("SysUtils", "the sheet's width of %1 pixels is no multiple of the sprite size %2"),
          QT_TRANSLATE_NOOP("SysUtils",
                            "the sheet's width of %1 pixels is no multiple of the sprite size %2 (%3 cells at scale "
                            "%4)")},
         {QT_TRANSLATE_NOOP("SysUtils",
                            "the sheet's width of %1 pixels does not hold sprites of %2 pixels one pixel apart (width "
                            "+ 1 must be a multiple of %5)"),
          QT_TRANSLATE_NOOP("SysUtils",
                            "the sheet's width of %1 pixels does not hold sprites of %2 pixels (%3 cells at scale %4) "
                            "%4 pixels apart (width + %4 must be a multiple of %5)")}},
        {{QT_TRANSLATE_NOOP("SysUtils", "the sheet's height of %1 pixels is no multiple of the sprite size %2"),
          QT_TRANSLATE_NOOP("SysUtils",
                            "the sheet's height of %1 pixels is no multiple of the sprite size %2 (%3 cells at scale "
                            "%4)")},
         {QT_TRANSLATE_NOOP(
              "SysUtils",
              "the sheet's height of %1 pixels does not hold sprites of %2 pixels one pixel apart (height "
              "+ 1 must be a multiple of %5)"),
          QT_TRANSLATE_NOOP("SysUtils",
                            "the sheet's height of %1 pixels does not hold sprites of %2 pixels (%3 cells at scale %4) "
                            "%4 pixels apart (height + %4 must be a multiple of %5)")}}};
    const int Scale = Options.Scale;
    return Message_Text(Texts[Is_Width ? 0 : 1][Options.Grid ? 1 : 0][Scale == 1 ? 0 : 1],
                        {std::to_string(Side), std::to_string(Cells * Scale), std::to_string(Cells),
                         std::to_string(Scale), std::to_string((Cells + 1) * Scale)});
}

// The cell value of a pixel under Options, counting the pixels taken to their
// nearest colour into Result. Raises EInOutError for a pixel that is no colour.
TColor Cell_Of_Pixel(QRgb Pixel, const TSheet_Palette& Palette, const TCut_Options& Options, int Pixel_X, int Pixel_Y,
                     int X, int Y, qint64 Number, TCut_Result& Result) {
    if (const auto Color = Palette.Exact(Pixel)) return *Color;
    if (!Options.Nearest) {
        // "eight" for the Colour Maximite, as the message has always said, "sixteen" for the others.
        const char* const Text =
            Palette.Colour_Count() == 8
                ? QT_TRANSLATE_NOOP("SysUtils",
                                    "pixel (%1, %2) of colour %3, cell (%4, %5) of sprite %6, is none of the eight "
                                    "colours")
            : Palette.Colour_Count() == 16
                ? QT_TRANSLATE_NOOP("SysUtils",
                                    "pixel (%1, %2) of colour %3, cell (%4, %5) of sprite %6, is none of the sixteen "
                                    "colours")
                : QT_TRANSLATE_NOOP("SysUtils",
                                    "pixel (%1, %2) of colour %3, cell (%4, %5) of sprite %6, is none of the %7 "
                                    "colours");
        throw EInOutError(
            Message_Text(Text, {std::to_string(Pixel_X), std::to_string(Pixel_Y), Hex_Color(Pixel), std::to_string(X),
                                std::to_string(Y), Text_Of(Number), std::to_string(Palette.Colour_Count())}));
    }
    ++Result.Nearest_Pixels;
    return Palette.Nearest(Pixel);
}

// Raises EInOutError unless every pixel of the Scale x Scale block at Block_X,
// Block_Y gives Color, the cell its first pixel gave.
void Check_Block(const QImage& Pixels, const TSheet_Palette& Palette, int Block_X, int Block_Y, TColor Color,
                 const TCut_Options& Options, int X, int Y, qint64 Number, TCut_Result& Result) {
    const int Scale = Options.Scale;
    const QRgb First = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Block_Y))[Block_X];
    for (int Dy = 0; Dy < Scale; ++Dy) {
        const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Block_Y + Dy)) + Block_X;
        for (int Dx = Dy == 0 ? 1 : 0; Dx < Scale; ++Dx)
            if (Cell_Of_Pixel(Line[Dx], Palette, Options, Block_X + Dx, Block_Y + Dy, X, Y, Number, Result) != Color)
                throw EInOutError(Message_Text(
                    QT_TRANSLATE_NOOP("SysUtils",
                                      "pixel (%1, %2) of colour %3 and pixel (%4, %5) of colour %6 are both cell (%7, "
                                      "%8) of sprite %9 at scale %10, which is one colour"),
                    {std::to_string(Block_X + Dx), std::to_string(Block_Y + Dy), Hex_Color(Line[Dx]),
                     std::to_string(Block_X), std::to_string(Block_Y), Hex_Color(First), std::to_string(X),
                     std::to_string(Y), Text_Of(Number), std::to_string(Scale)}));
    }
}

// The message of a sheet whose sprite Number, past the store's last, has a coloured cell.
std::string Too_Many_Sprites(qint64 Number) {
    return Message_Text(
        QT_TRANSLATE_NOOP("SysUtils", "the sheet holds more than %1 sprites: sprite %2 has a coloured cell"),
        {IntToStr(Max_Sprite_Number), Text_Of(Number)});
}

// What Block_Scale compares: every pixel below the alpha of a cell is one.
QRgb Block_Key(QRgb Pixel) { return qAlpha(Pixel) < Opaque_Alpha ? 0 : Pixel | 0xFF000000u; }

}  // namespace

QImage Sprites_To_Sheet(const TEditor_State& State, const TSheet_Layout& Layout) {
    const int Size = Square_Width(State);
    const int Size_Y = Square_Height(State);
    if (Size < 1 || Size_Y < 1)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the sprite size %1 x %2 leaves no cell to draw"),
                                       {IntToStr(State.Sprite_Width), IntToStr(State.Sprite_Height)}));
    if (Layout.First < 1 || Layout.Last > Max_Sprite_Number || Layout.Last < Layout.First)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "no sprites to draw in %1-%2 (sprites are numbered 1 to 255)"),
                         {IntToStr(Layout.First), IntToStr(Layout.Last)}));
    if (Layout.Columns < 1 || Layout.Scale < 1)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the columns and the scale must be 1 or more")));
    const int Count = Layout.Last - Layout.First + 1;
    const int Columns = Layout.Columns;
    const int Rows = (Count + Columns - 1) / Columns;
    const int Gap = Layout.Grid ? Layout.Scale : 0;
    const qint64 Pitch = qint64(Size) * Layout.Scale + Gap;
    const qint64 Pitch_Y = qint64(Size_Y) * Layout.Scale + Gap;
    const qint64 Width = Pitch * Columns - Gap;
    const qint64 Height = Pitch_Y * Rows - Gap;
    if (Width * Height > Largest_Sheet_Pixels || Width > 32767 || Height > 32767)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "a sheet of %1 x %2 pixels is too large (at most %3 pixels)"),
                         {Text_Of(Width), Text_Of(Height), Text_Of(Largest_Sheet_Pixels)}));

    QImage Sheet(static_cast<int>(Width), static_cast<int>(Height), QImage::Format_ARGB32);
    if (Sheet.isNull())
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "no memory for a sheet of %1 x %2"),
                                       {Text_Of(Width), Text_Of(Height)}));
    Sheet.fill(Qt::transparent);
    const int Scale = Layout.Scale;
    const TSheet_Palette Palette = Layout.Cell_Keys ? TSheet_Palette::Cell_Keys() : TSheet_Palette(Layout.Target);
    for (int K = 0; K < Count; ++K) {
        const TSprite& Cells = State.Sprites[static_cast<std::size_t>(Layout.First + K)];
        const int Left = static_cast<int>((K % Columns) * Pitch);
        const int Top = static_cast<int>((K / Columns) * Pitch_Y);
        for (int Y = 0; Y < Size_Y; ++Y) {
            // One row of pixels is built, then repeated for the other rows of the cell.
            auto* First_Line = reinterpret_cast<QRgb*>(Sheet.scanLine(Top + Y * Scale)) + Left;
            for (int X = 0; X < Size; ++X)
                std::fill_n(First_Line + X * Scale, Scale,
                            Palette.Pixel(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]));
            for (int Dy = 1; Dy < Scale; ++Dy)
                std::copy_n(First_Line, Size * Scale,
                            reinterpret_cast<QRgb*>(Sheet.scanLine(Top + Y * Scale + Dy)) + Left);
        }
    }
    return Sheet;
}

TCut_Result Sheet_To_Sprites(const QImage& Sheet, const TCut_Options& Options, TEditor_State& Into) {
    const int Size = Options.Size;
    const int Size_Y = Height_Of(Options);
    if (Size < 1 || Size > Sprite_Cells)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the sprite size must be 1 to 64, not %1"), {IntToStr(Size)}));
    if (Size_Y < 1 || Size_Y > Sprite_Cells)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the sprite height must be 1 to 64, not %1"),
                                       {IntToStr(Size_Y)}));
    if (Sheet.isNull() || Sheet.width() < 1 || Sheet.height() < 1)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the sheet holds no pixels")));
    const int Scale = Options.Scale;
    if (Scale < 1)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the scale must be 1 or more, not %1"), {IntToStr(Scale)}));
    const qint64 Sprite_Side = qint64(Size) * Scale;
    const qint64 Sprite_Side_Y = qint64(Size_Y) * Scale;
    const qint64 Gap = Options.Grid ? Scale : 0;
    const int Columns = Sprites_Along(Sheet.width(), Sprite_Side, Gap);
    if (Columns < 0) throw EInOutError(Side_Misfit(true, Sheet.width(), Size, Options));
    const int Rows = Sprites_Along(Sheet.height(), Sprite_Side_Y, Gap);
    if (Rows < 0) throw EInOutError(Side_Misfit(false, Sheet.height(), Size_Y, Options));

    const QImage Pixels = Sheet.format() == QImage::Format_ARGB32 ? Sheet
                                                                  : Sheet.convertToFormat(QImage::Format_ARGB32);
    if (Pixels.isNull())
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "no memory to convert the sheet")));
    const TSheet_Palette Palette = Options.Cell_Keys ? TSheet_Palette::Cell_Keys() : TSheet_Palette(Options.Target);
    TCut_Result Result;
    // The sides fit, so every offset below lies within the sheet's int sides.
    const int Pitch = static_cast<int>(Sprite_Side + Gap);
    const int Pitch_Y = static_cast<int>(Sprite_Side_Y + Gap);
    const qint64 Cells = qint64(Columns) * Rows;
    // The sprites the sheet holds that the store can keep, cut apart from
    // Into so that an error leaves it as it was: Cut[K] becomes sprite K + 1.
    std::vector<TSprite> Cut(static_cast<std::size_t>(std::min<qint64>(Cells, Max_Sprite_Number)), Transparent_Sprite);
    // Rows are reached from the bits once taken, without a call per pixel.
    const uchar* const Bits = Pixels.constBits();
    const qsizetype Stride = Pixels.bytesPerLine();
    const auto Line_Of = [Bits, Stride](int Y) { return reinterpret_cast<const QRgb*>(Bits + Y * Stride); };
    for (qint64 K = 0; K < Cells; ++K) {
        const int Left = static_cast<int>(K % Columns) * Pitch;
        const int Top = static_cast<int>(K / Columns) * Pitch_Y;
        const qint64 Number = K + 1;
        TSprite* Cells_Of = Number <= Max_Sprite_Number ? &Cut[static_cast<std::size_t>(K)] : nullptr;
        bool Coloured = false;
        for (int Y = 0; Y < Size_Y; ++Y) {
            const int Block_Y = Top + Y * Scale;
            const QRgb* const Line = Line_Of(Block_Y);
            // A row of a sheet of one pixel a cell whose pixels are all the
            // target's colours (nearly every row) is matched in a loop of its
            // own; any other row cell by cell below, with its reports.
            if (Scale == 1) {
                std::array<TColor, Sprite_Cells> Row;
                TColor Any = 0;
                int X = 0;
                for (; X < Size; ++X) {
                    const auto Exact = Palette.Exact(Line[Left + X]);
                    if (!Exact) break;
                    Row[static_cast<std::size_t>(X)] = *Exact;
                    Any |= *Exact ^ clBackground;
                }
                if (X == Size) {
                    if (Any == 0) continue;
                    if (Cells_Of == nullptr) throw EInOutError(Too_Many_Sprites(Number));
                    Coloured = true;
                    if (Cells_Of->Columns() == 0) Cells_Of->Fit(Size, Size_Y);
                    TColor* const Cells_Row = Cells_Of->Column_Cells(0) + Y;
                    const auto Stride = static_cast<std::size_t>(Cells_Of->Rows());
                    for (X = 0; X < Size; ++X)
                        if (Row[static_cast<std::size_t>(X)] != clBackground)
                            Cells_Row[static_cast<std::size_t>(X) * Stride] = Row[static_cast<std::size_t>(X)];
                    continue;
                }
            }
            for (int X = 0; X < Size; ++X) {
                // The block of the cell: its first pixel gives the cell, every
                // other must give the same.
                const int Block_X = Left + X * Scale;
                const QRgb First = Line[Block_X];
                const auto Exact = Palette.Exact(First);
                const TColor Color = Exact ? *Exact
                                           : Cell_Of_Pixel(First, Palette, Options, Block_X, Block_Y, X, Y, Number,
                                                           Result);
                if (Scale > 1) Check_Block(Pixels, Palette, Block_X, Block_Y, Color, Options, X, Y, Number, Result);
                if (Color == clBackground) continue;
                Coloured = true;
                if (Cells_Of == nullptr) throw EInOutError(Too_Many_Sprites(Number));
                // A sprite holds its cells from its first coloured one on.
                if (Cells_Of->Columns() == 0) Cells_Of->Fit(Size, Size_Y);
                Cells_Of->Column_Cells(X)[Y] = Color;
            }
        }
        if (Coloured) Result.Sprite_Count = static_cast<int>(Number);
    }
    if (Result.Sprite_Count == 0)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the sheet holds no sprite with a coloured cell")));
    // Every other sprite is cleared.
    for (std::size_t S = 0; S < Into.Sprites.size(); ++S) {
        const bool Kept = S >= 1 && S <= static_cast<std::size_t>(Result.Sprite_Count);
        Into.Sprites[S] = Kept ? std::move(Cut[S - 1]) : TSprite(clBackground);
    }
    Into.Sprite_Width = Size;
    Into.Sprite_Height = Size_Y;
    Into.First_Sprite = 1;
    Into.Last_Sprite = Result.Sprite_Count;
    return Result;
}

int Block_Scale(const QImage& Sheet, const TCut_Options& Options) {
    if (Sheet.isNull()) return 1;
    const QImage Pixels = Sheet.format() == QImage::Format_ARGB32 ? Sheet
                                                                  : Sheet.convertToFormat(QImage::Format_ARGB32);
    if (Pixels.isNull()) return 1;
    const int Width = Pixels.width();
    const int Height = Pixels.height();
    // The sheet is made of blocks of N x N pixels exactly when N divides both
    // sides and every place where the colour changes along a row or down a
    // column, so the largest such N is the greatest common divisor of them all.
    int Divisor = std::gcd(Width, Height);
    const QRgb* Above = nullptr;
    for (int Y = 0; Y < Height && Divisor > 1; ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Y));
        for (int X = 1; X < Width && Divisor > 1; ++X)
            if (Block_Key(Line[X]) != Block_Key(Line[X - 1])) Divisor = std::gcd(Divisor, X);
        if (Above != nullptr)
            for (int X = 0; X < Width; ++X)
                if (Block_Key(Line[X]) != Block_Key(Above[X])) {
                    Divisor = std::gcd(Divisor, Y);
                    break;
                }
        Above = Line;
    }
    for (int Scale = Divisor; Scale > 1; --Scale) {
        if (Divisor % Scale != 0) continue;
        const qint64 Sprite_Side = qint64(Options.Size) * Scale;
        const qint64 Sprite_Side_Y = qint64(Height_Of(Options)) * Scale;
        const qint64 Gap = Options.Grid ? Scale : 0;
        if (Sprites_Along(Width, Sprite_Side, Gap) > 0 && Sprites_Along(Height, Sprite_Side_Y, Gap) > 0) return Scale;
    }
    return 1;
}
