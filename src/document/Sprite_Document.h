#pragma once
// The sprite document: the one owner of the set. It holds the sprite store,
// the sprite size and the working range (the set it is given), the file the
// set came from and the undo stack. Every change of cells goes
// through it as one step on the stack; a load and Clear All are steps too, a
// range change alone is not. It signals what changed, and the views follow
// those signals; the set counts as saved exactly when the stack stands at its
// clean point. It also holds the set's target (the machine the set is made
// for, with its Transparent Colour), which decides how the views draw each cell.
//
// What the window shows (the actual sprite, the pointer cell, the cell sizes,
// the active colour) is the window's view state, which the document never
// sees.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Cell_Looks.h"
#include "model/Targets.h"
#include "model/Variables.h"
#include "spritefile/Sprite_File.h"

class TCells_Step;
class TSet_Step;
class TTarget_Step;

// The settings of the set that a load or Clear All changes and their undo
// gives back.
struct TDocument_Settings {
    std::int32_t Sprite_Width = 16;
    std::int32_t Sprite_Height = 16;
    std::int32_t First_Sprite = 1;
    std::int32_t Last_Sprite = 30;
    QString File;
    TTarget_Setting Target;
    // The user's own comment lines of the file the set came from (file bytes).
    std::vector<std::string> Comments;
    bool operator==(const TDocument_Settings&) const = default;
};

class TSprite_Document : public QObject {
    Q_OBJECT

public:
    // The history keeps at most 1,000 steps and at most 256 MB of them: past
    // either bound the oldest steps are dropped (one load of a set of 64 x 64
    // sprites keeps up to 4 MB).
    static constexpr int Undo_Limit = 1000;
    static constexpr std::size_t History_Byte_Limit = std::size_t{256} << 20;

    explicit TSprite_Document(TSprite_Set& Set, QObject* Parent = nullptr);
    ~TSprite_Document() override;

    // The set, for reading; the store's sprites and the settings.
    const TSprite_Set& State() const { return State_; }
    const TSprite& Sprite(std::int32_t N) const { return State_.Sprites[static_cast<std::size_t>(N)]; }
    TDocument_Settings Settings() const;
    // The file the set was last loaded from or saved to; empty before.
    QString File() const { return File_; }
    // The machine the set is made for and its Transparent Colour.
    const TTarget_Setting& Target() const { return Target_; }
    // The user's own comment lines of the file the set was loaded from, in
    // the file's bytes, which a save writes back; none for a new set.
    const std::vector<std::string>& Comments() const { return Comments_; }
    // How each cell value looks on the target: the one table every view draws
    // with, built once each time the target changes.
    const TCell_Looks& Looks() const { return Looks_; }
    // True exactly when the stack stands at its clean point.
    // Also at the point that was clean before Mark_Saved moved it (the set
    // of a file, before New or Clear All), which equals its file still.
    bool Is_Saved() const;
    QUndoStack& History() { return History_; }
    const QUndoStack& History() const { return History_; }

    // Runs Edit, which changes the cells of sprite N only, as one step named
    // Text; its undo and redo show N. Nothing for N outside the store.
    void Edit_Sprite(std::int32_t N, const QString& Text, const std::function<void(TSprite_Set&)>& Edit);
    // Sprite N takes the cells After, as one step named Text.
    void Set_Sprite(std::int32_t N, const TSprite& After, const QString& Text);
    // Sprite Target takes the square of Source, as one step named Text; undo
    // shows Shown_Before, redo Target.
    void Copy_Sprite(std::int32_t Source, std::int32_t Target, const QString& Text, std::int32_t Shown_Before);

