// Undo and redo: sequences of strokes, commands, copies, Clear All and loads
// undone step by step back to the start and redone to the end, each state
// checked against the one recorded around the step; the saved state, the
// modified mark and the close question following the stack.

#include <QClipboard>
#include <QUndoStack>

#include <optional>
#include <random>

#include "Edit_Fixture.h"
#include "model/Sprite_Operations.h"

namespace {

struct TStep {
    std::string Name;
    std::function<void()> Run;
    // What comes before the step and is no step itself (choosing a sprite).
    std::function<void()> Prepare = [] {};
    // A load or Clear All leaves the set saved; every other step is an edit.
    bool Saves = false;
    // Clear All (as New) leaves the point saved before it a saved one too:
    // its set is still its file's.
    bool Keeps_Former = false;
};

// Whether the set counts as saved where a sequence starts, from what its setup
// did: nothing since start-up, or an edit.
enum class TStart { Saved, Edited };

}  // namespace

class History_Test : public Edit_Test {
protected:
    // Runs Steps after Setup (which is no step), recording the state before and
    // after each; then undoes them all, expecting each recorded state before,
    // and redoes them all, expecting each recorded state after. The saved flag
    // expected comes from the actions: right after a step, saved when the step
    // loads or clears all, unsaved after an edit. Undo and redo come back to
    // saved only at the last of those (or at the start, when Start is saved and
    // no step saves), and at the one before it when that last is Clear All:
    // every other point counts as unsaved, with the modified mark where a file
    // name shows.
    void Check_Sequence(const char* Name, const std::function<void()>& Setup, TStart Start,
                        const std::vector<TStep>& Steps) {
        SCOPED_TRACE(Name);
        Setup();
        std::vector<TRecord> Before, After;
        for (const TStep& Step : Steps) {
            Step.Prepare();
            const int Index = Form->Document().History().index();
            Before.push_back(Record());
            Step.Run();
            After.push_back(Record());
            ASSERT_EQ(Form->Document().History().index(), Index + 1) << Step.Name << " is not one step";
            EXPECT_EQ(After.back().Saved, Step.Saves) << "right after " << Step.Name;
        }
        if (!Steps.empty()) {
            EXPECT_EQ(Before.front().Saved, Start == TStart::Saved) << "at the start";
        }
        // The points that count as saved: 0 is the start, I + 1 right after
        // step I; the last saved one, and the one before it when the last
        // step that saved keeps it.
        std::optional<std::size_t> Saved_Point, Former_Point;
        if (Start == TStart::Saved) Saved_Point = 0;
        for (std::size_t I = 0; I < Steps.size(); ++I)
            if (Steps[I].Saves) {
                Former_Point = Steps[I].Keeps_Former ? Saved_Point : std::nullopt;
                Saved_Point = I + 1;
            }
        auto Saved_At = [&](TRecord& R, std::size_t Point) {
            R.Saved = Saved_Point == Point || Former_Point == Point;
            R.Modified = !R.Saved && R.Title.contains(QStringLiteral("[*]"));
        };
        for (std::size_t I = 0; I < Steps.size(); ++I) {
            Saved_At(Before[I], I);
            Saved_At(After[I], I + 1);
        }
        for (std::size_t I = Steps.size(); I-- > 0;) {
            SCOPED_TRACE(std::string("undo of ") + Steps[I].Name);
            ASSERT_TRUE(Form->Act_Undo->isEnabled());
            EXPECT_EQ(Form->Act_Undo->text(), QStringLiteral("&Undo %1").arg(Form->Document().History().undoText()));
            Undo();
            EXPECT_RECORD(Record(), Before[I]);
        }
        for (std::size_t I = 0; I < Steps.size(); ++I) {
            SCOPED_TRACE(std::string("redo of ") + Steps[I].Name);
            ASSERT_TRUE(Form->Act_Redo->isEnabled());
            Redo();
            EXPECT_RECORD(Record(), After[I]);
        }
        EXPECT_TRUE(Answers.empty());
    }

