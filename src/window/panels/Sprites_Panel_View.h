#pragma once
// The Sprites panel's view: numbered thumbnails, one slot per sprite, in rows of
// Panel_Columns, each slot holding a Thumb_Size x Thumb_Size picture drawn by
// the program, a frame around it, a mark below it and its number. The
// pictures keep what is drawn on them, like a drawing surface; a change
// repaints only its own pixels.
//
// Slot geometry, in pixels from the slot's top-left corner (slot s stands at
// column s % Panel_Columns, row s / Panel_Columns, Panel_Slot_Width x
// Panel_Slot_Height each):
//   thumbnail  (4, 4) to (35, 35)
//   frame      the 2-pixel ring from (2, 2) to (37, 37) around the thumbnail
//   mark       the bar (4, 39) to (35, 41) below it
//   number     the text row from y 42 down to the slot's bottom, the slot's
//              number drawn into the picture
// Everything else, an unused frame or mark and the part of a thumbnail beyond
// the sprite's size, is a neutral grey, RGB(64, 64, 64), that no cell shows.
//
// The pointer: a left press and release on the same slot is a click; a left
// press on one slot dragged beyond the drag distance and released on another
// is a drop; the context menu key or right button asks for a slot's menu.

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

#include "model/Cell_Looks.h"
#include "model/Variables.h"
#include "sysutils/Colors.h"

constexpr int Panel_Columns = 4;
constexpr int Panel_Slot_Width = 40;
constexpr int Panel_Slot_Height = 54;
constexpr int Thumb_Left = 4;
constexpr int Thumb_Top = 4;
constexpr int Thumb_Size = 32;
constexpr int Thumb_Cell_Size = 2;
constexpr int Number_Top = 42;
// A neutral grey that no cell shows, so that black cells stand out from the
// space between the pictures.
constexpr QRgb Panel_Background = qRgb(64, 64, 64);

// How a thumbnail shows a set of Width x Height cells, one scale for every
// sprite: Pixels a side for every Step-th cell of each row and column. Up to
// 16 cells two pixels a cell, up to 32 one pixel, up to 64 one pixel for each
// block of 2 x 2 cells, showing its top-left cell.
struct TThumb_Scale {
    int Pixels;
    int Step;
};
TThumb_Scale Thumb_Scale_For(int Width, int Height);

class TSprites_Panel_View : public QWidget {
public:
    explicit TSprites_Panel_View(QWidget* Parent);

    // Count slots numbered First_Number, First_Number + 1, ...; every picture
    // grey, no frame, no mark.
    void Set_Slots(int Count, int First_Number);
    int Slot_Count() const { return Count_; }

    // The thumbnail of Slot: the first Width x Height cells, the whole sprite
    // at the scale of Thumb_Scale_For, the rest of it grey. Dimmed halves
    // every colour.
    void Draw_Thumbnail(int Slot, const TSprite& Cells, int Width, int Height, bool Dimmed);
    // One cell of Slot's thumbnail of a Width x Height set in Color.
    void Draw_Cell(int Slot, int X, int Y, TColor Color, int Width, int Height);
    // The colours the thumbnails draw each cell value in from now on: the
    // target's, and the grid's transparent colour where it shows none.
    void Set_Looks(const TCell_Looks& Looks);
    // Slot's frame white (On) or grey, and its mark yellow (On) or grey.
    void Set_Frame(int Slot, bool On);
    void Set_Mark(int Slot, bool On);

    // The slot under Pos, or -1.
    int Slot_At(QPoint Pos) const;
    // Slot's rectangle in the view.
    QRect Slot_Rect(int Slot) const;
    const QImage& Bitmap() const { return Bitmap_; }
    QRgb Pixel(int X, int Y) const { return Bitmap_.valid(X, Y) ? Bitmap_.pixel(X, Y) : 0; }

    std::function<void(int Slot)> OnSlotClick;
    std::function<void(int From, int To)> OnSlotDrop;
    std::function<void(int Slot, QPoint Global)> OnSlotMenu;

    QSize sizeHint() const override { return Bitmap_.size(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void Fill(const QRect& Area, QRgb Value);
    // Asks for a repaint of Area. What changed since the last paint is kept as
    // one bounding rectangle, and Qt is asked again only when Area lies
    // outside it: a full redraw of 255 thumbnails costs one request, not a
    // region of 255 pieces, while a single cell still repaints only itself.
    void Changed(const QRect& Area);
    void Ring(int Slot, QRgb Value);
    void Draw_Numbers();
    const QImage& Number_Image(int Number);
    bool Is_Slot(int Slot) const { return Slot >= 0 && Slot < Count_; }

    QImage Bitmap_;
    // The pixel of each cell value in the slot of its key, beside the value
    // that owns the slot: one lookup and one comparison a cell.
    struct TKey_Rgb {
        TColor Value = 0;
        QRgb Rgb = 0;
    };
    std::array<TKey_Rgb, Cell_Values_Detail::Slots.size()> Key_Rgbs_{};
    QRgb Space_Rgb_ = 0;
    // The pixel of a cell value; a value that is no cell value as a space.
    QRgb Rgb_Of(TColor Cell) const {
        const TKey_Rgb& Entry = Key_Rgbs_[Cell_Values_Detail::Key(Cell)];
        return Entry.Value == Cell ? Entry.Rgb : Space_Rgb_;
    }
    template <bool Dimmed>
    void Draw_Picture(QRgb* Top_Left, const TSprite& Cells, int Width, int Height, TThumb_Scale Scale);
    QHash<int, QImage> Number_Images_;
    QRect Pending_;
    int Count_ = 0;
    int First_Number_ = 0;
    int Pressed_Slot_ = -1;
    QPoint Press_Pos_;
    bool Dragging_ = false;
};
