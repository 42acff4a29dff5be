// The animation preview: a run of sprites shown one per timer tick in the
// sprite views, at a speed set by the speed scroll bar.

#include "window/Main.h"

void TForm1::Txt_Anim_FromChange() { State.Anim_From = Field_Value(Txt_Anim_From); }

void TForm1::Txt_Anim_ToChange() { State.Anim_To = Field_Value(Txt_Anim_To); }

void TForm1::Butt_PlayClick() {
    State.Anim_From = Field_Value(Txt_Anim_From);
    State.Anim_To = Field_Value(Txt_Anim_To);
    State.Anim_Frame = State.Anim_From;
    Anim_Timer->Set_Enabled(true);
}

// Shows the frame due and moves on; past Anim_To the run starts again at
// Anim_From. A frame number outside the store is passed over without drawing.
void TForm1::Anim_TimerTimer() {
    if (Is_Store_Sprite(State.Anim_Frame)) {
        State.Actual_Sprite = State.Anim_Frame;
        Redraw_Act_Sprite();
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
    if (State.Anim_From >= State.First_Sprite && State.Anim_From <= State.Last_Sprite)
        Scroll_Actual_Sprite->Set_Position(State.Anim_From);
    State.Actual_Sprite = Scroll_Actual_Sprite->Position();
    Show_Actual_Sprite_Number();
    Redraw_Act_Sprite();
}

void TForm1::Scroll_Anim_SpeedChange() {
    State.Anim_Interval = Anim_Interval_For(Scroll_Anim_Speed->Position());
    Anim_Timer->Set_Interval(State.Anim_Interval);
}
