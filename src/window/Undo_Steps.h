#pragma once
// The undo steps of the editor window.
//
// A step keeps only the sprites it changed, and of each only the side that the
// store does not hold at the moment: the cells from before while the step is
// done, the cells from after while it is undone. Undo and redo swap them with
// the store's, so a step holds one copy of what it changed (a stroke on one
// sprite about 1 KB, a load at most one copy of the store) and never repeats
// the operation that made the change.

#include <QString>
#include <QUndoCommand>

#include <cstdint>
#include <vector>

#include "model/Variables.h"
#include "window/Main.h"

// One sprite's cells on the far side of a step.
struct TSprite_Cells {
    std::int32_t Number;
    TSprite Cells;
};

// The cells of some sprites changed: a stroke, a command button, a copy, a
// paste. Undo shows Shown_Before, redo Shown_After (the source and the target
// of a copy; the same sprite otherwise).
class TCells_Step : public QUndoCommand {
public:
    TCells_Step(TForm1& Form, const QString& Text, std::int32_t Shown_Before, std::int32_t Shown_After);
    ~TCells_Step() override;
    // Keeps Before as the cells of sprite N before the step; the store holds
    // its cells after. A sprite the step holds already, or one outside the
    // store, is left alone. Only while the step is done.
    void Add_Sprite(std::int32_t N, const TSprite& Before);
    // The same with sprite N's present cells, for a stroke about to paint it.
    void Note_Sprite(std::int32_t N);
    void undo() override;
    void redo() override;

private:
    void Swap_With_Store();
    TForm1& Form_;
    std::vector<TSprite_Cells> Other_;
    std::int32_t Shown_Before_;
    std::int32_t Shown_After_;
    bool Pushed_ = false;  // the redo that push runs finds the change made already
};

// Cells, size, range and current file changed together: Clear All, a load.
// The cells are swapped as above; the few settings are kept from both sides,
// so that undo gives back those from before the step and redo those from
// right after it, whatever sprite was chosen in between.
class TState_Step : public QUndoCommand {
public:
    // Before_State and Before are the state and the window settings before the
    // change; the store and the window hold those after it.
    TState_Step(TForm1& Form, const QString& Text, const TEditor_State& Before_State,
                const TForm1::TWindow_Settings& Before);
    void undo() override;
    void redo() override;

private:
    void Swap_Cells_And_Apply(const TForm1::TWindow_Settings& Settings);
    TForm1& Form_;
    std::vector<TSprite_Cells> Other_;
    TForm1::TWindow_Settings Before_;
    TForm1::TWindow_Settings After_;
    bool Pushed_ = false;
};
