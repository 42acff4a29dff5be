/*
 * Holds the whole panel as one bitmap, writes slots straight into its pixels and copies the
 * exposed part to the screen on a paint. Set_Slots comes before any drawing: it fixes the scale,
 * sizes and clears the bitmap and writes the numbers. Thumbnails, frames and marks then overwrite
 * their own areas and report them to Changed, which gathers them in Pending_ until paintEvent
 * clears it. Positions are in the view's pixels and are multiplied by Scale_ to reach the bitmap.
 * A press is remembered until its release, which decides between click and drop and calls the
 * owner's callback.
 */
#include "window/panels/Sprites_Panel_View.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "platform/Application.h"
#include "platform/Pointer.h"
#include "platform/Run_Handler.h"

namespace {

constexpr QRgb Number_Ink = qRgb(230, 230, 230);
constexpr QRgb Frame_White = qRgb(255, 255, 255);
constexpr QRgb Mark_Yellow = qRgb(255, 255, 0);

}  // namespace

TSprites_Panel_View::TSprites_Panel_View(QWidget* Parent) : QWidget(Parent), Bitmap_(0, 0, QImage::Format_RGB32) {
    // Qt no longer erases the background before a paint, so paintEvent has to cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(Window_Font());
    setFocusPolicy(Qt::NoFocus);
}

void TSprites_Panel_View::Set_Slots(int Count, int First_Number) {
    Count_ = std::max(Count, 0);
    First_Number_ = First_Number;
    // Rounds up to whole rows: 5 slots give (5 + 3) / 4 = 2 rows, and no slots give none.
    const int Rows = (Count_ + Columns - 1) / Columns;
    const QSize Size(Width, Rows * Slot_Height);
    // Whole scales only, so a view pixel is a square block of bitmap pixels: a ratio of 1.25
    // becomes 1, and 1.5 becomes 2. The number images were drawn for the old scale and are dropped
    // when it changes.
    const int Scale = std::max(1, qRound(devicePixelRatioF()));
    if (Scale != Scale_) Number_Images_.clear();
    Scale_ = Scale;
    // The width is fixed, so another scale means another bitmap size, and the pixel ratio is set
    // again with it. At an unchanged size the memory is reused.
    if (Bitmap_.size() != Size * Scale_) {
        Bitmap_ = QImage(Size * Scale_, QImage::Format_RGB32);
        Bitmap_.setDevicePixelRatio(Scale_);
    }
    Bitmap_.fill(Panel_Background);
    Draw_Numbers();
    // A press still in progress is given up, because its slot may now stand for another sprite;
    // its release then finds no pressed slot and does nothing.
    Pressed_Slot_ = -1;
    Dragging_ = false;
    setFixedSize(Size);
    Changed(QRect(QPoint(0, 0), Size));
}

void TSprites_Panel_View::Changed(const QRect& Area) {
    if (Pending_.contains(Area)) return;
    Pending_ |= Area;
    update(Pending_);
}

// Slot 6 stands in column 2 of row 1, so its corner is (80, 54). The slot is not checked here;
// callers do that.
QRect TSprites_Panel_View::Slot_Rect(int Slot) const {
    return {(Slot % Columns) * Slot_Width, (Slot / Columns) * Slot_Height, Slot_Width, Slot_Height};
}

int TSprites_Panel_View::Slot_At(QPoint Pos) const {
    // Division rounds towards zero, so a y of -5 would otherwise count as row 0, and an x of 165
    // would run on into the first slot of the next row. Position (85, 60) gives 1 * 4 + 2 = slot
    // 6.
    if (Pos.x() < 0 || Pos.y() < 0 || Pos.x() >= Width) return -1;
    const int Slot = (Pos.y() / Slot_Height) * Columns + Pos.x() / Slot_Width;
    return Is_Slot(Slot) ? Slot : -1;
}

void TSprites_Panel_View::Fill(const QRect& Area, QRgb Value) {
    // Clipping to the bitmap keeps the direct writes below inside its memory.
    const QRect On_Image = QRect(Area.topLeft() * Scale_, Area.size() * Scale_) & Bitmap_.rect();
    if (On_Image.isEmpty()) return;
    auto* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    for (int Y = On_Image.top(); Y <= On_Image.bottom(); ++Y)
        std::fill_n(Bits + static_cast<std::size_t>(Y) * Stride + On_Image.left(), On_Image.width(), Value);
    Changed(Area);
}

