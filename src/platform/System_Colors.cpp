#include "platform/System_Colors.h"

#include <QGuiApplication>
#include <QPalette>

QRgb To_Rgb(TColor Color) {
    // The top bit marks a reference to a system colour, numbered by the low byte.
    if ((Color & 0x80000000u) == 0)
        return qRgb(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                    static_cast<int>((Color >> 16) & 0xFF));
    switch (Color & 0xFF) {
    case clBackground & 0xFF: return qRgb(0, 128, 128);
    case clGrayText & 0xFF: return qRgb(128, 128, 128);
    case clBtnFace & 0xFF:
        if (qGuiApp != nullptr) return QGuiApplication::palette().color(QPalette::Button).rgb();
        return qRgb(240, 240, 240);
    default: return qRgb(192, 192, 192);
    }
}
