#pragma once
// The Sprites panel's pictures, kept between repaints: one picture of
// Thumb_Size x Thumb_Size pixels of the panel (at the screen's pixels, Scale
// of them to each of the panel's) for each sprite of the store, converted from
// its cells when it is asked for and not ready, and kept until it is told that
// the sprite's cells changed. A change of the set's size or of its target
// converts every picture anew. A full repaint of the panel then only writes
// ready pictures; a painted cell changes only its own pixels of one.
//
// A picture shows the first Width x Height cells of the set's size, the whole
// sprite at one scale for every sprite of the set (Thumb_Scale_For); the rest
// of it is the panel's background. An empty sprite is dimmed: every colour
// halved.

#include <QImage>
#include <QRect>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Cell_Looks.h"
#include "model/Targets.h"
#include "model/Variables.h"

constexpr int Thumb_Size = 32;
// A neutral grey that no cell shows, so that black cells stand out from the
// space between the pictures.
constexpr QRgb Panel_Background = qRgb(64, 64, 64);

// A picture's Side x Side pixels, row by row.
struct TThumb_Picture {
    int Side = Thumb_Size;
    std::vector<QRgb> Pixels;
    QRgb* data() { return Pixels.data(); }
    const QRgb* data() const { return Pixels.data(); }
};

// How a picture of Thumb_Size x Scale pixels a side shows a set of Width x
// Height cells: Pixels a side for every Step-th cell of each row and column.
// With Scale 1: up to 16 cells two pixels a cell, up to 32 one pixel, up to 64
// one pixel for each block of 2 x 2 cells, showing its top-left cell; with
// Scale 2, twice the pixels, so that up to 64 cells each has one.
struct TThumb_Scale {
    int Pixels;
    int Step;
};
TThumb_Scale Thumb_Scale_For(int Width, int Height, int Scale = 1);

class TThumbnails {
public:
    // The pictures of Set's sprites, none ready, in Looks, the looks of the
    // Colour Maximite, until Show_Target says otherwise.
    TThumbnails(const TSprite_Set& Set, const TCell_Looks& Looks);

    // The cells look as Looks, the looks of Setting's target, show them; with
    // another target than before every picture is converted anew.
    void Show_Target(const TTarget_Setting& Setting, const TCell_Looks& Looks);
    // The pictures hold Scale x Scale pixels for each of the panel's (the
    // screen's pixels); with another scale than before every one anew.
    void Set_Scale(int Scale);
    // Sprite N's picture, or every one, is converted anew when next asked for.
    void Forget(std::int32_t N);
    void Forget_All() { Ready_.reset(); }

    // Sprite N's picture, converted now when it is not ready. N lies in the store.
    const TThumb_Picture& Picture(std::int32_t N);
    // Cell (X, Y) of sprite N changed: a ready picture follows at once. Gives
    // the part of the picture that changed, in its pixels: none, the cell's, or the
    // whole picture when the sprite became empty or stopped being so (and
    // when the picture was not ready).
    QRect Cell_Changed(std::int32_t N, int X, int Y);

private:
    // The looks of Setting's target into the table of pixels; every picture anew.
    void Take_Target(const TTarget_Setting& Setting, const TCell_Looks& Looks);
    // Every picture anew when the set's size differs from the one the ready
    // pictures show.
    void Follow_Size();
    void Convert(std::int32_t N);
    template <bool Dimmed>
    void Convert_Cells(TThumb_Picture& Picture, const TSprite& Cells) const;
    // The pixel of a cell value; a value that is no cell value as a space.
    QRgb Rgb_Of(TColor Cell) const {
        const TKey_Rgb& Entry = Key_Rgbs_[Cell_Values_Detail::Key(Cell)];
        return Entry.Value == Cell ? Entry.Rgb : Space_Rgb_;
    }

    const TSprite_Set& Set_;
    TTarget_Setting Target_;
    int Width_ = 0;
    int Height_ = 0;
    TThumb_Scale Scale_{2, 1};
    int Screen_Scale_ = 1;
    // A picture is made the first time it is asked for, so that only the
    // sprites the panel has shown take memory (4 KB each, 16 KB at a scale of 2).
    std::array<std::unique_ptr<TThumb_Picture>, Sprite_Count> Pictures_;
    std::bitset<Sprite_Count> Ready_;
    std::bitset<Sprite_Count> Dimmed_;
    // The pixel of each cell value in the slot of its key, beside the value
    // that owns the slot: one lookup and one comparison a cell.
    struct TKey_Rgb {
        TColor Value = 0;
        QRgb Rgb = 0;
    };
    std::array<TKey_Rgb, Cell_Values_Detail::Slots.size()> Key_Rgbs_{};
    QRgb Space_Rgb_ = 0;
};
