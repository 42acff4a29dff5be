#pragma once
// The palette as image pixels: the pixel a cell value is drawn with in a sheet,
// and the cell value a sheet pixel stands for, exactly or by the nearest colour.

#include <QRgb>

#include <optional>

#include "model/Variables.h"

// Alpha below this makes a sheet pixel a transparent cell.
constexpr int Opaque_Alpha = 128;

// The pixel of a cell value: a palette colour at full alpha, transparent (and
// any value outside the palette) as alpha 0.
QRgb Sheet_Pixel(TColor Color);

// The cell value of a pixel: transparent below Opaque_Alpha, else the palette
// colour whose red, green and blue are the pixel's exactly, or none. The eight
// colours are exactly those whose red, green and blue are each 0 or 255, so a
// pixel is one of them when each byte repeats its own top bit. Inline: a cut
// calls it for every pixel of the sheet.
inline std::optional<TColor> Exact_Cell_Color(QRgb Pixel) {
    if (qAlpha(Pixel) < Opaque_Alpha) return clBackground;
    const QRgb Rgb = Pixel & 0xFFFFFFu;
    if (Rgb != ((Rgb >> 7) & 0x010101u) * 0xFFu) return std::nullopt;
    return static_cast<TColor>(qRed(Pixel)) | static_cast<TColor>(qGreen(Pixel)) << 8 |
           static_cast<TColor>(qBlue(Pixel)) << 16;
}

// The cell value of a pixel: transparent below Opaque_Alpha, else the palette
// colour nearest to it (least sum of squared differences of red, green and
// blue; the lower colour number on a tie).
TColor Nearest_Cell_Color(QRgb Pixel);
