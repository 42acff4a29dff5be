#pragma once

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include "platform/Bounds.h"
#include "platform/Run_Handler.h"

// An edit field of fixed height, its text centred, any text accepted.
// Every change the user makes (key, paste, deletion) runs OnChange once.
// Editing finishes when Return or Enter is pressed in the field or when the
// keyboard focus leaves it for another control; each time, OnEditing_Finished
// runs once; an error it raises on the focus leaving is shown once the event
// that moved the focus has been handled. A box or another window taking the
// focus for a while (the window losing activation, a popup opening) does not
// finish editing.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* Parent, TBounds Bounds, const QString& Text);
    QString Text() const { return text(); }
    // The same text does nothing; a different one replaces the text and then
    // runs OnChange once, before Set_Text returns.
    void Set_Text(const QString& Text);
    TNotify_Handler OnChange;
    TNotify_Handler OnEditing_Finished;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
};
