// Start-up: from process start to the first frame of the editor window on the
// offscreen platform, against a bare Qt main window with the same parts, and
// the peak memory of both.
//
// The program runs itself as a child for each start. With --probe=editor the
// child starts as the editor does: the application object, the user's
// translation, the window on the process-wide state. With --probe=bare it
// builds nothing of ours: a QApplication and a QMainWindow of the editor's
// size and font with the same kinds of parts, a menu bar with the editor's
// six menus, a tool bar and a dock on the right, each empty; so the editor's
// figure against it is what the program's own widgets, state and drawing
// cost. Once the window's first paint has gone out, the child prints the
// monotonic clock and its peak resident size (VmHWM) and ends. The parent
// reads the clock before it spawns the child, so each figure counts loading
// the program and its libraries too. Starts alternate between the two kinds
// so that a change in the machine's load reaches both alike; the figures are
// medians. QT_QPA_PLATFORM, when set, chooses the platform of both (xcb
// under Xvfb for the window system's own path).
//
// Starts: 21 of each kind; 2 with CELLWRIGHT_BENCH_QUICK=1.

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Bench_Support.h"
#include "model/Variables.h"
#include "platform/Application.h"
#include "translation/Translation.h"
#include "window/Main.h"

extern char** environ;

namespace {

std::int64_t Monotonic_Ns() {
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return std::int64_t{Now.tv_sec} * 1'000'000'000 + Now.tv_nsec;
}

// The peak resident size of this process in kB, from /proc/self/status.
long Peak_Resident_Kb() {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line))
        if (Line.rfind("VmHWM:", 0) == 0) return std::strtol(Line.c_str() + 6, nullptr, 10);
    return 0;
}

// Reports the first frame of the window it watches: after the window's first
// paint, once the event loop is free again (the frame flushed), it prints the
// clock and the peak memory and ends the event loop.
class TFirst_Frame : public QObject {
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld %ld\n", static_cast<long long>(Monotonic_Ns()), Peak_Resident_Kb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool Seen = false;
};

// The editor's window font, "Tahoma" 11 px, loaded as the editor loads it,
// but with Qt's calls alone.
QFont Bare_Font() {
    QString Family = QStringLiteral("Tahoma");
    const QString Path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFileInfo::exists(Path)) {
        const QStringList Families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(Path));
        if (!Families.isEmpty()) Family = Families.first();
    }
    QFont Font(Family);
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(11);
    return Font;
}

int Run_Bare(int argc, char** argv) {
    QApplication Application(argc, argv);
    QApplication::setFont(Bare_Font());
    TFirst_Frame First_Frame;
    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Cellwright for Colour Maximite"));
    auto* Client = new QWidget(&Window);  // owned by the window
    Client->setFixedSize(608, 464);
    Window.setCentralWidget(Client);
    for (const char* Title : {"&File", "&Edit", "&Sprite", "&Tools", "&Animation", "&Help"})
        Window.menuBar()->addMenu(QString::fromLatin1(Title));
    Window.addToolBar(Qt::TopToolBarArea, new QToolBar(QStringLiteral("Tool Bar"), &Window));
    auto* Dock = new QDockWidget(QStringLiteral("Sprites"), &Window);
    Dock->setWidget(new QWidget(Dock));
    Dock->widget()->setMinimumWidth(160);
    Window.addDockWidget(Qt::RightDockWidgetArea, Dock);
    Window.installEventFilter(&First_Frame);
    Window.show();
    return QApplication::exec();
}

int Run_Editor(int argc, char** argv) {
    TApplication Application(argc, argv);
    Install_Translation();
    TFirst_Frame First_Frame;
    TForm1 Window(Process_State());
    Window.installEventFilter(&First_Frame);
    Window.show();
    return Application.Run();
}

struct TStart {
    double Seconds = 0;
    long Peak_Kb = 0;
};

