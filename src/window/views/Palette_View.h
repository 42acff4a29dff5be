#pragma once
// The palette column and the active colour: the transparent entry, the
// colour entries laid out for the set's target (on the Colour Maximite its
// eight colours in their places; on the others the sixteen in two columns of
// eight, 0 to 7 on the left, 8 to F on the right, each with its character and
// colour as its tool tip) and the active-colour box. It follows the
// document's target and new sets itself, and reaches the window only through
// its host.

#include <QCoreApplication>
#include <QObject>

#include <array>

#include "document/Sprite_Document.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "window/views/View_Host.h"

// The controls of the palette; the window makes them in its layout.
struct TPalette_Controls {
    TPanel* Column;                  // Panel1
    TImage* Transparent;             // Img_Transparent
    std::array<TPanel*, 8> Colours;  // Pan_col0 .. Pan_col7
    TImage* Act_Color;               // Img_ActColor
};

class TPalette_View : public QObject {
    // The palette's texts are translated in the window's context, "TForm1".
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TPalette_View(TSprite_Document& Document, TView_Host& Host, TPalette_Controls Controls);

    // The transparent entry with its X mark, then Fill_Act_Color.
    void Clear();
    // The active-colour box in the active colour's look, with the X mark of
    // the full box when it is transparent.
    void Fill_Act_Color();
    // The active colour becomes Maximite colour Number (0 to 7, Pan_col<Number>).
    void Choose_Palette_Color(int Number);
    // The active colour becomes colour number Number (0 to 15) of the palette.
    void Choose_Cell_Colour(int Number);
    // The transparent entry: after Fill_Act_Color the box is filled again and
    // marked with the X of box (1, 1, 31, 31), one pixel short of the full box.
    void Choose_Transparent();
    // A cell's value becomes the active colour, as a click on its entry would make it.
    void Pick(TColor Value);
    // The entry of colour number Number (0 to 15).
    TPanel* Colour_Panel(int Number) const;
    // The entries as the document's target shows them.
    void Show_Target();

private:
    void Follow_Document();
    void Draw_Transparent_Entry();

    TSprite_Document& Document_;
    TView_State& View_;
    TPalette_Controls Controls_;
    std::array<TPanel*, 8> Upper_Colours_{};
};
