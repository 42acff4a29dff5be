#pragma once
// The drawing tools of the tool bar, one class each: a press on the grid, the
// moves of the pointer while its button is held, the release, and a cancel
// that drops what a drag has shown. A tool sees only its context: the
// document it changes, the actual sprite, the active colour, the choice of a
// colour and an overlay on the grid for the shape being dragged. It knows
// nothing of the window, so that it runs without one.

#include <cstdint>
#include <functional>

#include "document/Sprite_Document.h"
#include "model/Sprite_Shapes.h"
#include "sysutils/Colors.h"

// The pointer's buttons, numbered as the window's: the left one draws in the
// active colour, the right one in transparent, the middle one draws nothing.
enum class TTool_Button : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

// Where the pointer is: Under is the cell under it clamped into the sprite's
// size (the pointer labels' cell), Inside whether it lies on the grid, Reach
// the cell it reaches also off the grid (left of or above the grid a column or
// row before the first).
struct TTool_Event {
    TCell Under;
    TCell Reach;
    bool Inside;
    TTool_Button Button;
};

struct TTool_Context {
    TSprite_Document& Document;
    std::function<std::int32_t()> Sprite;  // the actual sprite
    std::function<TColor()> Color;         // the active colour
    std::function<void(TColor)> Pick;      // a colour chosen from the grid
    // Cells shown on the grid in Color over the sprite, in place of those
    // shown before; an empty list shows the sprite alone again.
    std::function<void(const TCell_List& Cells, TColor Color)> Overlay;
};

class TDrawing_Tool {
public:
    explicit TDrawing_Tool(const TTool_Context& Context) : Context_(Context) {}
    virtual ~TDrawing_Tool() = default;
    TDrawing_Tool(const TDrawing_Tool&) = delete;
    TDrawing_Tool& operator=(const TDrawing_Tool&) = delete;

    // A press on a cell of the square in use.
    virtual void Press(const TTool_Event& Event) = 0;
    virtual void Move(const TTool_Event& Event) { static_cast<void>(Event); }
    virtual void Release(const TTool_Event& Event) { static_cast<void>(Event); }
    virtual void Cancel() {}
    // True from a press that starts a drag to its release.
    virtual bool Dragging() const { return false; }

protected:
    // The colour a button draws in.
    TColor Color_Of(TTool_Button Button) const {
        return Button == TTool_Button::Left ? Context_.Color() : clBackground;
    }
    const TTool_Context& Context_;
};
