#include "platform/Image.h"

#include <QPainter>

TImage::TImage(QWidget* Parent, TBounds Bounds) : QWidget(Parent), Canvas_(this, Bounds.Width, Bounds.Height) {
    Fix_Bounds(this, Bounds);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::Resize(TBounds Bounds, int Scale) {
    Fix_Bounds(this, Bounds);
    Canvas_.Resize(Bounds.Width, Bounds.Height, Scale);
}

void TImage::paintEvent(QPaintEvent* Event) {
    // Scale image pixels per logical pixel, one by default: a high-density
    // screen then enlarges each to a block of device pixels, never blending
    // neighbours; a picture made at the screen's density shows 1:1.
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect Area = Event->rect();
    const int S = Canvas_.Scale();
    Painter.drawImage(Area, Canvas_.Bitmap(), QRect(Area.topLeft() * S, Area.size() * S));
    Canvas_.Painted();
}

void TImage::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    TMouseButton Button;
    if (!To_Mouse_Button(Event->button(), Button)) return;
    const QPoint At = Pixel_Position(Event);
    if (Button == mbLeft) Left_Pressed_Inside_ = rect().contains(At);
    const TMouse_Button_Handler Handler = OnMouseDown;
    if (Handler) Run_Handler([&] { Handler(Button, At.x(), At.y()); });
}

// Qt turns the second press of a double click into a double-click event; the
// editor sees it as one more press.
void TImage::mouseDoubleClickEvent(QMouseEvent* Event) { mousePressEvent(Event); }

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    Event->accept();
    const QPoint At = Pixel_Position(Event);
    const TMouse_Move_Handler Handler = OnMouseMove;
    if (Handler) Run_Handler([&] { Handler(At.x(), At.y()); });
}

void TImage::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    TMouseButton Button;
    if (!To_Mouse_Button(Event->button(), Button)) return;
    const QPoint At = Pixel_Position(Event);
    bool Click = false;
    if (Button == mbLeft) {
        Click = Left_Pressed_Inside_ && rect().contains(At);
        Left_Pressed_Inside_ = false;
    }
    const TMouse_Button_Handler Up_Handler = OnMouseUp;
    const TNotify_Handler Click_Handler = Click ? OnClick : TNotify_Handler();
    if (!Up_Handler && !Click_Handler) return;
    Run_Handler([&] {
        if (Up_Handler) Up_Handler(Button, At.x(), At.y());
        if (Click_Handler) Click_Handler();
    });
}
