// The menu bar: one action per user command, shared by its menu entry and its
// shortcut; the window title with the modified mark; Save to the current
// file; the Help boxes.

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTextDocument>

#include <optional>
#include <utility>
#include <vector>

#include "document/File_Watch.h"
#include "platform/Information_Box.h"
#include "spritefile/Sprite_File.h"
#include "window/Main.h"
#include "window/Stream_Wait.h"

namespace {

// The platform's keys of a standard command, with Key among them.
QList<QKeySequence> Standard_Keys(QKeySequence::StandardKey Standard, const QKeySequence& Key) {
    // The platform's list can be empty or lack Key. Key is then put first, because the first
    // shortcut of an action is the one its menu entry shows. When the list has Key already, the
    // platform's order stays.
    QList<QKeySequence> Keys = QKeySequence::keyBindings(Standard);
    if (!Keys.contains(Key)) Keys.prepend(Key);
    return Keys;
}

}  // namespace

// The handler is copied into the connection, so callers can pass a temporary lambda; what that
// lambda captures must live as long as the action. Commands run through Run_Handler, so handling
// that concerns them all belongs there and not in the single handlers.
QAction* TForm1::Add_Action(QMenu* Menu, const QString& Text, const std::function<void()>& Handler) {
    auto* Action = new QAction(Text, this);  // owned by the window
    QObject::connect(Action, &QAction::triggered, this, [Handler] { Run_Handler(Handler); });
    Menu->addAction(Action);
    return Action;
}

// The caption is read once, now, but OnClick is looked up at each trigger, so a handler set or
// replaced later is followed and an unset one does nothing. The button must exist before the menus
// are made and must outlive the action.
QAction* TForm1::Add_Button_Action(QMenu* Menu, const TButton* Button) {
    return Add_Action(Menu, Button->text(), [Button] {
        if (Button->OnClick) Button->OnClick();
    });
}

// Called from Create_Menus once Menu_Recent exists, since both submenus are placed in front of it.
void TForm1::Create_Export_Menus() {
    // The export commands work on the window's own State and document by reference. The callback
    // lends them Prepare_File_Dialog, so their file dialogs open in the same folder as those for
    // loading and saving.
    Export_ = std::make_unique<TExport_Commands>(*this, State, *Document_,
                                                 [this](TFile_Dialog& Dialog) { Prepare_File_Dialog(Dialog); });
    Menu_Export = new QMenu(tr("&Export"), this);  // owned by the window
    Menu_Import = new QMenu(tr("&Import"), this);  // owned by the window
    // The lambda captures the window and reads Export_ when triggered, so it follows whatever
    // object the pointer then holds.
    Act_Export_Png = Add_Action(Menu_Export, tr("&PNG Sheet\u2026"), [this] { Export_->Png_Click(); });
    Act_Export_Png->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Act_Export_Bmp = Add_Action(Menu_Export, tr("&BMP Sheet\u2026"), [this] { Export_->Bmp_Click(); });
    Act_Export_Bmp->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    Act_Export_Blit = Add_Action(Menu_Export, tr("BLIT &MEMORY Data\u2026"), [this] { Export_->Blit_Click(); });
    Act_Export_Blit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    Act_Export_Basic = Add_Action(Menu_Export, tr("BASIC &Listing\u2026"), [this] { Export_->Basic_Click(); });
    Act_Export_Basic->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    Act_Import_Sheet = Add_Action(Menu_Import, tr("&PNG or BMP Sheet\u2026"),
                                  [this] { Export_->Import_Sheet_Click(); });
    Act_Import_Sheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    // Each insert goes directly before Recent Files, which gives Import, Export, Recent Files.
    Menu_File->insertMenu(Menu_Recent->menuAction(), Menu_Import);
    Menu_File->insertMenu(Menu_Recent->menuAction(), Menu_Export);
}

