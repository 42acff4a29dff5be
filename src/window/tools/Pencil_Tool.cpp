/*
 * Press opens a stroke in the document, Move adds the cells crossed between two events, and
 * Release or Cancel closes it. Last_ doubles as the mark of an open stroke, and Painted_In_ tells
 * whether its cell is already painted in the actual sprite.
 */
#include "window/tools/Pencil_Tool.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The stroke's cell of a reach: left of or above the grid it is column or
// row 0, as for painting.
TCell Stroke_Cell(TCell Reach) { return {std::max(Reach.X, 0), std::max(Reach.Y, 0)}; }

}  // namespace

void TPencil_Tool::Press(const TTool_Event& Event) {
    Button_ = Event.Button;
    Last_ = Stroke_Cell(Event.Reach);
    Context_.Document.Begin_Stroke(Button_ == TTool_Button::Right ? QCoreApplication::translate("TForm1", "Erase")
                                                                  : QCoreApplication::translate("TForm1", "Paint"),
                                   Context_.Sprite());
    Paint(Event.Under);
    Painted_In_ = Context_.Sprite();
}

void TPencil_Tool::Move(const TTool_Event& Event) {
    if (!Last_) return;
    const TCell To = Stroke_Cell(Event.Reach);
    const TSprite_Set& Set = Context_.Document.State();
    // A drag from (2, 3) to (5, 3) in one sprite paints (3, 3) and (4, 3) here; (2, 3) was painted
    // before and (5, 3) follows after the loop.
    for (const TCell Crossed : Cells_On_Line(Last_->X, Last_->Y, To.X, To.Y, Set.Sprite_Width, Set.Sprite_Height)) {
        if (Event.Inside && Crossed == Event.Under) continue;
        // When the actual sprite has changed during the drag, the first cell is painted in the new
        // one too.
        if (Crossed == *Last_ && Painted_In_ == Context_.Sprite()) continue;
        Paint(Crossed);
    }
    Last_ = To;
    Painted_In_.reset();
    if (Event.Inside) {
        Paint(Event.Under);
        Painted_In_ = Context_.Sprite();
    }
}

void TPencil_Tool::Release(const TTool_Event& Event) {
    static_cast<void>(Event);
    Cancel();
}

void TPencil_Tool::Cancel() {
    Context_.Document.End_Stroke();
    Last_.reset();
    Painted_In_.reset();
}

void TPencil_Tool::Paint(TCell Cell) {
    if (Button_ == TTool_Button::Middle) return;
    Context_.Document.Paint_Stroke_Cell(Context_.Sprite(), Cell.X, Cell.Y, Color_Of(Button_));
}
