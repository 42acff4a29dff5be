// The menu bar: every entry and every shortcut runs its action, keys typed
// into a field stay in the field, the title, Save to the current file, the
// recent files and the Help boxes.

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QUndoStack>

#include "Edit_Fixture.h"
#include "model/Sprite_Operations.h"

// Drives the editor window through its menu bar, keys and widgets, then checks the editor's state,
// the files written and the boxes shown. The helpers find entries by their visible text and send
// keys to wherever the focus is. A table of commands runs each one from its menu entry and by its
// keys, on a restarted window each time; the remaining tests follow one subject through a longer
// sequence. Replies to questions and file dialogs are queued in Answers and Dialog_Answers before
// the action that asks, while Questions and Dialog_Titles record what was asked.
class Menus_Test : public Edit_Test {
protected:
    // The entry Text of the menu Menu_Title, or none.
    QAction* Entry(const QString& Menu_Title, const QString& Text) const {
        for (QAction* Menu_Action : Form->menuBar()->actions()) {
            // QAction::text() returns a copy, so stripping the "&" marks here leaves the menu
            // itself unchanged.
            if (Menu_Action->text().remove(u'&') != Menu_Title) continue;
            for (QAction* Action : Menu_Action->menu()->actions())
                if (Action->text().remove(u'&') == Text) return Action;
        }
        // Reached when no menu has the title or the menu lacks the entry. Callers must test for
        // null before using the result.
        return nullptr;
    }
    // Gives one level only: a submenu such as Import appears as its own title, without its
    // contents. Separators become "-", so comparing lists also checks the grouping. An unknown
    // menu gives an empty list.
    QStringList Entries(const QString& Menu_Title) const {
        QStringList Texts;
        for (QAction* Menu_Action : Form->menuBar()->actions())
            if (Menu_Action->text().remove(u'&') == Menu_Title)
                for (QAction* Action : Menu_Action->menu()->actions())
                    Texts << (Action->isSeparator() ? QStringLiteral("-") : Action->text().remove(u'&'));
        return Texts;
    }

    // Presses Keys (one key with its modifiers) where the focus is.
    void Press_Keys(const QKeySequence& Keys) {
        // Only the first chord of the sequence is sent, so a shortcut made of several chords would
        // not be completed here.
        const QKeyCombination Combination = Keys[0];
        Key(Combination.key(), Combination.keyboardModifiers());
    }

    // Colour 4 is red and is written as the digit 4 in files and on the clipboard. The stroke is
    // one undo step and leaves the set unsaved, which several tests rely on.
    void Paint_Red() { Paint(4, {{0, 0}}); }

    // A picture on sprite 1 that every move, flip, mirror and rotation changes.
    void Draw_Pattern() {
        // Different colours in an uneven layout show direction as well as position: red then blue
        // at the left edge, reversed from left to right, would end as blue at 14 and red at 15.
        Set_Cell(1, 0, 0, clRed);
        Set_Cell(1, 1, 0, clBlue);
        Set_Cell(1, 5, 3, clLime);
        Set_Cell(1, 15, 14, clWhite);
    }
};

TEST_F(Menus_Test, Menus_Hold_Their_Entries_In_Order) {
    EXPECT_EQ(Entries("File"), QStringList({"New\u2026", "Load Sprites\u2026", "Save", "Save Sprites As\u2026",
                                            "Import", "Export", "Recent Files", "-", "Quit"}));
    // Undo and Redo carry no step name while the history is empty. After a paint the entry reads
    // "Undo Paint", which is the text the command table looks up.
    EXPECT_EQ(Entries("Edit"),
              QStringList({"Undo", "Redo", "-", "Copy Sprite", "Paste Sprite", "-", "Clear this Sprite", "Clear All"}));
    EXPECT_EQ(Entries("Sprite"), QStringList({"Move Up",
                                              "Move Left",
                                              "Move Right",
                                              "Move Down",
                                              "-",
                                              "Flip Horizontal",
                                              "Flip Vertical",
                                              "Mirror Up Down",
                                              "Mirror Left Right",
                                              "Mirror Right Left",
                                              "Mirror Down Up",
                                              "Rotate Left",
                                              "Rotate Right",
                                              "-",
                                              "Copy to Prev",
                                              "Copy to Next",
                                              "-",
                                              "Set Size\u2026",
                                              "-",
                                              "Previous Sprite",
                                              "Next Sprite",
                                              "-",
                                              "Target",
                                              "Transparent Colour"}));
    EXPECT_EQ(Entries("Animation"), QStringList({"Play", "Stop"}));
    EXPECT_EQ(Entries("Help"), QStringList({"Keyboard Shortcuts", "About Cellwright"}));
    EXPECT_FALSE(Form->Act_Undo->isEnabled());
    EXPECT_FALSE(Form->Act_Redo->isEnabled());
    EXPECT_FALSE(Form->Menu_Recent->isEnabled());
}

