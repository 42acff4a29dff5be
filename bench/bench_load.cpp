// A load in the editor's window, end to end: Load_File_Name of a file of 255
// sprites (the reader, the undo step, the views following the document) and
// the repaint that follows it in the event loop, until the new pixels are on
// the surfaces; against the reader alone over the same file into a state of
// its own (same run).
//
// Cases:
//   Load/set_16      two files of 255 sprites of 16 x 16 in turn, each load
//                    replacing every sprite; the memory one load adds is the
//                    resident size after the first load against before it.
//   Load/set_64      a 255-sprite set of 64 x 64 loaded over one of 16 x 16,
//                    so that every timed load changes the size (the preview
//                    grows and the window with it); the 16 x 16 load between
//                    two timed ones is not timed.
//   Load/undo_64, Load/redo_64
//                    the undo of that load (back to 16 x 16) and its redo.
//   Load/repaint_window
//                    the window repainted whole once, for the pixels of one
//                    full repaint.
//   Load/reader_16, Load/reader_64
//                    the baselines: Read_Sprite_File alone of the same files.
// A filter on the application counts the paint events of every widget during
// a timed load and the pixels they cover: a load that changes the size should
// repaint the window once.
//
// CELLWRIGHT_BENCH_QUICK=1: a few loads per case.

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "Bench_Support.h"
#include "Window_Bench_Start.h"
#include "model/Variables.h"
#include "platform/Application.h"
#include "spritefile/Sprite_File.h"
#include "window/Main.h"

namespace {

// Counts paint events and the pixels their regions cover, of every widget.
class TPaint_Counter : public QObject {
public:
    std::int64_t Events = 0;
    std::int64_t Pixels = 0;
    std::int64_t Window_Events = 0;  // of the top-level window itself
    QObject* Window = nullptr;
    void Reset() { Events = Pixels = Window_Events = 0; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            ++Events;
            if (Watched == Window) ++Window_Events;
            for (const QRect& Rect : static_cast<QPaintEvent*>(Event)->region())
                Pixels += std::int64_t{Rect.width()} * Rect.height();
        }
        return false;
    }
};

TEditor_State* State = nullptr;
TForm1* Form = nullptr;
TPaint_Counter* Paints = nullptr;
QString Files_16[2];
QString File_64;

void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

QUndoStack& History() { return Form->Document().History(); }

// Loads Path through the window as Load Sprites does, then lets the event
// loop repaint. False when the editor refused the file.
bool Load(const QString& Path) {
    State->File_Name = Path.toStdString();
    try {
        Form->Load_File_Name();
    } catch (...) {
        return false;
    }
    Settle();
    return true;
}

