// The file the set came from, changed on disk by another program: reloaded
// on request while the set has no unsaved edits, and never overwritten by
// Save without a question.

#include <QApplication>
#include <QStatusBar>
#include <QTimer>

#include "document/File_Watch.h"
#include "platform/Run_Handler.h"
#include "window/Main.h"

namespace {

// How long a change waits while a box is open or a stroke is held.
constexpr int Deferred_Ms = 300;

QString Quoted_Name(const QString& Path) { return QStringLiteral("\"%1\"").arg(Path); }

}  // namespace

void TForm1::Create_Disk_Watch() {
    // A child of the document, which it follows, so that it goes with it.
    Disk_Watch_ = new TFile_Watch(*Document_, Document_.get());
    connect(Disk_Watch_, &TFile_Watch::Changed_Outside, this, [this] { Disk_Changed_Outside(); });
    connect(Disk_Watch_, &TFile_Watch::Known_Again, this, [this] { Show_Disk_Status({}); });
}

// The status line tells what the file on disk is while it holds; a line of
// the watch that no longer holds goes, and a line of another part stays.
void TForm1::Show_Disk_Status(const QString& Text) {
    auto* const Bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    const bool Ours = Bar != nullptr && !Disk_Status_.isEmpty() && Bar->currentMessage() == Disk_Status_;
    Disk_Status_ = Text;
    if (!Text.isEmpty())
        statusBar()->showMessage(Text);
    else if (Ours)
        Bar->clearMessage();
}

void TForm1::Disk_Changed_Outside() {
    // A question comes when nothing else waits for the user's hand.
    if (Document_->Stroke_Open() || QApplication::activeModalWidget() != nullptr) {
        if (!Disk_Question_Due_) {
            Disk_Question_Due_ = true;
            QTimer::singleShot(Deferred_Ms, this, [this] {
                Disk_Question_Due_ = false;
                Disk_Changed_Outside();
            });
        }
        return;
    }
    const QString File = Document_->File();
    if (Disk_Watch_->Deleted_On_Disk()) {
        Show_Disk_Status(tr("%1 was deleted on disk; Save writes it again.").arg(Quoted_Name(File)));
        return;
    }
    if (!Disk_Watch_->Changed_On_Disk()) {
        Show_Disk_Status({});
        return;
    }
    if (!Document_->Is_Saved()) {
        Show_Disk_Status(
            tr("%1 was changed on disk by another program; Save asks before overwriting it.").arg(Quoted_Name(File)));
        return;
    }
    if (MessageBox(this,
                   tr("%1 was changed on disk by another program. Reload it? The sprites shown here have no unsaved "
                      "edits.")
                       .arg(Quoted_Name(File)),
                   Warning_Caption) != IDYES) {
        Show_Disk_Status(
            tr("%1 was changed on disk by another program; Save asks before overwriting it.").arg(Quoted_Name(File)));
        return;
    }
    Run_Handler([this, File] { Open_Path(File); });
}

bool TForm1::Save_May_Overwrite() {
    if (!Disk_Watch_->Changed_On_Disk()) return true;
    const int Answer = Choice_Box(this,
                                  tr("%1 has changed on disk since it was loaded or last saved here: another program "
                                     "wrote it. Overwrite it with the sprites shown here?")
                                      .arg(Quoted_Name(Document_->File())),
                                  Warning_Caption, {tr("Overwrite"), tr("Save As\u2026"), tr("Cancel")});
    if (Answer == 0) return true;
    if (Answer == 1) Btn_SaveClick();
    return false;
}
