#pragma once

#include <QKeyEvent>
#include <QScrollBar>

#include "platform/Bounds.h"
#include "platform/Run_Handler.h"

// A horizontal scroll bar, SmallChange 1, PageSize 0.
// Set_Min, Set_Max and Set_Position follow one rule: a Max below Min (or below
// 0) is refused with EInvalidOperation "Scroll bar property out of range" (in
// French "Propriété scrollbar hors limites") and
// nothing changes; otherwise the position is clamped into Min..Max and, when it
// moved, OnChange runs once before the setter returns. Every change of position
// that the user makes runs OnChange through Run_Handler. The Left and Right keys
// step toward Min and Max like the bar's arrows. While the bar has the focus
// its moving keys (arrows, Page Up and Down, Home, End) go to it, not to a
// shortcut of the window.
class TScrollBar : public QScrollBar {
public:
    TScrollBar(QWidget* Parent, TBounds Bounds, int Min, int Max, int Position, int LargeChange);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void Set_Min(int Min);
    void Set_Max(int Max);
    void Set_Position(int Position);
    TNotify_Handler OnChange;

protected:
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Apply(int Min, int Max, int Position);
    bool In_Program_Write_ = false;
};
