#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <QString>

#include "platform/Bounds.h"
#include "platform/Run_Handler.h"

// A push button; a click runs OnClick. With the keyboard focus on it, Space
// and also Return or Enter press it.
class TButton : public QPushButton {
public:
    TButton(QWidget* Parent, TBounds Bounds, const QString& Caption);
    TNotify_Handler OnClick;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};