// Each command through its menu entry, then through each of its keys with the
// focus on a button, on a new window every time.
TEST_F(Menus_Test, Every_Entry_And_Shortcut_Runs_Its_Action) {
    // Shared by all the Transformation commands, whose lambdas hold it by reference. One copy is
    // enough because each Prepare overwrites it before its own Check reads it.
    TEditor_State Expected;
    struct TCommand {
        QString Menu, Text;  // Text: the entry as the menu shows it when the command runs
        std::vector<QKeySequence> Keys;
        std::function<void()> Prepare;
        std::function<void()> Check;
    };
    // Operation and Text are captured by value because they are parameters, gone once this helper
    // returns, while the Check runs much later. Expected outlives the table, so a reference to it
    // will do.
    auto Transformation = [&](const char* Text, void (*Operation)(TEditor_State&, std::int32_t)) {
        return TCommand{"Sprite",
                        Text,
                        {},
                        [&] {
                            Draw_Pattern();
                            // The copy must be taken after the pattern is drawn and before the
                            // entry is triggered, so that both sets start from the same cells.
                            Expected = *State;
                        },
                        [&, Operation, Text] {
                            // Runs the model's operation directly on the copy and compares it with
                            // what the menu did to the window's set. This proves that the entry is
                            // wired to the right operation, not that the operation itself is
                            // right. Comparing all the sprites also catches a change to a sprite
                            // other than 1.
                            Operation(Expected, 1);
                            EXPECT_TRUE(State->Sprites == Expected.Sprites);
                            EXPECT_FALSE(State->Sprites_Saved);
                            EXPECT_EQ(Form->Document().History().undoText(), Text);
                        }};
    };
    // The lambdas look up Form and State when they run, not when the table is built, so they act
    // on the window the latest Restart made.
    const std::vector<TCommand> Commands = {
        {"File",
         "Load Sprites\u2026",
         {QKeySequence("Ctrl+O")},
         [&] { Dialog_Answers.push_back(Write_Sprite_File("forty.spr", 40)); },
         [&] {
             EXPECT_EQ(Dialog_Titles, std::vector<QString>{"Load a Sprite file"});
             // A new set ends at sprite 30, so 40 can only come from the file.
             EXPECT_EQ(State->Last_Sprite, 40);
             EXPECT_EQ(Form->Document().File(), Path("forty.spr"));
         }},
        {"File",
         "Save",
         {QKeySequence("Ctrl+S")},
         [&] {
             // Loading gives the document a file, so the Save that follows has a place to write
             // without a dialog. The paint then gives it something new to write.
             Load(Write_Sprite_File("kept.spr", 3));
             Paint_Red();
         },
         [&] {
             EXPECT_EQ(Dialog_Titles.size(), 1u);  // the load's only
             EXPECT_TRUE(State->Sprites_Saved);
             // The first 4 is the painted cell (0, 0); the second was already in the file at (1,
             // 0). Fourteen spaces fill the row to 16 columns.
             EXPECT_TRUE(Bytes(Path("kept.spr")).contains("\r\n44              \r\n"));
         }},
        {"File",
         "Save Sprites As\u2026",
         {QKeySequence("Ctrl+Shift+S")},
         [&] { Dialog_Answers.push_back(Path("as.spr")); },
         [&] {
             EXPECT_EQ(Dialog_Titles, std::vector<QString>{"Save a Sprite File"});
             EXPECT_TRUE(QFileInfo::exists(Path("as.spr")));
             EXPECT_EQ(Form->Document().File(), Path("as.spr"));
         }},
        {"File",
         "Quit",
         {QKeySequence("Ctrl+Q")},
         [&] {
             Paint_Red();
             // Answering no keeps the window open, so the visibility check in this command still
             // has a window to look at.
             Answers.push_back(IDNO);
         },
         [&] {
             // A failed ASSERT inside a lambda leaves only that lambda; the loop over the commands
             // goes on.
             ASSERT_EQ(Questions.size(), 1u);
             EXPECT_EQ(Questions[0], "The actual Sprites are not saved , are you sure you want to quit ?");
             EXPECT_TRUE(Form->isVisible());
         }},
        {"Edit",
         "Undo Paint",
         {QKeySequence("Ctrl+Z")},
         [&] { Paint_Red(); },
         [&] {
             EXPECT_EQ(Cell(1, 0, 0), clBackground);
             // Undoing the only edit brings the set back to its saved state, so it counts as saved
             // again.
             EXPECT_TRUE(State->Sprites_Saved);
         }},
        {"Edit",
         "Redo Paint",
         {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")},
         [&] {
             Paint_Red();
             Undo();
         },
         [&] { EXPECT_EQ(Cell(1, 0, 0), clRed); }},
        {"Edit",
         "Copy Sprite",
         {QKeySequence("Ctrl+C")},
         [&] {
             Paint_Red();
             // The clipboard outlives the window and may hold text from an earlier command.
             // Emptying it means that the text checked below comes from this copy.
             QGuiApplication::clipboard()->clear();
         },
         [&] { EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("4               \r\n")); }},
        {"Edit",
         "Paste Sprite",
         {QKeySequence("Ctrl+V")},
         [&] { QGuiApplication::clipboard()->setText("  4\n 44\n"); },
         [&] {
             // In "  4" the digit is at column 2 of row 0, hence cell (2, 0); in " 44" the digits
             // are at columns 1 and 2 of row 1. Short rows and bare line feeds are accepted.
             EXPECT_EQ(Cell(1, 2, 0), clRed);
             EXPECT_EQ(Cell(1, 1, 1), clRed);
             EXPECT_EQ(Form->Document().History().undoText(), "Paste Sprite");
         }},
        {"Edit",
         "Clear this Sprite",
         {QKeySequence(Qt::Key_Delete)},
         [&] { Paint_Red(); },
         [&] {
             EXPECT_EQ(Cell(1, 0, 0), clBackground);
             EXPECT_EQ(Form->Document().History().undoText(), "Clear this Sprite");
         }},
        {"Edit",
         "Clear All",
         {},
         [&] { Paste(Form->Txt_Last_Sprite, "50"); },
         [&] {
             // Clear All puts the last sprite back to 30, a new set's value, as well as emptying
             // cells. The 50 entered beforehand makes that visible.
             EXPECT_EQ(State->Last_Sprite, 30);
             EXPECT_EQ(Form->Document().History().undoText(), "Clear All");
         }},
        Transformation("Move Up", Move_Up),
        Transformation("Move Left", Move_Left),
        Transformation("Move Right", Move_Right),
        Transformation("Move Down", Move_Down),
        Transformation("Flip Horizontal", Flip_Horizontal),
        Transformation("Flip Vertical", Flip_Vertical),
        Transformation("Mirror Up Down", Mirror_Up_Down),
        Transformation("Mirror Left Right", Mirror_Left_Right),
        Transformation("Mirror Right Left", Mirror_Right_Left),
        Transformation("Mirror Down Up", Mirror_Down_Up),
        Transformation("Rotate Left", Rotate_Left),
        Transformation("Rotate Right", Rotate_Right),
        {"Sprite",
         "Copy to Prev",
         {},
         [&] {
             Form->Scroll_Actual_Sprite->Set_Position(3);
             Set_Cell(3, 4, 4, clRed);
         },
         [&] {
             EXPECT_EQ(Cell(2, 4, 4), clRed);
             // The copy also moves the selection to the sprite it wrote: from 3 to 2 here, and
             // from 1 to 2 for Copy to Next.
             EXPECT_EQ(State->Actual_Sprite, 2);
             EXPECT_EQ(Form->Document().History().undoText(), "Copy to Prev");
         }},
        {"Sprite",
         "Copy to Next",
         {},
         [&] { Set_Cell(1, 4, 4, clRed); },
         [&] {
             EXPECT_EQ(Cell(2, 4, 4), clRed);
             EXPECT_EQ(State->Actual_Sprite, 2);
             EXPECT_EQ(Form->Document().History().undoText(), "Copy to Next");
         }},
        {"Sprite",
         "Previous Sprite",
         {QKeySequence(Qt::Key_PageUp)},
         [&] { Form->Scroll_Actual_Sprite->Set_Position(5); },
         [&] {
             EXPECT_EQ(State->Actual_Sprite, 4);
             EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "4");
             // Stepping through the sprites changes only the selection, so it must not add an undo
             // step.
             EXPECT_EQ(Form->Document().History().count(), 0);
         }},
        {"Sprite",
         "Next Sprite",
         {QKeySequence(Qt::Key_PageDown)},
         [&] { Form->Scroll_Actual_Sprite->Set_Position(29); },
         [&] {
             EXPECT_EQ(State->Actual_Sprite, 30);
             EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "30");
         }},
        {"Animation", "Play", {QKeySequence(Qt::Key_F5)}, [] {}, [&] { EXPECT_TRUE(Form->Anim_Timer->Enabled()); }},
        {"Animation",
         "Stop",
         {QKeySequence(Qt::SHIFT | Qt::Key_F5)},
         [&] { Form->Butt_PlayClick(); },
         [&] { EXPECT_FALSE(Form->Anim_Timer->Enabled()); }},
        {"Help",
         "Keyboard Shortcuts",
         {},
         [] {},
         [&] {
             const std::vector<std::string> Shown = Take_Informations();
             ASSERT_EQ(Shown.size(), 1u);
             // Each line is looked for anywhere in the text, so neither order nor extra lines
             // matter. The list includes import and export entries that the table does not run.
             for (const char* Line :
                  {"Load Sprites\u2026: Ctrl+O", "Save: Ctrl+S", "Save Sprites As\u2026: Ctrl+Shift+S", "Quit: Ctrl+Q",
                   "Undo: Ctrl+Z", "Redo: Ctrl+Shift+Z, Ctrl+Y", "Copy Sprite: Ctrl+C", "Paste Sprite: Ctrl+V",
                   "Clear this Sprite: Del", "Previous Sprite: PgUp", "Next Sprite: PgDown", "Play: F5",
                   "Stop: Shift+F5", "PNG Sheet\u2026: Ctrl+E", "BMP Sheet\u2026: Ctrl+Shift+E",
                   "BLIT MEMORY Data\u2026: Ctrl+B", "BASIC Listing\u2026: Ctrl+Shift+B",
                   "PNG or BMP Sheet\u2026: Ctrl+I"})
                 EXPECT_TRUE(QString::fromStdString(Shown[0]).contains(QString::fromUtf8(Line))) << Line;
         }},
        {"Help",
         "About Cellwright",
         {},
         [] {},
         [&] {
             const std::vector<std::string> Shown = Take_Informations();
             ASSERT_EQ(Shown.size(), 1u);
             const QString Text = QString::fromStdString(Shown[0]);
             // The version macro must be a string literal, since it is joined to the name at
             // compile time.
             EXPECT_TRUE(Text.contains(QStringLiteral("Cellwright " CELLWRIGHT_VERSION)));
             EXPECT_TRUE(Text.contains("MIT licence"));
         }},
    };
    // Way -1 is the menu entry and 0 upwards index Keys: Redo, with two keys, runs for -1, 0 and
    // 1, and Clear All, with none, just for -1. The cast to int is needed because -1 compared with
    // an unsigned size would become a huge number and the loop would never start.
    for (const TCommand& Command : Commands) {
        // The menu entry, then every key.
        for (int Way = -1; Way < static_cast<int>(Command.Keys.size()); ++Way) {
            SCOPED_TRACE(Command.Text.toStdString() + (Way < 0 ? " from the menu" : " by its key ") +
                         (Way < 0 ? "" : Command.Keys[Way].toString().toStdString()));
            Restart();
            Command.Prepare();
            // Looked up only after Prepare, because the text of Undo and Redo depends on the step
            // that Prepare leaves in the history.
            QAction* Action = Entry(Command.Menu, Command.Text);
            ASSERT_NE(Action, nullptr);
            // A disabled action ignores trigger(), so without this check a greyed entry would show
            // up only as a puzzling failure in Check.
            ASSERT_TRUE(Action->isEnabled());
            if (Way < 0) {
                Action->trigger();
            } else {
                EXPECT_TRUE(Action->shortcuts().contains(Command.Keys[Way]));
                // A button uses none of these keys itself, whereas a text field would keep Delete
                // or Ctrl+C for its own editing.
                Form->Butt_Play->setFocus();
                Press_Keys(Command.Keys[Way]);
            }
            Command.Check();
            // An answer left over means that an expected question or dialog never came. The queues
            // are then emptied so that it cannot answer the next command's question.
            EXPECT_TRUE(Answers.empty());
            EXPECT_TRUE(Dialog_Answers.empty());
            Answers.clear();
            Dialog_Answers.clear();
        }
    }
}

