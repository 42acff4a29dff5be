// cellwright-tool against Qt's own work on the same data, in the same run.
//
//   To_Png: 255 sprites drawn as a sheet and encoded as PNG, against QImage's
//     own PNG encoding of the same sheet.
//   From_Png: that PNG decoded with the tool's limits and cut into sprites,
//     against QImage's own decoding of the same bytes.
//   Check: 1,000 sprite files as the editor writes them (30 sprites each, the
//     default range): the checker's work on each (the file read once, the
//     editor's reader and rules, the loads by the four loaders' rules), against
//     the reader alone over the same files; and the whole cellwright-tool
//     check process over them, against the same reader. The reader reads
//     every file into one state, as check does.
//   Info: the whole process of cellwright-tool info on one file, against a bare
//     program linked to Qt GUI that does nothing (bench_bare_gui), started
//     alternately; medians.
//
// Every case runs the tool and its baseline in turns, the order changing every
// iteration, so that a change in the machine's load reaches both alike, and
// gives the medians of each.
//
// With CELLWRIGHT_BENCH_QUICK=1: 20 files and 3 starts of each program.

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Bench_Support.h"
#include "model/Cell_Values.h"
#include "model/Variables.h"
#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "spritefile/Loader_Rules.h"
#include "spritefile/Sprite_File.h"
#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

extern char** environ;