    // A set of 255 sprites whose every cell is drawn at random from the
    // palette, so that two seeds give sets differing in every sprite.
    QString Write_Full_Set(const QString& Name, unsigned Seed) const {
        TEditor_State File_State;
        File_State.First_Sprite = 1;
        File_State.Last_Sprite = Max_Sprite_Number;
        std::mt19937 Random(Seed);
        for (int N = 1; N <= Max_Sprite_Number; ++N)
            for (auto& Column : File_State.Sprites[static_cast<std::size_t>(N)])
                for (auto& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
        File_State.File_Name = Path(Name).toStdString();
        Save_File(File_State);
        return Path(Name);
    }

    void Copy_Next_Over_A_Full_Sprite() {
        Answers.push_back(IDYES);
        Click(Form->Butt_CopyNext);
    }
};

TEST_F(History_Test, Strokes_And_Commands_Undo_And_Redo_To_The_Exact_Cells) {
    Check_Sequence("strokes", [] {}, TStart::Saved,
                   {{"a paint stroke across a row",
                     [&] {
                         Paint(4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}});
                     }},
                    {"a second colour over it",
                     [&] {
                         Paint(1, {{2, 0}, {2, 1}, {2, 2}});
                     }},
                    {"an erase stroke",
                     [&] {
                         Stroke(Qt::RightButton, {{3, 0}, {2, 0}});
                     }},
                    {"a click on a cell already red", [&] {
                         Paint(4, {{0, 0}});
                     }}});
}

TEST_F(History_Test, Every_Command_Button_Is_One_Step) {
    Paint(4, {{0, 0}, {1, 0}, {5, 3}, {15, 15}});
    std::vector<TStep> Steps;
    for (TButton* Button :
         {Form->Butt_MoveUP, Form->Butt_MoveLeft, Form->Butt_MoveRight, Form->Butt_MoveDown, Form->Butt_FlipH,
          Form->Butt_FlipV, Form->Butt_Mirror_UD, Form->Butt_MirrorLR, Form->Butt_RotateL, Form->Butt_RotateR,
          Form->Butt_MirrorRL, Form->Butt_MirrorDU, Form->Btn_Clear_This_Sprite})
        Steps.push_back({Button->text().toStdString(), [this, Button] { Click(Button); }});
    Check_Sequence(
        "commands", [] {}, TStart::Edited, Steps);
    EXPECT_EQ(Form->Document().History().undoText(), "Clear this Sprite");
}

TEST_F(History_Test, Copies_Give_Back_The_Target_And_The_Move_To_It) {
    Check_Sequence("copies",
                   [&] {
                       Paint(4, {{0, 0}, {1, 1}});
                   },
                   TStart::Edited,
                   {{"Copy to Next onto an empty sprite", [&] { Click(Form->Butt_CopyNext); }},
                    {"a stroke on the copy",
                     [&] {
                         Paint(2, {{7, 7}});
                     }},
                    {"Copy to Prev over a full sprite",
                     [&] {
                         Answers.push_back(IDYES);
                         Click(Form->Butt_CopyPrev);
                     }},
                    {"Copy to Next over a full sprite", [&] { Copy_Next_Over_A_Full_Sprite(); }}});
}

TEST_F(History_Test, Clear_All_Gives_Back_Store_Range_And_Fields) {
    Check_Sequence("Clear All",
                   [&] {
                       Paint(4, {{0, 0}});
                       Answers.push_back(IDYES);
                       Paste(Form->Txt_First_Sprite, "5");
                       Paste(Form->Txt_Last_Sprite, "40");
                   },
                   TStart::Edited,
                   {{"a stroke on sprite 40",
                     [&] {
                         Paint(6, {{4, 4}, {5, 5}});
                     }},
                    {.Name = "Clear All",
                     .Run =
                         [&] {
                             Answers.push_back(IDYES);
                             Click(Form->Btn_Clear_All);
                         },
                     .Saves = true,
                     .Keeps_Former = true},
                    {"a stroke after Clear All",
                     [&] {
                         Paint(1, {{1, 1}});
                     }},
                    {.Name = "Clear All again",
                     .Run =
                         [&] {
                             Answers.push_back(IDYES);
                             Click(Form->Btn_Clear_All);
                         },
                     .Saves = true,
                     .Keeps_Former = true}});
}

