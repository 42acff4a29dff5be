// The working range (First Sprite, Last Sprite), the sprite scroll bar that
// picks the actual sprite, and Clear All.

#include <QScopedValueRollback>
#include <QUndoStack>

#include "window/Main.h"

void TForm1::Write_First_Field(std::int32_t First) {
    QScopedValueRollback Hold(Writing_Range_Fields_, true);
    Txt_First_Sprite->Set_Text(Decimal(First));
}

void TForm1::Write_Last_Field(std::int32_t Last) {
    QScopedValueRollback Hold(Writing_Range_Fields_, true);
    Txt_Last_Sprite->Set_Text(Decimal(Last));
}

bool TForm1::Write_Range_Fields(std::int32_t First, std::int32_t Last) {
    const bool Changed = Txt_First_Sprite->Text() != Decimal(First) || Txt_Last_Sprite->Text() != Decimal(Last);
    Write_First_Field(First);
    Write_Last_Field(Last);
    return Changed;
}

// Applies the range typed into the two fields. An unsaved set asks first;
// once the user has accepted, further keystrokes ask nothing until the next
// edit of a cell. Accepting does not make the set count as saved.
void TForm1::New_Settings() {
    if (!State.Sprites_Saved && !State.Range_Question_Answered) {
        if (MessageBox(this,
                       QStringLiteral("The actual Sprites are not saved , are you sure you want change the number of Sprites ?"),
                       Warning_Caption) != IDYES)
            return;
        // The answer holds also when the field does not hold a number yet.
        State.Range_Question_Answered = true;
    }

    State.First_Sprite = Field_Value(Txt_First_Sprite);
    if (State.First_Sprite < 1) State.First_Sprite = 1;
    Write_First_Field(State.First_Sprite);

    State.Last_Sprite = Field_Value(Txt_Last_Sprite);
    if (State.Last_Sprite > Max_Sprite_Number) State.Last_Sprite = Max_Sprite_Number;
    if (State.Last_Sprite < State.First_Sprite) State.Last_Sprite = Max_Sprite_Number;
    Write_Last_Field(State.Last_Sprite);

    State.Actual_Sprite = State.Last_Sprite;
    Scroll_Actual_Sprite->Set_Min(State.First_Sprite);
    Scroll_Actual_Sprite->Set_Max(State.Last_Sprite);
    // A new minimum may have moved the thumb, and its handler the actual
    // sprite, so the position is set from the last sprite itself.
    Scroll_Actual_Sprite->Set_Position(State.Last_Sprite);
    Show_Actual_Sprite_Number();

    Clear_Screen();
    Redraw_Grid();
    Redraw_Act_Sprite();
}

void TForm1::Txt_First_SpriteChange() {
    if (!Writing_Range_Fields_) New_Settings();
}

void TForm1::Txt_Last_SpriteChange() {
    if (!Writing_Range_Fields_) New_Settings();
}

void TForm1::Show_Actual_Sprite_Number() { Lbl_Actual_Sprite->Set_Caption(Decimal(State.Actual_Sprite)); }

void TForm1::Scroll_Actual_SpriteChange() {
    State.Actual_Sprite = Scroll_Actual_Sprite->Position();
    Show_Actual_Sprite_Number();
    Redraw_Act_Sprite();
}

void TForm1::Btn_Clear_AllClick() {
    if (!State.Sprites_Saved &&
        MessageBox(this, QStringLiteral("Are you sure you want to clear all the Sprites without save ?"),
                   Warning_Caption) != IDYES)
        return;
    // One undo step; the cleared set counts as saved, as after start-up.
    Record_State_Change(Btn_Clear_All->text(), [this] { Initialize_All(); });
    History().setClean();
}
