#include "document/Sprite_Document.h"

#include <QCoreApplication>

#include <memory>

#include "document/Sprite_Steps.h"
#include "model/Sprite_Operations.h"

TSprite_Document::TSprite_Document(TSprite_Set& Set, QObject* Parent) : QObject(Parent), State_(Set) {
    History_.setUndoLimit(Undo_Limit);
    QObject::connect(&History_, &QUndoStack::indexChanged, this, [this] {
        History_Moved();
        emit Step_Done();
    });
    QObject::connect(&History_, &QUndoStack::cleanChanged, this, [this](bool Clean) {
        History_Moved();
        emit Clean_Changed(Clean);
    });
}

TSprite_Document::~TSprite_Document() {
    // The stack's last signals, sent while it deletes its steps, find no views.
    QObject::disconnect(&History_, nullptr, this, nullptr);
    History_.clear();
}

void TSprite_Document::History_Moved() { State_.Sprites_Saved = History_.isClean(); }

TDocument_Settings TSprite_Document::Settings() const {
    return {State_.Sprite_Width, State_.Sprite_Height, State_.First_Sprite, State_.Last_Sprite, File_, Target_};
}

void TSprite_Document::Edit_Sprite(std::int32_t N, const QString& Text, const std::function<void(TSprite_Set&)>& Edit) {
    if (!Is_Store_Sprite(N)) return;
    End_Stroke();
    auto Step = std::make_unique<TCells_Step>(*this, Text, N, N);
    Step->Note_Sprite(N);
    Edit(State_);
    History_.push(Step.release());  // the stack owns its steps
    emit Sprite_Changed(N);
}

void TSprite_Document::Set_Sprite(std::int32_t N, const TSprite& After, const QString& Text) {
    Edit_Sprite(N, Text, [&](TSprite_Set& Set) { Set.Sprites[static_cast<std::size_t>(N)] = After; });
}

void TSprite_Document::Copy_Sprite(std::int32_t Source, std::int32_t Target, const QString& Text,
                                   std::int32_t Shown_Before) {
    if (!Is_Store_Sprite(Source) || !Is_Store_Sprite(Target)) return;
    End_Stroke();
    auto Step = std::make_unique<TCells_Step>(*this, Text, Shown_Before, Target);
    Step->Note_Sprite(Target);
    ::Copy_Sprite(State_, Source, Target);
    History_.push(Step.release());
    emit Sprite_Changed(Target);
}

void TSprite_Document::Begin_Stroke(const QString& Text, std::int32_t Shown) {
    if (Open_Stroke_ != nullptr) return;  // a second button during a stroke goes on with it
    auto Step = std::make_unique<TCells_Step>(*this, Text, Shown, Shown);
    TCells_Step* const Stroke = Step.get();
    History_.push(Step.release());
    Open_Stroke_ = Stroke;
}

void TSprite_Document::Paint_Stroke_Cell(std::int32_t N, std::int32_t X, std::int32_t Y, TColor Color) {
    if (!Is_Store_Sprite(N) || X < 0 || Y < 0 || X >= Sprite_Cells || Y >= Sprite_Cells) return;
    // A cell painted with no stroke open (a button whose release was never
    // reported) still becomes a step of its own.
    if (Open_Stroke_ == nullptr) Begin_Stroke(QCoreApplication::translate("TForm1", "Paint"), N);
    Open_Stroke_->Note_Sprite(N);
    Store_Sprite(N)[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] = Color;
    emit Cell_Changed(N, X, Y);
}

void TSprite_Document::End_Stroke() {
    if (Open_Stroke_ == nullptr) return;
    Open_Stroke_ = nullptr;
    emit Stroke_Ended();
}

void TSprite_Document::Change_Set(const QString& Text, const std::function<void()>& Change, std::int32_t Shown_Before,
                                  const std::function<std::int32_t()>& Shown_After) {
    End_Stroke();
    const auto Before_Sprites = std::make_unique<std::array<TSprite, Sprite_Count>>(State_.Sprites);
    const TDocument_Settings Before = Settings();
    Change();
    const std::int32_t Shown = Shown_After();
    History_.push(std::make_unique<TSet_Step>(*this, Text, *Before_Sprites, Before, Shown_Before, Shown).release());
    // The file, when Change gave one, has been told by Set_File already.
    const TDocument_Settings After = Settings();
    if (Before.Sprite_Width != After.Sprite_Width || Before.Sprite_Height != After.Sprite_Height)
        emit Size_Changed(After.Sprite_Width, After.Sprite_Height);
    if (Before.First_Sprite != After.First_Sprite || Before.Last_Sprite != After.Last_Sprite)
        emit Range_Changed(After.First_Sprite, After.Last_Sprite);
    if (Before.Target != After.Target) emit Target_Changed(After.Target);
    emit Set_Changed(Shown);
}

void TSprite_Document::Set_Target(const TTarget_Setting& Setting, const QString& Text) {
    if (Setting == Target_) return;
    End_Stroke();
    History_.push(std::make_unique<TTarget_Step>(*this, Text, Target_, Setting).release());
}

void TSprite_Document::Take_Target(const TTarget_Setting& Setting) { Target_ = Setting; }

void TSprite_Document::Set_Range(std::int32_t First, std::int32_t Last) {
    if (First == State_.First_Sprite && Last == State_.Last_Sprite) return;
    State_.First_Sprite = First;
    State_.Last_Sprite = Last;
    emit Range_Changed(First, Last);
}

void TSprite_Document::Set_File(const QString& Path) {
    if (Path == File_) return;
    File_ = Path;
    emit File_Changed(File_);
}

void TSprite_Document::Saved_As(const QString& Path) {
    Set_File(Path);
    History_.setClean();
}

void TSprite_Document::Apply_Settings(const TDocument_Settings& Settings) {
    const TDocument_Settings Was = this->Settings();
    State_.Sprite_Width = Settings.Sprite_Width;
    State_.Sprite_Height = Settings.Sprite_Height;
    State_.First_Sprite = Settings.First_Sprite;
    State_.Last_Sprite = Settings.Last_Sprite;
    File_ = Settings.File;
    Target_ = Settings.Target;
    if (Was.Sprite_Width != Settings.Sprite_Width || Was.Sprite_Height != Settings.Sprite_Height)
        emit Size_Changed(Settings.Sprite_Width, Settings.Sprite_Height);
    if (Was.First_Sprite != Settings.First_Sprite || Was.Last_Sprite != Settings.Last_Sprite)
        emit Range_Changed(Settings.First_Sprite, Settings.Last_Sprite);
    if (Was.File != Settings.File) emit File_Changed(File_);
    if (Was.Target != Settings.Target) emit Target_Changed(Target_);
}
