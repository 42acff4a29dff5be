// The fifteen sprite command buttons: Clear this Sprite, the two copies and
// the twelve moves, flips, mirrors and rotations of the actual sprite.

#include "model/Sprite_Operations.h"
#include "window/Main.h"

bool TForm1::Check_Sprite_Pixels(std::int32_t SpriteNum) const { return ::Check_Sprite_Pixels(State, SpriteNum); }

void TForm1::Run_Sprite_Command(void (*Operation)(TEditor_State&, std::int32_t), const TButton* Button) {
    Document_->Edit_Sprite(State.Actual_Sprite, Button->text(),
                           [&](TSprite_Set&) { Operation(State, State.Actual_Sprite); });
}

void TForm1::Btn_Clear_This_SpriteClick() { Run_Sprite_Command(Clear_Sprite, Btn_Clear_This_Sprite); }
void TForm1::Butt_MoveUPClick() { Run_Sprite_Command(Move_Up, Butt_MoveUP); }
void TForm1::Butt_MoveLeftClick() { Run_Sprite_Command(Move_Left, Butt_MoveLeft); }
void TForm1::Butt_MoveRightClick() { Run_Sprite_Command(Move_Right, Butt_MoveRight); }
void TForm1::Butt_MoveDownClick() { Run_Sprite_Command(Move_Down, Butt_MoveDown); }
void TForm1::Butt_FlipHClick() { Run_Sprite_Command(Flip_Horizontal, Butt_FlipH); }
void TForm1::Butt_FlipVClick() { Run_Sprite_Command(Flip_Vertical, Butt_FlipV); }
void TForm1::Butt_Mirror_UDClick() { Run_Sprite_Command(Mirror_Up_Down, Butt_Mirror_UD); }
void TForm1::Butt_MirrorLRClick() { Run_Sprite_Command(Mirror_Left_Right, Butt_MirrorLR); }
void TForm1::Butt_MirrorRLClick() { Run_Sprite_Command(Mirror_Right_Left, Butt_MirrorRL); }
void TForm1::Butt_MirrorDUClick() { Run_Sprite_Command(Mirror_Down_Up, Butt_MirrorDU); }
void TForm1::Butt_RotateLClick() { Run_Sprite_Command(Rotate_Left, Butt_RotateL); }
void TForm1::Butt_RotateRClick() { Run_Sprite_Command(Rotate_Right, Butt_RotateR); }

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

    Document_->Copy_Sprite(Source, Target, (Step > 0 ? Butt_CopyNext : Butt_CopyPrev)->text(), Source);
    Make_Current(Target);
}

void TForm1::Butt_CopyNextClick() { Copy_To_Neighbour(1, tr("The next Sprite is not empty , do you want to rewrite")); }

void TForm1::Butt_CopyPrevClick() {
    Copy_To_Neighbour(-1, tr("The previous Sprite is not empty , do you want to rewrite"));
}
