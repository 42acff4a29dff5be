/*
 * Keeps a copy of unsaved work on disk and finds the copies that ended editors left. Signals of
 * the document arrive in Set_Moved, which removes the copy when the set is saved and otherwise
 * starts the timer that leads to Write_Now. The first write takes the lock, which is then held
 * until the destructor. Left_Behind, run at a later start, takes the locks that are free, and the
 * caller passes each copy it got to Discard or Release to let the lock go.
 */
#include "document/Recovery_Copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#include "document/Sprite_Document.h"
#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"

namespace {

const QString Info_Group = QStringLiteral("Recovery");

// Cuts the four characters of ".spr", so Copy_Path has to end in them: 12-ab.spr gives 12-ab.ini.
QString Info_Path_Of(const QString& Copy_Path) { return Copy_Path.chopped(4) + QStringLiteral(".ini"); }
QString Lock_Path_Of(const QString& Copy_Path) { return Copy_Path.chopped(4) + QStringLiteral(".lock"); }

// Opens and locks Path for this process; -1 when another process holds it.
// The system frees the lock when its process ends, however it ends.
int Lock(const QString& Path) {
    // With O_CLOEXEC a program started from the editor does not inherit the handle, which would
    // keep the lock held after the editor has ended.
    const int Handle = open(QFile::encodeName(Path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Handle < 0) return -1;
    // flock belongs to the opened handle, not to the process, so a second open of the same path in
    // this process is refused too. Left_Behind therefore passes over the editor's own copy.
    if (flock(Handle, LOCK_EX | LOCK_NB) != 0) {
        close(Handle);
        return -1;
    }
    return Handle;
}

// The last sprite of the store that holds a cell, 0 for none.
std::int32_t Last_Drawn_Sprite(const TSprite_Set& Set) {
    for (std::int32_t N = Max_Sprite_Number; N >= 1; --N)
        if (!(Set.Sprites[static_cast<std::size_t>(N)] == Transparent_Sprite)) return N;
    return 0;
}

}  // namespace

QString Recovery_Folder() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const QString State = QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#else
    // Qt names the state folder from 6.7 on; before, the XDG rule it follows.
    QString State = qEnvironmentVariable("XDG_STATE_HOME");
    if (State.isEmpty() || QDir::isRelativePath(State))
        State = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.local/state");
#endif
    return State + QStringLiteral("/cellwright/recovery");
}

TRecovery_Copy::TRecovery_Copy(TSprite_Document& Document, const TFile_Watch& Watch, QString Folder, QObject* Parent)
    : QObject(Parent), Document_(Document), Watch_(Watch), Folder_(std::move(Folder)) {
    // Process numbers are used again, so 16 random hexadecimal digits follow; a new editor does
    // not write over a copy left under the same number.
    Base_ = Folder_ + QStringLiteral("/%1-%2")
                          .arg(QCoreApplication::applicationPid())
                          .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    Timer_.setSingleShot(true);
    connect(&Timer_, &QTimer::timeout, this, &TRecovery_Copy::Write_Now);
    connect(&Document, &TSprite_Document::Step_Done, this, &TRecovery_Copy::Set_Moved);
    connect(&Document, &TSprite_Document::Clean_Changed, this, &TRecovery_Copy::Set_Moved);
    connect(&Document, &TSprite_Document::Stroke_Ended, this, &TRecovery_Copy::Set_Moved);
    connect(&Document, &TSprite_Document::Range_Changed, this, &TRecovery_Copy::Set_Moved);
}

TRecovery_Copy::~TRecovery_Copy() {
    // The copy goes while the lock is still held, so no editor starting now can take it for one
    // left behind. The lock's file is likewise removed before the handle is closed, since after
    // that another process could hold it.
    Remove_Copy();
    if (Lock_Handle_ >= 0) {
        QFile::remove(Lock_Path_Of(Copy_Path()));
        close(Lock_Handle_);
    }
}

