/*
 * Shows a grid of numbered thumbnails and reports clicks, drags between slots and menu requests.
 * The drawing methods write into one backing image and schedule a repaint of the part they
 * touched; painting copies that image and adds the numbers on top. Set_Slots sizes and blanks the
 * image, so it has to run before any drawing and the thumbnails must be drawn again after it. The
 * mouse methods share the pressed slot and drag flag, which run from press through move to
 * release.
 */
#include "platform/Sheet_View.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "platform/Application.h"
#include "platform/Pointer.h"
#include "platform/Run_Handler.h"
#include "platform/System_Colors.h"

namespace {

constexpr QRgb Sheet_Black = qRgb(0, 0, 0);
constexpr QRgb Frame_White = qRgb(255, 255, 255);
constexpr QRgb Mark_Yellow = qRgb(255, 255, 0);

// Integer halving per channel: 255 becomes 127. qRgb sets the alpha back to opaque.
QRgb Halved(QRgb Value) { return qRgb(qRed(Value) / 2, qGreen(Value) / 2, qBlue(Value) / 2); }

}  // namespace

TSheet_View::TSheet_View(QWidget* Parent) : QWidget(Parent), Bitmap_(0, 0, QImage::Format_RGB32) {
    // Tells Qt not to clear the background first, which holds because paintEvent covers the area
    // from an image as large as the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(Window_Font());
    setFocusPolicy(Qt::NoFocus);
}

void TSheet_View::Set_Slots(int Count, int First_Number) {
    Count_ = std::max(Count, 0);
    First_Number_ = First_Number;
    // Rounds up, so one slot beyond a full row adds a row, and a count of 0 gives no rows.
    const int Rows = (Count_ + Sheet_Columns - 1) / Sheet_Columns;
    const QSize Size(Sheet_Columns * Sheet_Slot_Width, Rows * Sheet_Slot_Height);
    if (Bitmap_.size() != Size) Bitmap_ = QImage(Size, QImage::Format_RGB32);
    Bitmap_.fill(Sheet_Black);
    // Slot numbers may have changed meaning, so a press in progress is forgotten and its release
    // reports nothing.
    Pressed_Slot_ = -1;
    Dragging_ = false;
    setFixedSize(Bitmap_.size());
    update();
}

QRect TSheet_View::Slot_Rect(int Slot) const {
    return {(Slot % Sheet_Columns) * Sheet_Slot_Width, (Slot / Sheet_Columns) * Sheet_Slot_Height, Sheet_Slot_Width,
            Sheet_Slot_Height};
}

int TSheet_View::Slot_At(QPoint Pos) const {
    // Checked before dividing: integer division would round a small negative position to 0, and an
    // x past the last column would land in the first slot of the next row.
    if (Pos.x() < 0 || Pos.y() < 0 || Pos.x() >= Sheet_Columns * Sheet_Slot_Width) return -1;
    const int Slot = (Pos.y() / Sheet_Slot_Height) * Sheet_Columns + Pos.x() / Sheet_Slot_Width;
    return Is_Slot(Slot) ? Slot : -1;
}

void TSheet_View::Fill(const QRect& Area, QRgb Value) {
    // Clipping keeps the raw pixel writes below inside the image.
    const QRect On_Image = Area & Bitmap_.rect();
    if (On_Image.isEmpty()) return;
    auto* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    // Row length in pixels, as a 32-bit pixel takes 4 bytes; taken from bytesPerLine rather than
    // the width so any row padding is respected.
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    for (int Y = On_Image.top(); Y <= On_Image.bottom(); ++Y)
        std::fill_n(Bits + static_cast<std::size_t>(Y) * Stride + On_Image.left(), On_Image.width(), Value);
    update(On_Image);
}

void TSheet_View::Draw_Thumbnail(int Slot, const TThumb_Cells& Cells, int Width, int Height, bool Dimmed) {
    if (!Is_Slot(Slot)) return;
    Width = std::clamp(Width, 0, 16);
    Height = std::clamp(Height, 0, 16);
    const QPoint Origin = Slot_Rect(Slot).topLeft() + QPoint(Thumb_Left, Thumb_Top);
    // Each cell's colour is looked up once; then the thumbnail is written a
    // row of pixels at a time.
    std::array<std::array<QRgb, 16>, 16> Rgb;
    for (int X = 0; X < 16; ++X)
        for (int Y = 0; Y < 16; ++Y) {
            // Cells outside Width x Height are painted black, which also erases what a larger
            // earlier thumbnail left there.
            const bool Shown = X < Width && Y < Height;
            const TColor Cell = Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
            const QRgb Value = Shown ? To_Rgb(Cell) : Sheet_Black;
            // The indices swap here: Cells is column first, Rgb is row first, so that a pixel row
            // can be copied from one inner array.
            Rgb[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)] = Dimmed && Shown ? Halved(Value) : Value;
        }
    auto* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    for (int Row = 0; Row < Thumb_Size; ++Row) {
        // These writes bypass the clipping in Fill and rely on the slot check above and on the
        // thumbnail lying within its slot.
        QRgb* Line = Bits + static_cast<std::size_t>(Origin.y() + Row) * Stride + Origin.x();
        const auto& Cell_Row = Rgb[static_cast<std::size_t>(Row / Thumb_Cell_Size)];
        for (int X = 0; X < 16; ++X) {
            // Each cell is two pixels wide: cell 5 fills pixels 10 and 11 of the row.
            Line[2 * X] = Cell_Row[static_cast<std::size_t>(X)];
            Line[2 * X + 1] = Cell_Row[static_cast<std::size_t>(X)];
        }
    }
    update(QRect(Origin, QSize(Thumb_Size, Thumb_Size)));
}

