/*
 * Changes a sprite set through undoable steps and tells listeners what changed. An edit of cells
 * ends any open stroke, lets a step copy the old cells, changes the store, pushes the step and
 * then signals. Changes of the whole set run through Run_Set_Change, which holds Set_Changing_
 * true so that the setters stay silent, and signals the differences at the end. The saved flag is
 * worked out from the open stroke, the stack's clean point and one remembered former clean point.
 */
#include "document/Sprite_Document.h"

#include <QCoreApplication>

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Cells steps read Open_Stroke_ in their destructors, so the stroke and the history are
    // deleted here, while the document's members still exist.
    Open_Stroke_ = nullptr;
    Stroke_Step_.reset();
    // The stack's last signals, sent while it deletes its steps, find no views.
    QObject::disconnect(&History_, nullptr, this, nullptr);
    History_.clear();
}

void TSprite_Document::History_Moved() { State_.Sprites_Saved = Is_Saved(); }

bool TSprite_Document::Is_Saved() const {
    if (Open_Stroke_ != nullptr) return false;
    if (History_.isClean()) return true;
    // The former point holds while the steps up to it are the same ones.
    return Former_Clean_ >= 0 && History_.index() == Former_Clean_ && Former_Clean_ <= History_.count() &&
           (Former_Clean_ == 0 ? Former_Clean_Step_ == nullptr
                               : History_.command(Former_Clean_ - 1) == Former_Clean_Step_);
}

void TSprite_Document::Mark_Saved() {
    // Read before setClean moves the clean point and sends cleanChanged, whose slot asks Is_Saved.
    // With the clean point at 3 and the index at 4, Former_Clean_ becomes 3 and command(2) is
    // noted; after an undo to 3, Is_Saved compares command(2) with the noted step.
    const int Clean = History_.cleanIndex();
    Former_Clean_ = Clean >= 0 && Clean != History_.index() ? Clean : -1;
    Former_Clean_Step_ = Former_Clean_ > 0 ? History_.command(Former_Clean_ - 1) : nullptr;
    History_.setClean();
}

TDocument_Settings TSprite_Document::Settings() const {
    return {
        State_.Sprite_Width, State_.Sprite_Height, State_.First_Sprite, State_.Last_Sprite, File_, Target_, Comments_};
}

void TSprite_Document::Edit_Sprite(std::int32_t N, const QString& Text, const std::function<void(TSprite_Set&)>& Edit) {
    if (!Is_Store_Sprite(N)) return;
    End_Stroke();
    auto Step = std::make_unique<TCells_Step>(*this, Text, N, N);
    // The step copies the cells before Edit runs; noted later, it would keep the new ones and undo
    // would change nothing.
    Step->Note_Sprite(N);
    Edit(State_);
    History_.push(Step.release());  // the stack owns its steps
    emit Sprite_Changed(N);
    Bound_History();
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
    Bound_History();
}

void TSprite_Document::Begin_Stroke(const QString& Text, std::int32_t Shown) {
    if (Open_Stroke_ != nullptr) return;  // a second button during a stroke goes on with it
    // Asked before Open_Stroke_ is set, since Is_Saved is false from then on. The stack has not
    // moved and sends no cleanChanged, so Clean_Changed is sent by hand below.
    const bool Was_Saved = Is_Saved();
    Stroke_Step_ = std::make_unique<TCells_Step>(*this, Text, Shown, Shown);
    Open_Stroke_ = Stroke_Step_.get();
    History_Moved();
    if (Was_Saved) emit Clean_Changed(false);
    emit Stroke_Begun(Text);
}

