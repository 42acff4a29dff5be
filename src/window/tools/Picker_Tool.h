#pragma once
// Colour Picker: a press takes the value of the cell under the pointer as the
// active colour. The left button picks; with Alt held, any tool picks with any
// button (Any_Button).

#include "window/tools/Drawing_Tool.h"

class TPicker_Tool : public TDrawing_Tool {
public:
    using TDrawing_Tool::TDrawing_Tool;
    void Press(const TTool_Event& Event) override;
    // The pick of Alt held: every button picks.
    void Pick(TCell Cell);
};