    // A stroke: one step from the press to the release, named Text and
    // showing Shown, whose cells are painted one at a time. It is built while
    // the button is held and pushed whole when it ends, so the stack never
    // holds a step still being filled; meanwhile the set counts as unsaved.
    // A stroke stays a step even when it changes no cell.
    void Begin_Stroke(const QString& Text, std::int32_t Shown);
    // Cell (X, Y) of sprite N takes Color within the open stroke (one is
    // opened when none is). A cell outside those in use is left alone.
    void Paint_Stroke_Cell(std::int32_t N, std::int32_t X, std::int32_t Y, TColor Color);
    // The open stroke goes onto the stack.
    void End_Stroke();
    bool Stroke_Open() const { return Open_Stroke_ != nullptr; }
    // Undo and Redo as the user asks for them: an open stroke is pushed
    // first, so that Undo takes it back whole.
    void Undo();
    void Redo();
    // The bytes the steps of the history hold.
    std::size_t History_Bytes() const;

    // Runs Change, which may change any cells and settings of the set (Clear
    // All, a load), as one step named Text: undo gives back the cells and the
    // settings from before and shows Shown_Before; redo those from right after
    // and Shown_After. An error escaping Change records nothing and travels on
    // (a failed load changes nothing); the views are told once Change is done.
    void Change_Set(const QString& Text, const std::function<void()>& Change, std::int32_t Shown_Before,
                    const std::function<std::int32_t()>& Shown_After);
    // A load: as Change_Set, but Change replaces the set itself and gives
    // back the former cells of each sprite whose cells it changed (the
    // reader's, moved out of the store), which the step keeps as they are;
    // no copy of the set is taken.
    void Replace_Set(const QString& Text, const std::function<std::vector<TSprite_Cells>()>& Change,
                     std::int32_t Shown_Before, const std::function<std::int32_t()>& Shown_After);
    // The file work of a load, the questions and the boxes being the caller's:
    // reads the file at Path (or Bytes, its content already read: a FIFO or a
    // device) into the set and gives what it found, as one step named Text
    // after which sprite 1 shows (a read that fails changes nothing: its error
    // travels on and no step is made). The set takes the file's target, its
    // comment lines and its range, bounded as a typed one (Bounded_Range);
    // Path becomes its file, and it counts as saved.
    TRead_Result Load(const QString& Path, const QString& Text, std::int32_t Shown_Before,
                      const std::optional<std::string>& Bytes = std::nullopt);
    // The reading of a load within a change of the whole set (Load, a
    // restore): the file at Path (or Bytes) into the store and the settings,
    // with its target, comment lines and bounded range.
    TRead_Result Read_File(const QString& Path, const std::optional<std::string>& Bytes = std::nullopt);
    // The file work of a save: writes the working range, the target and the
    // comment lines to Path, then Path is its file and the set counts as saved.
    // A write that fails leaves both as they were.
    void Save(const QString& Path);
    // The writing of a save alone, to Destination when given in place of Path
    // (which the file names all the same: the window writes a FIFO's bytes
    // from such a file).
    void Write(const QString& Path, const std::string& Destination = {}) const;

    // Runs Change, which may change any cells and settings of the set, outside
    // the history (the reset at start-up): the views are told as after a step
    // of Change_Set, showing Shown_After. Within a change of the whole set (the
    // reset that Clear All and New run as their step), Change only runs, and
    // that step tells the views once it is done.
    void Reset_Set(const std::function<void()>& Change, const std::function<std::int32_t()>& Shown_After);
    // True from the start of a change of the whole set (Change_Set, Reset_Set,
    // the undo and redo of their steps) until just before its Set_Changed: a
    // view that Set_Changed draws whole leaves the signals of the settings
    // sent meanwhile to it.
    bool Set_Changing() const { return Set_Changing_; }

    // The set takes Setting as its target, as one step named Text that counts
    // as an edit; nothing when it has that target already. The cells stay.
    void Set_Target(const TTarget_Setting& Setting, const QString& Text);
    // The target within a step of Change_Set (a load, Clear All), not a step
    // by itself.
    void Take_Target(const TTarget_Setting& Setting);
    // The comment lines within a step of Change_Set (a load, New).
    void Take_Comments(std::vector<std::string> Comments) { Comments_ = std::move(Comments); }