// Starts this program with --probe=Kind and waits for its report.
bool Start_Child(const std::string& Kind, TStart& Start) {
    int Pipe[2];
    if (pipe(Pipe) != 0) return false;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    posix_spawn_file_actions_addclose(&Actions, Pipe[1]);
    std::string Self = "/proc/self/exe";
    std::string Probe = "--probe=" + Kind;
    char* Args[] = {Self.data(), Probe.data(), nullptr};
    pid_t Child;
    const std::int64_t Spawned = Monotonic_Ns();
    const int Error = posix_spawn(&Child, Self.c_str(), &Actions, nullptr, Args, environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    if (Error != 0) {
        close(Pipe[0]);
        return false;
    }
    std::string Output;
    char Buffer[256];
    for (ssize_t Count; (Count = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Output.append(Buffer, Count);
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    long long Frame_Ns = 0;
    long Peak = 0;
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0 ||
        std::sscanf(Output.c_str(), "%lld %ld", &Frame_Ns, &Peak) != 2)
        return false;
    Start.Seconds = static_cast<double>(Frame_Ns - Spawned) / 1e9;
    Start.Peak_Kb = Peak;
    return true;
}

template <typename T>
T Median(std::vector<T> Values) {
    if (Values.empty()) return T{};
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// Each iteration starts one child of each kind, the order turning by one
// every time; the counters are the medians over all iterations.
void Startup(benchmark::State& Bench) {
    const std::vector<std::string> Kinds = {"bare", "editor"};
    std::map<std::string, std::vector<double>> Times;
    std::map<std::string, std::vector<long>> Peaks;
    std::size_t Turn = 0;
    for (auto _ : Bench) {
        double Total = 0;
        for (std::size_t K = 0; K < Kinds.size(); ++K) {
            const std::string& Kind = Kinds[(K + Turn) % Kinds.size()];
            TStart Start;
            if (!Start_Child(Kind, Start)) {
                Bench.SkipWithError(("the " + Kind + " child did not report its first frame").c_str());
                return;
            }
            Total += Start.Seconds;
            Times[Kind].push_back(Start.Seconds);
            Peaks[Kind].push_back(Start.Peak_Kb);
        }
        ++Turn;
        Bench.SetIterationTime(Total);
    }
    for (const std::string& Kind : Kinds) {
        Bench.counters[Kind + "_ms"] = Median(Times[Kind]) * 1e3;
        Bench.counters[Kind + "_hwm_kb"] = static_cast<double>(Median(Peaks[Kind]));
    }
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    const auto Found = Results.find("Startup/first_frame");
    if (Found == Results.end()) return;
    const TBench_Result& R = Found->second;
    Out << "Start-up to the first frame, against a bare Qt main window with the same parts that\n"
           "builds nothing of ours (medians, same run)\n";
    Out << Format("%-26s %10s %10s %10s\n", "figure", "editor", "bare", "ratio");
    Out << Format("%-26s %10.1f %10.1f %10.3f\n", "time to first frame (ms)", R.Counter("editor_ms"),
                  R.Counter("bare_ms"), Ratio(R.Counter("editor_ms"), R.Counter("bare_ms")));
    Out << Format("%-26s %10.0f %10.0f %10.3f\n", "peak memory VmHWM (kB)", R.Counter("editor_hwm_kb"),
                  R.Counter("bare_hwm_kb"), Ratio(R.Counter("editor_hwm_kb"), R.Counter("bare_hwm_kb")));
}

}  // namespace

int main(int argc, char** argv) {
    for (int I = 1; I < argc; ++I) {
        const std::string Argument = argv[I];
        if (Argument != "--probe=bare" && Argument != "--probe=editor") continue;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return Argument == "--probe=bare" ? Run_Bare(argc, argv) : Run_Editor(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The children inherit the platform choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::RegisterBenchmark("Startup/first_frame", Startup)
        ->UseManualTime()
        ->Iterations(Is_Quick() ? 2 : 21)
        ->Unit(benchmark::kMillisecond);

    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.Failed() ? 1 : 0;
}
