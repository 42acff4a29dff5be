/*
 * Translates Qt mouse input into the controls' own button numbers and whole-pixel positions.
 */
#include "platform/Pointer.h"

#include <cmath>

bool To_Mouse_Button(Qt::MouseButton Button, TMouseButton& Result) {
    switch (Button) {
    case Qt::LeftButton: Result = mbLeft; return true;
    case Qt::RightButton: Result = mbRight; return true;
    case Qt::MiddleButton: Result = mbMiddle; return true;
    // Result is left unset here, so callers must test the return value first.
    default: return false;
    }
}

QPoint Pixel_Position(const QMouseEvent* Event) {
    const QPointF Position = Event->position();
    // A plain cast would turn -0.5 into 0, a pixel inside the control; floor gives -1.
    return {static_cast<int>(std::floor(Position.x())), static_cast<int>(std::floor(Position.y()))};
}
