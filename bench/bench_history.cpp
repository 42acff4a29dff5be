// Undo and redo on the real window of the editor, shown on the offscreen
// platform.
//
// Time: the undo of a stroke (and its redo) against Redraw_Act_Sprite, which
// every undo of a stroke on the actual sprite runs once: the swap of the
// stroke's cells with the store's should add little to it. The redraw is
// timed alone, the repaint that follows it processed outside the timed part,
// and so are the undo and the redo.
//
// Memory: the process's resident memory before and after 10,000 strokes on
// the window's set of 16 x 16 cells, after 1,100 loads of two files of 255
// sprites of 16 x 16 in turn, and after 200 loads of two such files of 64 x 64
// cells; each load replaces every sprite of the store. The stack keeps at
// most Undo_Limit steps and History_Byte_Limit bytes; a stroke step keeps one
// sprite of the set's size (1 KB at 16 x 16), a load step the sprites the file
// changed (255 KB at 16 x 16, 4 MB at 64 x 64). The figures are the memory
// retained against the bytes of cells the kept steps must hold, and against
// the memory of the window before any step (same run). Run the memory cases
// in their own order (--benchmark_filter=Memory, no random interleaving):
// strokes measured after the loads would take memory that the loads freed
// and show nothing retained.
//
// CELLWRIGHT_BENCH_QUICK=1 runs 1,200 strokes and 20 loads of each.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "Bench_Support.h"
#include "Window_Bench_Start.h"
#include "model/Variables.h"
#include "platform/Application.h"
#include "spritefile/Sprite_File.h"
#include "window/Main.h"

namespace {

TEditor_State* State = nullptr;
TForm1* Form = nullptr;
QString Files[2];      // 255 sprites of 16 x 16
QString Files_64[2];   // 255 sprites of 64 x 64
double Window_Kb = 0;  // resident memory with the window shown, before any step

void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// The window's undo stack and its bounds.
QUndoStack& History() { return Form->Document().History(); }
// The bytes of the cells of one sprite of Size x Size.
constexpr std::size_t Sprite_Bytes(int Size) { return static_cast<std::size_t>(Size) * Size * sizeof(TColor); }

// The peak resident memory, in KB.
double Peak_Kb() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return static_cast<double>(Usage.ru_maxrss);
}

// One stroke across three cells of the actual sprite, through the handlers.
void Stroke(int Row) {
    const int Y = (Row % 16) * 20 + 10;
    Form->Img_SpriteMouseDown(Row % 2 == 0 ? mbLeft : mbRight, 10, Y);
    Form->Img_SpriteMouseMove(30, Y);
    Form->Img_SpriteMouseMove(50, Y);
    Form->Img_SpriteMouseUp(mbLeft, 50, Y);
}

void Redraw_Act_Sprite(benchmark::State& Bench) {
    Settle();
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        Form->Redraw_Act_Sprite();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
        Settle();
    }
}

// Undo (or redo) of a stroke on the actual sprite; the other half of each
// pair runs outside the timed part.
template <bool Time_Undo>
void Undo_Stroke(benchmark::State& Bench) {
    History().clear();
    Form->Pan_col4Click();
    Stroke(0);
    Settle();
    for (auto _ : Bench) {
        if (!Time_Undo) History().undo();
        Settle();
        const auto Start = std::chrono::steady_clock::now();
        if (Time_Undo)
            History().undo();
        else
            History().redo();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
        Settle();
        if (Time_Undo) History().redo();
    }
    History().clear();
}

void Report_Memory(benchmark::State& Bench, double Before_Kb, double Cell_Kb) {
    Bench.counters["window_kb"] = Window_Kb;
    Bench.counters["retained_kb"] = Resident_Kb() - Before_Kb;
    Bench.counters["peak_kb"] = Peak_Kb();
    Bench.counters["cells_kb"] = Cell_Kb;
    Bench.counters["steps"] = History().count();
}

void Strokes(benchmark::State& Bench) {
    const int Count = Is_Quick() ? 1200 : 10000;
    for (auto _ : Bench) {
        History().clear();
        const double Before = Resident_Kb();
        for (int I = 0; I < Count; ++I) Stroke(I);
        Settle();
        const double Kept = History().count();
        Report_Memory(Bench, Before, Kept * Sprite_Bytes(16) / 1024.0);
    }
    History().clear();
}

