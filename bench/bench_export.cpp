// The exports of the largest set, all 255 sprites of 64 x 64 cells in the
// PicoMite's sixteen colours, against their baselines:
//   Blit_Binary/export    the BLIT MEMORY blocks made (auto compression, the
//                         index too) and written to a file by the safe save;
//   Blit_Binary/write     the same bytes, made before, written the same way;
//   Blit_Csub/export, Blit_Csub/write  the same for the CSUB fragment of the
//                         first 70 sprites, about as many as the program memory
//                         of MMBasic for Linux holds as CSUBs of this size;
//   Bmp_24/export, Bmp_4/export  the BMP sheet (16 columns, 1024 x 1024 pixels)
//                         made from the cells, in memory;
//   Bmp/qimage            the sheet drawn as an image and encoded by Qt's own
//                         BMP writer (24 bits), in memory.
// The files go to a folder beside the benchmark program, as bench_writer's do.
// CELLWRIGHT_BENCH_QUICK=1 exports 20 sprites of 16 x 16 cells instead;
// CELLWRIGHT_PORTABLE_KERNELS=1 measures the portable loops where the
// processor has AVX-512 (the summary says which ran).

#include <QBuffer>
#include <QImageWriter>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "Bench_Support.h"
#include "export/Blit_Export.h"
#include "export/Bmp_Sheet.h"
#include "export/Export_File.h"
#include "export/Wide_Kernels.h"
#include "model/Cell_Values.h"

namespace {

std::unique_ptr<TEditor_State> Random_Set(int Size, int Count) {
    auto State = std::make_unique<TEditor_State>();
    State->Sprite_Width = State->Sprite_Height = Size;
    State->Last_Sprite = Count;
    std::mt19937 Random(32);
    // Runs of one to eight cells of one value, as drawn sprites have.
    std::uniform_int_distribution<int> Pick(0, Cell_Value_Count - 1), Run(1, 8);
    for (int N = 1; N <= Count; ++N) {
        int Left = 0;
        TColor Cell = clBackground;
        for (int Y = 0; Y < Size; ++Y)
            for (int X = 0; X < Size; ++X) {
                if (Left-- == 0) {
                    Cell = Cell_Values[static_cast<std::size_t>(Pick(Random))].Color;
                    Left = Run(Random);
                }
                State->Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] =
                    Cell;
            }
    }
    return State;
}

QString Bench_File(const char* Name) {
    std::error_code Error;
    const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
    const std::filesystem::path Base = Error ? std::filesystem::current_path() : Program.parent_path();
    return QString::fromStdString(
        (Base / ("cellwright-bench-export-" + std::to_string(getpid()) + "-" + Name)).string());
}

TBlit_Options Blit_Options(TBlit_Form Form, int Last) {
    TBlit_Options Options;
    Options.Form = Form;
    Options.Codes = {1, Last, {TTarget::Picomite, 0}, false};
    Options.Name = "bench";
    return Options;
}

void Blit_Export(benchmark::State& Bench, const TEditor_State& State, const TBlit_Options& Options,
                 const QString& File) {
    for (auto _ : Bench) {
        const TBlit_Output Output = Export_Blit(State, Options);
        Write_Export_File(File, Output.Bytes);
    }
}

void Blit_Write(benchmark::State& Bench, const QByteArray& Bytes, const QString& File) {
    for (auto _ : Bench) Write_Export_File(File, Bytes);
}

void Bmp_Export(benchmark::State& Bench, const TEditor_State& State, const TSheet_Layout& Layout, int Depth) {
    for (auto _ : Bench) benchmark::DoNotOptimize(Encode_Bmp_Sheet(State, Layout, Depth).Bytes.size());
}

void Qimage_Bmp(benchmark::State& Bench, const TEditor_State& State, const TSheet_Layout& Layout) {
    for (auto _ : Bench) {
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        QImageWriter Writer(&Buffer, "bmp");
        Writer.write(Sprites_To_Sheet(State, Layout));
        benchmark::DoNotOptimize(Bytes.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const int Size = Is_Quick() ? 16 : 64;
    const int Count = Is_Quick() ? 20 : 255;
    const int Csub_Count = Is_Quick() ? 20 : 70;
    const auto Set = Random_Set(Size, Count);
    const TBlit_Options Binary = Blit_Options(TBlit_Form::Binary, Count);
    const TBlit_Options Csub = Blit_Options(TBlit_Form::Csub, Csub_Count);
    const QByteArray Binary_Bytes = Export_Blit(*Set, Binary).Bytes;
    const QByteArray Csub_Bytes = Export_Blit(*Set, Csub).Bytes;
    const QString Binary_File = Bench_File("binary.bin"), Csub_File = Bench_File("csub.bas");
    TSheet_Layout Layout;
    Layout.Last = Count;
    Layout.Target = {TTarget::Picomite, 0};

    benchmark::RegisterBenchmark("Blit_Binary/export",
                                 [&](benchmark::State& B) { Blit_Export(B, *Set, Binary, Binary_File); });
    benchmark::RegisterBenchmark("Blit_Binary/write",
                                 [&](benchmark::State& B) { Blit_Write(B, Binary_Bytes, Binary_File); });
    benchmark::RegisterBenchmark("Blit_Csub/export",
                                 [&](benchmark::State& B) { Blit_Export(B, *Set, Csub, Csub_File); });
    benchmark::RegisterBenchmark("Blit_Csub/write", [&](benchmark::State& B) { Blit_Write(B, Csub_Bytes, Csub_File); });
    benchmark::RegisterBenchmark("Bmp_24/export", [&](benchmark::State& B) { Bmp_Export(B, *Set, Layout, 24); });
    benchmark::RegisterBenchmark("Bmp_4/export", [&](benchmark::State& B) { Bmp_Export(B, *Set, Layout, 4); });
    benchmark::RegisterBenchmark("Bmp/qimage", [&](benchmark::State& B) { Qimage_Bmp(B, *Set, Layout); });

    TSummary_Reporter Reporter([&](std::ostream& Out, const TBench_Results& Results) {
        const auto Seconds = [&](const char* Name) {
            const auto Found = Results.find(Name);
            return Found == Results.end() ? 0.0 : Found->second.Seconds;
        };
        Out << "BLIT MEMORY loops: " << (Wide_Kernels::Has_Wide_Kernels() ? "AVX-512" : "portable") << "\n";
        Out << Format("BLIT binary of %d sprites of %d x %d (%lld bytes): %.2fx writing its bytes\n", Count, Size, Size,
                      static_cast<long long>(Binary_Bytes.size()),
                      Ratio(Seconds("Blit_Binary/export"), Seconds("Blit_Binary/write")));
        Out << Format("BLIT CSUB of %d sprites (%lld bytes): %.2fx writing its bytes\n", Csub_Count,
                      static_cast<long long>(Csub_Bytes.size()),
                      Ratio(Seconds("Blit_Csub/export"), Seconds("Blit_Csub/write")));
        Out << Format("BMP sheet of %d sprites, 24 bits: %.2fx QImage's own encode\n", Count,
                      Ratio(Seconds("Bmp_24/export"), Seconds("Bmp/qimage")));
        Out << Format("BMP sheet of %d sprites, 4 bits: %.2fx QImage's own encode\n", Count,
                      Ratio(Seconds("Bmp_4/export"), Seconds("Bmp/qimage")));
    });
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    for (const QString& File : {Binary_File, Csub_File}) std::filesystem::remove(File.toStdString());
    return Reporter.Failed() ? 1 : 0;
}
