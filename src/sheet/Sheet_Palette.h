#pragma once
// A target's colours as image pixels: the pixel a cell value is drawn with in a
// sheet, and the cell value a sheet pixel stands for, exactly or by the nearest
// colour of the target's own.

#include <QRgb>

#include <array>
#include <cstdint>
#include <optional>

#include "model/Cell_Looks.h"
#include "model/Targets.h"
#include "model/Variables.h"

// Alpha below this makes a sheet pixel a transparent cell.
constexpr int Opaque_Alpha = 128;

class TSheet_Palette {
public:
    explicit TSheet_Palette(const TTarget_Setting& Setting = {});

    // The palette of a sheet that carries its cells (Indexed_Sheet): each cell
    // value drawn as a pixel of its own, Index_Key of its index in
    // Cell_Values, and each such pixel cut back into that value, whatever the
    // target shows.
    static TSheet_Palette Cell_Keys();
    // The pixel of the cell value at Index (0 to 16) in Cell_Keys: alpha 0 for
    // the transparent entry, an opaque grey of that level for the others.
    static constexpr QRgb Index_Key(int Index) { return Index == 0 ? 0u : qRgb(Index, Index, Index); }

    // The pixel of a cell value: the colour the target shows at full alpha;
    // alpha 0 for a cell the target shows as transparent and for a value that
    // is no cell value.
    QRgb Pixel(TColor Cell) const { return Pixels_[static_cast<std::size_t>(Index_Or_Space(Cell))]; }

    // The cell value of a pixel: transparent below Opaque_Alpha, else the cell
    // value whose colour on the target is the pixel's red, green and blue
    // exactly, or none. Only characters the target reads as their own colour
    // match; where two share a colour, the lower character. Inline and without
    // a search: a cut calls it for every pixel of the sheet. The colours sit in
    // a table of 64 slots by a multiplicative key of their red, green and blue,
    // each looked for from its key's slot on; the key's factor is one under
    // which no two of the colours share a slot, so a colour of the target is
    // found at its first slot.
    std::optional<TColor> Exact(QRgb Pixel) const {
        if (qAlpha(Pixel) < Opaque_Alpha) return clBackground;
        const QRgb Rgb = Pixel & 0xFFFFFFu;
        for (std::size_t Slot = Key(Rgb);; Slot = (Slot + 1) % Slot_Count) {
            const TSlot& Entry = Slots_[Slot];
            if (Entry.Rgb == Rgb) return Entry.Cell;
            if (Entry.Rgb == Empty_Slot) return std::nullopt;
        }
    }

    // The cell value of a pixel: transparent below Opaque_Alpha, else the one
    // of the colours Exact matches nearest to it (least sum of squared
    // differences of red, green and blue; the lower character on a tie).
    TColor Nearest(QRgb Pixel) const;

    // How many colours Exact matches: 8 on the Colour Maximite, 16 on the
    // Colour Maximite 2 and the PicoMite, 10 on MMBasic for Linux.
    int Colour_Count() const { return Count_; }

private:
    static constexpr std::size_t Slot_Count = 64;
    static constexpr QRgb Empty_Slot = 0xFFFFFFFFu;  // no red, green and blue of a pixel
    std::size_t Key(QRgb Rgb) const { return static_cast<std::uint32_t>(Rgb * Factor_) >> 26; }
    // Chooses Factor_ for the Count_ colours of Rgbs_ and puts each into its slot.
    void Place_Colours();
    struct TSlot {
        QRgb Rgb = Empty_Slot;
        TColor Cell = clBackground;
    };
    static int Index_Or_Space(TColor Cell);
    std::array<TSlot, Slot_Count> Slots_{};
    std::array<QRgb, Cell_Value_Count> Pixels_{};
    std::array<QRgb, 16> Rgbs_{};
    std::array<TColor, 16> Cells_{};
    int Count_ = 0;
    std::uint32_t Factor_ = 0x9E3779B1u;
};

// The pixel of a cell value on the Colour Maximite.
QRgb Sheet_Pixel(TColor Color);

// The cell value of a pixel on the Colour Maximite, as Exact gives it: the
// eight colours are exactly those whose red, green and blue are each 0 or 255,
// so a pixel is one of them when each byte repeats its own top bit.
inline std::optional<TColor> Exact_Cell_Color(QRgb Pixel) {
    if (qAlpha(Pixel) < Opaque_Alpha) return clBackground;
    const QRgb Rgb = Pixel & 0xFFFFFFu;
    if (Rgb != ((Rgb >> 7) & 0x010101u) * 0xFFu) return std::nullopt;
    return static_cast<TColor>(qRed(Pixel)) | static_cast<TColor>(qGreen(Pixel)) << 8 |
           static_cast<TColor>(qBlue(Pixel)) << 16;
}

// The cell value of a pixel on the Colour Maximite, as Nearest gives it.
TColor Nearest_Cell_Color(QRgb Pixel);
