#include "platform/Edit.h"

#include <QSignalBlocker>

#include <limits>

TEdit::TEdit(QWidget* Parent, TBounds Bounds, const QString& Text) : QLineEdit(Parent) {
    Fix_Bounds(this, Bounds);
    setAlignment(Qt::AlignCenter);
    setMaxLength(std::numeric_limits<int>::max());
    setText(Text);
    // textEdited comes from the user's changes only; the program's own writes
    // run OnChange themselves in Set_Text.
    connect(this, &QLineEdit::textEdited, this, [this] {
        const TNotify_Handler Handler = OnChange;
        Run_Handler(Handler);
    });
}

void TEdit::Set_Text(const QString& Text) {
    if (Text == text()) return;
    {
        const QSignalBlocker Blocker(this);
        setText(Text);
    }
    const TNotify_Handler Handler = OnChange;
    if (Handler) Handler();
}

// Qt's editingFinished is left aside: it also fires when the window merely
// loses activation, and not at all when the text is unchanged since the last
// time, so the field reports the two events itself.
void TEdit::keyPressEvent(QKeyEvent* Event) {
    const int Key = Event->key();
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        const TNotify_Handler Handler = OnEditing_Finished;
        Run_Handler(Handler);
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TEdit::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    const Qt::FocusReason Reason = Event->reason();
    if (Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason) return;
    // The focus often leaves on a press of another control, which is still
    // being delivered: its error box comes once the press is through.
    const TNotify_Handler Handler = OnEditing_Finished;
    Run_Handler_Showing_Error_Later(Handler);
}
