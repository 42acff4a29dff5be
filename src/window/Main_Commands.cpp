// The fifteen sprite command buttons: Clear this Sprite, the two copies and
// the twelve moves, flips, mirrors and rotations of the actual sprite.

#include "model/Sprite_Operations.h"
#include "window/Main.h"

bool TForm1::Check_Sprite_Pixels(std::int32_t SpriteNum) const { return ::Check_Sprite_Pixels(State, SpriteNum); }

void TForm1::Run_Sprite_Command(void (*Operation)(TEditor_State&, std::int32_t)) {
    Operation(State, State.Actual_Sprite);
    Redraw_Act_Sprite();
    Mark_Unsaved(State);
}

void TForm1::Btn_Clear_This_SpriteClick() { Run_Sprite_Command(Clear_Sprite); }
void TForm1::Butt_MoveUPClick() { Run_Sprite_Command(Move_Up); }
void TForm1::Butt_MoveLeftClick() { Run_Sprite_Command(Move_Left); }
void TForm1::Butt_MoveRightClick() { Run_Sprite_Command(Move_Right); }
void TForm1::Butt_MoveDownClick() { Run_Sprite_Command(Move_Down); }
void TForm1::Butt_FlipHClick() { Run_Sprite_Command(Flip_Horizontal); }
void TForm1::Butt_FlipVClick() { Run_Sprite_Command(Flip_Vertical); }
void TForm1::Butt_Mirror_UDClick() { Run_Sprite_Command(Mirror_Up_Down); }
void TForm1::Butt_MirrorLRClick() { Run_Sprite_Command(Mirror_Left_Right); }
void TForm1::Butt_MirrorRLClick() { Run_Sprite_Command(Mirror_Right_Left); }
void TForm1::Butt_MirrorDUClick() { Run_Sprite_Command(Mirror_Down_Up); }
void TForm1::Butt_RotateLClick() { Run_Sprite_Command(Rotate_Left); }
void TForm1::Butt_RotateRClick() { Run_Sprite_Command(Rotate_Right); }

// Copies the actual sprite onto its neighbour Step away and makes the
// neighbour the actual sprite. Nothing happens at an end of the working range
// or when either sprite lies outside the store; a neighbour that is not empty
// is overwritten only after Yes.
void TForm1::Copy_To_Neighbour(int Step, const QString& Question) {
    const std::int32_t Source = State.Actual_Sprite;
    if (!Is_Store_Sprite(Source)) return;
    const std::int32_t Target = Source + Step;
    if (Step > 0 ? Target > State.Last_Sprite : Target < State.First_Sprite) return;
    if (!Is_Store_Sprite(Target)) return;
    if (Check_Sprite_Pixels(Target) && MessageBox(this, Question, Warning_Caption) != IDYES) return;

    Copy_Sprite(State, Source, Target);
    State.Actual_Sprite = Target;
    Scroll_Actual_Sprite->Set_Position(State.Actual_Sprite);
    Show_Actual_Sprite_Number();
    Redraw_Act_Sprite();
    Mark_Unsaved(State);
}

void TForm1::Butt_CopyNextClick() {
    Copy_To_Neighbour(1, QStringLiteral("The next Sprite is not empty , do you want to rewrite"));
}

void TForm1::Butt_CopyPrevClick() {
    Copy_To_Neighbour(-1, QStringLiteral("The previous Sprite is not empty , do you want to rewrite"));
}
