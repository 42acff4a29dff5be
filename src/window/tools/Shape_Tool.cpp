/*
 * Press fixes the sprite, the button and the first cell, Move shows the cells from there to the
 * pointer as an overlay, and Release writes them through Apply_Tool_Cells. The subclasses supply
 * only Cells.
 */
#include "window/tools/Shape_Tool.h"

void Apply_Tool_Cells(TSprite_Document& Document, std::int32_t N, const TCell_List& Cells, TColor Color,
                      const QString& Text) {
    if (!Is_Store_Sprite(N)) return;
    // The cells are painted into a copy, so that the document is touched once, and only if
    // Paint_Cells reports a change.
    TSprite After = Document.Sprite(N);
    if (Paint_Cells(Document.State(), After, Cells, Color)) Document.Set_Sprite(N, After, Text);
}

void TShape_Tool::Press(const TTool_Event& Event) {
    if (Event.Button == TTool_Button::Middle) return;
    Dragging_ = true;
    Button_ = Event.Button;
    Sprite_ = Context_.Sprite();
    Start_ = Event.Under;
    Context_.Overlay(Cells(Start_, Event.Reach), Color_Of(Button_));
}

void TShape_Tool::Move(const TTool_Event& Event) {
    if (Dragging_) Context_.Overlay(Cells(Start_, Event.Reach), Color_Of(Button_));
}

void TShape_Tool::Release(const TTool_Event& Event) {
    // Letting go of another button leaves the drag running.
    if (!Dragging_ || Event.Button != Button_) return;
    const TCell_List Shape = Cells(Start_, Event.Reach);
    // Takes the overlay away and ends the drag, but keeps Sprite_ and Button_, which the write
    // below still needs.
    Cancel();
    // The animation may have moved on from the sprite the shape was started on.
    Apply_Tool_Cells(Context_.Document, Sprite_, Shape, Color_Of(Button_), Text_);
}

void TShape_Tool::Cancel() {
    if (Dragging_) Context_.Overlay({}, clBackground);
    Dragging_ = false;
}

TCell_List TLine_Tool::Cells(TCell Start, TCell End) const {
    return Line_Cells(Context_.Document.State(), Start.X, Start.Y, End.X, End.Y);
}

TCell_List TRectangle_Tool::Cells(TCell Start, TCell End) const {
    return Rectangle_Cells(Context_.Document.State(), Start.X, Start.Y, End.X, End.Y, Filled_);
}