void TRecovery_Copy::Set_Moved() {
    if (Document_.Is_Saved()) {
        Timer_.stop();
        Remove_Copy();
    } else if (!Timer_.isActive()) {
        // Right after the step when the last copy is that long ago (the
        // event loop runs the repaint first), else once it is.
        const qint64 Waited = Since_Copy_.isValid() ? Since_Copy_.elapsed() : Interval_Ms_;
        // With an interval of 2000 ms and the last copy 500 ms ago the timer gets 1500; after 3000
        // ms it gets 0. A timer already running is not started again, so steady drawing cannot put
        // the copy off.
        Timer_.start(static_cast<int>(std::max<qint64>(0, Interval_Ms_ - Waited)));
    }
}

// Returning while a stroke is open loses nothing, as Stroke_Ended brings Set_Moved, which starts
// the timer again.
void TRecovery_Copy::Write_Now() {
    if (Document_.Is_Saved()) return;
    // A stroke's cells are written once it ends, never half drawn.
    if (Document_.Stroke_Open()) return;
    // A direct call may come while the timer is pending, which would then write the same copy
    // again.
    Timer_.stop();
    // A copy that fails is tried again no sooner than a good one would be.
    Since_Copy_.start();
    try {
        if (!QDir().mkpath(Folder_)) throw EInOutError("Cannot make the folder \"" + Folder_.toStdString() + "\".");
        // The lock comes before the sprite file, so that the copy is not seen unlocked by another
        // editor's start. It is kept for later copies.
        if (Lock_Handle_ < 0) Lock_Handle_ = Lock(Lock_Path_Of(Copy_Path()));
        // The whole store, not only the working range: sprite 1 up to the
        // last one drawn, or the range's end, with the range kept beside it.
        TEditor_State Copy;
        static_cast<TSprite_Set&>(Copy) = Document_.State();
        Copy.First_Sprite = 1;
        // If the range ends at 30 but sprite 45 holds cells, the copy runs to 45, and the
        // information file keeps the 30.
        Copy.Last_Sprite = std::max(Document_.State().Last_Sprite, Last_Drawn_Sprite(Document_.State()));
        Copy.File_Name = Copy_Path().toStdString();
        Save_File(Copy, Document_.Target(), Document_.Comments());

        QSettings Info(Info_Path_Of(Copy_Path()), QSettings::IniFormat);
        Info.beginGroup(Info_Group);
        Info.setValue(QStringLiteral("File"), Document_.File());
        Info.setValue(QStringLiteral("First_Sprite"), Document_.State().First_Sprite);
        Info.setValue(QStringLiteral("Last_Sprite"), Document_.State().Last_Sprite);
        Info.setValue(QStringLiteral("Saved_At"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
        // Left_Behind reads these six values back by position, so their order and number must
        // change in both places together.
        const TFile_Identity Identity = Watch_.Known(Document_.File());
        Info.setValue(QStringLiteral("Identity"),
                      QStringList{QString::number(Identity.Exists), QString::number(Identity.Is_File),
                                  QString::number(Identity.Device), QString::number(Identity.Inode),
                                  QString::number(Identity.Size), QString::number(Identity.Modified_Ns)});
        Info.endGroup();
        // QSettings would otherwise write at a later time; sync does it now, so that status can
        // tell whether it worked.
        Info.sync();
        if (Info.status() != QSettings::NoError)
            throw EInOutError("Cannot write \"" + Info_Path_Of(Copy_Path()).toStdString() + "\".");
        Failure_Told_ = false;
    } catch (const Exception& Error) {
        if (!Failure_Told_) emit Copy_Failed(QString::fromStdString(Error.Message()));
        Failure_Told_ = true;
    }
}

// Either file may be missing, which remove simply reports as false. The lock's file stays, as the
// running editor needs it for its next copy.
void TRecovery_Copy::Remove_Copy() {
    QFile::remove(Copy_Path());
    QFile::remove(Info_Path_Of(Copy_Path()));
}

std::vector<TRecovery_Found> TRecovery_Copy::Left_Behind(const QString& Folder) {
    std::vector<TRecovery_Found> Found;
    const QDir Dir(Folder);
    for (const QString& Name : Dir.entryList({QStringLiteral("*.spr")}, QDir::Files)) {
        TRecovery_Found Copy;
        Copy.Copy_Path = Dir.filePath(Name);
        // Lock creates the file where there is none, so a copy without a lock file also counts as
        // left behind.
        Copy.Lock_Handle = Lock(Lock_Path_Of(Copy.Copy_Path));
        if (Copy.Lock_Handle < 0) continue;  // its editor runs
        QSettings Info(Info_Path_Of(Copy.Copy_Path), QSettings::IniFormat);
        Info.beginGroup(Info_Group);
        Copy.File = Info.value(QStringLiteral("File")).toString();
        // An editor that ended between writing its two files leaves no information file. The copy
        // is still offered, with no file name, the range 1 to 30 and the sprite file's own time.
        Copy.First_Sprite = Info.value(QStringLiteral("First_Sprite"), 1).toInt();
        Copy.Last_Sprite = Info.value(QStringLiteral("Last_Sprite"), 30).toInt();
        Copy.Saved_At = QDateTime::fromString(Info.value(QStringLiteral("Saved_At")).toString(), Qt::ISODateWithMs);
        if (!Copy.Saved_At.isValid()) Copy.Saved_At = QFileInfo(Copy.Copy_Path).lastModified();
        // Any other number of values leaves Exists false, and a file known by such an identity is
        // never reported as changed or deleted.
        if (const QStringList Identity = Info.value(QStringLiteral("Identity")).toStringList(); Identity.size() == 6) {
            Copy.Identity.Exists = Identity[0].toInt() != 0;
            Copy.Identity.Is_File = Identity[1].toInt() != 0;
            Copy.Identity.Device = Identity[2].toULongLong();
            Copy.Identity.Inode = Identity[3].toULongLong();
            Copy.Identity.Size = Identity[4].toLongLong();
            Copy.Identity.Modified_Ns = Identity[5].toLongLong();
        }
        // The handle is copied as a plain number and nothing closes it by itself, so it stays
        // locked until Discard or Release.
        Found.push_back(Copy);
    }
    // The locks of editors that ended without a copy to leave.
    for (const QString& Name : Dir.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        const QString Lock_Path = Dir.filePath(Name);
        if (QFileInfo::exists(Lock_Path.chopped(5) + QStringLiteral(".spr"))) continue;
        // A running editor whose set is saved has a lock but no copy; its lock is refused here and
        // its file left alone.
        if (const int Handle = Lock(Lock_Path); Handle >= 0) {
            QFile::remove(Lock_Path);
            close(Handle);
        }
    }
    std::sort(Found.begin(), Found.end(),
              [](const TRecovery_Found& A, const TRecovery_Found& B) { return A.Saved_At > B.Saved_At; });
    return Found;
}

void TRecovery_Copy::Discard(TRecovery_Found& Found) {
    QFile::remove(Found.Copy_Path);
    QFile::remove(Info_Path_Of(Found.Copy_Path));
    // The lock's file is removed while it is still held, as in the destructor. The -1 afterwards
    // keeps a second call from closing a handle number that may belong to something else by then.
    if (Found.Lock_Handle >= 0) {
        QFile::remove(Lock_Path_Of(Found.Copy_Path));
        close(Found.Lock_Handle);
        Found.Lock_Handle = -1;
    }
}

void TRecovery_Copy::Release(TRecovery_Found& Found) {
    // Only the handle is closed; the copy and the lock's file stay on disk for the next
    // Left_Behind to find.
    if (Found.Lock_Handle >= 0) close(Found.Lock_Handle);
    Found.Lock_Handle = -1;
}
