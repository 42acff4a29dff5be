#include "sheet/Sheet_Palette.h"

namespace {

int Red_Of(TColor Color) { return static_cast<int>(Color & 0xFFu); }
int Green_Of(TColor Color) { return static_cast<int>((Color >> 8) & 0xFFu); }
int Blue_Of(TColor Color) { return static_cast<int>((Color >> 16) & 0xFFu); }

}  // namespace

QRgb Sheet_Pixel(TColor Color) {
    if (Color == clBackground || !File_Char_Of(Color)) return qRgba(0, 0, 0, 0);
    return qRgb(Red_Of(Color), Green_Of(Color), Blue_Of(Color));
}

TColor Nearest_Cell_Color(QRgb Pixel) {
    if (qAlpha(Pixel) < Opaque_Alpha) return clBackground;
    TColor Best = Palette_Color(0);
    int Best_Distance = -1;
    for (int Number = 0; Number < 8; ++Number) {
        const TColor Color = Palette_Color(Number);
        const int Red = qRed(Pixel) - Red_Of(Color);
        const int Green = qGreen(Pixel) - Green_Of(Color);
        const int Blue = qBlue(Pixel) - Blue_Of(Color);
        const int Distance = Red * Red + Green * Green + Blue * Blue;
        if (Best_Distance < 0 || Distance < Best_Distance) {
            Best = Color;
            Best_Distance = Distance;
        }
    }
    return Best;
}