void TSheet_View::Draw_Cell(int Slot, int X, int Y, TColor Color) {
    if (!Is_Slot(Slot) || X < 0 || Y < 0 || X >= 16 || Y >= 16) return;
    const QPoint Origin =
        Slot_Rect(Slot).topLeft() + QPoint(Thumb_Left + X * Thumb_Cell_Size, Thumb_Top + Y * Thumb_Cell_Size);
    // Paints the colour undimmed, whatever Draw_Thumbnail was last given for the slot.
    Fill(QRect(Origin, QSize(Thumb_Cell_Size, Thumb_Cell_Size)), To_Rgb(Color));
}

void TSheet_View::Ring(int Slot, QRgb Value) {
    const QPoint O = Slot_Rect(Slot).topLeft();
    // Four strips form a ring two pixels thick over 2..37 in both directions. The side strips
    // cover only rows 4..35, as the top and bottom ones already include the corners.
    Fill(QRect(O + QPoint(2, 2), QSize(36, 2)), Value);
    Fill(QRect(O + QPoint(2, 36), QSize(36, 2)), Value);
    Fill(QRect(O + QPoint(2, 4), QSize(2, 32)), Value);
    Fill(QRect(O + QPoint(36, 4), QSize(2, 32)), Value);
}

void TSheet_View::Set_Frame(int Slot, bool On) {
    if (Is_Slot(Slot)) Ring(Slot, On ? Frame_White : Sheet_Black);
}

void TSheet_View::Set_Mark(int Slot, bool On) {
    if (!Is_Slot(Slot)) return;
    // Rows 39..41 lie below the ring, which ends at 37, and above the number row, which starts at
    // 42, so frame, mark and number can change independently.
    Fill(QRect(Slot_Rect(Slot).topLeft() + QPoint(4, 39), QSize(32, 3)), On ? Mark_Yellow : Sheet_Black);
}

void TSheet_View::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    const QRect Area = Event->rect();
    Painter.drawImage(Area, Bitmap_, Area);
    // The numbers are text over the black row below each thumbnail.
    Painter.setPen(QColor(220, 220, 220));
    for (int Slot = 0; Slot < Count_; ++Slot) {
        const QRect Slot_Area = Slot_Rect(Slot);
        const QRect Number_Row(Slot_Area.left(), Slot_Area.top() + 42, Sheet_Slot_Width, Sheet_Slot_Height - 42);
        // Skips numbers outside the repainted area. Slot 3 with a first number of 1 reads "4".
        if (Number_Row.intersects(Area))
            Painter.drawText(Number_Row, Qt::AlignHCenter | Qt::AlignTop, QString::number(First_Number_ + Slot));
    }
}

void TSheet_View::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton) return;
    Press_Pos_ = Pixel_Position(Event);
    // Becomes -1 when the press hits no slot, which makes the move and release handlers ignore the
    // gesture.
    Pressed_Slot_ = Slot_At(Press_Pos_);
    Dragging_ = false;
}

void TSheet_View::mouseMoveEvent(QMouseEvent* Event) {
    Event->accept();
    if (Pressed_Slot_ < 0 || Dragging_ || !(Event->buttons() & Qt::LeftButton)) return;
    // Small jitters stay a click: the horizontal and vertical distances are added, so 3 right and
    // 2 down counts as 5. Once set, the flag stays even if the pointer returns.
    if ((Pixel_Position(Event) - Press_Pos_).manhattanLength() >= QApplication::startDragDistance()) {
        Dragging_ = true;
        setCursor(Qt::DragCopyCursor);
    }
}

void TSheet_View::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton || Pressed_Slot_ < 0) return;
    const int From = Pressed_Slot_;
    const bool Dragged = Dragging_;
    const int To = Slot_At(Pixel_Position(Event));
    // The state is copied and reset before any handler runs, so one that opens a box or rebuilds
    // the slots finds no gesture pending.
    Pressed_Slot_ = -1;
    Dragging_ = false;
    unsetCursor();
    // A drop needs a different valid slot. Dragging away and back to the starting slot is neither
    // a drop nor a click.
    if (Dragged && To >= 0 && To != From) {
        if (OnSlotDrop) Run_Handler([&] { OnSlotDrop(From, To); });
    } else if (!Dragged && To == From) {
        if (OnSlotClick) Run_Handler([&] { OnSlotClick(From); });
    }
}

void TSheet_View::contextMenuEvent(QContextMenuEvent* Event) {
    Event->accept();
    const int Slot = Slot_At(Event->pos());
    // The slot comes from the position within the widget; the handler gets the screen position,
    // which is what placing a popup menu needs.
    if (Slot >= 0 && OnSlotMenu) Run_Handler([&] { OnSlotMenu(Slot, Event->globalPos()); });
}
