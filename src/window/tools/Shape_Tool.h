#pragma once
// A shape dragged on the grid: it shows over the sprite while the button is
// held and reaches the document as one step when that button goes up, in the
// active colour (left button) or transparent (right button). A shape that
// changes no cell is no step. The kinds of shape differ only in their cells.

#include <QCoreApplication>
#include <QString>

#include "window/tools/Drawing_Tool.h"

class TShape_Tool : public TDrawing_Tool {
public:
    TShape_Tool(const TTool_Context& Context, const QString& Text) : TDrawing_Tool(Context), Text_(Text) {}
    void Press(const TTool_Event& Event) override;
    void Move(const TTool_Event& Event) override;
    void Release(const TTool_Event& Event) override;
    void Cancel() override;
    bool Dragging() const override { return Dragging_; }

protected:
    // The shape's cells from its first cell to the cell End.
    virtual TCell_List Cells(TCell Start, TCell End) const = 0;

private:
    QString Text_;
    bool Dragging_ = false;
    TTool_Button Button_ = TTool_Button::Left;
    std::int32_t Sprite_ = 0;
    TCell Start_{0, 0};
};

class TLine_Tool : public TShape_Tool {
public:
    explicit TLine_Tool(const TTool_Context& Context)
        : TShape_Tool(Context, QCoreApplication::translate("TForm1", "Line")) {}

protected:
    TCell_List Cells(TCell Start, TCell End) const override;
};

// The outline of the rectangle between the shape's ends; the filled one
// covers every cell inside it too.
class TRectangle_Tool : public TShape_Tool {
public:
    explicit TRectangle_Tool(const TTool_Context& Context)
        : TRectangle_Tool(Context, false, QCoreApplication::translate("TForm1", "Rectangle")) {}

protected:
    TRectangle_Tool(const TTool_Context& Context, bool Filled, const QString& Text)
        : TShape_Tool(Context, Text), Filled_(Filled) {}
    TCell_List Cells(TCell Start, TCell End) const override;

private:
    bool Filled_;
};

class TFilled_Rectangle_Tool : public TRectangle_Tool {
public:
    explicit TFilled_Rectangle_Tool(const TTool_Context& Context)
        : TRectangle_Tool(Context, true, QCoreApplication::translate("TForm1", "Filled Rectangle")) {}
};

// Writes Color into Cells of sprite N as one step named Text; nothing when no
// cell changes or N lies outside the store.
void Apply_Tool_Cells(TSprite_Document& Document, std::int32_t N, const TCell_List& Cells, TColor Color,
                      const QString& Text);
