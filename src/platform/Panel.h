#pragma once

#include <QFrame>
#include <QMouseEvent>

#include "platform/Bounds.h"
#include "platform/Run_Handler.h"
#include "sysutils/Colors.h"

// A panel: no caption, a raised bevel one pixel wide, no keyboard focus.
// With Own_Background it fills itself with Color; otherwise it shows its
// parent's background. A left press and release over it is a click.
class TPanel : public QFrame {
public:
    TPanel(QWidget* Parent, TBounds Bounds, TColor Color = clBtnFace, bool Own_Background = false);
    TNotify_Handler OnClick;
    // The colour a panel with its own background fills itself with.
    void Set_Color(TColor Color);
    // Marked, the panel is sunken with a bevel two pixels wide, as a chosen
    // entry; otherwise raised, one pixel wide.
    void Set_Marked(bool Marked);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    bool Pressed_ = false;
};
