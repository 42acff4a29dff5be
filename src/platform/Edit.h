#pragma once

#include <QLineEdit>
#include <QString>

#include "platform/Bounds.h"
#include "platform/Run_Handler.h"

// An edit field of fixed height, its text centred, any text accepted.
// Every change the user makes (key, paste, deletion) runs OnChange once.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* Parent, TBounds Bounds, const QString& Text);
    QString Text() const { return text(); }
    // The same text does nothing; a different one replaces the text and then
    // runs OnChange once, before Set_Text returns.
    void Set_Text(const QString& Text);
    TNotify_Handler OnChange;
};
