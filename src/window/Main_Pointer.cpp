// Painting and erasing cells with the pointer on the editing grid, and the
// choice of the active colour in the palette column.

#include <algorithm>

#include "model/Sprite_Operations.h"
#include "window/Main.h"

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

bool TForm1::Stroke_Held() const { return State.Mouse_State == Mouse_Paint || State.Mouse_State == Mouse_Erase; }

// The pencil paints as the grid always did; every other tool, and Alt held,
// take the press first.
void TForm1::Img_SpriteMouseDown(TMouseButton Button, int X, int Y) {
    if (Tool_MouseDown(Button, X, Y)) return;
    if (!Pointer_To_Cell(X, Y)) return;
    State.Mouse_State = Button;
    Tool_Object(TTool::Pencil).Press(Tool_Event(Button, X, Y, true));
}

void TForm1::Img_SpriteMouseMove(int X, int Y) {
    if (Tool_MouseMove(X, Y)) return;
    const bool Inside = Pointer_To_Cell(X, Y);
    if (!Stroke_Held()) return;
    Tool_Object(TTool::Pencil).Move(Tool_Event(static_cast<TMouseButton>(State.Mouse_State), X, Y, Inside));
}

void TForm1::Img_SpriteMouseUp(TMouseButton Button, int X, int Y) {
    Tool_MouseUp(Button, X, Y);
    State.Mouse_State = Mouse_Idle;
    Tool_Object(TTool::Pencil).Release(Tool_Event(Button, X, Y, true));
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