// Times Action and the repaint after it, with the paints counted.
template <typename TAction>
double Timed_To_Pixels(TAction&& Action) {
    Paints->Reset();
    const auto Start = std::chrono::steady_clock::now();
    Action();
    Settle();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// The paints of a case's timed parts, added up.
struct TPaint_Totals {
    double Events = 0, Pixels = 0, Window_Events = 0;
    void Add(const TPaint_Counter& Counter) {
        Events += static_cast<double>(Counter.Events);
        Pixels += static_cast<double>(Counter.Pixels);
        Window_Events += static_cast<double>(Counter.Window_Events);
    }
    // Per iteration, as the case's counters.
    void Report(benchmark::State& Bench) const {
        const double Runs = static_cast<double>(Bench.iterations());
        Bench.counters["paints"] = Events / Runs;
        Bench.counters["painted_px"] = Pixels / Runs;
        Bench.counters["window_paints"] = Window_Events / Runs;
    }
};

void Load_16(benchmark::State& Bench) {
    History().clear();
    Load(Files_16[1]);
    History().clear();
    const double Before_Kb = Resident_Kb();
    bool First = true;
    int Turn = 0;
    TPaint_Totals Totals;
    for (auto _ : Bench) {
        bool Loaded = true;
        const double Seconds = Timed_To_Pixels([&] { Loaded = Load(Files_16[Turn++ % 2]); });
        if (!Loaded) {
            Bench.SkipWithError("the 16 x 16 file did not load");
            return;
        }
        Totals.Add(*Paints);
        if (std::exchange(First, false)) Bench.counters["first_load_kb"] = Resident_Kb() - Before_Kb;
        Bench.SetIterationTime(Seconds);
    }
    Totals.Report(Bench);
    History().clear();
}

// Mode 0 times the load of the 64 x 64 set over the 16 x 16 one, 1 its undo,
// 2 its redo.
template <int Mode>
void Load_64(benchmark::State& Bench) {
    History().clear();
    TPaint_Totals Totals;
    for (auto _ : Bench) {
        Load(Files_16[0]);
        double Seconds = 0;
        bool Loaded = true;
        if (Mode == 0) {
            Seconds = Timed_To_Pixels([&] { Loaded = Load(File_64); });
        } else {
            Loaded = Load(File_64);
            if (Mode == 2) {
                History().undo();
                Settle();
            }
            Seconds = Timed_To_Pixels([&] {
                if (Mode == 1)
                    History().undo();
                else
                    History().redo();
            });
        }
        if (!Loaded) {
            Bench.SkipWithError("the editor does not load sets of 64 x 64");
            return;
        }
        Totals.Add(*Paints);
        Bench.SetIterationTime(Seconds);
        if (History().count() > 200) History().clear();
    }
    Totals.Report(Bench);
    History().clear();
}

// The window repainted whole once (its every widget), for the painted pixels
// a load that changes the size cannot do with less.
void Repaint_Window(benchmark::State& Bench) {
    TPaint_Totals Totals;
    for (auto _ : Bench) {
        Bench.SetIterationTime(Timed_To_Pixels([] { Form->update(); }));
        Totals.Add(*Paints);
    }
    Totals.Report(Bench);
}

void Reader(benchmark::State& Bench, const QString& Path) {
    auto Scratch = std::make_unique<TEditor_State>();
    Scratch->File_Name = Path.toStdString();
    for (auto _ : Bench) {
        try {
            Read_Sprite_File(*Scratch);
        } catch (...) {
            Bench.SkipWithError("the reader refused the file");
            return;
        }
        benchmark::DoNotOptimize(Scratch->Sprites.data());
    }
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    const auto Find = [&](const std::string& Name) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? TBench_Result{} : Found->second;
    };
    Out << "A load in the window to its pixels, against the reader alone over the same file (same run)\n";
    Out << Format("%-16s %10s %10s %10s %12s %14s\n", "case", "ms", "reader ms", "x reader", "painted px",
                  "window paints");
    const auto Line = [&](const std::string& Case, const std::string& Baseline) {
        const TBench_Result R = Find("Load/" + Case);
        const double Base = Find("Load/" + Baseline).Seconds;
        if (R.Seconds <= 0) return;
        Out << Format("%-16s %10.2f %10.2f %10.2f %12.0f %14.1f\n", Case.c_str(), R.Seconds * 1e3, Base * 1e3,
                      Ratio(R.Seconds, Base), R.Counter("painted_px"), R.Counter("window_paints"));
    };
    Line("set_16", "reader_16");
    Line("set_64", "reader_64");
    Line("undo_64", "reader_64");
    Line("redo_64", "reader_64");
    Line("repaint_window", "reader_64");
    Out << Format("memory the first 16 x 16 load added (resident): %.0f KB\n",
                  Find("Load/set_16").Counter("first_load_kb"));
}

// A sprite file of sprites 1..255 of Size x Size, cell (X, Y) of sprite N
// coloured by N + X + Y + Seed.
template <int Seed>
QString Write_File(const QString& Path, int Size) {
    Write_Sprite_Set_File(Path.toStdString(), Size,
                          [](int N, int X, int Y) { return static_cast<char>('0' + (N + X + Y + Seed) % 8); });
    return Path;
}

}  // namespace

int main(int argc, char** argv) {
    const TWindow_Bench_Start Start(argc, argv);
    if (!Start.Arguments_Known()) return 1;
    TApplication Application(argc, argv);
    const QTemporaryDir& Folder = Start.Folder();
    Files_16[0] = Write_File<0>(Folder.filePath("one.spr"), 16);
    Files_16[1] = Write_File<3>(Folder.filePath("two.spr"), 16);
    File_64 = Write_File<0>(Folder.filePath("set_64.spr"), 64);

    auto Bench_State = std::make_unique<TEditor_State>();
    auto Bench_Form = std::make_unique<TForm1>(*Bench_State);
    State = Bench_State.get();
    Form = Bench_Form.get();
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form)) return 1;
    Settle();
    TPaint_Counter Counter;
    Counter.Window = Form;
    Paints = &Counter;
    QCoreApplication::instance()->installEventFilter(&Counter);

    const int Loads = Is_Quick() ? 3 : 41;
    benchmark::RegisterBenchmark("Load/set_16", Load_16)
        ->UseManualTime()
        ->Iterations(Loads)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Load/set_64", Load_64<0>)
        ->UseManualTime()
        ->Iterations(Loads)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Load/undo_64", Load_64<1>)
        ->UseManualTime()
        ->Iterations(Loads)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Load/redo_64", Load_64<2>)
        ->UseManualTime()
        ->Iterations(Loads)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Load/repaint_window", Repaint_Window)
        ->UseManualTime()
        ->Iterations(Loads)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Load/reader_16", [](benchmark::State& B) {
        Reader(B, Files_16[0]);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Load/reader_64", [](benchmark::State& B) {
        Reader(B, File_64);
    })->Unit(benchmark::kMillisecond);

    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    QCoreApplication::instance()->removeEventFilter(&Counter);
    Bench_Form.reset();
    return Reporter.Failed() ? 1 : 0;
}
