#pragma once
// The Sprites panel's view: numbered thumbnails, one slot per sprite, in rows of
// Columns, each slot holding a Thumb_Size x Thumb_Size picture (made by
// TThumbnails), a frame around it, a mark below it and its number. The view
// keeps what is drawn on it, like a drawing surface; a change repaints only
// its own pixels.
//
// Slot geometry, in pixels from the slot's top-left corner (slot s stands at
// column s % Columns, row s / Columns, Slot_Width x Slot_Height each):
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

#include "window/panels/Thumbnails.h"

class TSprites_Panel_View : public QWidget {
public:
    // The slots' geometry, as above.
    static constexpr int Columns = 4;
    static constexpr int Slot_Width = 40;
    static constexpr int Slot_Height = 54;
    static constexpr QPoint Thumb_Origin{4, 4};
    static constexpr int Number_Top = 42;
    static constexpr int Number_Height = Slot_Height - Number_Top;
    static constexpr int Width = Columns * Slot_Width;

    explicit TSprites_Panel_View(QWidget* Parent);

    // Count slots numbered First_Number, First_Number + 1, ...; every picture
    // grey, no frame, no mark.
    void Set_Slots(int Count, int First_Number);
    int Slot_Count() const { return Count_; }

    // The pixels Area of Slot's thumbnail (in the picture's pixels, the whole
    // picture unless given) from Picture.
    void Draw_Thumbnail(int Slot, const TThumb_Picture& Picture, const QRect& Area = {});
    // Slot's frame white (On) or grey, and its mark yellow (On) or grey.
    void Set_Frame(int Slot, bool On);
    void Set_Mark(int Slot, bool On);

    // The slot under Pos, or -1.
    int Slot_At(QPoint Pos) const;
    // Slot's rectangle in the view.
    QRect Slot_Rect(int Slot) const;
    // The picture, Scale() pixels of it to each of the view's own: on a screen
    // of a higher density the numbers and frames are drawn at its pixels.
    const QImage& Bitmap() const { return Bitmap_; }
    int Scale() const { return Scale_; }
    QRgb Pixel(int X, int Y) const { return Bitmap_.valid(X, Y) ? Bitmap_.pixel(X, Y) : 0; }

    std::function<void(int Slot)> OnSlotClick;
    std::function<void(int From, int To)> OnSlotDrop;
    std::function<void(int Slot, QPoint Global)> OnSlotMenu;

    QSize sizeHint() const override { return Bitmap_.size() / Scale_; }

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
    int Scale_ = 1;
    QHash<int, QImage> Number_Images_;
    QRect Pending_;
    int Count_ = 0;
    int First_Number_ = 0;
    int Pressed_Slot_ = -1;
    QPoint Press_Pos_;
    bool Dragging_ = false;
};
