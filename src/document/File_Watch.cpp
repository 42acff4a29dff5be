/*
 * Compares the document's file on disk with the identity recorded when it was last loaded or
 * saved. Signals of the system watcher end in Look, which takes a fresh identity and emits only
 * when it differs from Last_Told_, the state listeners heard of last. Changed_On_Disk and
 * Deleted_On_Disk ask the disk anew, so they hold even before a signal has arrived.
 */
#include "document/File_Watch.h"

#include <sys/stat.h>

#include <QFileInfo>

#include "document/Sprite_Document.h"

TFile_Identity TFile_Identity::Of(const QString& Path) {
    TFile_Identity Identity;
    struct stat Info;
    // Whatever stat cannot reach, for want of permission too, reads as not existing.
    if (Path.isEmpty() || stat(QFile::encodeName(Path).constData(), &Info) != 0) return Identity;
    Identity.Exists = true;
    Identity.Is_File = S_ISREG(Info.st_mode);
    Identity.Device = Info.st_dev;
    Identity.Inode = Info.st_ino;
    Identity.Size = Info.st_size;
    Identity.Modified_Ns = std::int64_t{Info.st_mtim.tv_sec} * 1'000'000'000 + Info.st_mtim.tv_nsec;
    return Identity;
}

TFile_Watch::TFile_Watch(TSprite_Document& Document, QObject* Parent) : QObject(Parent), Document_(Document) {
    // The folder is watched too: a file replaced by a rename, or deleted and
    // written anew, is a new file that the watch on the former one never sees.
    connect(&Watcher_, &QFileSystemWatcher::fileChanged, this, &TFile_Watch::Look);
    connect(&Watcher_, &QFileSystemWatcher::directoryChanged, this, &TFile_Watch::Look);
    connect(&Document, &TSprite_Document::File_Changed, this, &TFile_Watch::Follow);
    Follow(Document.File());
}

void TFile_Watch::Follow(const QString& Path) {
    // Qt prints a warning when removePaths is given an empty list, hence the tests.
    if (!Watcher_.files().isEmpty()) Watcher_.removePaths(Watcher_.files());
    if (!Watcher_.directories().isEmpty()) Watcher_.removePaths(Watcher_.directories());
    Path_ = Path;
    Last_Told_ = Known(Path);
    emit Known_Again();
    if (Path.isEmpty()) return;
    const QString Folder = QFileInfo(Path).absolutePath();
    if (QFileInfo(Folder).isDir()) Watcher_.addPath(Folder);
    if (QFileInfo::exists(Path)) Watcher_.addPath(Path);
}

void TFile_Watch::Loaded_Or_Saved(const QString& Path) {
    Know(Path, TFile_Identity::Of(Path));
    // A save renames a new file over the former one, which the watch on the
    // file then loses.
    if (Path == Path_ && !Watcher_.files().contains(Path) && QFileInfo::exists(Path)) Watcher_.addPath(Path);
}

void TFile_Watch::Know(const QString& Path, const TFile_Identity& Identity) {
    Known_.insert(Path, Identity);
    if (Path != Path_) return;
    Last_Told_ = Identity;
    emit Known_Again();
}

bool TFile_Watch::Changed_On_Disk() const {
    const auto Found = Known_.constFind(Path_);
    // A file that is gone is not reported as changed: Is_File is false then, and Deleted_On_Disk
    // answers for it.
    if (Found == Known_.constEnd() || !Found->Exists) return false;
    const TFile_Identity Now = TFile_Identity::Of(Path_);
    return Now.Is_File && Now != *Found;
}

bool TFile_Watch::Deleted_On_Disk() const {
    const auto Found = Known_.constFind(Path_);
    return Found != Known_.constEnd() && Found->Exists && !TFile_Identity::Of(Path_).Exists;
}

void TFile_Watch::Look() {
    if (Path_.isEmpty()) return;
    // A file replaced or created anew has dropped out of the watcher, so it is added again before
    // anything is compared.
    if (!Watcher_.files().contains(Path_) && QFileInfo::exists(Path_)) Watcher_.addPath(Path_);
    if (!Known_.contains(Path_)) return;
    const TFile_Identity Now = TFile_Identity::Of(Path_);
    // One change can signal through both the file and its folder, and the folder also signals for
    // its other files; those repeats stop here.
    if (Now == Last_Told_) return;
    Last_Told_ = Now;
    // A file moved away and then moved back has its old inode, size and time, so the second move
    // emits Known_Again.
    if (Now != Known_.value(Path_))
        emit Changed_Outside();
    else
        emit Known_Again();
}
