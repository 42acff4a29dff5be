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
