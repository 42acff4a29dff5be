#pragma once
// The working range as the window shows it: the two range fields (First
// Sprite, Last Sprite), the sprite scroll bar that spans the range and stands
// on the actual sprite, and its label with the scroll bar's position. While
// the view writes them, their change handlers are to run nothing (Showing).

#include <QWidget>

#include <cstdint>

#include "model/Variables.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Scroll_Bar.h"

// The controls of the range; the window makes them in its layout.
struct TRange_Controls {
    TEdit* First;          // Txt_First_Sprite
    TEdit* Last;           // Txt_Last_Sprite
    TScrollBar* Scroll;    // Scroll_Actual_Sprite
    TLabel* Actual_Label;  // Lbl_Actual_Sprite
};

class TRange_View {
public:
    // Window holds the keyboard focus the fields are asked about.
    TRange_View(const TSprite_Set& Set, TView_State& View, QWidget& Window, TRange_Controls Controls);

    // The fields show the set's range (with Keep_Typed_Text, but for the field
    // being typed in), Shown becomes the actual sprite, and the scroll bar
    // spans the range standing on it.
    void Show(std::int32_t Shown, bool Keep_Typed_Text);
    // Both fields show the range in force; a text in Field that is no whole
    // number is then reported once with the conversion error.
    void Editing_Finished(const TEdit* Field);
    // The label shows the scroll bar's position: the actual sprite whenever
    // that lies in the working range.
    void Show_Actual_Number();
    // True while the view itself writes the fields or moves the scroll bar.
    bool Showing() const { return Showing_; }

private:
    // Writes Value into Field.
    void Write_Field(TEdit* Field, std::int32_t Value);
    // True when Control holds the window's keyboard focus, also while a box
    // of the program is open over the window.
    bool Has_Keyboard_Focus(const QWidget* Control) const;

    const TSprite_Set& Set_;
    TView_State& View_;
    QWidget& Window_;
    TRange_Controls Controls_;
    bool Showing_ = false;
};
