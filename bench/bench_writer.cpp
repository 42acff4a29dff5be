// The sprite file writer against writing the same bytes in one call.
//
// Save_File formats the rows, writes them under a temporary name beside the
// target (mkstemp), forces them to disk (fsync) and renames the file over the
// target. The fair baseline does the same file steps with the finished bytes
// in one write: mkstemp, write, fsync, close, rename; the ratio then prices
// the formatting and the buffering alone. A second baseline writes the bytes
// with a plain open, write, close: it shows what the safe replacement costs on
// top, which is the file system's price and not the formatter's.
//
// The files go to a folder beside the benchmark program, on the build folder's
// file system, so that the fsync is the one a user's save pays on a real disk
// and not the free one of a RAM-backed folder. Sizes: 50 and 255 sprites, the most a file can
// hold; the summary compares the throughput at both to show that the time
// grows in proportion to the size. CELLWRIGHT_BENCH_QUICK=1 changes nothing
// here but the run time given on the command line: the sets are small.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "Bench_Support.h"
#include "model/Variables.h"
#include "spritefile/Sprite_File.h"

namespace {

// A fresh folder for the run's files beside the benchmark program, removed at
// the end.
class TBench_Folder {
public:
    TBench_Folder() {
        std::error_code Error;
        const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
        const std::filesystem::path Base = Error ? std::filesystem::current_path() : Program.parent_path();
        Folder = Base / ("cellwright-bench-writer-" + std::to_string(getpid()));
        std::filesystem::create_directories(Folder);
    }
    ~TBench_Folder() {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
    TBench_Folder(const TBench_Folder&) = delete;
    TBench_Folder& operator=(const TBench_Folder&) = delete;

    std::string Path(const std::string& Name) const { return (Folder / Name).string(); }
    std::string Where() const { return Folder.parent_path().string(); }

private:
    std::filesystem::path Folder;
};

std::string Read_All(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Writes Bytes in one call to Fd; false on any failure.
bool Write_Once(int Fd, const std::string& Bytes) {
    return write(Fd, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size());
}

// The same file steps as Save_File, the bytes ready-made.
bool Replace_Safely(const std::string& Path, const std::string& Bytes) {
    std::string Template = Path + ".XXXXXX";
    const int Fd = mkostemp(Template.data(), O_CLOEXEC);
    if (Fd < 0) return false;
    const bool Written = Write_Once(Fd, Bytes) && fsync(Fd) == 0;
    const bool Closed = close(Fd) == 0;
    return Written && Closed && rename(Template.c_str(), Path.c_str()) == 0;
}

bool Write_Plainly(const std::string& Path, const std::string& Bytes) {
    const int Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Fd < 0) return false;
    const bool Written = Write_Once(Fd, Bytes);
    return close(Fd) == 0 && Written;
}

// A state whose sprites 1..Count hold random cells of the palette, set to be
// saved to Path.
std::unique_ptr<TEditor_State> Make_State(int Count, const std::string& Path) {
    auto State = std::make_unique<TEditor_State>();
    std::mt19937 Random(static_cast<unsigned>(Count));
    for (auto& Sprite : State->Sprites)
        for (auto& Column : Sprite)
            for (auto& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
    State->First_Sprite = 1;
    State->Last_Sprite = Count;
    State->File_Name = Path;
    return State;
}

void Register_Case(const TBench_Folder& Folder, int Count) {
    const std::string Case = "Sprites_" + std::to_string(Count);
    auto State = Make_State(Count, Folder.Path(Case + ".spr"));
    Save_File(*State);
    // The baselines write exactly the bytes that Save_File wrote, under names
    // of their own so that every case replaces a file of its own.
    const std::string Bytes = Read_All(State->File_Name);
    const auto Size = static_cast<std::int64_t>(Bytes.size());
    std::shared_ptr<TEditor_State> Shared(std::move(State));

    benchmark::RegisterBenchmark((Case + "/save_file").c_str(),
                                 [Shared, Size](benchmark::State& Bench) {
                                     for (auto _ : Bench) Save_File(*Shared);
                                     Bench.SetBytesProcessed(Bench.iterations() * Size);
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    const std::string Safe_Path = Folder.Path(Case + "_safe.spr");
    benchmark::RegisterBenchmark((Case + "/baseline_fsync_rename").c_str(),
                                 [Safe_Path, Bytes, Size](benchmark::State& Bench) {
                                     for (auto _ : Bench)
                                         if (!Replace_Safely(Safe_Path, Bytes)) Bench.SkipWithError("write failed");
                                     Bench.SetBytesProcessed(Bench.iterations() * Size);
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    const std::string Plain_Path = Folder.Path(Case + "_plain.spr");
    benchmark::RegisterBenchmark((Case + "/baseline_plain").c_str(),
                                 [Plain_Path, Bytes, Size](benchmark::State& Bench) {
                                     for (auto _ : Bench)
                                         if (!Write_Plainly(Plain_Path, Bytes)) Bench.SkipWithError("write failed");
                                     Bench.SetBytesProcessed(Bench.iterations() * Size);
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

void Summarise(std::ostream& Out, const TBench_Results& Results, const std::string& Where) {
    auto Rate = [&](const std::string& Name) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? 0.0 : Found->second.Counter("bytes_per_second");
    };
    Out << "Writer against writing the same bytes in one call (files in " << Where << ", same run)\n";
    Out << Format("%-12s %12s %14s %14s %10s %10s\n", "case", "writer MB/s", "fsync+rename", "plain MB/s",
                  "ratio", "vs plain");
    for (const std::string Case : {"Sprites_50", "Sprites_255"}) {
        const double Writer = Rate(Case + "/save_file");
        const double Safe = Rate(Case + "/baseline_fsync_rename");
        const double Plain = Rate(Case + "/baseline_plain");
        if (Writer == 0) continue;
        Out << Format("%-12s %12.1f %14.1f %14.1f %10.3f %10.3f\n", Case.c_str(), Writer / 1e6, Safe / 1e6,
                      Plain / 1e6, Ratio(Writer, Safe), Ratio(Writer, Plain));
    }
    Out << "\nLinearity: throughput at 255 sprites / at 50 (1.0 = time in proportion to size;\n"
           "above 1 where a fixed cost per file is spread over more bytes)\n";
    for (const std::string Role : {"save_file", "baseline_fsync_rename", "baseline_plain"})
        Out << Format("%-22s %10.3f\n", Role.c_str(),
                      Ratio(Rate("Sprites_255/" + Role), Rate("Sprites_50/" + Role)));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    TBench_Folder Folder;
    for (const int Count : {50, 255}) Register_Case(Folder, Count);

    const std::string Where = Folder.Where();
    TSummary_Reporter Reporter([&](std::ostream& Out, const TBench_Results& Results) {
        Summarise(Out, Results, Where);
    });
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.Failed() ? 1 : 0;
}
