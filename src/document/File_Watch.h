#pragma once
// Watching the file the set came from: another program may change, replace or
// delete it while the editor holds the set. The watch remembers what the file
// was (its identity: device, inode, size and time of change) when the editor
// last loaded or saved it, follows the document's file, and tells when that
// file is no longer the one the editor read or wrote.

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>

class TSprite_Document;

// What a path names on disk, its links followed; Exists false when nothing.
struct TFile_Identity {
    bool Exists = false;
    bool Is_File = false;  // a regular file, not a folder, a FIFO or a device
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t Modified_Ns = 0;
    bool operator==(const TFile_Identity&) const = default;
    static TFile_Identity Of(const QString& Path);
};

class TFile_Watch : public QObject {
    Q_OBJECT

public:
    // Follows Document's file from now on.
    explicit TFile_Watch(TSprite_Document& Document, QObject* Parent = nullptr);

    // The editor has just read Path whole or written it: that is the file it
    // knows by that name.
    void Loaded_Or_Saved(const QString& Path);
    // The document's file is a file and another than the one the editor
    // loaded or saved under that name (changed, or replaced by another); a
    // folder or a device put in its place is for the save to refuse or write.
    bool Changed_On_Disk() const;
    // The document's file was loaded or saved here and is gone from disk.
    bool Deleted_On_Disk() const;
    // The identity the editor knows for Path, Exists false when none.
    TFile_Identity Known(const QString& Path) const { return Known_.value(Path); }
    // Takes Identity as the one the editor knows for Path (a restored set's).
    void Know(const QString& Path, const TFile_Identity& Identity);

signals:
    // The document's file changed on disk or went, told once for each new
    // state of it that differs from the one the editor knows.
    void Changed_Outside();
    // The document's file is again the one the editor knows: just loaded or
    // saved here, another file followed, or put back as it was.
    void Known_Again();

private:
    void Follow(const QString& Path);
    void Look();

    TSprite_Document& Document_;
    QFileSystemWatcher Watcher_;
    QString Path_;
    QHash<QString, TFile_Identity> Known_;
    TFile_Identity Last_Told_;
};
