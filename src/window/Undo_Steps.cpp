/*
 * Undoes and redoes changes to sprite cells by swapping the cells a step keeps with those in the
 * store. The redo that QUndoStack::push runs only sets Pushed_ and returns; each later undo or
 * redo swaps once more. A TCells_Step is given its sprites one at a time, while a TState_Step
 * finds them in its constructor by comparing two whole states.
 */
#include "window/Undo_Steps.h"

#include <algorithm>
#include <utility>

namespace {

TSprite& Store_Sprite(TEditor_State& State, std::int32_t N) { return State.Sprites[static_cast<std::size_t>(N)]; }

void Swap_Cells(TEditor_State& State, std::vector<TSprite_Cells>& Other) {
    // A swap is its own inverse, so the same call serves undo and redo, provided each sprite is
    // listed once.
    for (TSprite_Cells& Sprite : Other) std::swap(Sprite.Cells, Store_Sprite(State, Sprite.Number));
}

}  // namespace

TCells_Step::TCells_Step(TForm1& Form, const QString& Text, std::int32_t Shown_Before, std::int32_t Shown_After)
    : QUndoCommand(Text), Form_(Form), Shown_Before_(Shown_Before), Shown_After_(Shown_After) {}

TCells_Step::~TCells_Step() {
    // The form must not keep a deleted step as its open stroke.
    if (Form_.Open_Stroke_ == this) Form_.Open_Stroke_ = nullptr;
}

void TCells_Step::Add_Sprite(std::int32_t N, const TSprite& Before) {
    if (!Is_Store_Sprite(N)) return;
    // The first cells noted win. A second entry would be swapped right after the first and leave
    // half-painted cells in the store.
    if (std::any_of(Other_.begin(), Other_.end(), [N](const TSprite_Cells& S) { return S.Number == N; })) return;
    Other_.push_back({N, Before});
}

void TCells_Step::Note_Sprite(std::int32_t N) {
    if (Is_Store_Sprite(N)) Add_Sprite(N, Store_Sprite(Form_.State, N));
}

void TCells_Step::Swap_With_Store() {
    Form_.End_Stroke();
    Swap_Cells(Form_.State, Other_);
    for (const TSprite_Cells& Sprite : Other_) Form_.Redraw_Panel_Sprite(Sprite.Number);
}

void TCells_Step::undo() {
    Swap_With_Store();
    Form_.Show_Changed_Sprite(Shown_Before_);
}

void TCells_Step::redo() {
    if (!std::exchange(Pushed_, true)) return;
    Swap_With_Store();
    Form_.Show_Changed_Sprite(Shown_After_);
}

TState_Step::TState_Step(TForm1& Form, const QString& Text, const TEditor_State& Before_State,
                         const TForm1::TWindow_Settings& Before)
    : QUndoCommand(Text), Form_(Form), Before_(Before), After_(Form.Window_Settings()) {
    for (std::int32_t N = 0; N < Sprite_Count; ++N) {
        const TSprite& Was = Before_State.Sprites[static_cast<std::size_t>(N)];
        // A sprite the change left alone is neither copied nor swapped later.
        if (Was != Store_Sprite(Form.State, N)) Other_.push_back({N, Was});
    }
}

void TState_Step::Swap_Cells_And_Apply(const TForm1::TWindow_Settings& Settings) {
    Form_.End_Stroke();
    Swap_Cells(Form_.State, Other_);
    Form_.Apply_Window_Settings(Settings);
    Form_.Redraw_Sprites_Panel();
}

void TState_Step::undo() { Swap_Cells_And_Apply(Before_); }

void TState_Step::redo() {
    if (!std::exchange(Pushed_, true)) return;
    Swap_Cells_And_Apply(After_);
}