// Needs the document, for its history, and the command buttons, whose captions are copied into the
// entries. The order of the calls is the order in the menus.
void TForm1::Create_Menus() {
    Menu_File = menuBar()->addMenu(tr("&File"));
    Act_New = Add_Action(Menu_File, tr("&New\u2026"), [this] { New_Set_Click(); });
    Act_New->setShortcuts(Standard_Keys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    Act_Load = Add_Action(Menu_File, tr("&Load Sprites\u2026"), [this] { Btn_LoadClick(); });
    Act_Load->setShortcuts(Standard_Keys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    Act_Save = Add_Action(Menu_File, tr("&Save"), [this] { Save_Click(); });
    Act_Save->setShortcuts(Standard_Keys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    Act_Save_As = Add_Action(Menu_File, tr("Save Sprites &As\u2026"), [this] { Btn_SaveClick(); });
    Act_Save_As->setShortcuts(Standard_Keys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    // Must come before Create_Export_Menus, which inserts its submenus in front of this one.
    Menu_Recent = Menu_File->addMenu(tr("&Recent Files"));
    Recent_ = std::make_unique<TRecent_Files>(*Menu_Recent, [this](const QString& Path) { Open_Recent(Path); });
    Create_Export_Menus();
    Menu_File->addSeparator();
    Act_Quit = Add_Action(Menu_File, tr("&Quit"), [this] { close(); });
    Act_Quit->setShortcuts(Standard_Keys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    Menu_Edit = menuBar()->addMenu(tr("&Edit"));
    // The undo stack keeps the text and the enabled state of these two actions up to date by
    // itself; what happens on a trigger is replaced below.
    Act_Undo = Document_->History().createUndoAction(this, tr("&Undo"));
    Act_Undo->setShortcuts(Standard_Keys(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    Act_Redo = Document_->History().createRedoAction(this, tr("&Redo"));
    // Both keys are fixed here and not taken from the platform; the first is the one the menu
    // shows.
    Act_Redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Both go through the document, which pushes a stroke still open first;
    // while one is, Undo takes it back.
    for (QAction* const Action : {Act_Undo, Act_Redo})
        QObject::disconnect(Action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(Act_Undo, &QAction::triggered, this, [this] { Run_Handler([this] { Document_->Undo(); }); });
    QObject::connect(Act_Redo, &QAction::triggered, this, [this] { Run_Handler([this] { Document_->Redo(); }); });
    // An open stroke is not on the stack yet, so the stack would leave Undo disabled or named
    // after the step before. Until the stroke is pushed, the action is enabled and named by hand,
    // with the same prefix createUndoAction was given.
    QObject::connect(Document_.get(), &TSprite_Document::Stroke_Begun, this, [this](const QString& Text) {
        Act_Undo->setEnabled(true);
        Act_Undo->setText(tr("&Undo") + QLatin1Char(' ') + Text);
    });
    Menu_Edit->addAction(Act_Undo);
    Menu_Edit->addAction(Act_Redo);
    Menu_Edit->addSeparator();
    Act_Copy_Sprite = Add_Action(Menu_Edit, tr("&Copy Sprite"), [this] { Copy_Sprite_Click(); });
    Act_Copy_Sprite->setShortcuts(Standard_Keys(QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_C)));
    Act_Paste_Sprite = Add_Action(Menu_Edit, tr("&Paste Sprite"), [this] { Paste_Sprite_Click(); });
    Act_Paste_Sprite->setShortcuts(Standard_Keys(QKeySequence::Paste, QKeySequence(Qt::CTRL | Qt::Key_V)));
    Menu_Edit->addSeparator();
    Act_Clear_This_Sprite = Add_Button_Action(Menu_Edit, Btn_Clear_This_Sprite);
    Act_Clear_This_Sprite->setShortcut(QKeySequence(Qt::Key_Delete));
    Act_Clear_All = Add_Button_Action(Menu_Edit, Btn_Clear_All);

    // The Sprite menu holds the command buttons in their order in the column,
    // under their captions: the moves, the flips, mirrors and rotations, the
    // copies.
    Menu_Sprite = menuBar()->addMenu(tr("&Sprite"));
    // The inner lists are the groups between separators. A button moved from one list to another
    // moves across a separator in the menu.
    const std::vector<const TButton*> Command_Groups[] = {{Butt_MoveUP, Butt_MoveLeft, Butt_MoveRight, Butt_MoveDown},
                                                          {Butt_FlipH, Butt_FlipV, Butt_Mirror_UD, Butt_MirrorLR,
                                                           Butt_MirrorRL, Butt_MirrorDU, Butt_RotateL, Butt_RotateR},
                                                          {Butt_CopyPrev, Butt_CopyNext}};
    for (const std::vector<const TButton*>& Group : Command_Groups) {
        // True for all groups but the first, whose address is that of the array itself, so the
        // menu does not open with a separator. This needs Group to be a reference; a copy would
        // have an address of its own.
        if (&Group != Command_Groups) Menu_Sprite->addSeparator();
        for (const TButton* Button : Group) {
            QAction* const Action = Add_Button_Action(Menu_Sprite, Button);
            // The two rotations are kept in members because they can be disabled later; the other
            // actions of these groups are reached through the menu alone.
            if (Button == Butt_RotateL) Act_Rotate_Left = Action;
            if (Button == Butt_RotateR) Act_Rotate_Right = Action;
        }
    }
    Menu_Sprite->setToolTipsVisible(true);  // why the rotations are disabled
    Menu_Sprite->addSeparator();
    Act_Set_Size = Add_Action(Menu_Sprite, tr("Set &Size\u2026"), [this] { Set_Size_Click(); });
    Menu_Sprite->addSeparator();
    Act_Previous_Sprite = Add_Action(Menu_Sprite, tr("P&revious Sprite"), [this] { Previous_Sprite_Click(); });
    Act_Previous_Sprite->setShortcut(QKeySequence(Qt::Key_PageUp));
    Act_Next_Sprite = Add_Action(Menu_Sprite, tr("&Next Sprite"), [this] { Next_Sprite_Click(); });
    Act_Next_Sprite->setShortcut(QKeySequence(Qt::Key_PageDown));

    Menu_Animation = menuBar()->addMenu(tr("&Animation"));
    Act_Play = Add_Button_Action(Menu_Animation, Butt_Play);
    Act_Play->setShortcut(QKeySequence(Qt::Key_F5));
    Act_Stop = Add_Button_Action(Menu_Animation, Butt_Stop);
    Act_Stop->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));

    Menu_Help = menuBar()->addMenu(tr("&Help"));
    // The text is built at each click, so the box lists the shortcuts as they are at that moment.
    Act_Shortcuts = Add_Action(Menu_Help, tr("&Keyboard Shortcuts"),
                               [this] { Show_Information_Box(this, tr("Keyboard Shortcuts"), Shortcuts_Text()); });
    Act_About = Add_Action(Menu_Help, tr("&About Cellwright"), [this] {
        // CELLWRIGHT_VERSION must be defined as a string literal by the build, since
        // QStringLiteral does not take anything else.
        Show_Information_Box(this, tr("About Cellwright"),
                             tr("Cellwright %1\nA sprite editor for the Colour Maximite.\n\n"
                                "Released under the MIT licence.")
                                 .arg(QStringLiteral(CELLWRIGHT_VERSION)));
    });
}

// Builds the help text from the menus themselves, one line for an action, so a new command with a
// shortcut appears without a change here. A new menu does have to be added to this list. Import
// and Export are named separately because the loop does not go down into submenus.
QString TForm1::Shortcuts_Text() const {
    QString Text;
    for (const QMenu* Menu :
         {Menu_File, Menu_Import, Menu_Export, Menu_Edit, Menu_Sprite, Menu_Tools, Menu_View, Menu_Animation})
        for (const QAction* Action : Menu->actions()) {
            // Skips separators, submenu entries and commands without a key.
            if (Action->shortcuts().isEmpty()) continue;
            QStringList Keys;
            for (const QKeySequence& Key : Action->shortcuts()) Keys << Key.toString(QKeySequence::NativeText);
            // The undo actions carry the name of the step in their text.
            QString Name = Action == Act_Undo ? tr("Undo") : Action == Act_Redo ? tr("Redo") : Action->text();
            // Takes out the marks of the menu's access keys, so "&Save" is listed as "Save".
            Name.remove(u'&');
            Text += Name + QStringLiteral(": ") + Keys.join(QStringLiteral(", ")) + u'\n';
        }
    // Removes the line break left after the last entry.
    return Text.trimmed();
}

void TForm1::Update_Title() {
    // The modified mark shows in the place of "[*]"; a set without a file
    // is named "Untitled".
    const QString Current_File = Document_->File();
    const QString Name = Current_File.isEmpty() ? tr("Untitled") : QFileInfo(Current_File).fileName();
    // Qt puts the modified mark where "[*]" stands and hides the placeholder otherwise. Without it
    // in the title, setWindowModified would have no place to show the mark.
    setWindowTitle(Name + QStringLiteral("[*] \u2014 ") + tr("Cellwright for Colour Maximite"));
    setWindowModified(!State.Sprites_Saved);
}

// The common end of a load and a save, to be called once the file has really been read or written.
// History_Changed comes last because it asks the document whether it is saved, and the title it
// refreshes takes the file name from there, both of which Saved_As settles.
void TForm1::File_Completed(const QString& Path) {
    Disk_Watch_->Loaded_Or_Saved(Path);
    Recent_->Remember(Path);
    Document_->Saved_As(Path);
    History_Changed();
}

void TForm1::Save_Click() {
    const QString Current_File = Document_->File();
    // A set without a file goes the way of Save As, which asks for a name and completes the save
    // itself, hence the return.
    if (Current_File.isEmpty()) {
        Btn_SaveClick();
        return;
    }
    if (!Save_May_Overwrite()) return;
    // Set before the write, as Btn_SaveClick does.
    State.File_Name = Current_File.toStdString();
    // False means that a write to a FIFO did not finish. The set then keeps its modified mark, and
    // the recent files are left alone.
    if (Save_File(Current_File)) File_Completed(Current_File);
}

// Goes through the scroll bar, as does Next_Sprite_Click, because its change handler is what shows
// the sprite and its number.
void TForm1::Previous_Sprite_Click() { Scroll_Actual_Sprite->Set_Position(Scroll_Actual_Sprite->Position() - 1); }

void TForm1::Next_Sprite_Click() { Scroll_Actual_Sprite->Set_Position(Scroll_Actual_Sprite->Position() + 1); }

void TForm1::Open_Recent(const QString& Path) {
    // Asked first, so that a user who declines to lose unsaved sprites also leaves the recent list
    // unchanged.
    if (!Load_May_Go_On()) return;
    // A file that is gone leaves the list; the load then reports it.
    if (!QFileInfo::exists(Path)) Recent_->Forget(Path);
    Open_Path(Path);
}

void TForm1::Load_File(const QString& Path) {
    // A FIFO or a device is read before the step, without blocking the
    // window; a wait the user cancelled loads nothing.
    const std::string File = Path.toStdString();
    // Stays empty for an ordinary file. A stream that delivered no bytes holds an empty string
    // here, which is not the same as a cancelled wait: that gives no value and ends the load.
    std::optional<std::string> Stream_Bytes;
    if (Is_Stream_Path(File)) {
        Stream_Bytes = Read_Stream(this, File);
        if (!Stream_Bytes) return;
    }
    // If this throws, the lines below are skipped, so a failed load does not enter the recent
    // files or become the window's file.
    const TRead_Result Result = Document_->Load(Path, tr("Load Sprites"), State.Actual_Sprite, Stream_Bytes);
    // Comes before the report, which may open a box: the title and the recent files are then
    // already right behind it.
    File_Completed(Path);
    Report_Load(Path, Result);
}
