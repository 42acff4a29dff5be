// Undo and redo on the real window of the editor, shown on the offscreen
// platform.
//
// Time: the undo of a stroke (and its redo) against Redraw_Act_Sprite, which
// every undo of a stroke on the actual sprite runs once: the swap of the
// stroke's cells with the store's should add little to it. The redraw is
// timed alone, the repaint that follows it processed outside the timed part,
// and so are the undo and the redo.
//
// Memory: the process's resident memory before and after 10,000 strokes and
// after 200 loads, each load replacing every sprite of the store (two files
// of 255 sprites in turn). The stack keeps at most Undo_Limit steps; a stroke
// step keeps one sprite (1 KB), a load step at most one store (256 KB). The
// figures are the memory retained against the bytes of cells the kept steps
// must hold, and against the memory of the window before any step (same run).
// Run the memory cases in their own order (--benchmark_filter=Memory, no
// random interleaving): strokes measured after the loads would take memory
// that the loads freed and show nothing retained.
//
// CELLWRIGHT_BENCH_QUICK=1 runs 1,200 strokes and 20 loads.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "Bench_Support.h"
#include "model/Variables.h"
#include "platform/Application.h"
#include "spritefile/Sprite_File.h"
#include "window/Main.h"

namespace {

TEditor_State* State = nullptr;
TForm1* Form = nullptr;
QString Files[2];
double Window_Kb = 0;  // resident memory with the window shown, before any step

void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Resident memory now and at its peak, in KB.
double Resident_Kb() {
    long Pages = 0, Resident = 0;
    if (std::FILE* Statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
        std::fclose(Statm);
    }
    return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}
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
    Form->Document().History().clear();
    Form->Pan_col4Click();
    Stroke(0);
    Settle();
    for (auto _ : Bench) {
        if (!Time_Undo) Form->Document().History().undo();
        Settle();
        const auto Start = std::chrono::steady_clock::now();
        if (Time_Undo)
            Form->Document().History().undo();
        else
            Form->Document().History().redo();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
        Settle();
        if (Time_Undo) Form->Document().History().redo();
    }
    Form->Document().History().clear();
}

void Report_Memory(benchmark::State& Bench, double Before_Kb, double Cell_Kb) {
    Bench.counters["window_kb"] = Window_Kb;
    Bench.counters["retained_kb"] = Resident_Kb() - Before_Kb;
    Bench.counters["peak_kb"] = Peak_Kb();
    Bench.counters["cells_kb"] = Cell_Kb;
    Bench.counters["steps"] = Form->Document().History().count();
}

void Strokes(benchmark::State& Bench) {
    const int Count = Is_Quick() ? 1200 : 10000;
    for (auto _ : Bench) {
        Form->Document().History().clear();
        const double Before = Resident_Kb();
        for (int I = 0; I < Count; ++I) Stroke(I);
        Settle();
        const double Kept = Form->Document().History().count();
        Report_Memory(Bench, Before, Kept * sizeof(TSprite) / 1024.0);
    }
    Form->Document().History().clear();
}

void Loads(benchmark::State& Bench) {
    const int Count = Is_Quick() ? 20 : 200;
    for (auto _ : Bench) {
        Form->Document().History().clear();
        const double Before = Resident_Kb();
        for (int I = 0; I < Count; ++I) {
            State->File_Name = Files[I % 2].toStdString();
            Form->Load_File_Name();
        }
        Settle();
        // Every load after the first changes sprites 1..255.
        Report_Memory(Bench, Before, (Count - 1) * 255.0 * sizeof(TSprite) / 1024.0);
    }
    Form->Document().History().clear();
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
    for (const std::string Name : {"Memory/strokes", "Memory/loads"}) {
        const TBench_Result R = Find(Name);
        Out << Format("%-20s %7.0f %11.0f %9.0f %10.2f %10.2f %9.0f\n", Name.c_str(), R.Counter("steps"),
                      R.Counter("retained_kb"), R.Counter("cells_kb"),
                      Ratio(R.Counter("retained_kb"), R.Counter("cells_kb")),
                      Ratio(R.Counter("retained_kb"), R.Counter("window_kb")), R.Counter("peak_kb"));
    }
    Out << Format("bound: %d steps; a stroke step holds %zu bytes of cells, a load step at most %zu\n",
                  TSprite_Document::Undo_Limit, sizeof(TSprite), sizeof(TSprite) * Sprite_Count);
}

// A sprite file of sprites 1..255, every cell of sprite N coloured by Seed.
QString Write_Full_File(const QString& Path, int Seed) {
    auto File_State = std::make_unique<TEditor_State>();
    File_State->Last_Sprite = 255;
    for (int N = 1; N <= 255; ++N)
        for (auto& Column : File_State->Sprites[N]) Column.fill(Palette_Color((N + Seed) % 8));
    File_State->File_Name = Path.toStdString();
    Save_File(*File_State);
    return Path;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    // The recent files of the loads go to a temporary folder.
    const QTemporaryDir Folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
    Files[0] = Write_Full_File(Folder.filePath("one.spr"), 0);
    Files[1] = Write_Full_File(Folder.filePath("two.spr"), 3);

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
    benchmark::RegisterBenchmark("Memory/loads", Loads)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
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
