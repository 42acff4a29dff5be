#pragma once
// Where a control stands in its parent's client area.

#include <QWidget>

// Bounds in the parent's client area, in pixels.
struct TBounds {
    int Left, Top, Width, Height;
};

// Places Control at Bounds and fixes its size there.
void Fix_Bounds(QWidget* Control, TBounds Bounds);
