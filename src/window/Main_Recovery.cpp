// The recovery copy in the window: kept while the set has unsaved edits
// (document/Recovery_Copy.h), and offered back at the next start after the
// editor did not close properly.

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStatusBar>

#include "document/File_Watch.h"
#include "document/Recovery_Copy.h"
#include "platform/Run_Handler.h"
#include "spritefile/Sprite_File.h"
#include "window/Main.h"

void TForm1::Create_Recovery() {
    Start_Restoring_Editor = [](const QString& Copy_Path) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("--restore"), Copy_Path});
    };
    // A child of the document, whose set it copies, so that it goes first.
    Recovery_ = new TRecovery_Copy(*Document_, *Disk_Watch_, Recovery_Folder(), Document_.get());
    connect(Recovery_, &TRecovery_Copy::Copy_Failed, this, [this](const QString& Message) {
        statusBar()->showMessage(tr("The recovery copy of the unsaved sprites could not be written: %1").arg(Message));
    });
}

void TForm1::Offer_Recovery() {
    std::vector<TRecovery_Found> Found = TRecovery_Copy::Left_Behind(Recovery_Folder());
    bool Restored = false;
    for (TRecovery_Found& Copy : Found) {
        const QString Name = Copy.File.isEmpty() ? tr("Untitled") : QFileInfo(Copy.File).fileName();
        const QString When = Copy.Saved_At.date() == QDate::currentDate()
                                 ? Copy.Saved_At.toString(QStringLiteral("HH:mm"))
                                 : QLocale().toString(Copy.Saved_At, QLocale::ShortFormat);
        if (MessageBox(
                this,
                tr("Cellwright did not close properly; restore the unsaved sprites of %1 from %2?").arg(Name, When),
                Warning_Caption) != IDYES) {
            TRecovery_Copy::Discard(Copy);
            continue;
        }
        // One set is restored into this window, each further one into an
        // editor of its own, which takes the copy's lock once this one lets go.
        if (Restored) {
            TRecovery_Copy::Release(Copy);
            Start_Restoring_Editor(Copy.Copy_Path);
            continue;
        }
        Restored = true;
        Run_Handler([this, &Copy] { Restore_Copy(Copy); });
        // A copy that could not be read stays for the next start.
        TRecovery_Copy::Release(Copy);
    }
}

void TForm1::Restore_Recovery_Copy(const QString& Copy_Path) {
    std::vector<TRecovery_Found> Found = TRecovery_Copy::Left_Behind(Recovery_Folder());
    for (TRecovery_Found& Copy : Found) {
        if (Copy.Copy_Path == Copy_Path) Restore_Copy(Copy);
        TRecovery_Copy::Release(Copy);
    }
}

void TForm1::Restore_Copy(TRecovery_Found& Copy) {
    std::optional<TRead_Result> Result;
    State.File_Name = Copy.File.toStdString();
    Document_->Replace_Set(
        tr("Restore Sprites"),
        [this, &Copy, &Result] {
            Result = Document_->Read_File(Copy.Copy_Path);
            const auto [First, Last] = Bounded_Range(Copy.First_Sprite, Copy.Last_Sprite);
            Document_->Set_Range(First, Last);
            Document_->Set_File(Copy.File);
            return std::move(Result->Replaced);
        },
        State.Actual_Sprite, [this] { return State.First_Sprite; });
    // The set is back as it was, unsaved, under its own file's name; Save
    // asks before writing over that file if it changed since it was loaded.
    if (!Copy.File.isEmpty()) Disk_Watch_->Know(Copy.File, Copy.Identity);
    Recovery_->Write_Now();
    TRecovery_Copy::Discard(Copy);
    // The file may have changed since the copy was made: the status bar says so.
    if (Disk_Watch_->Changed_On_Disk() || Disk_Watch_->Deleted_On_Disk()) Disk_Changed_Outside();
}