void TSprites_Panel_View::Draw_Thumbnail(int Slot, const TThumb_Picture& Picture, const QRect& Area) {
    const int Side = Picture.Side;
    // The part is in the picture's pixels, and clipping it to the picture keeps the reads inside
    // Pixels.
    const QRect Part = (Area.isNull() ? QRect(0, 0, Side, Side) : Area) & QRect(0, 0, Side, Side);
    if (!Is_Slot(Slot) || Part.isEmpty()) return;
    // Each pixel of the picture as a block of K x K of the bitmap's: one when
    // the picture holds the screen's pixels.
    const int K = std::max(1, Thumb_Size * Scale_ / Side);
    const QPoint Slot_Origin = (Slot_Rect(Slot).topLeft() + Thumb_Origin) * Scale_;
    // The slot's corner is in view pixels and grows by Scale_, the part's offset is in picture
    // pixels and grows by K. For slot 6 at scale 2 the thumbnail starts at (84, 58) * 2 = (168,
    // 116).
    const QPoint Origin = Slot_Origin + Part.topLeft() * K;
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    const QRgb* From = Picture.data() + Part.top() * Side + Part.left();
    QRgb* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    if (K > 1) {
        for (int Row = 0; Row < Part.height(); ++Row, From += Side)
            for (int R = 0; R < K; ++R) {
                QRgb* const Line = Bits + static_cast<std::size_t>(Origin.y() + Row * K + R) * Stride + Origin.x();
                for (int X = 0; X < Part.width(); ++X) std::fill_n(Line + X * K, K, From[X]);
            }
    } else {
        QRgb* To = Bits + static_cast<std::size_t>(Origin.y()) * Stride + Origin.x();
        for (int Row = 0; Row < Part.height(); ++Row, From += Side, To += Stride) {
            // Whole rows, as every repaint writes them, are copied at their
            // fixed length: a few stores each, where a copy of any length is a call.
            if (Part.width() == Thumb_Size)
                std::memcpy(To, From, sizeof(QRgb) * Thumb_Size);
            else
                std::copy_n(From, Part.width(), To);
        }
    }
    // The view's own pixels that the part covers.
    const QRect On_Bitmap(Origin, Part.size() * K);
    // Back from bitmap to view pixels. The right and bottom edges are inclusive, so dividing them
    // gives the last view pixel touched: bitmap columns 179 to 180 at scale 2 are view columns 89
    // to 90.
    Changed(QRect(QPoint(On_Bitmap.left() / Scale_, On_Bitmap.top() / Scale_),
                  QPoint(On_Bitmap.right() / Scale_, On_Bitmap.bottom() / Scale_)));
}

// The side bars run from y 4 to 35, between the top bar (2 to 3) and the bottom bar (36 to 37).
// None of the four touches the thumbnail, so switching a frame needs no picture redrawn.
void TSprites_Panel_View::Ring(int Slot, QRgb Value) {
    const QPoint O = Slot_Rect(Slot).topLeft();
    Fill(QRect(O + QPoint(2, 2), QSize(36, 2)), Value);
    Fill(QRect(O + QPoint(2, 36), QSize(36, 2)), Value);
    Fill(QRect(O + QPoint(2, 4), QSize(2, 32)), Value);
    Fill(QRect(O + QPoint(36, 4), QSize(2, 32)), Value);
}

void TSprites_Panel_View::Set_Frame(int Slot, bool On) {
    if (Is_Slot(Slot)) Ring(Slot, On ? Frame_White : Panel_Background);
}

void TSprites_Panel_View::Set_Mark(int Slot, bool On) {
    if (!Is_Slot(Slot)) return;
    // The bar covers y 39 to 41 and ends just above the number row at 42, so clearing it to the
    // background damages nothing else.
    Fill(QRect(Slot_Rect(Slot).topLeft() + QPoint(4, 39), QSize(32, 3)), On ? Mark_Yellow : Panel_Background);
}