void TSprite_Document::Paint_Stroke_Cell(std::int32_t N, std::int32_t X, std::int32_t Y, TColor Color) {
    if (!Is_Store_Sprite(N) || X < 0 || Y < 0 || X >= Square_Width(State_) || Y >= Square_Height(State_)) return;
    // A cell painted with no stroke open (a button whose release was never
    // reported) still becomes a step of its own.
    if (Open_Stroke_ == nullptr) Begin_Stroke(QCoreApplication::translate("TForm1", "Paint"), N);
    // Must come before the write. Only the first note of N copies its cells, so a long stroke over
    // one sprite keeps a single copy.
    Open_Stroke_->Note_Sprite(N);
    Sprite_To_Write(State_, N).Column_Cells(X)[Y] = Color;
    emit Cell_Changed(N, X, Y);
}

void TSprite_Document::End_Stroke() {
    if (Open_Stroke_ == nullptr) return;
    // Cleared before the push, because slots on Step_Done run inside it: they find no stroke open,
    // and a nested End_Stroke returns at once.
    Open_Stroke_ = nullptr;
    History_.push(Stroke_Step_.release());  // the stack owns its steps; the push finds the cells painted
    emit Stroke_Ended();
    Bound_History();
}

void TSprite_Document::Close_Stroke() {
    if (Open_Stroke_ == nullptr) return;
    // Cleared first, because the undo below calls Close_Stroke again through Swap_With_Store, and
    // that inner call must find nothing to do.
    Open_Stroke_ = nullptr;
    const std::unique_ptr<TCells_Step> Stroke = std::move(Stroke_Step_);
    Stroke->undo();
    History_Moved();
    emit Stroke_Ended();
}

void TSprite_Document::Undo() {
    End_Stroke();
    History_.undo();
}

// Ending an open stroke pushes it, and a push deletes the undone steps, so Redo during a stroke
// ends it and finds nothing to redo.
void TSprite_Document::Redo() {
    End_Stroke();
    History_.redo();
}

std::size_t TSprite_Document::History_Bytes() const {
    std::size_t Bytes = 0;
    for (int I = 0; I < History_.count(); ++I)
        if (const auto* Step = dynamic_cast<const TDocument_Step*>(History_.command(I))) Bytes += Step->Bytes();
    return Bytes;
}

void TSprite_Document::Bound_History() {
    // A drop happens with no stroke open and no step undone (a push has just
    // discarded them), so every step is done and none is held by the document.
    if (Open_Stroke_ != nullptr || History_.index() != History_.count()) return;
    std::vector<std::size_t> Bytes;
    std::size_t Total = 0;
    for (int I = 0; I < History_.count(); ++I) {
        const auto* Step = dynamic_cast<const TDocument_Step*>(History_.command(I));
        if (Step == nullptr) return;
        Bytes.push_back(Step->Bytes());
        Total += Bytes.back();
    }
    if (Total <= History_Byte_Limit) return;
    // Counts from the oldest step on and spares the newest, even when that one alone is above the
    // limit. Steps of 100, 100 and 90 MB make 290, so one goes and 190 MB stay.
    int Dropped = 0;
    while (Dropped < History_.count() - 1 && Total > History_Byte_Limit)
        Total -= Bytes[static_cast<std::size_t>(Dropped++)];
    // QUndoStack drops steps only by its count, so the kept steps move into new
    // ones on a cleared stack. The stack's signals stay quiet meanwhile: what it
    // can undo and redo, its texts and whether it is clean are as they were.
    const int Clean = History_.cleanIndex();
    // The former point is known by its index and its step's address, and rebuilding the steps
    // changes both.
    Former_Clean_ = -1;
    std::vector<std::unique_ptr<TDocument_Step>> Kept;
    for (int I = Dropped; I < History_.count(); ++I)
        Kept.push_back(static_cast<TDocument_Step*>(const_cast<QUndoCommand*>(History_.command(I)))->Moved_Out());
    {
        const QSignalBlocker Quiet(History_);
        History_.clear();
        // clear() leaves the clean point at 0, which is right when Clean equals Dropped. A lower
        // one, -1 included, has no index in the new stack.
        if (Clean < Dropped) History_.resetClean();
        for (std::size_t I = 0; I < Kept.size(); ++I) {
            History_.push(Kept[I].release());
            // After this push the index is I + 1, where it was Dropped higher before. With Dropped
            // 2 and Clean 5 the match comes at I = 2, so index 3 is clean.
            if (Clean == Dropped + static_cast<int>(I) + 1) History_.setClean();
        }
    }
    // The index fell by Dropped while the signals were blocked. Sending it by hand refreshes the
    // saved flag and sends Step_Done once more.
    emit History_.indexChanged(History_.index());
}

