/*
 * Positions widgets and locks their size.
 */
#include "platform/Bounds.h"

void Fix_Bounds(QWidget* Control, TBounds Bounds) {
    Control->setGeometry(Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height);
    // Equal minimum and maximum sizes defeat later resizes.
    Control->setFixedSize(Bounds.Width, Bounds.Height);
}
