// Undo and redo: the undo stack, the helpers that record a change as one step,
// the strokes, and the saved state that follows the stack's clean point.

#include <QUndoStack>

#include <algorithm>

#include "window/Main.h"
#include "window/Undo_Steps.h"

void TForm1::Create_History() {
    History_ = std::make_unique<QUndoStack>();
    History_->setUndoLimit(Undo_Limit);
    QObject::connect(History_.get(), &QUndoStack::indexChanged, this, [this] { History_Changed(); });
    QObject::connect(History_.get(), &QUndoStack::cleanChanged, this, [this] { History_Changed(); });
}

void TForm1::History_Changed() {
    State.Sprites_Saved = History_->isClean();
    // Any step done or undone is an edit: the next range change asks again.
    if (!State.Sprites_Saved) State.Range_Question_Answered = false;
    Update_Title();
}

void TForm1::Record_Sprite_Change(std::int32_t N, const TSprite& Before, const QString& Text, std::int32_t Shown_Before,
                                  std::int32_t Shown_After) {
    End_Stroke();
    auto Step = std::make_unique<TCells_Step>(*this, Text, Shown_Before, Shown_After);
    Step->Add_Sprite(N, Before);
    History_->push(Step.release());  // the stack owns its steps
}

void TForm1::Record_Sprite_Edit(std::int32_t N, const QString& Text, const std::function<void()>& Edit) {
    TSprite Before{};
    if (Is_Store_Sprite(N)) Before = State.Sprites[static_cast<std::size_t>(N)];
    Edit();
    Record_Sprite_Change(N, Before, Text, N, N);
}

void TForm1::Apply_Sprite_Cells(std::int32_t N, const TSprite& After, const QString& Text) {
    if (!Is_Store_Sprite(N)) return;
    Record_Sprite_Edit(N, Text, [&] { State.Sprites[static_cast<std::size_t>(N)] = After; });
    Redraw_Act_Sprite();
    Mark_Unsaved(State);
}

void TForm1::Record_State_Change(const QString& Text, const std::function<void()>& Change) {
    End_Stroke();
    const auto Before_State = std::make_unique<TEditor_State>(State);
    const TWindow_Settings Before = Window_Settings();
    Change();
    History_->push(std::make_unique<TState_Step>(*this, Text, *Before_State, Before).release());
}

void TForm1::Begin_Stroke() {
    if (Open_Stroke_ != nullptr) return;  // a second button during a stroke goes on with it
    const QString Text = State.Mouse_State == Mouse_Erase ? tr("Erase") : tr("Paint");
    auto Step = std::make_unique<TCells_Step>(*this, Text, State.Actual_Sprite, State.Actual_Sprite);
    TCells_Step* const Stroke = Step.get();
    History_->push(Step.release());
    Open_Stroke_ = Stroke;
}

void TForm1::Note_Stroke_Sprite(std::int32_t N) {
    // A cell painted with no stroke open (a button whose release was never
    // reported) still becomes a step of its own.
    if (Open_Stroke_ == nullptr) Begin_Stroke();
    Open_Stroke_->Note_Sprite(N);
}

void TForm1::End_Stroke() {
    if (Open_Stroke_ == nullptr) return;
    Open_Stroke_ = nullptr;
    State.Mouse_State = Mouse_Idle;
}

void TForm1::Show_Changed_Sprite(std::int32_t N) {
    if (Is_Store_Sprite(N) && N >= State.First_Sprite && N <= State.Last_Sprite) {
        State.Actual_Sprite = N;
        Scroll_Actual_Sprite->Set_Position(N);  // runs its change handler when the thumb moves
        Show_Actual_Sprite_Number();
    }
    Redraw_Act_Sprite();
}

TForm1::TWindow_Settings TForm1::Window_Settings() const {
    return {State.Sprite_Width,  State.Sprite_Height, State.First_Sprite, State.Last_Sprite,
            State.Actual_Sprite, State.Act_Color,     Current_File_};
}

void TForm1::Apply_Window_Settings(const TWindow_Settings& Settings) {
    State.Sprite_Width = Settings.Sprite_Width;
    State.Sprite_Height = Settings.Sprite_Height;
    State.First_Sprite = Settings.First_Sprite;
    State.Last_Sprite = Settings.Last_Sprite;
    State.Act_Color = Settings.Act_Color;
    Write_Range_Fields(State.First_Sprite, State.Last_Sprite);

    Set_Sprite_Range(State.First_Sprite, std::max(State.Last_Sprite, State.First_Sprite), Settings.Actual_Sprite);
    State.Actual_Sprite = Settings.Actual_Sprite;
    Show_Actual_Sprite_Number();

    Clear_Screen();
    Redraw_Grid();
    Redraw_Act_Sprite();

    Current_File_ = Settings.Current_File;
    Update_Title();
}