TEST_F(Menus_Test, Shortcuts_Work_Wherever_The_Focus_Is_But_Keys_Typed_Into_A_Field_Stay_There) {
    Paint_Red();
    // With the focus on the scroll bar the window's keys act.
    Form->Scroll_Actual_Sprite->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 0, 0), clBackground);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 0, 0), clRed);

    // On a scroll bar, its own keys move it: Page Down a page (10), not the
    // Next Sprite shortcut's one sprite.
    Form->Scroll_Actual_Sprite->setFocus();
    Key(Qt::Key_PageDown);
    // The selection starts at sprite 1, so a page of 10 gives 11, and Page Up returns it to 1.
    // With the focus on a button the same key gives 2.
    EXPECT_EQ(State->Actual_Sprite, 11);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(State->Actual_Sprite, 1);
    Form->Butt_Play->setFocus();
    Key(Qt::Key_PageDown);
    EXPECT_EQ(State->Actual_Sprite, 2);
    Key(Qt::Key_PageUp);

    // In a field, Delete and the editing keys belong to the field.
    Form->Txt_Anim_From->setFocus();
    // The field holds just "1". With the cursor in front of it, Delete empties the field.
    Form->Txt_Anim_From->setCursorPosition(0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Form->Txt_Anim_From->Text(), "");
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The field's own undo brings back its "1". The cell staying red shows that the window's undo
    // did not run as well.
    EXPECT_EQ(Form->Txt_Anim_From->Text(), "1");
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    QGuiApplication::clipboard()->setText("7");
    // With everything selected the paste replaces the text; otherwise the 7 would be added to the
    // 1.
    Form->Txt_Anim_From->selectAll();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Form->Txt_Anim_From->Text(), "7");
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    // The one step is the paint. Undo and redo only moved along the history, and neither the
    // scrolling nor the field edits added to it.
    EXPECT_EQ(Form->Document().History().count(), 1);
    // A key no field uses still reaches the window.
    Key(Qt::Key_F5);
    EXPECT_TRUE(Form->Anim_Timer->Enabled());
}

