// The animation preview at its fastest: the real timer of a shown editor at
// an interval of 1 ms (the speed bar at 499, then Play), the event loop
// running for a few seconds, each tick drawing the next of 30 sprites of
// random cells and the event loop repainting it.
//
// Figures: ticks delivered per second, and processor time per tick (the
// process's CPU time over the run divided by the ticks). The baseline is a
// bare QTimer of the same kind and interval, running in the same event loop
// with a handler that does nothing: it shows the rate the platform delivers
// and the cost of the loop alone, so the ratios tell the share of the editor.
//
// Runs of 3 s each; 0.2 s with CELLWRIGHT_BENCH_QUICK=1.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <memory>
#include <random>
#include <string>

#include "Bench_Support.h"
#include "Window_Bench_Start.h"
#include "model/Variables.h"
#include "platform/Application.h"
#include "window/Main.h"

namespace {

double Process_Cpu_Seconds() {
    timespec Now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
    return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) / 1e9;
}

int Run_Ms() { return Is_Quick() ? 200 : 3000; }

struct TRun {
    long Ticks = 0;
    double Wall = 0;
    double Cpu = 0;
};

// Runs the event loop for Run_Ms() while Counted ticks are counted.
template <typename Start, typename Stop>
TRun Run_Loop(long& Counted, Start&& Start_Ticks, Stop&& Stop_Ticks) {
    QEventLoop Loop;
    QTimer::singleShot(Run_Ms(), &Loop, &QEventLoop::quit);
    Counted = 0;
    QElapsedTimer Wall;
    const double Cpu0 = Process_Cpu_Seconds();
    Wall.start();
    Start_Ticks();
    Loop.exec();
    Stop_Ticks();
    TRun Run;
    Run.Wall = static_cast<double>(Wall.nsecsElapsed()) / 1e9;
    Run.Cpu = Process_Cpu_Seconds() - Cpu0;
    Run.Ticks = Counted;
    return Run;
}

void Report(benchmark::State& Bench, const TRun& Run) {
    Bench.SetIterationTime(Run.Wall);
    Bench.counters["ticks_per_s"] = Run.Wall > 0 ? static_cast<double>(Run.Ticks) / Run.Wall : 0;
    Bench.counters["cpu_us_per_tick"] = Run.Ticks > 0 ? Run.Cpu / static_cast<double>(Run.Ticks) * 1e6 : 0;
    Bench.counters["ticks"] = static_cast<double>(Run.Ticks);
}

void Editor_Animation(benchmark::State& Bench) {
    auto State = std::make_unique<TEditor_State>();
    TForm1 Form(*State);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
        Bench.SkipWithError("the window was not shown");
        return;
    }
    std::mt19937 Random(5);
    for (int Sprite = 1; Sprite <= 30; ++Sprite)
        for (auto& Column : State->Sprites[static_cast<std::size_t>(Sprite)])
            for (auto& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
    Form.Txt_Anim_From->Set_Text(QStringLiteral("1"));
    Form.Txt_Anim_To->Set_Text(QStringLiteral("30"));
    Form.Scroll_Anim_Speed->Set_Position(499);
    // Every tick runs the window's own handler; the count wraps it.
    long Ticks = 0;
    const TNotify_Handler Tick = Form.Anim_Timer->OnTimer;
    Form.Anim_Timer->OnTimer = [&] {
        ++Ticks;
        Tick();
    };
    for (auto _ : Bench) {
        const TRun Run = Run_Loop(
            Ticks, [&] { Form.Butt_PlayClick(); }, [&] { Form.Butt_StopClick(); });
        Report(Bench, Run);
    }
    if (Form.Anim_Timer->Interval() != 1) Bench.SkipWithError("the timer's interval is not 1 ms");
}

void Bare_Timer(benchmark::State& Bench) {
    QTimer Timer;
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(1);
    long Ticks = 0;
    QObject::connect(&Timer, &QTimer::timeout, [&] { ++Ticks; });
    for (auto _ : Bench) {
        const TRun Run = Run_Loop(
            Ticks, [&] { Timer.start(); }, [&] { Timer.stop(); });
        Report(Bench, Run);
    }
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    const auto Get = [&](const std::string& Name, const std::string& Key) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? 0.0 : Found->second.Counter(Key);
    };
    const std::string Editor = "Animation/editor_1ms", Bare = "Animation/baseline_bare_qtimer_1ms";
    Out << "Animation at 1 ms with the event loop running, against a bare QTimer (same run)\n";
    Out << Format("%-24s %12s %12s %10s\n", "figure", "editor", "bare timer", "ratio");
    Out << Format("%-24s %12.0f %12.0f %10.3f\n", "ticks per second", Get(Editor, "ticks_per_s"),
                  Get(Bare, "ticks_per_s"), Ratio(Get(Editor, "ticks_per_s"), Get(Bare, "ticks_per_s")));
    Out << Format("%-24s %12.1f %12.1f %10.3f\n", "CPU us per tick", Get(Editor, "cpu_us_per_tick"),
                  Get(Bare, "cpu_us_per_tick"), Ratio(Get(Editor, "cpu_us_per_tick"), Get(Bare, "cpu_us_per_tick")));
}

}  // namespace

int main(int argc, char** argv) {
    const TWindow_Bench_Start Start(argc, argv);
    if (!Start.Arguments_Known()) return 1;
    TApplication Application(argc, argv);

    benchmark::RegisterBenchmark("Animation/editor_1ms", Editor_Animation)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Animation/baseline_bare_qtimer_1ms", Bare_Timer)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.Failed() ? 1 : 0;
}
