#include "window/panels/Sprites_Panel_View.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

#include "platform/Application.h"
#include "platform/Pointer.h"
#include "platform/Run_Handler.h"
#include "platform/System_Colors.h"

namespace {

constexpr QRgb Number_Ink = qRgb(230, 230, 230);
constexpr QRgb Frame_White = qRgb(255, 255, 255);
constexpr QRgb Mark_Yellow = qRgb(255, 255, 0);

QRgb Halved(QRgb Value) { return qRgb(qRed(Value) / 2, qGreen(Value) / 2, qBlue(Value) / 2); }

}  // namespace

TSprites_Panel_View::TSprites_Panel_View(QWidget* Parent) : QWidget(Parent), Bitmap_(0, 0, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(Window_Font());
    setFocusPolicy(Qt::NoFocus);
    Set_Looks(Cell_Looks({}));
}

void TSprites_Panel_View::Set_Looks(const TCell_Looks& Looks) {
    // A full redraw converts 65,280 cells of every value mixed at random: one
    // table lookup each, without a branch.
    std::array<QRgb, Cell_Value_Count> Cell_Rgbs{};
    for (std::size_t Index = 0; Index < Looks.size(); ++Index)
        Cell_Rgbs[Index] = To_Rgb(Looks[Index].Transparent ? clBackground : Looks[Index].Colour);
    Space_Rgb_ = Cell_Rgbs[Transparent_Cell];
    // A slot no cell value owns holds a value of another key, which no cell matches.
    for (std::size_t Key = 0; Key < Key_Rgbs_.size(); ++Key) {
        const Cell_Values_Detail::TSlot& Slot = Cell_Values_Detail::Slots[Key];
        Key_Rgbs_[Key] = {Slot.Value, Slot.Index < 0 ? Space_Rgb_ : Cell_Rgbs[static_cast<std::size_t>(Slot.Index)]};
    }
}

void TSprites_Panel_View::Set_Slots(int Count, int First_Number) {
    Count_ = std::max(Count, 0);
    First_Number_ = First_Number;
    const int Rows = (Count_ + Panel_Columns - 1) / Panel_Columns;
    const QSize Size(Panel_Columns * Panel_Slot_Width, Rows * Panel_Slot_Height);
    if (Bitmap_.size() != Size) Bitmap_ = QImage(Size, QImage::Format_RGB32);
    Bitmap_.fill(Panel_Background);
    Draw_Numbers();
    Pressed_Slot_ = -1;
    Dragging_ = false;
    setFixedSize(Bitmap_.size());
    Changed(Bitmap_.rect());
}

void TSprites_Panel_View::Changed(const QRect& Area) {
    if (Pending_.contains(Area)) return;
    Pending_ |= Area;
    update(Pending_);
}

QRect TSprites_Panel_View::Slot_Rect(int Slot) const {
    return {(Slot % Panel_Columns) * Panel_Slot_Width, (Slot / Panel_Columns) * Panel_Slot_Height, Panel_Slot_Width,
            Panel_Slot_Height};
}

int TSprites_Panel_View::Slot_At(QPoint Pos) const {
    if (Pos.x() < 0 || Pos.y() < 0 || Pos.x() >= Panel_Columns * Panel_Slot_Width) return -1;
    const int Slot = (Pos.y() / Panel_Slot_Height) * Panel_Columns + Pos.x() / Panel_Slot_Width;
    return Is_Slot(Slot) ? Slot : -1;
}

void TSprites_Panel_View::Fill(const QRect& Area, QRgb Value) {
    const QRect On_Image = Area & Bitmap_.rect();
    if (On_Image.isEmpty()) return;
    auto* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    for (int Y = On_Image.top(); Y <= On_Image.bottom(); ++Y)
        std::fill_n(Bits + static_cast<std::size_t>(Y) * Stride + On_Image.left(), On_Image.width(), Value);
    Changed(On_Image);
}

TThumb_Scale Thumb_Scale_For(int Width, int Height) {
    const int Cells = std::max(Width, Height);
    if (Cells <= 16) return {2, 1};
    if (Cells <= 32) return {1, 1};
    return {1, 2};
}

// The picture: the cells shown (every Step-th of the W x H in use) converted
// once each, read column by column as the sprite holds them into a picture in
// the processor's cache, then written out row by row of pixels; the rest of
// the picture is the background.
template <bool Dimmed>
void TSprites_Panel_View::Draw_Picture(QRgb* Top_Left, const TSprite& Cells, int Width, int Height,
                                       TThumb_Scale Scale) {
    const int Shown = Thumb_Size / Scale.Pixels;  // cells of the picture a side
    const int Columns = std::min(Shown, (Width + Scale.Step - 1) / Scale.Step);
    const int Rows = std::min(Shown, (Height + Scale.Step - 1) / Scale.Step);
    std::array<std::array<QRgb, Thumb_Size>, Thumb_Size> Picture;
    for (int I = 0; I < Columns; ++I) {
        const auto& Column = Cells[static_cast<std::size_t>(I * Scale.Step)];
        for (int J = 0; J < Rows; ++J) {
            QRgb Value = Rgb_Of(Column[static_cast<std::size_t>(J * Scale.Step)]);
            if constexpr (Dimmed) Value = Halved(Value);
            Picture[static_cast<std::size_t>(J)][static_cast<std::size_t>(I)] = Value;
        }
    }
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    const auto P = static_cast<std::size_t>(Scale.Pixels);
    for (int J = 0; J < Shown; ++J) {
        QRgb* const Row = Top_Left + static_cast<std::size_t>(J) * P * Stride;
        const int Filled = J < Rows ? Columns : 0;
        const QRgb* const Line = Picture[static_cast<std::size_t>(J)].data();
        if (P == 2) {
            for (int I = 0; I < Filled; ++I) Row[2 * I] = Row[2 * I + 1] = Line[I];
            std::fill(Row + 2 * Filled, Row + 2 * Shown, Panel_Background);
            std::copy_n(Row, 2 * Shown, Row + Stride);
        } else {
            std::copy_n(Line, Filled, Row);
            std::fill(Row + Filled, Row + Shown, Panel_Background);
        }
    }
}

