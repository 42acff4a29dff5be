#include "platform/Scroll_Bar.h"

#include <QCoreApplication>

#include <algorithm>

#include "sysutils/SysUtils.h"

TScrollBar::TScrollBar(QWidget* Parent, TBounds Bounds, int Min, int Max, int Position, int LargeChange)
    : QScrollBar(Qt::Horizontal, Parent) {
    Fix_Bounds(this, Bounds);
    setSingleStep(1);
    setPageStep(LargeChange);
    // A scroll bar is a tab stop like the other controls, so its keys work.
    setFocusPolicy(Qt::StrongFocus);
    Apply(Min, Max, Position);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (In_Program_Write_) return;
        const TNotify_Handler Handler = OnChange;
        Run_Handler(Handler);
    });
}

// Qt's scroll bars swap Left and Right (their controls are inverted so that Up
// scrolls up), which on a horizontal bar would move the thumb against the key.
void TScrollBar::keyPressEvent(QKeyEvent* Event) {
    const int Key = Event->key();
    if ((Key == Qt::Key_Left || Key == Qt::Key_Right) && Event->modifiers() == Qt::NoModifier) {
        const bool Toward_Max = (Key == Qt::Key_Right) != isRightToLeft();
        triggerAction(Toward_Max ? SliderSingleStepAdd : SliderSingleStepSub);
        Event->accept();
        return;
    }
    QScrollBar::keyPressEvent(Event);
}

// The keys that move the thumb belong to the bar while it has the focus, ahead
// of any shortcut of the window that uses the same key.
bool TScrollBar::event(QEvent* Event) {
    if (Event->type() == QEvent::ShortcutOverride) {
        const auto* Key_Event = static_cast<QKeyEvent*>(Event);
        switch (Key_Event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (Key_Event->modifiers() == Qt::NoModifier) {
                Event->accept();
                return true;
            }
            break;
        default: break;
        }
    }
    return QScrollBar::event(Event);
}

void TScrollBar::Set_Min(int Min) { Apply(Min, maximum(), value()); }
void TScrollBar::Set_Max(int Max) { Apply(minimum(), Max, value()); }
void TScrollBar::Set_Position(int Position) { Apply(minimum(), maximum(), Position); }

// Qt would accept a Max below Min by moving the other bound, so the range is
// checked here first and a refused one leaves the bar untouched.
void TScrollBar::Apply(int Min, int Max, int Position) {
    if (Max < Min || Max < 0)
        throw EInvalidOperation(
            QCoreApplication::translate("TScrollBar", "Scroll bar property out of range").toStdString());
    Position = std::clamp(Position, Min, Max);
    const int Old_Position = value();
    In_Program_Write_ = true;
    setRange(Min, Max);
    setValue(Position);
    In_Program_Write_ = false;
    if (value() != Old_Position) {
        const TNotify_Handler Handler = OnChange;
        if (Handler) Handler();
    }
}
