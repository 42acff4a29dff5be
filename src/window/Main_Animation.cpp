// The animation preview: a run of sprites shown one per timer tick in the
// sprite views, at a speed set by the speed scroll bar.

#include "window/Main.h"

// Each keystroke that leaves a whole number of 0 to 255 in the field takes
// effect at once; another number is refused with the status line's word.
void TForm1::Txt_Anim_FromChange() { Anim_From_Field_->Changed(); }

void TForm1::Txt_Anim_ToChange() { Anim_To_Field_->Changed(); }

void TForm1::Txt_Anim_FromEditingFinished() { Anim_From_Field_->Finished(); }

void TForm1::Txt_Anim_ToEditingFinished() { Anim_To_Field_->Finished(); }

// Reads both fields as they stand: a text that is no whole number raises the
// conversion error here; a number outside 0 to 255 starts nothing and says so.
void TForm1::Butt_PlayClick() {
    const std::int32_t From = Field_Value(Txt_Anim_From);
    const std::int32_t To = Field_Value(Txt_Anim_To);
    for (const TEdit* Field : {Txt_Anim_From, Txt_Anim_To})
        if (!TAnim_Field::Is_Frame(Field_Value(Field))) {
            TAnim_Field::Refuse(*this, Field->Text());
            return;
        }
    State.Anim_From = From;
    State.Anim_To = To;
    State.Anim_Frame = State.Anim_From;
    Anim_Timer->Set_Enabled(true);
}

void TForm1::Anim_TimerTimer() {
    if (Editor_View_->Stroke_Held()) return;
    if (Is_Store_Sprite(State.Anim_Frame)) {
        const bool Same = State.Actual_Sprite == State.Anim_Frame;
        Make_Current(State.Anim_Frame);
        // A frame that is the actual sprite already is drawn anew too: the
        // onion skin leaves it while the animation plays.
        if (Same) Redraw_Act_Sprite();
    }
    if (State.Anim_Frame >= State.Anim_To)
        State.Anim_Frame = State.Anim_From;
    else
        ++State.Anim_Frame;
}

// Stops the ticks and leaves the editor on a sprite it can show and save:
// Anim_From when it lies in the working range, else the scroll bar's sprite.
// The label and the scroll bar follow.
void TForm1::Butt_StopClick() {
    Anim_Timer->Set_Enabled(false);
    const bool From_In_Range = State.Anim_From >= State.First_Sprite && State.Anim_From <= State.Last_Sprite;
    Make_Current(From_In_Range ? State.Anim_From : Scroll_Actual_Sprite->Position());
    // The onion skin and the panel's frame come back with the animation stopped.
    Redraw_Act_Sprite();
}

void TForm1::Scroll_Anim_SpeedChange() {
    State.Anim_Interval = Anim_Interval_For(Scroll_Anim_Speed->Position());
    Anim_Timer->Set_Interval(State.Anim_Interval);
}
