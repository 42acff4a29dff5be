#pragma once
// The recovery copy: while the set has unsaved edits, a copy of it is kept on
// disk, so that a crash or a kill loses nothing. It is written through the
// sprite file's own writer and its safe save (the cells, the size, the target
// line, the user's comments), with a small information file beside it (the
// set's file, its range, the time, the identity of the file as loaded), into
// the user's state folder. Each running editor keeps its own copy, under a
// name of its own, and holds a lock on it for as long as it runs; the copy
// goes when the set is saved and when the editor closes. A copy whose lock is
// free at start belongs to an editor that did not close properly.

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

#include "document/File_Watch.h"

class TSprite_Document;

// The folder of the recovery copies: cellwright/recovery in the user's state
// folder ($XDG_STATE_HOME, by default ~/.local/state).
QString Recovery_Folder();

// A copy left by an editor that did not close properly, locked by this
// process from the moment it is found until it is restored or discarded.
struct TRecovery_Found {
    QString Copy_Path;  // the sprite file
    QString File;       // the set's file, empty for an unnamed set
    std::int32_t First_Sprite = 1;
    std::int32_t Last_Sprite = 30;
    QDateTime Saved_At;
    TFile_Identity Identity;  // of File when it was loaded or saved
    int Lock_Handle = -1;
};

class TRecovery_Copy : public QObject {
    Q_OBJECT

public:
    // At most one copy every Default_Interval_Ms: a step after a quiet spell
    // is copied as soon as the event loop is free again, further steps once
    // that long has passed since the last copy.
    static constexpr int Default_Interval_Ms = 2000;

    // Keeps the copy of Document's set in Folder; Watch gives the identity of
    // the set's file to keep beside it.
    TRecovery_Copy(TSprite_Document& Document, const TFile_Watch& Watch, QString Folder = Recovery_Folder(),
                   QObject* Parent = nullptr);
    // The editor closes properly: its copy goes.
    ~TRecovery_Copy() override;

    void Set_Interval(int Milliseconds) { Interval_Ms_ = Milliseconds; }
    // The copy's sprite file (it exists only while there is one).
    QString Copy_Path() const { return Base_ + QStringLiteral(".spr"); }
    // Writes the copy now, when the set has unsaved edits.
    void Write_Now();

    // The copies in Folder of editors that no longer run, newest first, each
    // locked for this process.
    static std::vector<TRecovery_Found> Left_Behind(const QString& Folder = Recovery_Folder());
    // Removes a copy found and its lock.
    static void Discard(TRecovery_Found& Found);
    // Leaves a copy found for a later start: its lock is let go.
    static void Release(TRecovery_Found& Found);

signals:
    // A copy could not be written (a full disk, a folder that can't be
    // made); Message says why. Told once until a copy is written again.
    void Copy_Failed(const QString& Message);

private:
    // A step, a stroke's end, a range change or the saved state changed.
    void Set_Moved();
    void Remove_Copy();

    TSprite_Document& Document_;
    const TFile_Watch& Watch_;
    QString Folder_;
    QString Base_;  // Folder_/<pid>-<random>
    int Lock_Handle_ = -1;
    QTimer Timer_;
    int Interval_Ms_ = Default_Interval_Ms;
    QElapsedTimer Since_Copy_;  // since the last copy written; invalid before the first
    bool Failure_Told_ = false;
};
