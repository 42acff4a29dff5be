// Load Sprites and Save Sprites: the file dialogs, the reader and writer of
// the sprite file, and bringing the window and the saved flag up to date.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include "platform/Information_Box.h"
#include "spritefile/Sprite_File.h"
#include "spritefile/Text_File.h"
#include "window/Main.h"
#include "window/Stream_Wait.h"

namespace {

// The folder the editor was started from. Started from the desktop's menu, a
// program finds itself in "/" or in its own folder (/usr/bin, where a save
// fails); the home folder stands in for those.
QString Start_Folder(const QString& App_Path) {
    const QString Working = QDir::currentPath();
    const QString Working_Path = QFileInfo(Working).canonicalFilePath();
    if (Working_Path.isEmpty() || Working_Path == QStringLiteral("/") ||
        Working_Path == QFileInfo(App_Path).canonicalFilePath())
        return QDir::homePath();
    return Working;
}

}  // namespace

// Both dialogs open in the folder of the file the window works on, or else of
// the last file loaded or saved, before that in the folder the editor was
// started from. The save dialog proposes the name of the file the window works
// on (the one its title shows) and adds ".spr" to a name typed without an
// extension, the extension MMBasic looks for.
void TForm1::Prepare_File_Dialog(TFile_Dialog& Dialog) const {
    const QString Current_File = Document_->File();
    const QString Last_Path = !Current_File.isEmpty() ? Current_File : QString::fromStdString(State.File_Name);
    Dialog.Set_InitialDir(Last_Path.isEmpty() ? Start_Folder(QString::fromStdString(State.App_Path))
                                              : QFileInfo(Last_Path).absolutePath());
    Dialog.Filters = QStringList{tr("Sprite files (*.spr)"), tr("All files (*)")};
    Dialog.DefaultExt = QStringLiteral("spr");
    Dialog.FileName = Dialog.Kind == TDialog_Kind::Save && !Current_File.isEmpty() ? QFileInfo(Current_File).fileName()
                                                                                   : QString();
}

// What a load tells once the views show the loaded set: the status line for a
// file that needs it, and one box for the characters that are no colour.
void TForm1::Report_Load(const QString& Path, const TRead_Result& Result) {
    Load_Status_->Show(Result);
    if (const std::string Report = Non_Colour_Message(Path.toStdString(), Result); !Report.empty())
        Show_Information_Box(this, QString::fromStdString(Report));
}

// A FIFO is written by the window itself, once a program reads it and as
// fast as it reads, never in the system's open or write: the file's bytes
// come from the writer through a temporary file, the FIFO's name on their
// second line.
bool TForm1::Save_File(const QString& Path) {
    const std::string File = Path.toStdString();
    if (!Is_Fifo_Path(File)) {
        Document_->Save(Path);
        return true;
    }
    const QTemporaryDir Folder;
    if (!Folder.isValid()) Raise_File_Error(TFile_Action::Save, File, ENOSPC);
    const std::string Bytes_Path = Folder.filePath(QStringLiteral("set.spr")).toStdString();
    Document_->Write(Path, Bytes_Path);
    return Write_Stream(this, File, Read_Whole_File(Bytes_Path));
}

bool TForm1::Load_May_Go_On() {
    return State.Sprites_Saved ||
           MessageBox(this, tr("Are you sure you want to Load new Sprites without save the actual ones?"),
                      Warning_Caption) == IDYES;
}

void TForm1::Btn_LoadClick() {
    if (!Load_May_Go_On()) return;
    Prepare_File_Dialog(F_Open);
    F_Open.Title = tr("Load a Sprite file");
    if (!F_Open.Execute(this)) return;
    Open_Path(F_Open.FileName);
}

void TForm1::Btn_SaveClick() {
    Prepare_File_Dialog(F_Save);
    F_Save.Title = tr("Save a Sprite File");
    if (!F_Save.Execute(this)) return;
    State.File_Name = F_Save.FileName.toStdString();
    if (Save_File(F_Save.FileName)) File_Completed(F_Save.FileName);
}