TEST_F(History_Test, Loads_Give_Back_Store_Size_Range_And_File) {
    const QString Big = Write_Sprite_File("big.spr", 40);
    const QString Small = Write_Sprite_File("small.spr", 12, 8, clBlue);
    Check_Sequence("loads",
                   [&] {
                       Paint(4, {{15, 15}});
                   },
                   TStart::Edited,
                   {{.Name = "a load of sprites 1..40", .Run = [&] { Load(Big); }, .Saves = true},
                    {"a stroke on the loaded set",
                     [&] {
                         Paint(7, {{2, 3}});
                     }},
                    {"Rotate Right", [&] { Click(Form->Butt_RotateR); }},
                    {.Name = "a load of size 8", .Run = [&] { Load(Small); }, .Saves = true},
                    {"a copy in the small set", [&] { Copy_Next_Over_A_Full_Sprite(); }}});
}

// Every sprite of the store holds cells of its own, sprite 0 (which no file
// names) and 255 included, and each load replaces all 255 of a set: the undo of
// a load and of Clear All must give back every sprite of the whole store.
TEST_F(History_Test, Loads_And_Clear_All_Of_Full_Sets_Give_Back_The_Whole_Store) {
    const QString First = Write_Full_Set("first_full.spr", 2);
    const QString Second = Write_Full_Set("second_full.spr", 3);
    Check_Sequence("full sets",
                   [&] {
                       Load(First);
                       for (int X = 0; X < Sprite_Cells; ++X)
                           for (int Y = 0; Y < Sprite_Cells; ++Y) Set_Cell(0, X, Y, Palette_Color((X + Y) % 8));
                   },
                   TStart::Saved,
                   {{.Name = "a load of 255 other sprites", .Run = [&] { Load(Second); }, .Saves = true},
                    {"a stroke on the loaded set",
                     [&] {
                         Paint(2, {{0, 0}, {1, 0}});
                     }},
                    {.Name = "Clear All",
                     .Run =
                         [&] {
                             Answers.push_back(IDYES);
                             Click(Form->Btn_Clear_All);
                         },
                     .Saves = true,
                     .Keeps_Former = true},
                    {.Name = "a load of the first set again", .Run = [&] { Load(First); }, .Saves = true}});
}

TEST_F(History_Test, Undo_Shows_The_Changed_Sprite_When_It_Lies_In_The_Range) {
    Paint(4, {{0, 0}});
    Form->Scroll_Actual_Sprite->Set_Position(9);
    Undo();
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 1);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "1");
    EXPECT_TRUE(Views_Show({}));
    Redo();
    EXPECT_TRUE(Views_Show({{0, 0, Red}}, TSeam::Marked));

    // Outside the range the cells come back without moving the view.
    Paint(2, {{3, 3}});
    Answers = {IDYES};
    Paste(Form->Txt_First_Sprite, "2");  // the range 2..30, showing sprite 30
    ASSERT_EQ(State->Actual_Sprite, 30);
    Undo();
    EXPECT_EQ(Cell(1, 3, 3), clBackground);
    EXPECT_EQ(State->Actual_Sprite, 30);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 30);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "30");
}

TEST_F(History_Test, Undo_During_A_Stroke_Ends_It) {
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 10, 10);
    Move(30, 10);
    EXPECT_EQ(Cell(1, 1, 0), clRed);
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 0, 0), clBackground);
    EXPECT_EQ(Cell(1, 1, 0), clBackground);
    Move(50, 10);  // the stroke has ended: nothing more is painted
    Release(Qt::LeftButton, 50, 10);
    EXPECT_EQ(Cell(1, 2, 0), clBackground);
    EXPECT_EQ(Form->Document().History().index(), 0);
    Redo();
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    EXPECT_EQ(Cell(1, 1, 0), clRed);
}

