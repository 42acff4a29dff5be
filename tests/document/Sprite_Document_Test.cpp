// The sprite document without a window: every kind of step undone and redone
// against the states recorded around it, the signals each change sends, and
// the saved state that follows the stack's clean point.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/Sprite_Document.h"
#include "model/Cell_Values.h"
#include "model/Sprite_Operations.h"
#include "sysutils/SysUtils.h"

namespace {

// The signals of a document, counted by name, with the arguments of the last.
struct TSignal_Count {
    // The connections are made once here and last through the test, so a case starts afresh by
    // calling Clear rather than by connecting again.
    explicit TSignal_Count(TSprite_Document& Document) {
        // Builds a slot for signals whose arguments don't matter. The inner lambda copies the
        // pointer Name, because the parameter is gone once Count has returned; the pointer itself
        // stays valid as the names passed are string literals.
        const auto Count = [this](const char* Name) { return [this, Name] { ++Counts[Name]; }; };
        QObject::connect(&Document, &TSprite_Document::Sprite_Changed, [this](std::int32_t N) {
            ++Counts["Sprite_Changed"];
            Sprites.push_back(N);
        });
        QObject::connect(&Document, &TSprite_Document::Cell_Changed, Count("Cell_Changed"));
        QObject::connect(&Document, &TSprite_Document::Set_Changed, [this](std::int32_t Shown) {
            ++Counts["Set_Changed"];
            // The lambda's parameter hides the member of the same name, hence this->. Step_Shows
            // appends to the same list, so Shown gives the sprites to display in the order they
            // were announced, whichever of the two signals carried them.
            this->Shown.push_back(Shown);
        });
        QObject::connect(&Document, &TSprite_Document::Step_Shows, [this](std::int32_t N) {
            ++Counts["Step_Shows"];
            Shown.push_back(N);
        });
        QObject::connect(&Document, &TSprite_Document::Range_Changed, Count("Range_Changed"));
        QObject::connect(&Document, &TSprite_Document::Size_Changed, Count("Size_Changed"));
        QObject::connect(&Document, &TSprite_Document::File_Changed, Count("File_Changed"));
        QObject::connect(&Document, &TSprite_Document::Clean_Changed, Count("Clean_Changed"));
        QObject::connect(&Document, &TSprite_Document::Stroke_Ended, Count("Stroke_Ended"));
    }
    void Clear() {
        Counts.clear();
        Sprites.clear();
        Shown.clear();
    }
    // A signal that was not sent has no entry, so comparing the whole map also catches signals
    // nobody expected. Reading a missing name with [] adds it with 0, so a map to be compared
    // whole should not be probed that way first.
    std::map<std::string, int> Counts;
    std::vector<std::int32_t> Sprites;
    std::vector<std::int32_t> Shown;
};

class Sprite_Document_Test : public testing::Test {
protected:
    // The order of these three members matters: the document is built on a reference to State, and
    // the counter connects to the finished document. Members are constructed in the order they are
    // declared.
    TEditor_State State;
    TSprite_Document Document{State};
    TSignal_Count Signals{Document};

    // What a step gives back: the whole editor state and the document's file.
    struct TRecord {
        TEditor_State State;
        QString File;
    };
    // Copies the whole state by value, so later steps cannot alter a record already taken.
    TRecord Record() const { return {State, Document.File()}; }
    static bool Same_Sprites(const TEditor_State& A, const TEditor_State& B) { return A.Sprites == B.Sprites; }

