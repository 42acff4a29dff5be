/*
 * Builds a label in fixed bounds, which are set before the caption is fitted because the fitting
 * reads the width.
 */
#include "platform/Label.h"

#include "platform/Caption_Fit.h"

TLabel::TLabel(QWidget* Parent, TBounds Bounds, const QString& Caption) : QLabel(Caption, Parent) {
    Fix_Bounds(this, Bounds);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(false);
    Fit_Caption(this, Caption, width());
}

void TLabel::Set_Caption(const QString& Caption) {
    if (Caption != text()) setText(Caption);
}
