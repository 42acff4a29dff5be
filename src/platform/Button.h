#pragma once

#include <QPushButton>
#include <QString>

#include "platform/Bounds.h"
#include "platform/Run_Handler.h"

class TButton : public QPushButton {
public:
    TButton(QWidget* Parent, TBounds Bounds, const QString& Caption);
    TNotify_Handler OnClick;
};