    // A change of the whole set as a load makes it: cells, size, range, file.
    void Load_Like(std::int32_t Size, std::int32_t Last, TColor Color, const QString& File) {
        // The sprite argument is evaluated before the change runs and is the one shown on undo;
        // the closing lambda is called for the sprite the change leads to, shown on redo. Passing
        // State.Actual_Sprite for both therefore gives two different moments.
        Document.Change_Set(
            QStringLiteral("Load Sprites"),
            [&] {
                // Cells of the former set must go first, or sprites above Last would keep their
                // old drawing and the change would not resemble a load.
                for (auto& Sprite : State.Sprites) Sprite = TSprite{};
                // One coloured cell in row 0 of each sprite, its column moving with the number:
                // with Size 8, sprite 9 gets column 9 % 8 = 1 and sprite 40 gets column 0. The
                // remainder keeps the column inside the new size.
                for (std::int32_t N = 1; N <= Last; ++N) State.Sprites[N][N % Size][0] = Color;
                State.Sprite_Width = State.Sprite_Height = Size;
                State.First_Sprite = 1;
                State.Last_Sprite = Last;
                State.Actual_Sprite = 1;
                Document.Set_File(File);
            },
            State.Actual_Sprite, [&] { return State.Actual_Sprite; });
    }
};

// Runs seven different steps in a row, recording the state on both sides of each, then walks the
// stack all the way down and up again, comparing with the records. The steps build on one another,
// so their order is part of the test.
TEST_F(Sprite_Document_Test, Every_Kind_Of_Step_Undoes_And_Redoes_To_The_Recorded_States) {
    const std::vector<std::pair<std::string, std::function<void()>>> Steps = {
        {"a command",
         [&] {
             Document.Edit_Sprite(1, QStringLiteral("Move Up"), [&](TSprite_Set&) {
                 // The cell is painted inside the edit so that the move has something to shift;
                 // moving an empty sprite would leave the cells equal before and after, and the
                 // check that the steps differ would fail.
                 State.Sprites[1][3][4] = clRed;
                 Move_Up(State, 1);
             });
         }},
        {"cells set whole",
         [&] {
             TSprite Cells{};
             Cells[15][15] = clBlue;
             Document.Set_Sprite(2, Cells, QStringLiteral("Paste Sprite"));
         }},
        {"a copy", [&] { Document.Copy_Sprite(1, 3, QStringLiteral("Copy to Next"), 1); }},
        {"a stroke over two sprites",
         [&] {
             Document.Begin_Stroke(QStringLiteral("Paint"), 3);
             Document.Paint_Stroke_Cell(3, 0, 0, clYellow);
             Document.Paint_Stroke_Cell(3, 1, 0, clYellow);
             Document.Paint_Stroke_Cell(4, 1, 1, clWhite);
             // The second paint of cell (0, 0) in the same stroke, yellow and then lime. Undo must
             // bring back what lay there before the stroke, not the yellow in between, and redo
             // must end on lime.
             Document.Paint_Stroke_Cell(3, 0, 0, clLime);
             Document.End_Stroke();
         }},
        {"a load", [&] { Load_Like(8, 40, clAqua, QStringLiteral("/sets/a.spr")); }},
        {"a command in the loaded set",
         [&] {
             // Sprite 9 holds its one aqua cell at column 1, row 0 of an 8 x 8 sprite, which a
             // quarter turn moves elsewhere, so the step does change cells. It also runs at the
             // loaded size, not at the 16 x 16 the test began with.
             Document.Edit_Sprite(9, QStringLiteral("Rotate Right"), [&](TSprite_Set&) { Rotate_Right(State, 9); });
         }},
        {"Clear All", [&] {
             Document.Change_Set(
                 QStringLiteral("Clear All"), [&] { Reset(State, "/app/", 250); }, State.Actual_Sprite,
                 [&] { return State.Actual_Sprite; });
         }}};
    std::vector<TRecord> Before, After;
    for (const auto& [Name, Run] : Steps) {
        Before.push_back(Record());
        Run();
        After.push_back(Record());
        // The index counts the steps now applied. After the third entry it must be 3; an entry
        // that pushed nothing, or two steps, would shift all later undos against their records, so
        // the test stops here.
        ASSERT_EQ(Document.History().index(), static_cast<int>(After.size())) << Name << " is not one step";
    }
    // The states differ from step to step, so that each comparison below counts.
    for (std::size_t I = 0; I < Steps.size(); ++I) EXPECT_FALSE(Before[I].State.Sprites == After[I].State.Sprites);

    for (std::size_t I = Steps.size(); I-- > 0;) {
        SCOPED_TRACE("undo of " + Steps[I].first);
        Document.History().undo();
        EXPECT_TRUE(Same_Sprites(State, Before[I].State));
        // Settings are compared as a whole. The last two values are the defaults for target and
        // comment lines, since no step in the list touches either.
        EXPECT_EQ(Document.Settings(), (TDocument_Settings{Before[I].State.Sprite_Width,
                                                           Before[I].State.Sprite_Height,
                                                           Before[I].State.First_Sprite,
                                                           Before[I].State.Last_Sprite,
                                                           Before[I].File,
                                                           TTarget_Setting{},
                                                           {}}));
    }
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        SCOPED_TRACE("redo of " + Steps[I].first);
        Document.History().redo();
        EXPECT_TRUE(Same_Sprites(State, After[I].State));
        EXPECT_EQ(Document.File(), After[I].File);
        EXPECT_EQ(State.Sprite_Width, After[I].State.Sprite_Width);
        EXPECT_EQ(State.First_Sprite, After[I].State.First_Sprite);
        EXPECT_EQ(State.Last_Sprite, After[I].State.Last_Sprite);
    }
}

