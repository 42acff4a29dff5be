/*
 * Builds the tables that turn cell values into sheet pixels and pixels back into cell values. The
 * constructor and Cell_Keys each fill the pixel list and the matchable colours, then hand over to
 * Place_Colours, which must run last because it hashes the finished colours into the slots Exact
 * searches. Nearest scans the colour list instead. The free functions at the end share one palette
 * of the default target.
 */
#include "sheet/Sheet_Palette.h"

#include "model/Cell_Values.h"

namespace {

// TColor keeps red in its lowest byte while QRgb keeps blue there, so colours are taken apart and
// rebuilt: 0x0000FF becomes qRgb(255, 0, 0).
int Red_Of(TColor Color) { return static_cast<int>(Color & 0xFFu); }
int Green_Of(TColor Color) { return static_cast<int>((Color >> 8) & 0xFFu); }
int Blue_Of(TColor Color) { return static_cast<int>((Color >> 16) & 0xFFu); }

}  // namespace

TSheet_Palette::TSheet_Palette(const TTarget_Setting& Setting) {
    const TCell_Looks Looks = Cell_Looks(Setting);
    for (int Index = 0; Index < Cell_Value_Count; ++Index) {
        const TCell_Look& Look = Looks[static_cast<std::size_t>(Index)];
        Pixels_[static_cast<std::size_t>(Index)] = Look.Transparent || Look.Colour == clBackground
                                                       ? qRgba(0, 0, 0, 0)
                                                       : qRgb(Red_Of(Look.Colour), Green_Of(Look.Colour),
                                                              Blue_Of(Look.Colour));
        // Such a value still has its pixel above, but no pixel is cut back into it.
        if (Index == Transparent_Cell || Look.Misread || Look.Colour == clBackground) continue;
        const QRgb Rgb = qRgb(Red_Of(Look.Colour), Green_Of(Look.Colour), Blue_Of(Look.Colour)) & 0xFFFFFFu;
        bool Taken = false;
        for (int K = 0; K < Count_; ++K) Taken = Taken || Rgbs_[static_cast<std::size_t>(K)] == Rgb;
        // The lower index came first and keeps a shared colour.
        if (Taken) continue;
        Rgbs_[static_cast<std::size_t>(Count_)] = Rgb;
        Cells_[static_cast<std::size_t>(Count_)] = Cell_Values[static_cast<std::size_t>(Index)].Color;
        ++Count_;
    }
    Place_Colours();
}

void TSheet_Palette::Place_Colours() {
    // Odd factors in turn until the colours' keys all differ; with at most 16
    // colours in 64 slots one of the first few does. Should none, the slots
    // are probed from the key on, as for any factor.
    for (int Try = 0; Try < 256; ++Try) {
        // One bit per slot: Key yields the top 6 bits of a 32-bit product, 0 to 63, so the shift
        // stays in range.
        std::uint64_t Used = 0;
        bool Apart = true;
        for (int K = 0; K < Count_ && Apart; ++K) {
            const std::uint64_t Bit = std::uint64_t{1} << Key(Rgbs_[static_cast<std::size_t>(K)]);
            Apart = (Used & Bit) == 0;
            Used |= Bit;
        }
        if (Apart) break;
        Factor_ += 0x6A09E668u;  // keeps the factor odd
    }
    Slots_.fill({});
    for (int K = 0; K < Count_; ++K) {
        const QRgb Rgb = Rgbs_[static_cast<std::size_t>(K)];
        // At most 16 of the 64 slots fill, so this probe, and the one in Exact for an unknown
        // colour, ends at an empty slot.
        std::size_t Slot = Key(Rgb);
        while (Slots_[Slot].Rgb != Empty_Slot) Slot = (Slot + 1) % Slot_Count;
        Slots_[Slot] = {Rgb, Cells_[static_cast<std::size_t>(K)]};
    }
}

TSheet_Palette TSheet_Palette::Cell_Keys() {
    // Already holds the default target's colours, hence the resets; the factor carries over and is
    // tested afresh.
    TSheet_Palette Palette;
    Palette.Slots_.fill({});
    Palette.Count_ = 0;
    for (int Index = 0; Index < Cell_Value_Count; ++Index) {
        const QRgb Key_Pixel = Index_Key(Index);
        Palette.Pixels_[static_cast<std::size_t>(Index)] = Key_Pixel;
        if (Index == Transparent_Cell) continue;
        const QRgb Rgb = Key_Pixel & 0xFFFFFFu;
        Palette.Rgbs_[static_cast<std::size_t>(Palette.Count_)] = Rgb;
        Palette.Cells_[static_cast<std::size_t>(Palette.Count_)] = Cell_Values[static_cast<std::size_t>(Index)].Color;
        ++Palette.Count_;
    }
    Palette.Place_Colours();
    return Palette;
}

// Maps the negative index of an unlisted value to the transparent entry, so Pixel never subscripts
// below zero.
int TSheet_Palette::Index_Or_Space(TColor Cell) {
    const int Index = Cell_Index(Cell);
    return Index < 0 ? Transparent_Cell : Index;
}

TColor TSheet_Palette::Nearest(QRgb Pixel) const {
    if (qAlpha(Pixel) < Opaque_Alpha) return clBackground;
    TColor Best = Cells_[0];
    int Best_Distance = -1;
    for (int K = 0; K < Count_; ++K) {
        const QRgb Rgb = Rgbs_[static_cast<std::size_t>(K)];
        const int Red = qRed(Pixel) - qRed(Rgb);
        const int Green = qGreen(Pixel) - qGreen(Rgb);
        const int Blue = qBlue(Pixel) - qBlue(Rgb);
        const int Distance = Red * Red + Green * Green + Blue * Blue;
        // Strictly less, so a tie keeps the earlier colour. Pixel (200, 30, 30) is 4825 from (255,
        // 0, 0) but 41800 from black.
        if (Best_Distance < 0 || Distance < Best_Distance) {
            Best = Cells_[static_cast<std::size_t>(K)];
            Best_Distance = Distance;
        }
    }
    return Best;
}

namespace {

const TSheet_Palette& Colour_Maximite() {
    // Built once, on first use.
    static const TSheet_Palette Palette;
    return Palette;
}

}  // namespace

QRgb Sheet_Pixel(TColor Color) { return Colour_Maximite().Pixel(Color); }

TColor Nearest_Cell_Color(QRgb Pixel) { return Colour_Maximite().Nearest(Pixel); }
