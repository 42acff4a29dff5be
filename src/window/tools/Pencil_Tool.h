#pragma once
// The pencil: painting (left button) or erasing (right button) cell by cell
// while the button is held, as one undo step from press to release. A stroke
// paints every cell on the straight line from the cell it reached last to the
// one under the pointer, so a fast drag leaves no gaps; the line is cut at
// the grid's right and bottom edges, and its first cell is passed over when
// the last event already painted it there. The middle button paints nothing,
// yet its press is a step as every press on the grid is an edit.

#include <optional>

#include "window/tools/Drawing_Tool.h"

class TPencil_Tool : public TDrawing_Tool {
public:
    using TDrawing_Tool::TDrawing_Tool;
    void Press(const TTool_Event& Event) override;
    void Move(const TTool_Event& Event) override;
    void Release(const TTool_Event& Event) override;
    void Cancel() override;
    bool Dragging() const override { return Last_.has_value(); }

private:
    void Paint(TCell Cell);
    TTool_Button Button_ = TTool_Button::Left;
    // The cell the stroke reached last; none outside a stroke.
    std::optional<TCell> Last_;
    // The sprite in which the last event painted Last_, none when that event
    // lay beyond the grid.
    std::optional<std::int32_t> Painted_In_;
};
