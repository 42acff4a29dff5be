#include "window/Stream_Wait.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <cerrno>
#include <memory>

#include "spritefile/Text_File.h"

namespace {

// How long a load or a save waits before it shows its box, and how often it
// looks again while the box is open.
constexpr int Quiet_Wait_Ms = 300;
constexpr int Poll_Ms = 10;

QString Quoted(const std::string& Path) { return QStringLiteral("\"%1\"").arg(QString::fromStdString(Path)); }

// The box of one wait: shown once the wait has lasted a moment, it keeps the
// window drawing and answering while the wait goes on.
class TStream_Wait {
public:
    TStream_Wait(QWidget* Parent, QString Text) : Parent(Parent), Text(std::move(Text)) { Clock.start(); }

    // Lets the window's events run once the wait has lasted a moment; false
    // once the user has cancelled.
    bool Go_On() {
        if (!Box && Clock.elapsed() >= Quiet_Wait_Ms) {
            Box = std::make_unique<QProgressDialog>(Text, QCoreApplication::translate("TForm1", "Cancel"), 0, 0,
                                                    Parent);
            Box->setWindowTitle(QCoreApplication::translate("TForm1", "Waiting"));
            Box->setWindowModality(Qt::WindowModal);
            Box->setMinimumDuration(0);
            Box->show();
        }
        if (Box) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, Poll_Ms);
            if (Box->wasCanceled()) return false;
        }
        return true;
    }

private:
    QWidget* Parent;
    QString Text;
    QElapsedTimer Clock;
    std::unique_ptr<QProgressDialog> Box;
};

}  // namespace

bool Is_Stream_Path(const std::string& Path) {
    struct stat Info;
    return stat(Path.c_str(), &Info) == 0 && (S_ISFIFO(Info.st_mode) || S_ISCHR(Info.st_mode));
}

std::optional<std::string> Read_Stream(QWidget* Parent, const std::string& Path) {
    int Opened;
    do Opened = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (Opened < 0 && errno == EINTR);
    if (Opened < 0) Raise_File_Error("Cannot open", Path, errno);
    const TOpen_Handle Handle(Opened);
    TStream_Wait Wait(
        Parent,
        QCoreApplication::translate(
            "TForm1", "%1 is a FIFO or a device, not a file, and its data has not ended yet. Waiting for it\u2026")
            .arg(Quoted(Path)));
    std::string Bytes;
    char Chunk[64 * 1024];
    for (;;) {
        // A FIFO that no writer has opened yet reports nothing here (a read
        // would say its end); one whose writers have gone reports its end.
        pollfd Poll{Handle.Value(), POLLIN, 0};
        const int Ready = poll(&Poll, 1, Poll_Ms);
        if (Ready < 0 && errno != EINTR) Raise_File_Error("Cannot read", Path, errno);
        if (Ready > 0) {
            const ssize_t Count = read(Handle.Value(), Chunk, sizeof Chunk);
            if (Count == 0) return Bytes;
            if (Count > 0) {
                Bytes.append(Chunk, static_cast<std::size_t>(Count));
                if (Bytes.size() > Largest_Text_File_Bytes) Raise_Text_Too_Large(Path);
                continue;  // more may be there at once
            }
            if (errno != EAGAIN && errno != EINTR) Raise_File_Error("Cannot read", Path, errno);
        }
        if (!Wait.Go_On()) return std::nullopt;
    }
}

TOpen_Handle::~TOpen_Handle() {
    if (Handle >= 0) close(Handle);
}

std::optional<TOpen_Handle> Wait_For_Stream_Reader(QWidget* Parent, const std::string& Path) {
    struct stat Info;
    if (stat(Path.c_str(), &Info) != 0 || !S_ISFIFO(Info.st_mode)) return TOpen_Handle();
    TStream_Wait Wait(Parent,
                      QCoreApplication::translate(
                          "TForm1", "%1 is a FIFO, not a file, and no program reads it yet. Waiting for one\u2026")
                          .arg(Quoted(Path)));
    for (;;) {
        // Opening a FIFO to write without waiting fails while it has no reader.
        const int Handle = open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (Handle >= 0) return TOpen_Handle(Handle);
        if (errno != ENXIO && errno != EINTR) Raise_File_Error("Cannot save", Path, errno);
        if (!Wait.Go_On()) return std::nullopt;
        usleep(Poll_Ms * 1000);
    }
}