// Loads of the two Sets in turn, Count of them; each load after the first
// changes sprites 1..255, of Size x Size cells.
void Loads(benchmark::State& Bench, const QString (&Sets)[2], int Count, int Size) {
    for (auto _ : Bench) {
        History().clear();
        const double Before = Resident_Kb();
        for (int I = 0; I < Count; ++I) {
            State->File_Name = Sets[I % 2].toStdString();
            try {
                Form->Load_File_Name();
            } catch (...) {
                Bench.SkipWithError("the editor refused the file");
                return;
            }
        }
        Settle();
        // The history keeps what its bounds let it.
        const double Kept = History().count();
        Report_Memory(Bench, Before, Kept * 255.0 * Sprite_Bytes(Size) / 1024.0);
    }
    History().clear();
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    const auto Find = [&](const std::string& Name) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? TBench_Result{} : Found->second;
    };
    const double Redraw = Find("Undo/baseline_redraw_act_sprite").Seconds;
    Out << "Undo and redo of a stroke against Redraw_Act_Sprite (same run)\n";
    Out << Format("%-36s %10s %10s\n", "case", "time us", "x redraw");
    for (const std::string Name : {"Undo/undo_stroke", "Undo/redo_stroke", "Undo/baseline_redraw_act_sprite"})
        Out << Format("%-36s %10.2f %10.2f\n", Name.c_str(), Find(Name).Seconds * 1e6,
                      Ratio(Find(Name).Seconds, Redraw));

    Out << "\nMemory retained by the undo stack (KB), against the cells its kept steps hold and\n"
           "against the window's own resident memory before any step (same run)\n";
    Out << Format("%-20s %7s %11s %9s %10s %10s %9s\n", "case", "steps", "retained", "cells", "x cells", "x window",
                  "peak");
    for (const std::string Name : {"Memory/strokes", "Memory/loads", "Memory/loads_64"}) {
        const TBench_Result R = Find(Name);
        Out << Format("%-20s %7.0f %11.0f %9.0f %10.2f %10.2f %9.0f\n", Name.c_str(), R.Counter("steps"),
                      R.Counter("retained_kb"), R.Counter("cells_kb"),
                      Ratio(R.Counter("retained_kb"), R.Counter("cells_kb")),
                      Ratio(R.Counter("retained_kb"), R.Counter("window_kb")), R.Counter("peak_kb"));
    }
    Out << Format(
        "bound: %d steps and %zu bytes; a stroke step on a set of 16 x 16 holds %zu bytes of cells, a load "
        "step at most %zu\n",
        TSprite_Document::Undo_Limit, TSprite_Document::History_Byte_Limit, Sprite_Bytes(16), Sprite_Bytes(16) * 255);
}

// A sprite file of sprites 1..255 of Size x Size, every cell of sprite N
// coloured by Seed.
template <int Seed>
QString Write_Full_File(const QString& Path, int Size) {
    Write_Sprite_Set_File(Path.toStdString(), Size,
                          [](int N, int, int) { return static_cast<char>('0' + (N + Seed) % 8); });
    return Path;
}

}  // namespace

int main(int argc, char** argv) {
    const TWindow_Bench_Start Start(argc, argv);
    if (!Start.Arguments_Known()) return 1;
    TApplication Application(argc, argv);
    // The loads' files and recent files go to the run's own folder.
    const QTemporaryDir& Folder = Start.Folder();
    Files[0] = Write_Full_File<0>(Folder.filePath("one.spr"), 16);
    Files[1] = Write_Full_File<3>(Folder.filePath("two.spr"), 16);
    Files_64[0] = Write_Full_File<0>(Folder.filePath("one_64.spr"), 64);
    Files_64[1] = Write_Full_File<3>(Folder.filePath("two_64.spr"), 64);

    auto Bench_State = std::make_unique<TEditor_State>();
    auto Bench_Form = std::make_unique<TForm1>(*Bench_State);
    State = Bench_State.get();
    Form = Bench_Form.get();
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form)) return 1;
    Settle();
    Window_Kb = Resident_Kb();

    // Memory is measured once: a repetition would reuse what the former one freed.
    benchmark::RegisterBenchmark("Memory/strokes", Strokes)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Memory/loads",
                                 [](benchmark::State& B) { Loads(B, Files, Is_Quick() ? 20 : 1100, 16); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Memory/loads_64",
                                 [](benchmark::State& B) { Loads(B, Files_64, Is_Quick() ? 20 : 200, 64); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Undo/undo_stroke", Undo_Stroke<true>)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Undo/redo_stroke", Undo_Stroke<false>)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Undo/baseline_redraw_act_sprite", Redraw_Act_Sprite)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    Bench_Form.reset();
    return Reporter.Failed() ? 1 : 0;
}
