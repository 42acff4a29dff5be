// Files handed over by the desktop: the file named on the command line and a
// file dropped onto the window from a file manager, each loaded as Load
// Sprites loads the file its dialog gives; a new file named on the command
// line starts an empty set under its name.

#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "platform/Run_Handler.h"
#include "window/Main.h"

namespace {

// The path of the one local file a drag carries; empty for anything else
// (text, several files, a remote address).
QString Dropped_File(const QMimeData* Data) {
    if (Data == nullptr || !Data->hasUrls()) return {};
    const QList<QUrl> Urls = Data->urls();
    if (Urls.size() != 1 || !Urls.front().isLocalFile()) return {};
    return Urls.front().toLocalFile();
}

}  // namespace

void TForm1::Open_Command_Line_File(const QString& Path) {
    const QFileInfo File(Path);
    if (File.exists() || File.isSymLink() || !File.absoluteDir().exists()) {
        Open_Path(Path);
        return;
    }
    // Not a step: the set is still the empty one of start-up, now named.
    Document_->Set_File(File.absoluteFilePath());
    State.File_Name = Document_->File().toStdString();
}

void TForm1::Open_Path(const QString& Path) {
    State.File_Name = Path.toStdString();
    Load_File(Path);
}

// The window takes drops; the number fields, which would take the dropped
// file's name as text, leave them to it.
void TForm1::Accept_File_Drops() {
    setAcceptDrops(true);
    for (TEdit* Field : {Txt_First_Sprite, Txt_Last_Sprite, Txt_Anim_From, Txt_Anim_To}) Field->setAcceptDrops(false);
}

void TForm1::dragEnterEvent(QDragEnterEvent* Event) {
    if (!Dropped_File(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

// The drop is taken at once and the load runs from the event loop, so the
// file manager is not held while the question waits for an answer.
void TForm1::dropEvent(QDropEvent* Event) {
    const QString Path = Dropped_File(Event->mimeData());
    if (Path.isEmpty()) return;
    Event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, Path] {
        Run_Handler([this, Path] {
            if (Load_May_Go_On()) Open_Path(Path);
        });
    });
}
