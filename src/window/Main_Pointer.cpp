// The pointer on the editing grid and the palette column: the described
// handlers hand each event to the view that runs it (views/).

#include "window/Main.h"

void TForm1::Img_SpriteMouseDown(TMouseButton Button, int X, int Y) { Editor_View_->Mouse_Down(Button, X, Y); }
void TForm1::Img_SpriteMouseMove(int X, int Y) { Editor_View_->Mouse_Move(X, Y); }
void TForm1::Img_SpriteMouseUp(TMouseButton Button, int X, int Y) { Editor_View_->Mouse_Up(Button, X, Y); }

void TForm1::Pan_col0Click() { Palette_View_->Choose_Palette_Color(0); }
void TForm1::Pan_col1Click() { Palette_View_->Choose_Palette_Color(1); }
void TForm1::Pan_col2Click() { Palette_View_->Choose_Palette_Color(2); }
void TForm1::Pan_col3Click() { Palette_View_->Choose_Palette_Color(3); }
void TForm1::Pan_col4Click() { Palette_View_->Choose_Palette_Color(4); }
void TForm1::Pan_col5Click() { Palette_View_->Choose_Palette_Color(5); }
void TForm1::Pan_col6Click() { Palette_View_->Choose_Palette_Color(6); }
void TForm1::Pan_col7Click() { Palette_View_->Choose_Palette_Color(7); }
void TForm1::Img_TransparentClick() { Palette_View_->Choose_Transparent(); }
