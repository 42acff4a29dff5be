// The drawing surfaces in the window: the editing grid and the mini preview
// are drawn by the editor view (views/Sprite_Editor_View), the transparent
// entry and the active-colour box by the palette view (views/Palette_View);
// both follow the document themselves. The window makes them, gives them
// their host, and keeps the space the preview on show takes.

#include "window/Main.h"

void TForm1::Create_Views() {
    Editor_View_ = std::make_unique<TSprite_Editor_View>(
        *Document_, View_Host_,
        TSprite_Editor_Controls{Img_Sprite, Img_Mini_Small_, Img_Mini_Large_, Lbl_CaseX, Lbl_CaseY});
    Editor_View_->OnFitted = [this](bool Preview_Changed) { Views_Fitted(Preview_Changed); };
    Palette_View_ = std::make_unique<TPalette_View>(
        *Document_, View_Host_,
        TPalette_Controls{Panel1,
                          Img_Transparent,
                          {Pan_col0, Pan_col1, Pan_col2, Pan_col3, Pan_col4, Pan_col5, Pan_col6, Pan_col7},
                          Img_ActColor});
}

// The larger preview grows its box to the left and the window downwards, into
// space no other control holds.
void TForm1::Views_Fitted(bool Preview_Changed) {
    Enable_Rotations();
    if (!Preview_Changed) return;
    Img_Mini = Editor_View_->Mini();
    const int Extra = Editor_View_->Large_Preview() ? TSprite_Editor_View::Mini_Large_Pixels - 32 : 0;
    Fix_Bounds(Panel4, {143 - Extra, 334, 41 + Extra, 41 + Extra});
    Fix_Bounds(Panel2, {8, 56, 369, 385 + Extra});
    Fix_Bounds(Panel5, {8, 8, 593, 449 + Extra});
    Client()->setFixedSize(608, 464 + Extra);
}

void TForm1::Clear_Screen() {
    Editor_View_->Clear();
    Palette_View_->Clear();
}

void TForm1::Redraw_Grid() {
    Palette_View_->Clear();
    Editor_View_->Redraw_Grid();
}

// The panel's frame follows the actual sprite shown.
void TForm1::Redraw_Act_Sprite() {
    Editor_View_->Redraw_Sprite();
    Sprites_Panel_->Show_Marks();
}

void TForm1::Fill_Img_ActColor() { Palette_View_->Fill_Act_Color(); }
