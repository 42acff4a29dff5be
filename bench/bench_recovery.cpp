// The cost of the recovery copy on the largest set: 255 sprites of 64 x 64
// cells, every cell drawn.
//
// Step: one edit of a cell as an undo step of the document (Edit_Sprite),
// without the recovery copy and with it following the document. With it, a
// step only starts the copy's timer when it is not running: the copy itself is
// written from the event loop (right after a step that follows a quiet spell,
// at most once every Default_Interval_Ms), so the step keeps its time.
//
// Copy: writing the copy (the set's cells copied out of the document, the
// sprite file written by the safe save, the information file beside it)
// against a Save of the same set to a file in the same folder, the same
// writer. The copy's share of the editor's time while the user edits without
// pause is its time over the interval.
//
// CELLWRIGHT_BENCH_QUICK=1 uses 16 sprites of 16 x 16 cells.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include "Bench_Support.h"
#include "document/File_Watch.h"
#include "document/Recovery_Copy.h"
#include "document/Sprite_Document.h"
#include "model/Variables.h"
#include "spritefile/Sprite_File.h"

namespace {

QTemporaryDir* Folder = nullptr;

// A set of Count sprites of Size x Size cells, every cell drawn.
std::unique_ptr<TEditor_State> Full_Set() {
    const int Size = Is_Quick() ? 16 : 64;
    const int Count = Is_Quick() ? 16 : Max_Sprite_Number;
    auto State = std::make_unique<TEditor_State>();
    State->Sprite_Width = State->Sprite_Height = Size;
    State->First_Sprite = 1;
    State->Last_Sprite = Count;
    for (int N = 1; N <= Count; ++N)
        for (int X = 0; X < Size; ++X)
            for (int Y = 0; Y < Size; ++Y)
                State->Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] =
                    Palette_Color((N + X + Y) % 8);
    return State;
}

template <bool With_Copy>
void Step(benchmark::State& Bench) {
    const auto State = Full_Set();
    TSprite_Document Document(*State);
    TFile_Watch Watch(Document);
    std::unique_ptr<TRecovery_Copy> Copy;
    if (With_Copy) Copy = std::make_unique<TRecovery_Copy>(Document, Watch, Folder->filePath("recovery"));
    int I = 0;
    for (auto _ : Bench) {
        const std::int32_t N = 1 + I % State->Last_Sprite;
        const TColor Color = Palette_Color(I % 8);
        Document.Edit_Sprite(N, QStringLiteral("Paint"),
                             [N, Color](TSprite_Set& Set) { Set.Sprites[static_cast<std::size_t>(N)][0][0] = Color; });
        ++I;
    }
}

void Copy_Write(benchmark::State& Bench) {
    const auto State = Full_Set();
    TSprite_Document Document(*State);
    TFile_Watch Watch(Document);
    TRecovery_Copy Copy(Document, Watch, Folder->filePath("recovery"));
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set& Set) { Set.Sprites[1][0][0] = clBlack; });
    for (auto _ : Bench) Copy.Write_Now();
}

void Baseline_Save(benchmark::State& Bench) {
    const auto State = Full_Set();
    State->File_Name = Folder->filePath("set.spr").toStdString();
    for (auto _ : Bench) Save_File(*State);
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    const auto Seconds = [&](const char* Name) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? 0.0 : Found->second.Seconds;
    };
    const double Without = Seconds("Step/baseline_without_copy"), With = Seconds("Step/with_copy");
    const double Write = Seconds("Copy/write"), Save = Seconds("Copy/baseline_save");
    Out << Format("a step with the recovery copy: %.2f x the step without it (%.1f us, %.1f us)\n",
                  Ratio(With, Without), With * 1e6, Without * 1e6);
    Out << Format("the copy written: %.2f x a Save of the same set (%.1f ms, %.1f ms)\n", Ratio(Write, Save),
                  Write * 1e3, Save * 1e3);
    Out << Format("the copy's share of the time while editing without pause: %.2f %% (once every %d ms)\n",
                  100.0 * Write / (TRecovery_Copy::Default_Interval_Ms / 1000.0), TRecovery_Copy::Default_Interval_Ms);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication Application(argc, argv);
    QTemporaryDir Temporary;
    Folder = &Temporary;
    benchmark::RegisterBenchmark("Step/baseline_without_copy", Step<false>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Step/with_copy", Step<true>)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Copy/baseline_save", Baseline_Save)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Copy/write", Copy_Write)->Unit(benchmark::kMillisecond);
    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.Failed() ? 1 : 0;
}
