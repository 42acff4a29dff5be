#pragma once

#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

#include "platform/Bounds.h"
#include "platform/Canvas.h"
#include "platform/Pointer.h"
#include "platform/Run_Handler.h"

// An image control: a TCanvas shown 1:1. It reports button presses (double
// clicks as a second press), every move with or without a button held, and
// releases; once a button went down over it, it keeps the pointer until the
// last button is released, and positions may then be negative or beyond its
// size. A left press and release over it is a click.
class TImage : public QWidget {
public:
    TImage(QWidget* Parent, TBounds Bounds);
    TCanvas& Canvas() { return Canvas_; }
    const TCanvas& Canvas() const { return Canvas_; }
    // Places the control at Bounds with a new, black picture of its size, at
    // Scale bitmap pixels to each of the control's (TCanvas::Resize).
    void Resize(TBounds Bounds, int Scale = 1);
    TMouse_Button_Handler OnMouseDown;
    TMouse_Move_Handler OnMouseMove;
    TMouse_Button_Handler OnMouseUp;
    TNotify_Handler OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TCanvas Canvas_;
    bool Left_Pressed_Inside_ = false;
};