    // The working range, not a step. Within a change of the whole set (a
    // load), the change signals it once it is done.
    void Set_Range(std::int32_t First, std::int32_t Last);
    // The file the set now comes from, not a step by itself (a load's step
    // holds it); signalled as the range is.
    void Set_File(const QString& Path);
    // The set was written to or read from Path whole: Path is its file and the
    // stack's present point is the clean one.
    void Saved_As(const QString& Path);
    // The present point of the stack becomes the clean one (Clear All).
    // The point the stack was clean at before stays a saved one, since its
    // set is still that of its file, until a save or a step that replaces it.
    void Mark_Saved();

signals:
    // Every cell of sprite N may have changed.
    void Sprite_Changed(std::int32_t N);
    // Cell (X, Y) of sprite N changed (a stroke).
    void Cell_Changed(std::int32_t N, std::int32_t X, std::int32_t Y);
    // Cells of any sprite and any settings may have changed; Shown is the
    // sprite the step shows.
    void Set_Changed(std::int32_t Shown);
    // An undo or redo of a change of cells shows sprite N.
    void Step_Shows(std::int32_t N);
    void Range_Changed(std::int32_t First, std::int32_t Last);
    void Size_Changed(std::int32_t Width, std::int32_t Height);
    void File_Changed(const QString& File);
    // The set's target or its Transparent Colour changed.
    void Target_Changed(const TTarget_Setting& Setting);
    // The saved state changed, or a step was done or undone.
    void Clean_Changed(bool Saved);
    void Step_Done();
    // A stroke began, named Text; it ended (its release, or an undo or redo
    // during it).
    void Stroke_Begun(const QString& Text);
    void Stroke_Ended();

private:
    // The steps swap their cells with the store's and give back settings.
    friend class TCells_Step;
    friend class TSet_Step;
    friend class TTarget_Step;
    TSprite& Store_Sprite(std::int32_t N) { return State_.Sprites[static_cast<std::size_t>(N)]; }
    // What a read of a file gives the set besides its cells, within a change
    // of the whole set: the file's target, its comment lines and its range,
    // bounded as a typed one.
    void Take_File_Settings(const TRead_Result& Result);
    // Setting becomes the target, and the looks follow; unsignalled.
    void Adopt_Target(const TTarget_Setting& Setting);
    // The settings into the set, unsignalled.
    void Take_Settings(const TDocument_Settings& Settings);
    // Runs Change, which returns the sprite to show, as a change of the whole
    // set: each setting that Change changed is signalled once, then
    // Set_Changed.
    void Run_Set_Change(const std::function<std::int32_t()>& Change);
    // The saved flag of the editor state follows the stack.
    void History_Moved();
    // Ends an open stroke from within a step that the stack undoes or redoes
    // under it (not through Undo or Redo): its cells are given back and it is
    // dropped, since nothing may be pushed while the stack moves.
    void Close_Stroke();
    // Drops the oldest steps while the history holds more than
    // History_Byte_Limit bytes, keeping the newest step, the clean point and
    // every step after it. Only right after a step is pushed or a stroke ends.
    void Bound_History();

    TSprite_Set& State_;
    QUndoStack History_;
    QString File_;
    TTarget_Setting Target_;
    std::vector<std::string> Comments_;
    TCell_Looks Looks_ = Cell_Looks(Target_);
    // The clean point before the last Mark_Saved, and the step that led to
    // it (null for the point before any step); -1 when there is none.
    int Former_Clean_ = -1;
    const QUndoCommand* Former_Clean_Step_ = nullptr;
    // The stroke being built, owned here until it is pushed.
    std::unique_ptr<TCells_Step> Stroke_Step_;
    TCells_Step* Open_Stroke_ = nullptr;
    bool Set_Changing_ = false;
};

// The working range in force for one typed into the fields or read from a
// file: First at least 1, both at most 255, and 255 for a Last below First.
std::pair<std::int32_t, std::int32_t> Bounded_Range(std::int32_t Typed_First, std::int32_t Typed_Last);