// An unnamed set is "Untitled" and shows the mark as a named one does.
TEST_F(Menus_Test, Title_Names_The_File_And_Marks_Unsaved_Edits) {
    // Qt keeps "[*]" in windowTitle() and shows a star there only while the window is modified.
    // The string is therefore the same before and after an edit, and isWindowModified() has to be
    // checked separately.
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Untitled[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_FALSE(Form->isWindowModified());
    Paint_Red();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Untitled[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_TRUE(Form->isWindowModified());
    Save_As(Path("walk.spr"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("walk.spr[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_FALSE(Form->isWindowModified());
    Click(Form->Butt_FlipV);
    EXPECT_TRUE(Form->isWindowModified());
    Form->Save_Click();
    EXPECT_FALSE(Form->isWindowModified());
    Load(Write_Sprite_File("other.spr", 5));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("other.spr[*] \u2014 Cellwright for Colour Maximite"));
}

TEST_F(Menus_Test, Save_Without_A_File_Asks_For_One_And_Then_Writes_There_Without_Asking) {
    Paint_Red();
    Dialog_Answers.push_back(Path("first.spr"));
    Form->Act_Save->trigger();
    EXPECT_EQ(Dialog_Titles, std::vector<QString>{"Save a Sprite File"});
    EXPECT_TRUE(State->Sprites_Saved);
    Paint(1, {{1, 0}});
    Form->Act_Save->trigger();
    EXPECT_EQ(Dialog_Titles.size(), 1u);
    // Colour 4 at column 0 from the first save, then colour 1 at column 1: the second save wrote
    // the newer cells to the same file.
    EXPECT_TRUE(Bytes(Path("first.spr")).contains("\r\n41              \r\n"));
    EXPECT_TRUE(State->Sprites_Saved);
    // A failed save leaves the set unsaved and shows the file error.
    Paint(1, {{2, 0}});
    QFile::remove(Path("first.spr"));
    // A folder with the file's name makes the write fail whatever the user's permissions are.
    ASSERT_TRUE(QDir().mkdir(Path("first.spr")));
    Form->Act_Save->trigger();
    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find("Is a directory"), std::string::npos) << Shown[0];
    EXPECT_FALSE(State->Sprites_Saved);
}

TEST_F(Menus_Test, Recent_Files_Keep_The_Last_Eight_Newest_First) {
    QStringList Written;
    for (int I = 1; I <= 10; ++I) {
        const QString File = Write_Sprite_File(QStringLiteral("set%1.spr").arg(I), I);
        Written.prepend(File);
        // Loading and saving both enter the list. A save overwrites the file with the set
        // currently loaded, so set10.spr ends up with the 9 sprites of set9.spr; only the odd
        // files keep a count matching their number.
        if (I % 2 == 1)
            Load(File);
        else
            Save_As(File);
    }
    // Ten files were used, so set2.spr and set1.spr have dropped off, leaving set10.spr down to
    // set3.spr.
    EXPECT_EQ(Form->Recent_Files(), Written.mid(0, 8));
    ASSERT_TRUE(Form->Menu_Recent->isEnabled());
    QStringList Shown;
    for (QAction* Entry : Form->Menu_Recent->actions()) Shown << Entry->text();
    EXPECT_EQ(Shown.front(), "&1 set10.spr");
    EXPECT_EQ(Shown.back(), "&8 set3.spr");
    // Loading one again puts it first, without a second entry.
    Form->Menu_Recent->actions()[3]->trigger();  // set7.spr, loaded
    // Index 3 follows set10, set9 and set8, so it is set7.spr, which has 7 sprites.
    EXPECT_EQ(State->Last_Sprite, 7);
    EXPECT_EQ(Form->Recent_Files().front(), Path("set7.spr"));
    EXPECT_EQ(Form->Recent_Files().size(), 8);
    // A new window finds the list in the settings.
    Restart();
    EXPECT_EQ(Form->Recent_Files().front(), Path("set7.spr"));
}

TEST_F(Menus_Test, A_Missing_Recent_File_Leaves_The_List_With_The_File_Error) {
    const QString Gone = Write_Sprite_File("gone.spr", 4);
    const QString Kept = Write_Sprite_File("kept.spr", 6);
    Load(Gone);
    Load(Kept);
    QFile::remove(Gone);
    Paint_Red();
    Answers = {IDYES};  // the load question comes first
    // The file loaded last is entry 0, so entry 1 is the deleted one.
    Form->Menu_Recent->actions()[1]->trigger();
    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find(Gone.toStdString()), std::string::npos) << Shown[0];
    EXPECT_EQ(Form->Recent_Files(), QStringList{Kept});
    EXPECT_EQ(State->Last_Sprite, 6);
    // The failed load leaves the edited set in place, still unsaved, even though the question was
    // answered with yes.
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_EQ(Form->Menu_Recent->actions().size(), 1);
}

// Clear All starts a new, unnamed set: Ctrl+S then asks for a name and leaves
// the loaded file alone; undo gives back the file's name with its cells.
TEST_F(Menus_Test, Clear_All_Starts_An_Unnamed_Set_That_Save_Asks_A_Name_For) {
    const QString Walker = Write_Sprite_File("walker.spr", 5);
    const QByteArray Walker_Bytes = Bytes(Walker);
    Load(Walker);
    Click(Form->Btn_Clear_All);
    EXPECT_TRUE(Questions.empty());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Untitled[*] \u2014 Cellwright for Colour Maximite"));
    Paint_Red();
    // No value stands for a cancelled dialog, so nothing gets written.
    Dialog_Answers.push_back(std::nullopt);
    Key(Qt::Key_S, Qt::ControlModifier);
    // The first dialog was the load's, the second comes from Ctrl+S. This must be an ASSERT, as
    // the next lines read index 1.
    ASSERT_EQ(Dialogs_Shown.size(), 2u);
    EXPECT_EQ(Dialogs_Shown[1].Title, "Save a Sprite File");
    EXPECT_EQ(Dialogs_Shown[1].FileName, QString());
    EXPECT_EQ(Bytes(Walker), Walker_Bytes);

    // The cancelled save added no step, so the first undo takes back the paint and the second the
    // Clear All.
    Undo();
    Undo();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("walker.spr[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_EQ(State->Last_Sprite, 5);
    EXPECT_EQ(Cell(3, 3, 0), clRed);
    EXPECT_EQ(Form->Document().File(), Walker);
}

// Save As proposes the file the title shows, also after undoing a load.
TEST_F(Menus_Test, Save_As_Proposes_The_File_The_Title_Shows) {
    Load(Write_Sprite_File("walker.spr", 5));
    Load(Write_Sprite_File("coin.spr", 3));
    Save_As(Path("out1.spr"));
    // Saving is no undo step, so this takes back the load of coin.spr. The name returns to
    // walker.spr, not to out1.spr, the file used last.
    Undo();
    ASSERT_EQ(Form->windowTitle(), QStringLiteral("walker.spr[*] \u2014 Cellwright for Colour Maximite"));
    Dialog_Answers.push_back(std::nullopt);
    Click(Form->Btn_Save);
    EXPECT_EQ(Dialogs_Shown.back().FileName, "walker.spr");
    // Comparing QDir objects rather than strings lets two spellings of one folder match, for
    // example with and without a trailing slash.
    EXPECT_EQ(QDir(Dialogs_Shown.back().InitialDir()), QDir(Dir.path()));
}

// Recent Files shows names as they are ("&" is no shortcut mark), the folder
// where two entries share a name, and the full path as every entry's tool tip.
TEST_F(Menus_Test, Recent_Files_Show_Names_As_They_Are) {
    ASSERT_TRUE(QDir(Dir.path()).mkpath("a") && QDir(Dir.path()).mkpath("b"));
    // The "&" would be taken for a shortcut mark in the menu text, and "<b>" for a tag in a rich
    // text tool tip.
    const QString Weird = Write_Sprite_File("we<b>ird & co.spr", 2);
    const QString Walker_A = Write_Sprite_File("a/walker.spr", 2);
    const QString Walker_B = Write_Sprite_File("b/walker.spr", 2);
    for (const QString& File : {Weird, Walker_A, Walker_B}) Load(File);
    // What the menu shows: "&&" stands for "&", a lone "&" marks the shortcut.
    auto Shown = [](QString Text) {
        // Doubled marks are parked as a control character while the single ones are removed: "&3 a
        // && b" becomes "3 a & b". Removing first would lose both kinds.
        Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        Text.remove(u'&');
        return Text.replace(u'\x01', u'&');
    };
    const QList<QAction*> Entries = Form->Menu_Recent->actions();
    ASSERT_EQ(Entries.size(), 3);
    EXPECT_EQ(Shown(Entries[0]->text()), "1 walker.spr (" + QFileInfo(Walker_B).absolutePath() + ")");
    EXPECT_EQ(Shown(Entries[1]->text()), "2 walker.spr (" + QFileInfo(Walker_A).absolutePath() + ")");
    // This name occurs once in the list, so no folder follows it.
    EXPECT_EQ(Shown(Entries[2]->text()), "3 we<b>ird & co.spr");
    EXPECT_TRUE(Form->Menu_Recent->toolTipsVisible());
    const QString Paths[] = {Walker_B, Walker_A, Weird};
    for (int I = 0; I < 3; ++I) {
        QTextDocument Tip;
        // Reads the tip as rich text, as a tool tip would show it. An unescaped "<b>" would vanish
        // as a tag and the path would no longer match.
        Tip.setHtml(Entries[I]->toolTip());
        EXPECT_EQ(Tip.toPlainText(), Paths[I]);
    }
}