// The numbers are part of the picture, each in the row below its own
// thumbnail, so that every repaint, scrolled or not, shows them where they
// belong. Each number's row is drawn as text once and then copied, so that a
// full redraw costs no text layout.
const QImage& TSprites_Panel_View::Number_Image(int Number) {
    // Looking up a new number inserts a null image, which marks it as not yet drawn. The reference
    // returned points into the hash, so it should be used before the next call.
    QImage& Image = Number_Images_[Number];
    if (Image.isNull()) {
        Image = QImage(QSize(Slot_Width, Number_Height) * Scale_, QImage::Format_RGB32);
        Image.setDevicePixelRatio(Scale_);
        Image.fill(Panel_Background);
        QPainter Painter(&Image);
        Painter.setFont(font());
        Painter.setPen(QColor(Number_Ink));
        Painter.drawText(QRect(0, 0, Slot_Width, Number_Height), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(Number));
    }
    return Image;
}

void TSprites_Panel_View::Draw_Numbers() {
    auto* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    for (int Slot = 0; Slot < Count_; ++Slot) {
        const QImage& Number = Number_Image(First_Number_ + Slot);
        const auto* From = reinterpret_cast<const QRgb*>(Number.constBits());
        const auto From_Stride = static_cast<std::size_t>(Number.bytesPerLine() / 4);
        // The number row starts at y 42 and is 54 - 42 = 12 high, so it ends exactly where the
        // slot does and the copy never reaches the slot below.
        const QPoint Origin = (Slot_Rect(Slot).topLeft() + QPoint(0, Number_Top)) * Scale_;
        QRgb* To = Bits + static_cast<std::size_t>(Origin.y()) * Stride + Origin.x();
        for (int Y = 0; Y < Number_Height * Scale_; ++Y, From += From_Stride, To += Stride)
            std::memcpy(To, From, sizeof(QRgb) * static_cast<std::size_t>(Slot_Width * Scale_));
    }
}

void TSprites_Panel_View::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    const QRect Area = Event->rect();
    // The source rectangle counts the bitmap's own pixels, hence the factor Scale_, while the
    // target is in view pixels.
    Painter.drawImage(Area, Bitmap_, QRect(Area.topLeft() * Scale_, Area.size() * Scale_));
    // Without this reset, later changes inside the old rectangle would be taken as already
    // requested and never ask for a paint.
    Pending_ = QRect();
}

void TSprites_Panel_View::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton) return;
    Press_Pos_ = Pixel_Position(Event);
    // A press beside the slots stores -1, which makes the move and release handlers ignore the
    // rest of the gesture.
    Pressed_Slot_ = Slot_At(Press_Pos_);
    Dragging_ = false;
}

void TSprites_Panel_View::mouseMoveEvent(QMouseEvent* Event) {
    Event->accept();
    if (Pressed_Slot_ < 0 || Dragging_ || !(Event->buttons() & Qt::LeftButton)) return;
    // The distance is the sum of both axes: 6 across and 5 down count as 11. Once reached, the
    // gesture stays a drag even if the pointer returns.
    if ((Pixel_Position(Event) - Press_Pos_).manhattanLength() >= QApplication::startDragDistance()) {
        Dragging_ = true;
        setCursor(Qt::DragCopyCursor);
    }
}

void TSprites_Panel_View::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton || Pressed_Slot_ < 0) return;
    // The gesture is copied and cleared before a callback runs, since a callback may open a dialog
    // or lay out the slots anew.
    const int From = Pressed_Slot_;
    const bool Dragged = Dragging_;
    const int To = Slot_At(Pixel_Position(Event));
    Pressed_Slot_ = -1;
    Dragging_ = false;
    unsetCursor();
    // A drag released on its own slot or outside the slots is neither drop nor click, and so is a
    // short press that ends on another slot.
    if (Dragged && To >= 0 && To != From) {
        if (OnSlotDrop) Run_Handler([&] { OnSlotDrop(From, To); });
    } else if (!Dragged && To == From) {
        if (OnSlotClick) Run_Handler([&] { OnSlotClick(From); });
    }
}

void TSprites_Panel_View::contextMenuEvent(QContextMenuEvent* Event) {
    Event->accept();
    const int Slot = Slot_At(Event->pos());
    // The slot is found from the position in the view, but the menu needs the position on the
    // screen.
    if (Slot >= 0 && OnSlotMenu) Run_Handler([&] { OnSlotMenu(Slot, Event->globalPos()); });
}