void TSprites_Panel_View::Draw_Thumbnail(int Slot, const TSprite& Cells, int Width, int Height, bool Dimmed) {
    if (!Is_Slot(Slot)) return;
    Width = std::clamp(Width, 0, Sprite_Cells);
    Height = std::clamp(Height, 0, Sprite_Cells);
    const TThumb_Scale Scale = Thumb_Scale_For(Width, Height);
    const QPoint Origin = Slot_Rect(Slot).topLeft() + QPoint(Thumb_Left, Thumb_Top);
    auto* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    QRgb* const Top_Left = Bits + static_cast<std::size_t>(Origin.y()) * Stride + Origin.x();
    if (Dimmed)
        Draw_Picture<true>(Top_Left, Cells, Width, Height, Scale);
    else
        Draw_Picture<false>(Top_Left, Cells, Width, Height, Scale);
    Changed(QRect(Origin, QSize(Thumb_Size, Thumb_Size)));
}

void TSprites_Panel_View::Draw_Cell(int Slot, int X, int Y, TColor Color, int Width, int Height) {
    if (!Is_Slot(Slot) || X < 0 || Y < 0 || X >= Width || Y >= Height || X >= Sprite_Cells || Y >= Sprite_Cells) return;
    const TThumb_Scale Scale = Thumb_Scale_For(Width, Height);
    // A cell between the ones the picture shows leaves it as it is.
    if (X % Scale.Step != 0 || Y % Scale.Step != 0) return;
    const QPoint Origin = Slot_Rect(Slot).topLeft() +
                          QPoint(Thumb_Left + X / Scale.Step * Scale.Pixels, Thumb_Top + Y / Scale.Step * Scale.Pixels);
    Fill(QRect(Origin, QSize(Scale.Pixels, Scale.Pixels)), Rgb_Of(Color));
}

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
    Fill(QRect(Slot_Rect(Slot).topLeft() + QPoint(4, 39), QSize(32, 3)), On ? Mark_Yellow : Panel_Background);
}

// The numbers are part of the picture, each in the row below its own
// thumbnail, so that every repaint, scrolled or not, shows them where they
// belong. Each number's row is drawn as text once and then copied, so that a
// full redraw costs no text layout.
const QImage& TSprites_Panel_View::Number_Image(int Number) {
    QImage& Image = Number_Images_[Number];
    if (Image.isNull()) {
        Image = QImage(Panel_Slot_Width, Panel_Slot_Height - Number_Top, QImage::Format_RGB32);
        Image.fill(Panel_Background);
        QPainter Painter(&Image);
        Painter.setFont(font());
        Painter.setPen(QColor(Number_Ink));
        Painter.drawText(Image.rect(), Qt::AlignHCenter | Qt::AlignTop, QString::number(Number));
    }
    return Image;
}

void TSprites_Panel_View::Draw_Numbers() {
    auto* const Bits = reinterpret_cast<QRgb*>(Bitmap_.bits());
    const auto Stride = static_cast<std::size_t>(Bitmap_.bytesPerLine() / 4);
    for (int Slot = 0; Slot < Count_; ++Slot) {
        const QImage& Number = Number_Image(First_Number_ + Slot);
        const QPoint Origin = Slot_Rect(Slot).topLeft() + QPoint(0, Number_Top);
        for (int Y = 0; Y < Number.height(); ++Y) {
            const auto* Line = reinterpret_cast<const QRgb*>(Number.constScanLine(Y));
            std::copy_n(Line, Number.width(), Bits + static_cast<std::size_t>(Origin.y() + Y) * Stride + Origin.x());
        }
    }
}

void TSprites_Panel_View::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    const QRect Area = Event->rect();
    Painter.drawImage(Area, Bitmap_, Area);
    Pending_ = QRect();
}

void TSprites_Panel_View::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton) return;
    Press_Pos_ = Pixel_Position(Event);
    Pressed_Slot_ = Slot_At(Press_Pos_);
    Dragging_ = false;
}

void TSprites_Panel_View::mouseMoveEvent(QMouseEvent* Event) {
    Event->accept();
    if (Pressed_Slot_ < 0 || Dragging_ || !(Event->buttons() & Qt::LeftButton)) return;
    if ((Pixel_Position(Event) - Press_Pos_).manhattanLength() >= QApplication::startDragDistance()) {
        Dragging_ = true;
        setCursor(Qt::DragCopyCursor);
    }
}

void TSprites_Panel_View::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton || Pressed_Slot_ < 0) return;
    const int From = Pressed_Slot_;
    const bool Dragged = Dragging_;
    const int To = Slot_At(Pixel_Position(Event));
    Pressed_Slot_ = -1;
    Dragging_ = false;
    unsetCursor();
    if (Dragged && To >= 0 && To != From) {
        if (OnSlotDrop) Run_Handler([&] { OnSlotDrop(From, To); });
    } else if (!Dragged && To == From) {
        if (OnSlotClick) Run_Handler([&] { OnSlotClick(From); });
    }
}

void TSprites_Panel_View::contextMenuEvent(QContextMenuEvent* Event) {
    Event->accept();
    const int Slot = Slot_At(Event->pos());
    if (Slot >= 0 && OnSlotMenu) Run_Handler([&] { OnSlotMenu(Slot, Event->globalPos()); });
}
