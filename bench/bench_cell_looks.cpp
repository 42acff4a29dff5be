// The look of every cell of the store on a target, against copying the cell
// values as they stand: the colour a view draws a Colour Maximite cell in is
// the value itself, so the copy is what a redraw pays today for the lookup.
//
// Cases, each over all 256 sprites of 16 x 16 cells:
//   Nine/copy, Nine/looks        cells of the nine palette values, in a random mix;
//   Sixteen/copy, Sixteen/looks  cells of all seventeen values, in a random mix.
// Each looks case builds the looks of its target once (Cell_Looks), then takes
// each cell's colour and transparency (Look_Of).

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Bench_Support.h"
#include "model/Cell_Looks.h"

namespace {

struct TOutput_Cell {
    TColor Colour;
    bool Transparent;
};

std::unique_ptr<TEditor_State> Random_Store(int Values) {
    auto State = std::make_unique<TEditor_State>();
    std::mt19937 Random(20);
    std::uniform_int_distribution<int> Pick(0, Values - 1);
    for (TSprite& Sprite : State->Sprites)
        for (auto& Column : Sprite)
            for (TColor& Cell : Column) Cell = Cell_Values[static_cast<std::size_t>(Pick(Random))].Color;
    return State;
}

void Copy_Cells(benchmark::State& Bench, const TEditor_State& State) {
    std::vector<TOutput_Cell> Out(static_cast<std::size_t>(Sprite_Count) * Sprite_Cells * Sprite_Cells);
    for (auto _ : Bench) {
        std::size_t I = 0;
        for (const TSprite& Sprite : State.Sprites)
            for (const auto& Column : Sprite)
                for (const TColor Cell : Column) Out[I++] = {Cell, Cell == clBackground};
        benchmark::DoNotOptimize(Out.data());
        benchmark::ClobberMemory();
    }
}

void Look_Cells(benchmark::State& Bench, const TEditor_State& State, TTarget Target) {
    std::vector<TOutput_Cell> Out(static_cast<std::size_t>(Sprite_Count) * Sprite_Cells * Sprite_Cells);
    for (auto _ : Bench) {
        const TCell_Looks Looks = Cell_Looks({Target, 0});
        std::size_t I = 0;
        for (const TSprite& Sprite : State.Sprites)
            for (const auto& Column : Sprite)
                for (const TColor Cell : Column) {
                    const TCell_Look& Look = Look_Of(Looks, Cell);
                    Out[I++] = {Look.Colour, Look.Transparent};
                }
        benchmark::DoNotOptimize(Out.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const auto Nine = Random_Store(9);
    const auto Sixteen = Random_Store(Cell_Value_Count);
    benchmark::RegisterBenchmark("Nine/copy", [&](benchmark::State& B) { Copy_Cells(B, *Nine); });
    benchmark::RegisterBenchmark("Nine/looks", [&](benchmark::State& B) { Look_Cells(B, *Nine, TTarget::Cmm1); });
    benchmark::RegisterBenchmark("Sixteen/copy", [&](benchmark::State& B) { Copy_Cells(B, *Sixteen); });
    benchmark::RegisterBenchmark("Sixteen/looks",
                                 [&](benchmark::State& B) { Look_Cells(B, *Sixteen, TTarget::Picomite); });

    TSummary_Reporter Reporter([](std::ostream& Out, const TBench_Results& Results) {
        for (const char* Case : {"Nine", "Sixteen"}) {
            const std::string Name = Case;
            const auto Copy = Results.find(Name + "/copy");
            const auto Looks = Results.find(Name + "/looks");
            if (Copy == Results.end() || Looks == Results.end()) continue;
            Out << Format("%-8s looks of 65536 cells: %.2fx the copy\n", Case,
                          Ratio(Looks->second.Seconds, Copy->second.Seconds));
        }
    });
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.Failed() ? 1 : 0;
}