void TSprite_Document::Change_Set(const QString& Text, const std::function<void()>& Change, std::int32_t Shown_Before,
                                  const std::function<std::int32_t()>& Shown_After) {
    End_Stroke();
    // The set's cells before, to keep those the change replaces.
    TSprite_Store Before_Sprites = State_.Sprites;
    const TDocument_Settings Before = Settings();
    // The step is built after Change has run, because its constructor reads the later settings
    // from the document and compares the present cells with Before_Sprites.
    Run_Set_Change([&] {
        Change();
        const std::int32_t Shown = Shown_After();
        History_.push(
            std::make_unique<TSet_Step>(*this, Text, std::move(Before_Sprites), Before, Shown_Before, Shown).release());
        Bound_History();
        return Shown;
    });
}

void TSprite_Document::Replace_Set(const QString& Text, const std::function<std::vector<TSprite_Cells>()>& Change,
                                   std::int32_t Shown_Before, const std::function<std::int32_t()>& Shown_After) {
    End_Stroke();
    const TDocument_Settings Before = Settings();
    Run_Set_Change([&] {
        // Change must leave the set whole if it throws: the push and Set_Changed are then skipped,
        // but nothing is put back here.
        std::vector<TSprite_Cells> Replaced = Change();
        const std::int32_t Shown = Shown_After();
        History_.push(
            std::make_unique<TSet_Step>(*this, Text, std::move(Replaced), Before, Shown_Before, Shown).release());
        Bound_History();
        return Shown;
    });
}

void TSprite_Document::Reset_Set(const std::function<void()>& Change,
                                 const std::function<std::int32_t()>& Shown_After) {
    // The Run_Set_Change already under way compares the settings and signals them; a second one
    // would send Set_Changed before the outer change was complete.
    if (Set_Changing_) {
        Change();
        return;
    }
    End_Stroke();
    Run_Set_Change([&] {
        Change();
        return Shown_After();
    });
}

void TSprite_Document::Run_Set_Change(const std::function<std::int32_t()>& Change) {
    const TDocument_Settings Before = Settings();
    std::int32_t Shown = 0;
    {
        // Cleared also when Change fails.
        const QScopedValueRollback Changing(Set_Changing_, true);
        Shown = Change();
        // Finds what the silent setters changed. Going from 16 x 16 to 32 x 32 with the same range
        // sends Size_Changed(32, 32) and no Range_Changed; comment lines have no signal of their
        // own.
        const TDocument_Settings After = Settings();
        if (Before.Sprite_Width != After.Sprite_Width || Before.Sprite_Height != After.Sprite_Height)
            emit Size_Changed(After.Sprite_Width, After.Sprite_Height);
        if (Before.First_Sprite != After.First_Sprite || Before.Last_Sprite != After.Last_Sprite)
            emit Range_Changed(After.First_Sprite, After.Last_Sprite);
        if (Before.File != After.File) emit File_Changed(After.File);
        if (Before.Target != After.Target) emit Target_Changed(After.Target);
    }
    emit Set_Changed(Shown);
}

void TSprite_Document::Set_Target(const TTarget_Setting& Setting, const QString& Text) {
    if (Setting == Target_) return;
    End_Stroke();
    // Target_ is still the old one here: the push runs the step's first redo, which adopts Setting
    // and sends Target_Changed.
    History_.push(std::make_unique<TTarget_Step>(*this, Text, Target_, Setting).release());
}

void TSprite_Document::Take_Target(const TTarget_Setting& Setting) { Adopt_Target(Setting); }

