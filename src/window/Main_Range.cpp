// The working range (First Sprite, Last Sprite), the sprite scroll bar that
// picks the actual sprite, and Clear All.

#include <algorithm>
#include <optional>

#include "window/Main.h"

// Applies the range typed into the two fields, at each keystroke. A text that
// is not yet a whole number (an emptied field, a lone sign) changes nothing;
// the field reports it when its editing finishes. The field being typed in
// keeps its text, so that a number of several digits can be typed; the other
// one shows the value in force. An unsaved set asks first; once the user has
// accepted, further keystrokes ask nothing until the next edit of a cell.
// Accepting does not make the set count as saved.
void TForm1::New_Settings() {
    const std::optional<std::int32_t> Typed_First = TryStrToInt(Txt_First_Sprite->Text().toStdString());
    const std::optional<std::int32_t> Typed_Last = TryStrToInt(Txt_Last_Sprite->Text().toStdString());
    if (!Typed_First || !Typed_Last) return;

    const auto [First, Last] = Bounded_Range(*Typed_First, *Typed_Last);
    // A keystroke that leaves the range in force as it is (a number retyped)
    // runs nothing: no question, no redraw, no move.
    if (First == State.First_Sprite && Last == State.Last_Sprite) return;

    if (!State.Sprites_Saved && !State.Range_Question_Answered) {
        if (MessageBox(this,
                       tr("The actual Sprites are not saved , are you sure you want change the number of Sprites ?"),
                       Warning_Caption) != IDYES)
            return;
        State.Range_Question_Answered = true;
    }
    Document_->Set_Range(First, Last);
}

// A range typed into the fields: the field being typed in keeps its text, the
// last sprite of the range becomes the actual one, and the views are drawn
// anew. A change of the whole set shows its range with the rest of it, when
// its Set_Changed comes.
void TForm1::Document_Range_Changed(std::int32_t Last) {
    if (Document_->Set_Changing()) return;
    Range_View_->Show(Last, true);
    Sprites_Panel_->Show_Marks();
}

void TForm1::Txt_First_SpriteChange() {
    if (!Range_View_->Showing()) New_Settings();
}

void TForm1::Txt_Last_SpriteChange() {
    if (!Range_View_->Showing()) New_Settings();
}

void TForm1::Txt_First_SpriteEditingFinished() { Range_View_->Editing_Finished(Txt_First_Sprite); }

void TForm1::Txt_Last_SpriteEditingFinished() { Range_View_->Editing_Finished(Txt_Last_Sprite); }

void TForm1::Scroll_Actual_SpriteChange() {
    if (Range_View_->Showing()) return;
    State.Actual_Sprite = Scroll_Actual_Sprite->Position();
    Range_View_->Show_Actual_Number();
    Redraw_Act_Sprite();
}

void TForm1::Btn_Clear_AllClick() {
    if (!State.Sprites_Saved &&
        MessageBox(this, tr("Are you sure you want to clear all the Sprites without save ?"), Warning_Caption) != IDYES)
        return;
    // One undo step that starts a new, unnamed set: the next Save asks for a
    // name. The cleared set counts as saved, as after start-up; undo gives
    // back the former cells with the former file's name.
    Document_->Change_Set(
        Btn_Clear_All->text(),
        [this] {
            Initialize_All();
            Document_->Set_File(QString());
        },
        State.Actual_Sprite, [this] { return State.Actual_Sprite; });
    Document_->Mark_Saved();
}
