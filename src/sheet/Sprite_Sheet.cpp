#include "sheet/Sprite_Sheet.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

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
// sprites of Size pixels (one pixel apart with a grid).
int Sprites_Along(int Side, int Size, bool Grid) {
    const int Pitch = Size + (Grid ? 1 : 0);
    const int Span = Side + (Grid ? 1 : 0);
    if (Side < Size || Span % Pitch != 0) return -1;
    return Span / Pitch;
}

std::string Side_Misfit(const char* Side_Name, int Side, const TCut_Options& Options) {
    const std::string Size = std::to_string(Options.Size);
    if (Options.Grid)
        return std::string("the sheet's ") + Side_Name + " of " + std::to_string(Side) +
               " pixels does not hold sprites of " + Size + " pixels one pixel apart (" + Side_Name +
               " + 1 must be a multiple of " + std::to_string(Options.Size + 1) + ")";
    return std::string("the sheet's ") + Side_Name + " of " + std::to_string(Side) +
           " pixels is no multiple of the sprite size " + Size;
}

}  // namespace

QImage Sprites_To_Sheet(const TEditor_State& State, const TSheet_Layout& Layout) {
    const int Size = Square_Width(State);
    if (Size < 1) throw EInOutError("the sprite size " + IntToStr(State.Sprite_Width) + " leaves no cell to draw");
    if (Layout.First < 1 || Layout.Last > Max_Sprite_Number || Layout.Last < Layout.First)
        throw EInOutError("no sprites to draw in " + IntToStr(Layout.First) + "-" + IntToStr(Layout.Last) +
                          " (sprites are numbered 1 to 255)");
    if (Layout.Columns < 1 || Layout.Scale < 1) throw EInOutError("the columns and the scale must be 1 or more");
    const int Count = Layout.Last - Layout.First + 1;
    const int Columns = Layout.Columns;
    const int Rows = (Count + Columns - 1) / Columns;
    const int Gap = Layout.Grid ? Layout.Scale : 0;
    const qint64 Pitch = qint64(Size) * Layout.Scale + Gap;
    const qint64 Width = Pitch * Columns - Gap;
    const qint64 Height = Pitch * Rows - Gap;
    if (Width * Height > Largest_Sheet_Pixels || Width > 32767 || Height > 32767)
        throw EInOutError("a sheet of " + Text_Of(Width) + " x " + Text_Of(Height) + " pixels is too large (at most " +
                          Text_Of(Largest_Sheet_Pixels) + " pixels)");

    QImage Sheet(static_cast<int>(Width), static_cast<int>(Height), QImage::Format_ARGB32);
    if (Sheet.isNull()) throw EInOutError("no memory for a sheet of " + Text_Of(Width) + " x " + Text_Of(Height));
    Sheet.fill(Qt::transparent);
    const int Scale = Layout.Scale;
    for (int K = 0; K < Count; ++K) {
        const TSprite& Cells = State.Sprites[static_cast<std::size_t>(Layout.First + K)];
        const int Left = static_cast<int>((K % Columns) * Pitch);
        const int Top = static_cast<int>((K / Columns) * Pitch);
        for (int Y = 0; Y < Size; ++Y) {
            // One row of pixels is built, then repeated for the other rows of the cell.
            auto* First_Line = reinterpret_cast<QRgb*>(Sheet.scanLine(Top + Y * Scale)) + Left;
            for (int X = 0; X < Size; ++X)
                std::fill_n(First_Line + X * Scale, Scale,
                            Sheet_Pixel(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]));
            for (int Dy = 1; Dy < Scale; ++Dy)
                std::copy_n(First_Line, Size * Scale,
                            reinterpret_cast<QRgb*>(Sheet.scanLine(Top + Y * Scale + Dy)) + Left);
        }
    }
    return Sheet;
}

TCut_Result Sheet_To_Sprites(const QImage& Sheet, const TCut_Options& Options, TEditor_State& Into) {
    const int Size = Options.Size;
    if (Size < 1 || Size > Sprite_Cells) throw EInOutError("the sprite size must be 1 to 16, not " + IntToStr(Size));
    if (Sheet.isNull() || Sheet.width() < 1 || Sheet.height() < 1) throw EInOutError("the sheet holds no pixels");
    const int Columns = Sprites_Along(Sheet.width(), Size, Options.Grid);
    if (Columns < 0) throw EInOutError(Side_Misfit("width", Sheet.width(), Options));
    const int Rows = Sprites_Along(Sheet.height(), Size, Options.Grid);
    if (Rows < 0) throw EInOutError(Side_Misfit("height", Sheet.height(), Options));

    const QImage Pixels = Sheet.format() == QImage::Format_ARGB32 ? Sheet
                                                                  : Sheet.convertToFormat(QImage::Format_ARGB32);
    if (Pixels.isNull()) throw EInOutError("no memory to convert the sheet");
    auto Cut = std::make_unique<TEditor_State>(Into);
    for (TSprite& Sprite : Cut->Sprites)
        for (auto& Column : Sprite) Column.fill(clBackground);
    TCut_Result Result;
    const int Pitch = Size + (Options.Grid ? 1 : 0);
    const qint64 Cells = qint64(Columns) * Rows;
    for (qint64 K = 0; K < Cells; ++K) {
        const int Left = static_cast<int>(K % Columns) * Pitch;
        const int Top = static_cast<int>(K / Columns) * Pitch;
        const qint64 Number = K + 1;
        TSprite* Cells_Of = Number <= Max_Sprite_Number ? &Cut->Sprites[static_cast<std::size_t>(Number)] : nullptr;
        bool Coloured = false;
        for (int Y = 0; Y < Size; ++Y) {
            const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(Top + Y)) + Left;
            for (int X = 0; X < Size; ++X) {
                const QRgb Pixel = Line[X];
                auto Color = Exact_Cell_Color(Pixel);
                if (!Color) {
                    if (!Options.Nearest)
                        throw EInOutError("pixel (" + std::to_string(Left + X) + ", " + std::to_string(Top + Y) +
                                          ") of colour " + Hex_Color(Pixel) + ", cell (" + std::to_string(X) + ", " +
                                          std::to_string(Y) + ") of sprite " + Text_Of(Number) +
                                          ", is none of the eight colours");
                    Color = Nearest_Cell_Color(Pixel);
                    ++Result.Nearest_Pixels;
                }
                if (*Color == clBackground) continue;
                Coloured = true;
                if (Cells_Of == nullptr)
                    throw EInOutError("the sheet holds more than " + IntToStr(Max_Sprite_Number) + " sprites: sprite " +
                                      Text_Of(Number) + " has a coloured cell");
                (*Cells_Of)[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] = *Color;
            }
        }
        if (Coloured) Result.Sprite_Count = static_cast<int>(Number);
    }
    if (Result.Sprite_Count == 0) throw EInOutError("the sheet holds no sprite with a coloured cell");
    Cut->Sprite_Width = Size;
    Cut->Sprite_Height = Size;
    Cut->First_Sprite = 1;
    Cut->Last_Sprite = Result.Sprite_Count;
    Into = *Cut;
    return Result;
}
