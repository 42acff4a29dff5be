// Painting and erasing cells with the pointer on the editing grid, and the
// choice of the active colour in the palette column.

#include <algorithm>

#include "model/Sprite_Operations.h"
#include "window/Main.h"

namespace {

// The name of a stroke's undo step.
QString Stroke_Text(std::uint8_t Mouse_State) {
    return Mouse_State == Mouse_Erase ? QStringLiteral("Erase") : QStringLiteral("Paint");
}

}  // namespace

// The cell under the pointer, clamped into the sprite's size. The inside test
// uses the unclamped quotients and has no lower bound: positions left of or
// above the grid count as inside and use column or row 0.
bool TForm1::Pointer_To_Cell(int X, int Y) {
    const int Qx = X / State.Case_Size;  // integer division truncates toward zero
    const int Qy = Y / State.Case_Size;
    State.Case_X = Qx;
    State.Case_Y = Qy;
    if (State.Case_X > State.Sprite_Width - 1) State.Case_X = State.Sprite_Width - 1;
    if (State.Case_Y > State.Sprite_Height - 1) State.Case_Y = State.Sprite_Height - 1;
    if (State.Case_X < 0) State.Case_X = 0;
    if (State.Case_Y < 0) State.Case_Y = 0;
    const bool Inside = Qx <= State.Sprite_Width - 1 && Qy <= State.Sprite_Height - 1;
    if (!Inside) {
        Lbl_CaseX->Set_Caption(QStringLiteral("0"));
        Lbl_CaseY->Set_Caption(QStringLiteral("0"));
        return false;
    }
    Lbl_CaseX->Set_Caption(Decimal(State.Case_X));
    Lbl_CaseY->Set_Caption(Decimal(State.Case_Y));
    return true;
}

TCell TForm1::Stroke_Cell(int X, int Y) const {
    return {std::max(X / State.Case_Size, 0), std::max(Y / State.Case_Size, 0)};
}

bool TForm1::Stroke_Held() const { return State.Mouse_State == Mouse_Paint || State.Mouse_State == Mouse_Erase; }

void TForm1::Img_SpriteMouseDown(TMouseButton Button, int X, int Y) {
    if (Tool_MouseDown(Button, X, Y)) return;
    if (!Pointer_To_Cell(X, Y)) return;
    State.Mouse_State = Button;
    Stroke_Cell_ = Stroke_Cell(X, Y);
    Document_->Begin_Stroke(Stroke_Text(State.Mouse_State), State.Actual_Sprite);
    Set_Sprite_Pixel();
    Stroke_Painted_In_ = State.Actual_Sprite;
}

// A stroke paints (or erases) every cell on the straight line from the cell it
// reached last to the one under the pointer, so a fast drag leaves no gaps.
// The line is cut at the grid's right and bottom edges: leaving the grid, the
// stroke paints up to the edge; coming back, from the edge on. The line's
// first cell is passed over when the last event already painted it there.
void TForm1::Img_SpriteMouseMove(int X, int Y) {
    if (Tool_MouseMove(X, Y)) return;
    const bool Inside = Pointer_To_Cell(X, Y);
    if (!Stroke_Held()) return;
    const TCell Under = {State.Case_X, State.Case_Y};
    const TCell To = Stroke_Cell(X, Y);
    if (Stroke_Cell_) {
        for (const TCell Crossed :
             Cells_On_Line(Stroke_Cell_->X, Stroke_Cell_->Y, To.X, To.Y, State.Sprite_Width, State.Sprite_Height)) {
            if (Inside && Crossed == Under) continue;
            if (Crossed == *Stroke_Cell_ && Stroke_Painted_In_ == State.Actual_Sprite) continue;
            State.Case_X = Crossed.X;
            State.Case_Y = Crossed.Y;
            Set_Sprite_Pixel();
        }
        State.Case_X = Under.X;
        State.Case_Y = Under.Y;
    }
    Stroke_Cell_ = To;
    Stroke_Painted_In_.reset();
    if (Inside) {
        Set_Sprite_Pixel();
        Stroke_Painted_In_ = State.Actual_Sprite;
    }
}

void TForm1::Img_SpriteMouseUp(TMouseButton Button, int X, int Y) {
    Tool_MouseUp(Button, X, Y);
    State.Mouse_State = Mouse_Idle;
    Document_->End_Stroke();
    Stroke_Cell_.reset();
    Stroke_Painted_In_.reset();
}

// Paints (Mouse_State 0) or erases (1) the cell (Case_X, Case_Y) of the actual
// sprite through the document, whose signal draws it on the views; 2 changes
// nothing. Every call lies within a stroke, which counts as an edit. A cell
// outside the store is neither drawn nor written.
void TForm1::Set_Sprite_Pixel() {
    if (State.Mouse_State != Mouse_Paint && State.Mouse_State != Mouse_Erase) return;
    const TColor Color = State.Mouse_State == Mouse_Paint ? State.Act_Color : clBackground;
    if (!Document_->Stroke_Open()) Document_->Begin_Stroke(Stroke_Text(State.Mouse_State), State.Actual_Sprite);
    Document_->Paint_Stroke_Cell(State.Actual_Sprite, State.Case_X, State.Case_Y, Color);
}

void TForm1::Choose_Palette_Color(int Number) {
    State.Act_Color = Palette_Color(Number);
    Fill_Img_ActColor();
}

void TForm1::Pan_col0Click() { Choose_Palette_Color(0); }
void TForm1::Pan_col1Click() { Choose_Palette_Color(1); }
void TForm1::Pan_col2Click() { Choose_Palette_Color(2); }
void TForm1::Pan_col3Click() { Choose_Palette_Color(3); }
void TForm1::Pan_col4Click() { Choose_Palette_Color(4); }
void TForm1::Pan_col5Click() { Choose_Palette_Color(5); }
void TForm1::Pan_col6Click() { Choose_Palette_Color(6); }
void TForm1::Pan_col7Click() { Choose_Palette_Color(7); }

// The transparent entry: after Fill_Img_ActColor the box is filled again and
// marked with the X of box (1, 1, 31, 31), one pixel short of the full box.
void TForm1::Img_TransparentClick() {
    State.Act_Color = clBackground;
    Fill_Img_ActColor();
    Img_ActColor->Canvas().Fill(0, 0, 32, 32, clBackground);
    Draw_X_Mark(Img_ActColor->Canvas(), 1, 1, 31, 31);
}
