#pragma once
// Pointer buttons and positions as the controls report them.

#include <QMouseEvent>
#include <QPoint>

#include <cstdint>
#include <functional>

// Pointer buttons, numbered as Mouse_State stores them.
enum TMouseButton : std::uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
using TMouse_Button_Handler = std::function<void(TMouseButton Button, int X, int Y)>;
using TMouse_Move_Handler = std::function<void(int X, int Y)>;

// The button number that Mouse_State stores, or false for buttons the editor
// does not know (back, forward and the like).
bool To_Mouse_Button(Qt::MouseButton Button, TMouseButton& Result);

// The whole pixel under the pointer; positions left of or above the control
// give negative numbers.
QPoint Pixel_Position(const QMouseEvent* Event);
