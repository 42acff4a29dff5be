// The drawing surfaces in the window: the editing grid and the mini preview
// are drawn by the editor view (views/Sprite_Editor_View), the transparent
// entry and the active-colour box by the palette view (views/Palette_View);
// both follow the document themselves. The window makes them, gives them
// their host, and keeps the space the preview on show takes.

#include <QLayout>

#include <algorithm>

#include "window/Main.h"

void TForm1::Create_Views() {
    Editor_View_ = std::make_unique<TSprite_Editor_View>(
        *Document_, View_Host_,
        TSprite_Editor_Controls{Img_Sprite, Img_Mini_Small_, Img_Mini_Large_, Lbl_CaseX, Lbl_CaseY});
    Editor_View_->OnFitted = [this](bool Preview_Changed) { Views_Fitted(Preview_Changed); };
    Restore_Zoom();
    Palette_View_ = std::make_unique<TPalette_View>(
        *Document_, View_Host_,
        TPalette_Controls{Panel1,
                          Img_Transparent,
                          {Pan_col0, Pan_col1, Pan_col2, Pan_col3, Pan_col4, Pan_col5, Pan_col6, Pan_col7},
                          Img_ActColor});
}

// The larger preview grows its box to the left and the window downwards, into
// space no other control holds; the window grows and shrinks with it, unless
// it is maximised.
void TForm1::Views_Fitted(bool Preview_Changed) {
    Enable_Rotations();
    if (!Preview_Changed) return;
    Img_Mini = Editor_View_->Mini();
    const int Extra = Preview_Extra();
    const int Wanted = Client()->height() + (Extra > 0 ? Mini_Large_Extra : -Mini_Large_Extra);
    Set_Client_Minimum(608, 464 + Extra);
    layout()->activate();
    if (!isMaximized() && !isFullScreen()) {
        resize(width(), height() + Wanted - Client()->height());
        layout()->activate();
    }
    Place_Controls();
}

int TForm1::Preview_Extra() const { return Editor_View_->Large_Preview() ? Mini_Large_Extra : 0; }

// At the default size every control stands where the layout puts it. The
// room the window gains goes to the grid's area; the palette column, the
// pointer labels and the active colour keep their places beside it, the
// preview and Clear this Sprite below it, and the right-hand column at the
// window's right.
void TForm1::Place_Controls() {
    if (!Editor_View_) return;
    const int Extra = Preview_Extra();
    const int Dw = std::max(Client()->width() - 608, 0);
    const int Dh = std::max(Client()->height() - 464 - Extra, 0);
    Fix_Bounds(Panel5, {8, 8, 593 + Dw, 449 + Extra + Dh});
    Fix_Bounds(Panel2, {8, 56, 369 + Dw, 385 + Extra + Dh});
    Panel1->move(334 + Dw, 8);
    Lbl_CaseX->move(334 + Dw, 239);
    Lbl_CaseY->move(334 + Dw, 262);
    Img_ActColor->move(334 + Dw, 296);
    Fix_Bounds(Panel4, {143 - Extra, 334 + Dh, 41 + Extra, 41 + Extra});
    Btn_Clear_This_Sprite->move(208, 338 + Dh);
    Panel3->move(383 + Dw, 25);
    Editor_View_->Set_Area(QRect(8, 8, 320 + Dw, 320 + Dh));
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