void TSprite_Document::Adopt_Target(const TTarget_Setting& Setting) {
    if (Setting == Target_) return;
    Target_ = Setting;
    // Rebuilt together with Target_; assigning the target anywhere else would leave the views
    // drawing with the old looks.
    Looks_ = Cell_Looks(Setting);
}

void TSprite_Document::Set_Range(std::int32_t First, std::int32_t Last) {
    if (First == State_.First_Sprite && Last == State_.Last_Sprite) return;
    State_.First_Sprite = First;
    State_.Last_Sprite = Last;
    if (!Set_Changing_) emit Range_Changed(First, Last);
}

void TSprite_Document::Set_File(const QString& Path) {
    if (Path == File_) return;
    File_ = Path;
    if (!Set_Changing_) emit File_Changed(File_);
}

// The store ends at sprite 255, so a first sprite above it is taken as 255,
// as the last one is; the scroll bar then always has a range.
std::pair<std::int32_t, std::int32_t> Bounded_Range(std::int32_t Typed_First, std::int32_t Typed_Last) {
    // A typed 0 to 30 gives 1 to 30, 40 to 20 gives 40 to 255, and 300 to 400 gives 255 to 255.
    // First is bounded before Last is compared with it.
    const std::int32_t First = std::clamp(Typed_First, 1, Max_Sprite_Number);
    std::int32_t Last = std::min(Typed_Last, Max_Sprite_Number);
    if (Last < First) Last = Max_Sprite_Number;
    return {First, Last};
}

TRead_Result TSprite_Document::Load(const QString& Path, const QString& Text, std::int32_t Shown_Before,
                                    const std::optional<std::string>& Bytes) {
    std::optional<TRead_Result> Result;
    Replace_Set(
        Text,
        [&] {
            Result = Read_File(Path, Bytes);
            Set_File(Path);                      // part of the step: undo gives back the former file
            return std::move(Result->Replaced);  // the reader's former cells become the step's
        },
        Shown_Before, [] { return std::int32_t{1}; });
    // Comes after the step is pushed, as setClean marks the present index; earlier it would mark
    // the point before the load.
    Saved_As(Path);
    return std::move(*Result);
}

TRead_Result TSprite_Document::Read_File(const QString& Path, const std::optional<std::string>& Bytes) {
    const std::string File = Path.toStdString();
    TRead_Result Result = Bytes ? Read_Sprite_Text(State_, File, *Bytes) : Read_Sprite_File(State_, File);
    Take_File_Settings(Result);
    return Result;
}

void TSprite_Document::Take_File_Settings(const TRead_Result& Result) {
    // Take_Target sends no signal, so this must run inside Run_Set_Change for the views to hear of
    // a new target.
    Take_Target(Result.Target.Setting);
    Take_Comments(Result.Comments);
    const auto [First, Last] = Bounded_Range(State_.First_Sprite, State_.Last_Sprite);
    Set_Range(First, Last);
}

void TSprite_Document::Save(const QString& Path) {
    Write(Path);
    Saved_As(Path);
}

void TSprite_Document::Write(const QString& Path, const std::string& Destination) const {
    Save_File(State_, Path.toStdString(), Target_, Comments_, Destination);
}

void TSprite_Document::Saved_As(const QString& Path) {
    Set_File(Path);
    // A file written anew may be the one of the former point.
    Former_Clean_ = -1;
    History_.setClean();
}

void TSprite_Document::Take_Settings(const TDocument_Settings& Settings) {
    // Plain writes without signals: the set step that calls this does so inside Run_Set_Change,
    // which compares and signals.
    State_.Sprite_Width = Settings.Sprite_Width;
    State_.Sprite_Height = Settings.Sprite_Height;
    State_.First_Sprite = Settings.First_Sprite;
    State_.Last_Sprite = Settings.Last_Sprite;
    Adopt_Target(Settings.Target);
    File_ = Settings.File;
    Comments_ = Settings.Comments;
}