// The cases run in order on one document, and each expectation relies on what the earlier ones
// left: whether the set is already unsaved, which range is set and which steps can be undone.
// Inserting or moving a case can change the counts of those after it.
TEST_F(Sprite_Document_Test, Each_Change_Sends_Each_Of_Its_Signals_Once) {
    struct TCase {
        const char* Name;
        std::function<void()> Run;
        std::map<std::string, int> Expected;
    };
    // Clean_Changed is expected where the saved state flips and not at every edit: the first
    // command makes the saved set unsaved, the next finds it so. Undoing that second command still
    // leaves the first one in place, so the set stays unsaved and no signal comes.
    const TCase Cases[] = {
        {"a command",
         [&] { Document.Edit_Sprite(5, QStringLiteral("Flip"), [](TSprite_Set& S) { S.Sprites[5][0][0] = clRed; }); },
         {{"Sprite_Changed", 1}, {"Clean_Changed", 1}}},
        {"a second command (the set is unsaved already)",
         [&] { Document.Edit_Sprite(5, QStringLiteral("Flip"), [&](TSprite_Set&) { Flip_Horizontal(State, 5); }); },
         {{"Sprite_Changed", 1}}},
        {"its undo", [&] { Document.History().undo(); }, {{"Sprite_Changed", 1}, {"Step_Shows", 1}}},
        {"a stroke of three cells",
         [&] {
             Document.Begin_Stroke(QStringLiteral("Paint"), 5);
             // Three blank cells of row 9 turn blue, which gives one Cell_Changed for each. A
             // stroke reports its cells as they are painted and no Sprite_Changed when it ends.
             for (int X = 0; X < 3; ++X) Document.Paint_Stroke_Cell(5, X, 9, clBlue);
             Document.End_Stroke();
         },
         {{"Cell_Changed", 3}, {"Stroke_Ended", 1}}},
        {"a range alone", [&] { Document.Set_Range(2, 40); }, {{"Range_Changed", 1}}},
        {"the same range again", [&] { Document.Set_Range(2, 40); }, {}},
        {"a load of another size",
         [&] { Load_Like(8, 12, clRed, QStringLiteral("/sets/b.spr")); },
         {{"Set_Changed", 1}, {"Size_Changed", 1}, {"Range_Changed", 1}, {"File_Changed", 1}}},
        {"a save to the same file", [&] { Document.Saved_As(QStringLiteral("/sets/b.spr")); }, {{"Clean_Changed", 1}}},
        {"the undo of the load",
         [&] { Document.History().undo(); },
         {{"Set_Changed", 1}, {"Size_Changed", 1}, {"Range_Changed", 1}, {"File_Changed", 1}, {"Clean_Changed", 1}}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Signals.Clear();
        C.Run();
        EXPECT_EQ(Signals.Counts, C.Expected);
    }
}

// A change of the whole set signals each setting it changed once, with
// Set_Changing() true, and then Set_Changed with it false, so that a view
// drawn whole by Set_Changed can leave the settings' signals to it. The range
// and the file set through Set_Range and Set_File within the change are
// signalled with the rest; Reset_Set runs outside the history, or within a
// step as part of it. A change that fails leaves no change under way.
TEST_F(Sprite_Document_Test, A_Change_Of_The_Whole_Set_Sends_Its_Settings_Then_Set_Changed) {
    std::vector<std::string> Heard;
    const auto Hear = [&](const char* Name) {
        // Set_Changing() is read when the signal arrives, not when the slot is made, so the
        // recorded text tells whether the signal came from within a change of the whole set:
        // "Range changing" inside one, plain "Range" outside.
        return [&, Name] { Heard.push_back(std::string(Name) + (Document.Set_Changing() ? " changing" : "")); };
    };
    QObject::connect(&Document, &TSprite_Document::Range_Changed, Hear("Range"));
    QObject::connect(&Document, &TSprite_Document::File_Changed, Hear("File"));
    QObject::connect(&Document, &TSprite_Document::Size_Changed, Hear("Size"));
    QObject::connect(&Document, &TSprite_Document::Set_Changed, Hear("Set"));
    // Unlike Load_Like, this changes range and file through the document's setters inside the
    // change. They must still be reported once, as part of it, and must not be sent a second time
    // when the change closes.
    const auto Load_With_Setters = [&](std::int32_t Last, const QString& File) {
        Document.Change_Set(
            QStringLiteral("Load Sprites"),
            [&] {
                State.Sprites[1][0][0] = clRed;
                Document.Set_Range(1, Last);
                Document.Set_File(File);
            },
            1, [] { return 1; });
    };
    const auto Reset_To_Start = [&] {
        Reset(State, "/app/", 250);
        Document.Set_File(QString());
    };
    struct TCase {
        const char* Name;
        std::function<void()> Run;
        std::vector<std::string> Expected;
        // Negative when the case moves back down the stack, as the undo does with -1; 0 for a
        // change that leaves the history's position alone.
        int Steps;  // pushed onto the history
    };
    // These cases share one document too. The range typed after the failed load is heard as plain
    // "Range", which shows that the failure did not leave Set_Changing() stuck at true. Undoing
    // the later load brings back that range of 3 to 40, so the first reset has a range to change
    // but neither a size nor a file.
    const TCase Cases[] = {
        {"a load whose read fails",
         [&] {
             EXPECT_THROW(
                 Document.Change_Set(
                     QStringLiteral("Load Sprites"), [] { throw EInOutError("unreadable"); }, 1, [] { return 1; }),
                 EInOutError);
         },
         {},
         0},
        {"a range typed after it", [&] { Document.Set_Range(3, 40); }, {"Range"}, 0},
        {"a load setting its range and file",
         [&] { Load_With_Setters(12, QStringLiteral("/sets/c.spr")); },
         {"Range changing", "File changing", "Set"},
         1},
        {"its undo", [&] { Document.History().undo(); }, {"Range changing", "File changing", "Set"}, -1},
        {"the reset outside the history, as at start-up",
         [&] { Document.Reset_Set(Reset_To_Start, [&] { return State.Actual_Sprite; }); },
         {"Range changing", "Set"},
         0},
        {"the reset of a set of 8 x 8 with a file",
         [&] {
             // Written straight into the state, so no signal tells of it; the size is first heard
             // of when the reset changes it back. The file is set through the document before the
             // reset begins and is thus heard once plain and once as changing. The range is at its
             // start values already and stays silent.
             State.Sprite_Width = State.Sprite_Height = 8;
             Document.Set_File(QStringLiteral("/sets/d.spr"));
             Document.Reset_Set(Reset_To_Start, [&] { return State.Actual_Sprite; });
         },
         {"File", "Size changing", "File changing", "Set"},
         0},
        {"the reset within a step, as Clear All runs it",
         [&] {
             // Gives the nested reset a range to change. Being outside a step, it is heard without
             // "changing" and adds nothing to the history, yet the step that follows records 5 to
             // 50 as the range to return to.
             Document.Set_Range(5, 50);
             Document.Change_Set(
                 QStringLiteral("Clear All"),
                 [&] { Document.Reset_Set(Reset_To_Start, [&] { return State.Actual_Sprite; }); }, 50,
                 [&] { return State.Actual_Sprite; });
         },
         {"Range", "Range changing", "Set"},
         1},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Heard.clear();
        Signals.Clear();
        // The index is taken rather than the count, because an undone step stays on the stack for
        // redo: an undo lowers the index by one while the count remains.
        const int Count = Document.History().index();
        C.Run();
        EXPECT_EQ(Heard, C.Expected);
        EXPECT_EQ(Document.History().index() - Count, C.Steps);
        EXPECT_FALSE(Document.Set_Changing());
    }
    EXPECT_EQ(Signals.Shown, (std::vector<std::int32_t>{1}));  // Set_Changed of the last case only
    EXPECT_EQ(State.First_Sprite, 1);
    EXPECT_EQ(State.Last_Sprite, 30);
    // Undo restores the range from before Clear All, although that range was itself set without a
    // step.
    Document.History().undo();
    EXPECT_EQ(State.First_Sprite, 5);
    EXPECT_EQ(State.Last_Sprite, 50);
}

TEST_F(Sprite_Document_Test, Undo_And_Redo_Show_The_Sprite_Each_Step_Names) {
    // Copies sprite 4 to 5; the last argument is the sprite to show when the copy is undone, while
    // redo shows the destination.
    Document.Copy_Sprite(4, 5, QStringLiteral("Copy to Next"), 4);
    Document.Change_Set(
        QStringLiteral("Clear All"), [&] { State.Actual_Sprite = 1; }, 7, [&] { return State.Actual_Sprite; });
    Signals.Clear();
    Document.History().undo();
    Document.History().undo();
    Document.History().redo();
    Document.History().redo();
    // In order: undoing Clear All shows 7, the sprite named before it; undoing the copy shows 4;
    // redoing the copy shows 5; redoing Clear All shows 1, the sprite its closing lambda returned.
    // The copy reports through Step_Shows, the whole-set change through Set_Changed.
    EXPECT_EQ(Signals.Shown, (std::vector<std::int32_t>{7, 4, 5, 1}));
    // Sprite 5 twice, once for the copy's undo and once for its redo. The whole-set change names
    // no single sprite as changed.
    EXPECT_EQ(Signals.Sprites, (std::vector<std::int32_t>{5, 5}));
}

TEST_F(Sprite_Document_Test, Saved_State_Is_The_Stacks_Clean_Point) {
    EXPECT_TRUE(Document.Is_Saved());
    EXPECT_TRUE(State.Sprites_Saved);
    // A stroke is a step even when it changes no cell: a press counts as an edit.
    Document.Begin_Stroke(QStringLiteral("Paint"), 1);
    Document.End_Stroke();
    EXPECT_EQ(Document.History().count(), 1);
    EXPECT_FALSE(State.Sprites_Saved);
    // Puts the clean point after the empty stroke, at index 1. The undo below moves off it and the
    // redo moves back onto it, and State.Sprites_Saved has to follow both ways.
    Document.Saved_As(QStringLiteral("/sets/c.spr"));
    EXPECT_TRUE(State.Sprites_Saved);
    EXPECT_EQ(Document.File(), QStringLiteral("/sets/c.spr"));
    Document.History().undo();
    EXPECT_FALSE(State.Sprites_Saved);
    Document.History().redo();
    EXPECT_TRUE(State.Sprites_Saved);
    // A range change is no step and leaves the set saved.
    Document.Set_Range(3, 9);
    EXPECT_TRUE(State.Sprites_Saved);
    EXPECT_EQ(Document.History().count(), 1);
    // Clear All counts as saved once it is marked so.
    Document.Change_Set(
        QStringLiteral("Clear All"), [&] { Reset(State, "/app/", 250); }, 1, [] { return 1; });
    EXPECT_FALSE(State.Sprites_Saved);
    // Moves the clean point to the current step without naming a file, as Saved_As would.
    Document.Mark_Saved();
    EXPECT_TRUE(State.Sprites_Saved);
}

TEST_F(Sprite_Document_Test, Undo_During_A_Stroke_Ends_It_And_A_Failed_Change_Is_No_Step) {
    Document.Begin_Stroke(QStringLiteral("Paint"), 1);
    Document.Paint_Stroke_Cell(1, 2, 2, clRed);
    Signals.Clear();
    // The document's own Undo, called while the stroke is still open: it has to end the stroke
    // before undoing, and the painted cell returns to the background.
    Document.Undo();
    EXPECT_FALSE(Document.Stroke_Open());
    EXPECT_EQ(Signals.Counts["Stroke_Ended"], 1);
    EXPECT_EQ(State.Sprites[1][2][2], clBackground);
    // A cell painted with no stroke open makes a step of its own, pushed when
    // it ends; cells outside the store are left alone.
    Document.History().clear();
    // Column 16 is one past the last column, 15, of a sprite 16 cells wide, and sprite 256 on the
    // next line is one past the last number, 255. Neither may open a stroke; the paint at (15, 15)
    // below is just inside and does.
    Document.Paint_Stroke_Cell(1, 16, 0, clRed);
    Document.Paint_Stroke_Cell(256, 0, 0, clRed);
    EXPECT_FALSE(Document.Stroke_Open());
    Document.Paint_Stroke_Cell(1, 15, 15, clRed);
    EXPECT_TRUE(Document.Stroke_Open());
    Document.End_Stroke();
    EXPECT_EQ(Document.History().count(), 1);

    // A full copy, taken so that the whole state can be compared after the failure and not just
    // the cells. The single step counted below is the stroke from above.
    const TEditor_State Before = State;
    EXPECT_THROW(Document.Change_Set(
                     QStringLiteral("Load Sprites"), [] { throw EInOutError("no such file"); }, 1, [] { return 1; }),
                 EInOutError);
    EXPECT_EQ(Document.History().count(), 1);
    EXPECT_TRUE(State == Before);
}

// Loads of 64 x 64 sets keep about 4 MB each: the history drops its oldest
// steps to stay within its bytes, and what it keeps still undoes to the
// states recorded after each load, the clean point with them.
TEST_F(Sprite_Document_Test, History_Is_Bounded_By_Bytes_And_Keeps_Its_Newest_Steps) {
    constexpr int Loads = 70;
    constexpr int Clean_At = 66;  // the clean point after this many loads
    // A value of its own for each load. The fill colour repeats every eight loads, so loads 1 and
    // 9 would look alike without this mark in cell (0, 0) of sprite 1.
    const auto Marker = [](int Load) { return static_cast<TColor>(0x01000000 + Load); };
    for (int Load = 1; Load <= Loads; ++Load) {
        Document.Change_Set(
            QStringLiteral("Load Sprites"),
            [&] {
                State.Sprite_Width = State.Sprite_Height = 64;
                // Fills all cells of sprites 1 and up, so that a later load replaces a full set
                // and its step has much to keep: 255 sprites of 64 x 64 cells at 4 bytes come to
                // 4,177,920 bytes.
                for (int N = 1; N < Sprite_Count; ++N)
                    for (auto& Column : State.Sprites[static_cast<std::size_t>(N)])
                        Column.fill(Palette_Color(Load % 8));
                State.Sprites[1][0][0] = Marker(Load);
            },
            1, [] { return 1; });
        if (Load == Clean_At) Document.Mark_Saved();
        // Checked after each load and not just at the end, so the limit must hold at the moment a
        // step is pushed.
        EXPECT_LE(Document.History_Bytes(), TSprite_Document::History_Byte_Limit);
    }
    // Between 51 and 69 steps must remain: fewer than the loads, which proves that old steps were
    // dropped, and enough to still reach the clean point four steps back.
    const int Kept = Document.History().count();
    EXPECT_LT(Kept, Loads);
    EXPECT_GT(Kept, 50);
    EXPECT_FALSE(Document.Is_Saved());
    EXPECT_EQ(Document.History().undoText(), QStringLiteral("Load Sprites"));
    for (int Step = 1; Step <= Kept; ++Step) {
        Document.History().undo();
        // After undoing Step steps the set is as load 70 - Step left it: the first undo shows load
        // 69, the fourth load 66, where the set counts as saved. As Kept is below 70, the lowest
        // number reached is at least 1, so a recorded load always stands behind the comparison.
        const int Load = Loads - Step;
        ASSERT_EQ(State.Sprites[1][0][0], Marker(Load)) << "after undo " << Step;
        EXPECT_EQ(State.Sprites[200][63][63], Palette_Color(Load % 8));
        EXPECT_EQ(Document.Is_Saved(), Load == Clean_At);
    }
    EXPECT_FALSE(Document.History().canUndo());
    // Redoes all the kept steps in one call, ending on the newest load.
    Document.History().setIndex(Kept);
    EXPECT_EQ(State.Sprites[1][0][0], Marker(Loads));
}

// Strokes are small: the count bounds them, 1,000 steps at any size.
TEST_F(Sprite_Document_Test, Strokes_Are_Bounded_By_The_Count) {
    State.Sprite_Width = State.Sprite_Height = 64;
    for (int Stroke = 0; Stroke < 1200; ++Stroke) {
        Document.Begin_Stroke(QStringLiteral("Paint"), 1);
        // The strokes take turns on sprites 1 to 3 although each was begun for sprite 1; a stroke
        // may paint sprites other than the one it names.
        Document.Paint_Stroke_Cell(1 + Stroke % 3, Stroke % 64, 63, Palette_Color(Stroke % 8));
        Document.End_Stroke();
    }
    // 1,200 strokes against a limit of 1,000: the oldest 200 are gone, while the bytes stay within
    // their own limit.
    EXPECT_EQ(Document.History().count(), TSprite_Document::Undo_Limit);
    EXPECT_LE(Document.History_Bytes(), TSprite_Document::History_Byte_Limit);
}

}  // namespace

