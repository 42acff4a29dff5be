#include "window/Stream_Wait.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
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

// A handle kept open, closed with the object.
class TOpen_Handle {
public:
    explicit TOpen_Handle(int Handle) : Handle(Handle) {}
    TOpen_Handle(const TOpen_Handle&) = delete;
    TOpen_Handle& operator=(const TOpen_Handle&) = delete;
    ~TOpen_Handle() { close(Handle); }
    int Value() const { return Handle; }

private:
    int Handle;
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
    if (Opened < 0) Raise_File_Error(TFile_Action::Open, Path, errno);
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
        if (Ready < 0 && errno != EINTR) Raise_File_Error(TFile_Action::Read, Path, errno);
        if (Ready > 0) {
            const ssize_t Count = read(Handle.Value(), Chunk, sizeof Chunk);
            if (Count == 0) return Bytes;
            if (Count > 0) {
                Bytes.append(Chunk, static_cast<std::size_t>(Count));
                if (Bytes.size() > Largest_Text_File_Bytes) Raise_Text_Too_Large(Path);
                continue;  // more may be there at once
            }
            if (errno != EAGAIN && errno != EINTR) Raise_File_Error(TFile_Action::Read, Path, errno);
        }
        if (!Wait.Go_On()) return std::nullopt;
    }
}

bool Is_Fifo_Path(const std::string& Path) {
    struct stat Info;
    return stat(Path.c_str(), &Info) == 0 && S_ISFIFO(Info.st_mode);
}

bool Write_Stream(QWidget* Parent, const std::string& Path, std::string_view Bytes) {
    TStream_Wait Wait(Parent,
                      QCoreApplication::translate(
                          "TForm1", "%1 is a FIFO, not a file, and no program reads it yet. Waiting for one\u2026")
                          .arg(Quoted(Path)));
    int Opened;
    for (;;) {
        // Opening a FIFO to write without waiting fails while it has no reader.
        Opened = open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (Opened >= 0) break;
        if (errno != ENXIO && errno != EINTR) Raise_File_Error(TFile_Action::Save, Path, errno);
        if (!Wait.Go_On()) return false;
        usleep(Poll_Ms * 1000);
    }
    const TOpen_Handle Handle(Opened);
    // A reader that goes would end the editor with SIGPIPE: the signal is held
    // back on this thread while it writes, and one that came is taken back
    // before it is let through again.
    sigset_t Pipe, Former;
    sigemptyset(&Pipe);
    sigaddset(&Pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &Pipe, &Former);
    int Error_Number = 0;
    std::size_t Done = 0;
    while (Done < Bytes.size()) {
        const ssize_t Count = write(Handle.Value(), Bytes.data() + Done, Bytes.size() - Done);
        if (Count > 0) {
            Done += static_cast<std::size_t>(Count);
            continue;
        }
        if (Count < 0 && errno != EAGAIN && errno != EINTR) {
            Error_Number = errno;
            break;
        }
        pollfd Poll{Handle.Value(), POLLOUT, 0};
        poll(&Poll, 1, Poll_Ms);
        if (!Wait.Go_On()) break;
    }
    if (Error_Number == EPIPE) {
        const timespec No_Time{0, 0};
        while (sigtimedwait(&Pipe, nullptr, &No_Time) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &Former, nullptr);
    if (Error_Number != 0) Raise_File_Error(TFile_Action::Save, Path, Error_Number);
    return Done == Bytes.size();
}