TEST_F(History_Test, Selection_Range_And_Animation_Are_No_Steps) {
    Form->Scroll_Actual_Sprite->Set_Position(5);
    Paste(Form->Txt_Last_Sprite, "50");
    Click(Form->Butt_Play);
    Click(Form->Butt_Stop);
    Click(Form->Pan_col3);
    EXPECT_EQ(Form->Document().History().count(), 0);
    EXPECT_FALSE(Form->Act_Undo->isEnabled());
    EXPECT_TRUE(State->Sprites_Saved);
}

TEST_F(History_Test, Saved_State_And_Close_Question_Follow_The_Stack) {
    const QString File = Path("saved.spr");
    EXPECT_TRUE(Form->Document().History().isClean());
    Paint(4, {{0, 0}});
    EXPECT_FALSE(State->Sprites_Saved);
    Save_As(File);
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("saved.spr[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_FALSE(Form->isWindowModified());

    Paint(4, {{1, 0}});
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_TRUE(Form->isWindowModified());
    Undo();  // back at the save
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_FALSE(Form->isWindowModified());
    EXPECT_TRUE(Form->close());  // no question
    EXPECT_TRUE(Questions.empty());
    Form->show();

    Undo();  // before the save: unsaved again
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_TRUE(Form->isWindowModified());
    Answers = {IDNO};
    EXPECT_FALSE(Form->close());
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0], "The actual Sprites are not saved , are you sure you want to quit ?");

    Redo();  // at the save again: a load asks nothing
    EXPECT_TRUE(State->Sprites_Saved);
    Dialog_Answers.push_back(File);
    Click(Form->Btn_Load);
    EXPECT_EQ(Questions.size(), 1u);
}

TEST_F(History_Test, Accepted_Range_Question_Holds_Until_The_Next_Edit_Or_Undo) {
    Paint(4, {{0, 0}});
    Answers = {IDYES};
    Type(Form->Txt_Last_Sprite, "20");  // asks once for both keystrokes
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_EQ(State->Last_Sprite, 20);
    Paint(4, {{1, 0}});
    Undo();  // an undo is an edit of the cells: the next keystroke asks again
    Answers = {IDNO};
    Type(Form->Txt_Last_Sprite, "2");
    EXPECT_EQ(Questions.size(), 2u);
}

TEST_F(History_Test, Undo_Of_A_Load_After_Another_Load_Counts_As_Unsaved) {
    const QString First = Write_Sprite_File("first.spr", 20);
    const QString Second = Write_Sprite_File("second.spr", 30, 16, clYellow);
    Load(First);
    EXPECT_TRUE(State->Sprites_Saved);
    Load(Second);
    EXPECT_EQ(Form->Document().File(), Second);
    Undo();
    // The cells, the range and the current file are those of the first file;
    // the stack has one clean point, now at the second load.
    EXPECT_EQ(Form->Document().File(), First);
    EXPECT_EQ(State->Last_Sprite, 20);
    EXPECT_EQ(Cell(3, 3, 0), clRed);
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("first.spr[*] \u2014 Cellwright for Colour Maximite"));
    Redo();
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_EQ(Cell(3, 3, 0), clYellow);
}

TEST_F(History_Test, A_Failed_Load_Is_No_Step) {
    Paint(4, {{0, 0}});
    const int Steps = Form->Document().History().count();
    Load(Path("missing.spr"));
    EXPECT_EQ(Take_Errors().size(), 1u);
    EXPECT_EQ(Form->Document().History().count(), Steps);
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_EQ(Form->Document().History().undoText(), "Paint");
}

TEST_F(History_Test, Steps_Keep_Only_The_Sprites_They_Changed_Up_To_The_Limit) {
    EXPECT_EQ(Form->Document().History().undoLimit(), TSprite_Document::Undo_Limit);
    for (int I = 0; I < TSprite_Document::Undo_Limit + 20; ++I) Click(Form->Butt_MoveLeft);
    EXPECT_EQ(Form->Document().History().count(), TSprite_Document::Undo_Limit);
    // Undoing every step that is kept leaves the stack at its start, which no
    // longer is the clean point once steps were dropped.
    while (Form->Document().History().canUndo()) Undo();
    EXPECT_EQ(Form->Document().History().index(), 0);
    EXPECT_FALSE(State->Sprites_Saved);
}

