#pragma once

#include <QLabel>
#include <QString>

#include "platform/Bounds.h"

// A label of fixed size, its text centred at the top, on the parent's background.
class TLabel : public QLabel {
public:
    TLabel(QWidget* Parent, TBounds Bounds, const QString& Caption);
    QString Caption() const { return text(); }
    // Writing the same caption does nothing.
    void Set_Caption(const QString& Caption);
};
