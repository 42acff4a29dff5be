// The animation preview: a run of sprites shown one per timer tick in the
// sprite views, at a speed set by the speed scroll bar.

#include "window/Main.h"

void TForm1::Take_Anim_Field(const TEdit* Field, std::int32_t& Variable, QString& Number_Text) {
    const std::optional<std::int32_t> Value = TryStrToInt(Field->Text().toStdString());
    if (!Value) return;
    Variable = *Value;
    Number_Text = Field->Text();
}

void TForm1::Finish_Anim_Field(TEdit* Field, const QString& Number_Text) {
    const std::string Typed = Field->Text().toStdString();
    if (TryStrToInt(Typed)) return;
    Field->Set_Text(Number_Text);
    throw EConvertError(Invalid_Integer_Message(Typed));
}

// Each keystroke that leaves a whole number in the field takes effect at once.
void TForm1::Txt_Anim_FromChange() { Take_Anim_Field(Txt_Anim_From, State.Anim_From, Anim_From_Text_); }

void TForm1::Txt_Anim_ToChange() { Take_Anim_Field(Txt_Anim_To, State.Anim_To, Anim_To_Text_); }

void TForm1::Txt_Anim_FromEditingFinished() { Finish_Anim_Field(Txt_Anim_From, Anim_From_Text_); }

void TForm1::Txt_Anim_ToEditingFinished() { Finish_Anim_Field(Txt_Anim_To, Anim_To_Text_); }

// Reads both fields as they stand: a text that is no whole number raises the
// conversion error here.
void TForm1::Butt_PlayClick() {
    State.Anim_From = Field_Value(Txt_Anim_From);
    State.Anim_To = Field_Value(Txt_Anim_To);
    State.Anim_Frame = State.Anim_From;
    Anim_Timer->Set_Enabled(true);
}

// Shows the frame due and moves on; past Anim_To the run starts again at
// Anim_From. A frame number outside the store is passed over without drawing.
// While a stroke is painted the run waits, so the stroke stays on one sprite;
// once the button is up the next tick shows the frame that was due.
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
