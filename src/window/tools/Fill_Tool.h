#pragma once
// Fill: a press replaces the 4-connected region of the cell's value with the
// active colour (left button) or transparent (right button), as one step.

#include "window/tools/Drawing_Tool.h"

class TFill_Tool : public TDrawing_Tool {
public:
    using TDrawing_Tool::TDrawing_Tool;
    void Press(const TTool_Event& Event) override;
};
