// The animation preview: a run of sprites shown one per timer tick in the
// sprite views, at a speed set by the speed scroll bar.

#include <QStatusBar>

#include "window/Main.h"

namespace {

// The frames an animation runs through are sprites of the store, 0 to 255.
bool Is_Anim_Frame(std::int32_t Number) { return Is_Store_Sprite(Number); }

}  // namespace

QString TForm1::Anim_Field_Tip() { return tr("A sprite number, 0 to %1").arg(Max_Sprite_Number); }

void TForm1::Refuse_Anim_Number(const QString& Text) {
    statusBar()->showMessage(
        tr("Animate from and to take a sprite number from 0 to %1; %2 is refused").arg(Max_Sprite_Number).arg(Text));
}

void TForm1::Take_Anim_Field(const TEdit* Field, std::int32_t& Variable, QString& Number_Text) {
    const std::optional<std::int32_t> Value = TryStrToInt(Field->Text().toStdString());
    if (!Value) return;
    if (!Is_Anim_Frame(*Value)) {
        Refuse_Anim_Number(Field->Text());
        return;
    }
    Variable = *Value;
    Number_Text = Field->Text();
}

void TForm1::Finish_Anim_Field(TEdit* Field, const QString& Number_Text) {
    const std::string Typed = Field->Text().toStdString();
    const std::optional<std::int32_t> Value = TryStrToInt(Typed);
    if (Value && Is_Anim_Frame(*Value)) return;
    Field->Set_Text(Number_Text);
    if (!Value) throw EConvertError(Invalid_Integer_Message(Typed));
    Refuse_Anim_Number(QString::fromStdString(Typed));
}

// Each keystroke that leaves a whole number of 0 to 255 in the field takes
// effect at once; another number is refused with the status line's word.
void TForm1::Txt_Anim_FromChange() { Take_Anim_Field(Txt_Anim_From, State.Anim_From, Anim_From_Text_); }

void TForm1::Txt_Anim_ToChange() { Take_Anim_Field(Txt_Anim_To, State.Anim_To, Anim_To_Text_); }

void TForm1::Txt_Anim_FromEditingFinished() { Finish_Anim_Field(Txt_Anim_From, Anim_From_Text_); }

void TForm1::Txt_Anim_ToEditingFinished() { Finish_Anim_Field(Txt_Anim_To, Anim_To_Text_); }

// Reads both fields as they stand: a text that is no whole number raises the
// conversion error here; a number outside 0 to 255 starts nothing and says so.
void TForm1::Butt_PlayClick() {
    const std::int32_t From = Field_Value(Txt_Anim_From);
    const std::int32_t To = Field_Value(Txt_Anim_To);
    for (const TEdit* Field : {Txt_Anim_From, Txt_Anim_To})
        if (!Is_Anim_Frame(Field_Value(Field))) {
            Refuse_Anim_Number(Field->Text());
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
