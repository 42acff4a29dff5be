#include "platform/Button.h"

#include <QStyle>
#include <QStyleOptionButton>

#include "platform/Caption_Fit.h"

TButton::TButton(QWidget* Parent, TBounds Bounds, const QString& Caption) : QPushButton(Caption, Parent) {
    Fix_Bounds(this, Bounds);
    setAutoDefault(false);
    setDefault(false);
    // The room is the button's contents.
    QStyleOptionButton Option;
    initStyleOption(&Option);
    Fit_Caption(this, Caption, style()->subElementRect(QStyle::SE_PushButtonContents, &Option, this).width());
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