TEST_F(Sprite_Document_Test, A_Target_Change_Is_An_Edit_That_Keeps_Every_Cell) {
    // Put straight into the state, so they make no step and the history is still at its clean
    // start, which the later check of Is_Saved after two undos depends on.
    State.Sprites[3][1][2] = clColourA;
    State.Sprites[3][2][2] = clBlack;
    const TEditor_State Cells_Before = State;
    std::vector<TTarget_Setting> Told;
    QObject::connect(&Document, &TSprite_Document::Target_Changed,
                     [&](const TTarget_Setting& Setting) { Told.push_back(Setting); });
    const TTarget_Setting Pico{TTarget::Picomite, 0};
    const TTarget_Setting Pico_5{TTarget::Picomite, 5};

    Document.Set_Target(Pico, QStringLiteral("Target"));
    Document.Set_Target(Pico, QStringLiteral("Target"));  // the same again is no step
    Document.Set_Target(Pico_5, QStringLiteral("Transparent Colour"));
    EXPECT_EQ(Document.History().count(), 2);
    EXPECT_FALSE(Document.Is_Saved());
    EXPECT_EQ(Document.Target(), Pico_5);
    Document.History().undo();
    EXPECT_EQ(Document.Target(), Pico);
    Document.History().undo();
    EXPECT_EQ(Document.Target(), TTarget_Setting{});
    EXPECT_TRUE(Document.Is_Saved());
    Document.History().redo();
    EXPECT_EQ(Document.Target(), Pico);
    // Five entries: two for the changes, two for the undos and one for the redo. Setting the same
    // target again adds none, so it is neither a step nor a signal.
    EXPECT_EQ(Told, (std::vector<TTarget_Setting>{Pico, Pico_5, Pico, TTarget_Setting{}, Pico}));
    EXPECT_TRUE(Same_Sprites(State, Cells_Before));

    // A load's step carries the target it found; its undo gives back the former one.
    Document.Change_Set(
        QStringLiteral("Load Sprites"),
        [&] {
            // Taken inside the change, the target becomes part of the load's step instead of a
            // step of its own, so one undo returns both.
            Document.Take_Target({TTarget::Mmb4l, 3});
        },
        1, [] { return 1; });
    EXPECT_EQ(Document.Target(), (TTarget_Setting{TTarget::Mmb4l, 3}));
    Document.History().undo();
    EXPECT_EQ(Document.Target(), Pico);
    EXPECT_EQ(Told.back(), Pico);
}