// A long mixed sequence from a fixed seed: each step is a stroke, a command,
// a copy, a paste, Clear All or a load, made on a sprite picked first with
// Page Up or Page Down (which is no step).
TEST_F(History_Test, A_Long_Mixed_Sequence_Undoes_And_Redoes_Exactly) {
    const QString Files[] = {Write_Sprite_File("a.spr", 12), Write_Sprite_File("b.spr", 40, 8, clYellow)};
    std::mt19937 Random(12);
    auto Pick = [&](int Count) { return static_cast<int>(Random() % static_cast<unsigned>(Count)); };
    TButton* const Commands[] = {
        Form->Butt_MoveUP,  Form->Butt_MoveLeft,  Form->Butt_MoveRight,       Form->Butt_MoveDown, Form->Butt_FlipH,
        Form->Butt_FlipV,   Form->Butt_Mirror_UD, Form->Butt_MirrorLR,        Form->Butt_MirrorRL, Form->Butt_MirrorDU,
        Form->Butt_RotateL, Form->Butt_RotateR,   Form->Btn_Clear_This_Sprite};
    std::vector<TStep> Steps;
    for (int I = 0; I < 120; ++I) {
        const int Kind = Pick(20);
        const int Moves = Pick(3);
        const bool Forward = Pick(2) == 0;
        const int X = Pick(16), Y = Pick(16), Colour = Pick(8), Command = Pick(13), File = Pick(2);
        Steps.push_back({"step " + std::to_string(I) + " kind " + std::to_string(Kind),
                         [=, this] {
                             const int N = State->Actual_Sprite;
                             const int Size = State->Sprite_Width;
                             if (Kind < 8) {
                                 Paint(Colour, {{X % Size, Y % Size}, {(X + 1) % Size, Y % Size}});
                             } else if (Kind < 13) {
                                 Click(Commands[Command]);
                             } else if (Kind < 16) {
                                 // A copy toward the side that lies in the range.
                                 const bool Next = N + 1 <= State->Last_Sprite;
                                 if (Form->Check_Sprite_Pixels(Next ? N + 1 : N - 1)) Answers.push_back(IDYES);
                                 Click(Next ? Form->Butt_CopyNext : Form->Butt_CopyPrev);
                             } else if (Kind < 18) {
                                 QGuiApplication::clipboard()->setText(QStringLiteral("%1 %1\n %1").arg(Colour));
                                 Form->Act_Paste_Sprite->trigger();
                             } else if (Kind == 18) {
                                 if (!State->Sprites_Saved) Answers.push_back(IDYES);
                                 Click(Form->Btn_Clear_All);
                             } else {
                                 Load(Files[File]);
                             }
                         },
                         [=, this] {
                             for (int M = 0; M < Moves; ++M) Key(Forward ? Qt::Key_PageDown : Qt::Key_PageUp);
                         },
                         Kind >= 18, Kind == 18});
    }
    Check_Sequence(
        "mixed", [] {}, TStart::Saved, Steps);
}

// A file handed over by the desktop (the command line, a drop) loads as Load
// Sprites does: one step, the current file that Save writes, a recent file.
TEST_F(History_Test, A_File_From_The_Desktop_Loads_As_One_Step_And_Becomes_The_Current_File) {
    const QString File = Write_Sprite_File("desk.spr", 9);
    Form->Open_Path(File);
    EXPECT_EQ(Form->Document().History().count(), 1);
    EXPECT_EQ(Form->Document().History().undoText(), "Load Sprites");
    EXPECT_EQ(Form->Document().File(), File);
    EXPECT_EQ(Form->Recent_Files().front(), File);
    EXPECT_TRUE(State->Sprites_Saved);
    Paint(4, {{0, 0}});
    Form->Save_Click();  // no dialog: into the file handed over
    EXPECT_TRUE(Bytes(File).contains("\r\n44              \r\n"));
    Undo();
    Undo();
    EXPECT_EQ(Form->Document().File(), QString());
    EXPECT_EQ(State->Last_Sprite, 30);
}
