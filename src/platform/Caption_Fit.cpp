/*
 * Measures the caption and shrinks the font by single pixels until it fits or reaches the minimum.
 */
#include "platform/Caption_Fit.h"

#include <QFont>
#include <QFontMetrics>

void Fit_Caption(QWidget* Control, const QString& Text, int Room) {
    // Starting from the parent's font lets a shorter caption regain full size.
    QFont Font = Control->parentWidget() != nullptr ? Control->parentWidget()->font() : Control->font();
    if (QFontMetrics(Font).horizontalAdvance(Text) > Room) {
        int Pixels = QFontInfo(Font).pixelSize();
        while (Pixels > Smallest_Caption_Pixels) {
            Font.setPixelSize(--Pixels);
            if (QFontMetrics(Font).horizontalAdvance(Text) <= Room) break;
        }
    }
    if (Font != Control->font()) Control->setFont(Font);
}