// A stroke is built while the button is held and reaches the stack whole
// when it ends: meanwhile the stack holds no step of it, yet the set counts
// as unsaved. The stack moved under an open stroke (not through Undo) gives
// the stroke's cells back and drops it.
TEST_F(Sprite_Document_Test, A_Stroke_Is_Pushed_When_It_Ends) {
    Document.Begin_Stroke(QStringLiteral("Paint"), 1);
    Document.Paint_Stroke_Cell(1, 2, 2, clRed);
    // No step is there yet, so the unsaved state checked next must come from the open stroke and
    // not from the stack's position.
    EXPECT_EQ(Document.History().count(), 0);
    EXPECT_FALSE(Document.Is_Saved());
    EXPECT_FALSE(State.Sprites_Saved);
    Document.End_Stroke();
    EXPECT_EQ(Document.History().count(), 1);
    EXPECT_EQ(Document.History().undoText(), QStringLiteral("Paint"));
    EXPECT_FALSE(Document.Is_Saved());

    Document.Begin_Stroke(QStringLiteral("Erase"), 1);
    Document.Paint_Stroke_Cell(1, 3, 3, clBlue);
    Signals.Clear();
    // Calls the stack directly, past the document's Undo. The stack undoes the finished "Paint"
    // step, and the open "Erase" stroke is given up as a side effect; that is why both cells below
    // are background again.
    Document.History().undo();
    EXPECT_FALSE(Document.Stroke_Open());
    EXPECT_EQ(Signals.Counts["Stroke_Ended"], 1);
    EXPECT_EQ(State.Sprites[1][3][3], clBackground);
    EXPECT_EQ(State.Sprites[1][2][2], clBackground);
    // The one step is "Paint", undone but still there for redo; the dropped stroke left none. With
    // the index back at 0, where the document started, the set is saved again.
    EXPECT_EQ(Document.History().count(), 1);
    EXPECT_TRUE(Document.Is_Saved());
}
