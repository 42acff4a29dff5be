#include "platform/Button.h"

TButton::TButton(QWidget* Parent, TBounds Bounds, const QString& Caption) : QPushButton(Caption, Parent) {
    Fix_Bounds(this, Bounds);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        const TNotify_Handler Handler = OnClick;
        Run_Handler(Handler);
    });
}

// A button that is not a default button leaves Return to its window in Qt;
// here the focused button takes it, as desktop programs do.
void TButton::keyPressEvent(QKeyEvent* Event) {
    const int Key = Event->key();
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Modifiers == Qt::NoModifier && !Event->isAutoRepeat()) {
        Event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}
