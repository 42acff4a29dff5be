#pragma once
// The undo steps of the sprite document.
//
// A step keeps only the sprites it changed, and of each only the side that the
// store does not hold at the moment: the cells from before while the step is
// done, the cells from after while it is undone. Undo and redo swap them with
// the store's, so a step holds one copy of what it changed (a stroke on one
// sprite about 1 KB, a load at most one copy of the store) and never repeats
// the operation that made the change. Steps change the document and tell its
// signals; they draw nothing. Each says how many bytes it holds, and can hand
// what it holds to a new step of its kind, so that the document can keep its
// history within a number of bytes by dropping the oldest steps.

#include <QString>
#include <QUndoCommand>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/Sprite_Document.h"
#include "model/Variables.h"

// What every step of the document can do besides undo and redo.
class TDocument_Step : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    // The bytes the step holds: itself and the cells it keeps.
    virtual std::size_t Bytes() const = 0;
    // A new step that holds what this one held (this one is left empty), as
    // just pushed: its first redo finds the change made already.
    virtual std::unique_ptr<TDocument_Step> Moved_Out() = 0;
};

// The cells of some sprites changed: a stroke, a command button, a copy, a
// paste, a shape. Undo shows Shown_Before, redo Shown_After (the source and
// the target of a copy; the same sprite otherwise).
class TCells_Step : public TDocument_Step {
public:
    TCells_Step(TSprite_Document& Document, const QString& Text, std::int32_t Shown_Before, std::int32_t Shown_After);
    ~TCells_Step() override;
    // Keeps Before as the cells of sprite N before the step; the store holds
    // its cells after. A sprite the step holds already, or one outside the
    // store, is left alone. Only while the step is done.
    void Add_Sprite(std::int32_t N, const TSprite& Before);
    // The same with sprite N's present cells, for a stroke about to paint it.
    void Note_Sprite(std::int32_t N);
    void undo() override;
    void redo() override;
    std::size_t Bytes() const override;
    std::unique_ptr<TDocument_Step> Moved_Out() override;

private:
    void Swap_With_Store(std::int32_t Shown);
    TSprite_Document& Document_;
    std::vector<TSprite_Cells> Other_;
    std::int32_t Shown_Before_;
    std::int32_t Shown_After_;
    bool Pushed_ = false;  // the redo that push runs finds the change made already
};

// Cells and settings changed together: Clear All, a load. The cells are
// swapped as above; the few settings are kept from both sides, so that undo
// gives back those from before the step and redo those from right after it.
class TSet_Step : public TDocument_Step {
public:
    // Before_Sprites and Before are the store and the settings before the
    // change; the document holds those after it. The step keeps, moved out
    // of Before_Sprites, the sprites that differ from the document's.
    TSet_Step(TSprite_Document& Document, const QString& Text, TSprite_Store&& Before_Sprites,
              const TDocument_Settings& Before, std::int32_t Shown_Before, std::int32_t Shown_After);
    // Replaced holds the former cells of each sprite the change replaced (a
    // load's), which the step keeps as they are.
    TSet_Step(TSprite_Document& Document, const QString& Text, std::vector<TSprite_Cells>&& Replaced,
              const TDocument_Settings& Before, std::int32_t Shown_Before, std::int32_t Shown_After);
    void undo() override;
    void redo() override;
    std::size_t Bytes() const override;
    std::unique_ptr<TDocument_Step> Moved_Out() override;
    // A step that holds no cells yet, with the settings of both sides.
    TSet_Step(TSprite_Document& Document, const QString& Text, const TDocument_Settings& Before,
              const TDocument_Settings& After, std::int32_t Shown_Before, std::int32_t Shown_After);

private:
    void Swap_And_Apply(const TDocument_Settings& Settings, std::int32_t Shown);
    TSprite_Document& Document_;
    std::vector<TSprite_Cells> Other_;
    TDocument_Settings Before_;
    TDocument_Settings After_;
    std::int32_t Shown_Before_;
    std::int32_t Shown_After_;
    bool Pushed_ = false;
};

// The set's target changed (Sprite -> Target, the tool bar's combo box, the
// Transparent Colour): no cell changes; undo and redo give back the setting of
// their side.
class TTarget_Step : public TDocument_Step {
public:
    // Before is the setting the document holds now; redo, run by the push,
    // makes After its setting.
    TTarget_Step(TSprite_Document& Document, const QString& Text, const TTarget_Setting& Before,
                 const TTarget_Setting& After);
    void undo() override;
    void redo() override;
    std::size_t Bytes() const override;
    std::unique_ptr<TDocument_Step> Moved_Out() override;

private:
    void Apply(const TTarget_Setting& Setting);
    TSprite_Document& Document_;
    TTarget_Setting Before_;
    TTarget_Setting After_;
};
