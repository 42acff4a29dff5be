/*
 * Carries out the undo and redo of cell edits, changes of the whole set and target changes. A
 * cells or set step keeps one copy of each sprite it touched, the side the store does not hold,
 * and swaps it in. Its change is made before the push, so its first redo only marks it as pushed;
 * a target step makes its change in that redo. Moved_Out hands a step's content to a new one when
 * the history is rebuilt.
 */
#include "document/Sprite_Steps.h"

#include <algorithm>
#include <utility>

namespace {

// The bytes of the sprites a step keeps: their places and the cells each holds.
std::size_t Kept_Bytes(const std::vector<TSprite_Cells>& Sprites) {
    // Capacity, not size, since spare places take memory too.
    std::size_t Bytes = Sprites.capacity() * sizeof(TSprite_Cells);
    for (const TSprite_Cells& Sprite : Sprites) Bytes += Sprite.Cells.Held_Bytes();
    return Bytes;
}

// The bytes of the comment lines a side of a set step holds.
std::size_t Comment_Bytes(const TDocument_Settings& Settings) {
    std::size_t Bytes = Settings.Comments.capacity() * sizeof(std::string);
    for (const std::string& Line : Settings.Comments) Bytes += Line.capacity();
    return Bytes;
}

}  // namespace

TCells_Step::TCells_Step(TSprite_Document& Document, const QString& Text, std::int32_t Shown_Before,
                         std::int32_t Shown_After)
    : TDocument_Step(Text), Document_(Document), Shown_Before_(Shown_Before), Shown_After_(Shown_After) {}

TCells_Step::~TCells_Step() {
    if (Document_.Open_Stroke_ == this) Document_.Open_Stroke_ = nullptr;
}

void TCells_Step::Add_Sprite(std::int32_t N, const TSprite& Before) {
    if (!Is_Store_Sprite(N)) return;
    // The first copy wins: a stroke notes its sprite at each cell, and a later copy would hold
    // half-painted cells.
    if (std::any_of(Other_.begin(), Other_.end(), [N](const TSprite_Cells& S) { return S.Number == N; })) return;
    Other_.push_back({N, Before});
}

void TCells_Step::Note_Sprite(std::int32_t N) {
    // Tested here too, because Document_.Sprite(N) indexes the store before Add_Sprite can refuse
    // N.
    if (Is_Store_Sprite(N)) Add_Sprite(N, Document_.Sprite(N));
}

void TCells_Step::Swap_With_Store(std::int32_t Shown) {
    Document_.Close_Stroke();
    // With A kept and B in the store, undo leaves A in the store and B kept, and redo the reverse.
    // The swaps all end before the first signal, so a slot may read any of these sprites.
    for (TSprite_Cells& Sprite : Other_) std::swap(Sprite.Cells, Document_.Store_Sprite(Sprite.Number));
    for (const TSprite_Cells& Sprite : Other_) emit Document_.Sprite_Changed(Sprite.Number);
    emit Document_.Step_Shows(Shown);
}

void TCells_Step::undo() { Swap_With_Store(Shown_Before_); }

void TCells_Step::redo() {
    if (!std::exchange(Pushed_, true)) return;
    Swap_With_Store(Shown_After_);
}

std::size_t TCells_Step::Bytes() const { return sizeof(*this) + Kept_Bytes(Other_); }

std::unique_ptr<TDocument_Step> TCells_Step::Moved_Out() {
    auto Step = std::make_unique<TCells_Step>(Document_, text(), Shown_Before_, Shown_After_);
    // The new step is not yet marked as pushed, so its push swaps nothing; a step must therefore
    // be done, not undone, when it is moved.
    Step->Other_ = std::move(Other_);
    Other_.clear();
    return Step;
}

TSet_Step::TSet_Step(TSprite_Document& Document, const QString& Text, TSprite_Store&& Before_Sprites,
                     const TDocument_Settings& Before, std::int32_t Shown_Before, std::int32_t Shown_After)
    : TDocument_Step(Text),
      Document_(Document),
      Before_(Before),
      After_(Document.Settings()),
      Shown_Before_(Shown_Before),
      Shown_After_(Shown_After) {
    // Keeps only sprites that differ: if 3 and 7 changed, Other_ gets two entries.
    for (std::int32_t N = 0; N < Sprite_Count; ++N) {
        TSprite& Was = Before_Sprites[static_cast<std::size_t>(N)];
        if (Was != Document.Sprite(N)) Other_.push_back({N, std::move(Was)});
    }
    Other_.shrink_to_fit();
}

TSet_Step::TSet_Step(TSprite_Document& Document, const QString& Text, std::vector<TSprite_Cells>&& Replaced,
                     const TDocument_Settings& Before, std::int32_t Shown_Before, std::int32_t Shown_After)
    : TDocument_Step(Text),
      Document_(Document),
      Other_(std::move(Replaced)),
      Before_(Before),
      After_(Document.Settings()),
      Shown_Before_(Shown_Before),
      Shown_After_(Shown_After) {}

void TSet_Step::Swap_And_Apply(const TDocument_Settings& Settings, std::int32_t Shown) {
    Document_.Close_Stroke();
    // Take_Settings is silent; Run_Set_Change compares the settings around it and sends the
    // signals.
    Document_.Run_Set_Change([&] {
        for (TSprite_Cells& Sprite : Other_) std::swap(Sprite.Cells, Document_.Store_Sprite(Sprite.Number));
        Document_.Take_Settings(Settings);
        return Shown;
    });
}

void TSet_Step::undo() { Swap_And_Apply(Before_, Shown_Before_); }

void TSet_Step::redo() {
    if (!std::exchange(Pushed_, true)) return;
    Swap_And_Apply(After_, Shown_After_);
}

// Takes After as given, because by the time of Moved_Out the document may hold the settings of
// later steps.
TSet_Step::TSet_Step(TSprite_Document& Document, const QString& Text, const TDocument_Settings& Before,
                     const TDocument_Settings& After, std::int32_t Shown_Before, std::int32_t Shown_After)
    : TDocument_Step(Text),
      Document_(Document),
      Before_(Before),
      After_(After),
      Shown_Before_(Shown_Before),
      Shown_After_(Shown_After) {}

std::size_t TSet_Step::Bytes() const {
    return sizeof(*this) + Kept_Bytes(Other_) + Comment_Bytes(Before_) + Comment_Bytes(After_);
}

std::unique_ptr<TDocument_Step> TSet_Step::Moved_Out() {
    auto Step = std::make_unique<TSet_Step>(Document_, text(), Before_, After_, Shown_Before_, Shown_After_);
    Step->Other_ = std::move(Other_);
    Other_.clear();
    return Step;
}

TTarget_Step::TTarget_Step(TSprite_Document& Document, const QString& Text, const TTarget_Setting& Before,
                           const TTarget_Setting& After)
    : TDocument_Step(Text), Document_(Document), Before_(Before), After_(After) {}

void TTarget_Step::Apply(const TTarget_Setting& Setting) {
    Document_.Close_Stroke();
    if (Document_.Target_ == Setting) return;
    // Adopted before the signal, so that slots already find the new looks.
    Document_.Adopt_Target(Setting);
    emit Document_.Target_Changed(Setting);
}

void TTarget_Step::undo() { Apply(Before_); }

void TTarget_Step::redo() { Apply(After_); }

std::size_t TTarget_Step::Bytes() const { return sizeof(*this); }

std::unique_ptr<TDocument_Step> TTarget_Step::Moved_Out() {
    return std::make_unique<TTarget_Step>(Document_, text(), Before_, After_);
}
