/*
 * Draws a raised or sunken frame and turns a left press and release, both over the panel, into one
 * OnClick call. Pressed_ carries the press to the release, and both mouse events are accepted, so
 * neither goes on to the parent.
 */
#include "platform/Panel.h"

#include <QPalette>

#include "platform/Pointer.h"
#include "platform/System_Colors.h"

TPanel::TPanel(QWidget* Parent, TBounds Bounds, TColor Color, bool Own_Background) : QFrame(Parent) {
    Fix_Bounds(this, Bounds);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    if (Own_Background)
        Set_Color(Color);
    else
        setAutoFillBackground(false);
}

// Also turns filling on, so a panel built without its own background has one after this call.
void TPanel::Set_Color(TColor Color) {
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, QColor::fromRgb(To_Rgb(Color)));
    setPalette(Colours);
    setAutoFillBackground(true);
}

void TPanel::Set_Marked(bool Marked) {
    setFrameStyle(QFrame::Panel | (Marked ? QFrame::Sunken : QFrame::Raised));
    setLineWidth(Marked ? 2 : 1);
}

// While another button is held, Qt's grab brings presses made elsewhere here
// too; only a press over the panel starts a click.
void TPanel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) Pressed_ = rect().contains(Pixel_Position(Event));
    Event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton) return;
    const bool Click = Pressed_ && rect().contains(Pixel_Position(Event));
    Pressed_ = false;
    if (Click) {
        // The copy keeps the running handler alive even if it assigns OnClick.
        const TNotify_Handler Handler = OnClick;
        Run_Handler(Handler);
    }
}