namespace {

// 255 sprites of random cells: of the nine values of the Colour Maximite, or
// of all seventeen.
std::unique_ptr<TEditor_State> Full_Set(bool Sixteen = false) {
    auto State = std::make_unique<TEditor_State>();
    std::mt19937 Random(15);
    for (std::size_t S = 1; S <= 255; ++S)
        for (auto& Column : State->Sprites[S])
            for (TColor& Cell : Column)
                Cell = Sixteen ? Cell_Values[Random() % Cell_Values.size()].Color
                               : Palette[Random() % Palette.size()].Color;
    State->Last_Sprite = 255;
    return State;
}

TSheet_Layout Full_Layout(const TTarget_Setting& Target = {}) {
    TSheet_Layout Layout;
    Layout.Last = 255;
    Layout.Target = Target;
    return Layout;
}

// The Colour Maximite 2: sixteen opaque colours, every cell a pixel of its own colour.
const TTarget_Setting Cmm2_Target{TTarget::Cmm2, 0};

QByteArray Qt_Png(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter(&Buffer, "png").write(Image);
    return Bytes;
}

std::int64_t Monotonic_Ns() {
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return std::int64_t{Now.tv_sec} * 1'000'000'000 + Now.tv_nsec;
}

double Median(std::vector<double> Values) {
    if (Values.empty()) return 0;
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// Runs the baseline and the tool's work in turns, each iteration both, the
// order changing every time, so that a change in the machine's load reaches
// both alike; the counters are the medians of each, in milliseconds.
template <typename TBase, typename TTool>
void Paired(benchmark::State& Bench, TBase Base, TTool Tool) {
    std::vector<double> Times[2];
    std::size_t Turn = 0;
    for (auto _ : Bench) {
        double Total = 0;
        for (std::size_t K = 0; K < 2; ++K) {
            const std::size_t Which = (K + Turn) % 2;
            const std::int64_t Start = Monotonic_Ns();
            if (Which == 0)
                Base();
            else
                Tool();
            const double Seconds = static_cast<double>(Monotonic_Ns() - Start) / 1e9;
            Times[Which].push_back(Seconds);
            Total += Seconds;
        }
        ++Turn;
        Bench.SetIterationTime(Total);
    }
    Bench.counters["base_ms"] = Median(Times[0]) * 1e3;
    Bench.counters["tool_ms"] = Median(Times[1]) * 1e3;
}

void To_Png(benchmark::State& Bench) {
    const auto State = Full_Set();
    const QImage Sheet = Sprites_To_Sheet(*State, Full_Layout());
    Paired(
        Bench, [&] { benchmark::DoNotOptimize(Qt_Png(Sheet)); },
        [&] { benchmark::DoNotOptimize(Encode_Png_Sheet(Sprites_To_Sheet(*State, Full_Layout()))); });
}

void From_Png(benchmark::State& Bench) {
    const QByteArray Png = Qt_Png(Sprites_To_Sheet(*Full_Set(), Full_Layout()));
    auto State = std::make_unique<TEditor_State>();
    Paired(
        Bench, [&] { benchmark::DoNotOptimize(QImage::fromData(Png, "PNG")); },
        [&] { benchmark::DoNotOptimize(Sheet_To_Sprites(Decode_Png_Sheet(Png), {}, *State)); });
}

void To_Png_Sixteen(benchmark::State& Bench) {
    const auto State = Full_Set(true);
    const QImage Sheet = Sprites_To_Sheet(*State, Full_Layout(Cmm2_Target));
    Paired(
        Bench, [&] { benchmark::DoNotOptimize(Qt_Png(Sheet)); },
        [&] { benchmark::DoNotOptimize(Encode_Png_Sheet(Sprites_To_Sheet(*State, Full_Layout(Cmm2_Target)))); });
}

void From_Png_Sixteen(benchmark::State& Bench) {
    const QByteArray Png = Qt_Png(Sprites_To_Sheet(*Full_Set(true), Full_Layout(Cmm2_Target)));
    auto State = std::make_unique<TEditor_State>();
    TCut_Options Options;
    Options.Target = Cmm2_Target;
    Paired(
        Bench, [&] { benchmark::DoNotOptimize(QImage::fromData(Png, "PNG")); },
        [&] { benchmark::DoNotOptimize(Sheet_To_Sprites(Decode_Png_Sheet(Png), Options, *State)); });
}

// The sprite files of the Check cases, written once by the editor's writer.
class TCheck_Files {
public:
    TCheck_Files() {
        Folder = std::filesystem::temp_directory_path() / ("cellwright-bench-tool-" + std::to_string(getpid()));
        std::filesystem::create_directories(Folder);
        const int Count = Is_Quick() ? 20 : 1000;
        auto State = std::make_unique<TEditor_State>();
        std::mt19937 Random(1000);
        for (int File = 0; File < Count; ++File) {
            for (std::size_t S = 1; S <= 30; ++S)
                for (auto& Column : State->Sprites[S])
                    for (TColor& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
            State->File_Name = (Folder / ("set-" + std::to_string(File) + ".spr")).string();
            Save_File(*State);
            Paths.push_back(State->File_Name);
            Bytes += static_cast<std::int64_t>(std::filesystem::file_size(State->File_Name));
        }
    }
    ~TCheck_Files() {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
    std::vector<std::string> Paths;
    std::int64_t Bytes = 0;

private:
    std::filesystem::path Folder;
};

const TCheck_Files& Check_Files() {
    static const TCheck_Files Files;
    return Files;
}

// The reader over every file, into one state, as the checker reads them.
void Read_All(const TCheck_Files& Files, TEditor_State& State) {
    for (const std::string& Path : Files.Paths) {
        State.File_Name = Path;
        Read_Sprite_File(State);
    }
}

// What check does for every file in process: the file read once, the
// editor's reader and rules, and the loads by the rules of the four loaders.
std::size_t Check_All(const TCheck_Files& Files, TEditor_State& State) {
    std::size_t Findings = 0;
    const TCheck_Targets Targets;
    for (const std::string& Path : Files.Paths)
        Findings += Check_Sprite_Text(Path, Read_Whole_File(Path), Targets, State).size();
    return Findings;
}

void Check_Rules(benchmark::State& Bench) {
    const TCheck_Files& Files = Check_Files();
    auto State = std::make_unique<TEditor_State>();
    Paired(
        Bench, [&] { Read_All(Files, *State); }, [&] { benchmark::DoNotOptimize(Check_All(Files, *State)); });
}

// Runs Arguments as a process, its output to /dev/null, and gives the seconds
// from the spawn to its end, or a negative number when it failed to run.
double Run_Seconds(std::vector<std::string> Arguments, int Expected_Exit = 0) {
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> Argv;
    for (std::string& Argument : Arguments) Argv.push_back(Argument.data());
    Argv.push_back(nullptr);
    pid_t Child;
    const std::int64_t Start = Monotonic_Ns();
    const int Error = posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) return -1;
    int Status = 0;
    waitpid(Child, &Status, 0);
    const std::int64_t End = Monotonic_Ns();
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != Expected_Exit) return -1;
    return static_cast<double>(End - Start) / 1e9;
}

void Check_Process(benchmark::State& Bench) {
    const TCheck_Files& Files = Check_Files();
    auto State = std::make_unique<TEditor_State>();
    std::vector<std::string> Arguments{CELLWRIGHT_TOOL, "check"};
    Arguments.insert(Arguments.end(), Files.Paths.begin(), Files.Paths.end());
    bool Failed = false;
    Paired(
        Bench, [&] { Read_All(Files, *State); }, [&] { Failed = Failed || Run_Seconds(Arguments) < 0; });
    if (Failed) Bench.SkipWithError("cellwright-tool check failed");
}

// Each iteration starts the bare program and the tool, in turns of order.
void Info_Process(benchmark::State& Bench) {
    const std::vector<std::string> Bare = {CELLWRIGHT_BARE_GUI};
    const std::vector<std::string> Info = {CELLWRIGHT_TOOL, "info", CELLWRIGHT_EXAMPLE};
    bool Failed = false;
    Paired(
        Bench, [&] { Failed = Failed || Run_Seconds(Bare) < 0; }, [&] { Failed = Failed || Run_Seconds(Info) < 0; });
    if (Failed) Bench.SkipWithError("a program did not run");
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    Out << "cellwright-tool against Qt's own work on the same data (same run)\n";
    Out << Format("%-44s %10s %10s %8s %8s\n", "case", "tool ms", "base ms", "ratio", "goal");
    const auto Line = [&](const char* Name, const std::string& Case, const char* Goal) {
        const auto Found = Results.find(Case);
        if (Found == Results.end()) return;
        const double Tool = Found->second.Counter("tool_ms");
        const double Base = Found->second.Counter("base_ms");
        Out << Format("%-44s %10.3f %10.3f %8.3f %8s\n", Name, Tool, Base, Ratio(Tool, Base), Goal);
    };
    Line("to-png 255 sprites / QImage PNG encode", "To_Png/paired", "<= 1.5");
    Line("from-png 255 sprites / QImage PNG decode", "From_Png/paired", "<= 1.3");
    Line("to-png sixteen colours / QImage PNG encode", "To_Png_Sixteen/paired", "<= 1.5");
    Line("from-png sixteen colours / QImage PNG decode", "From_Png_Sixteen/paired", "<= 1.3");
    Out << "\nthroughput as a fraction of the reader's over the same files (goal >= 0.5)\n";
    const auto Throughput = [&](const char* Name, const std::string& Case) {
        const auto Found = Results.find(Case);
        if (Found == Results.end()) return;
        const double Tool = Found->second.Counter("tool_ms");
        const double Base = Found->second.Counter("base_ms");
        Out << Format("%-44s %10.3f %10.3f %8.3f\n", Name, Tool, Base, Ratio(Base, Tool));
    };
    Throughput("check work in process / reader", "Check/rules");
    Throughput("cellwright-tool check process / reader", "Check/process");
    const auto Info = Results.find("Info/process");
    if (Info != Results.end()) {
        const double Tool = Info->second.Counter("tool_ms");
        const double Bare = Info->second.Counter("base_ms");
        Out << Format("\n%-44s %10.3f %10.3f %8.3f %8s\n", "cellwright-tool info / bare Qt GUI program (ms)", Tool,
                      Bare, Ratio(Tool, Bare), "<= 1.2");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The reader keeps the sprites a load replaces for every file, and the scan
    // between two reads leaves small blocks behind it; with glibc's defaults
    // the heap's top is then given back and taken again for every file, a
    // million page faults over the Check cases that the tool's own process
    // does not have. Both sides of each case run with the heap kept.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const auto Unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("To_Png/paired", To_Png)->UseManualTime()->Iterations(Is_Quick() ? 3 : 61)->Unit(Unit);
    benchmark::RegisterBenchmark("From_Png/paired", From_Png)
        ->UseManualTime()
        ->Iterations(Is_Quick() ? 3 : 401)
        ->Unit(Unit);
    benchmark::RegisterBenchmark("To_Png_Sixteen/paired", To_Png_Sixteen)
        ->UseManualTime()
        ->Iterations(Is_Quick() ? 3 : 401)
        ->Unit(Unit);
    benchmark::RegisterBenchmark("From_Png_Sixteen/paired", From_Png_Sixteen)
        ->UseManualTime()
        ->Iterations(Is_Quick() ? 3 : 401)
        ->Unit(Unit);
    benchmark::RegisterBenchmark("Check/rules", Check_Rules)
        ->UseManualTime()
        ->Iterations(Is_Quick() ? 3 : 15)
        ->Unit(Unit);
    benchmark::RegisterBenchmark("Check/process", Check_Process)
        ->UseManualTime()
        ->Iterations(Is_Quick() ? 3 : 15)
        ->Unit(Unit);
    benchmark::RegisterBenchmark("Info/process", Info_Process)
        ->UseManualTime()
        ->Iterations(Is_Quick() ? 3 : 41)
        ->Unit(Unit);
    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.Failed() ? 1 : 0;
}
