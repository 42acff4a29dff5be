// The sprite file writer against writing the same bytes without formatting.
//
// Save_File formats the rows, writes them under a temporary name beside the
// target (mkstemp), forces them to disk (fsync), renames the file over the
// target and forces the folder's new name to disk. Baselines with the finished
// bytes, each replacing a file of its own:
//   baseline_fsync_rename         mkstemp, one write, fsync, close, rename;
//   baseline_fsync_rename_folder  the same, then an fsync of the folder: the
//                                 file steps of Save_File, done by hand;
//   text_writer_bytes             the bytes through the writer's own text
//                                 layer: Save_File less the formatting;
//   baseline_plain                open, write, close, no sync: what the safe
//                                 replacement costs is the file system's price.
//
// The files go to a folder beside the benchmark program, on the build folder's
// file system, so that the fsync is the one a user's save pays on a real disk
// and not the free one of a RAM-backed folder. Disk syncs vary from one to the
// next, so run with repetitions and random interleaving (see the performance
// notes). Sizes: 50 and 255 sprites, the most a file can hold.
// CELLWRIGHT_BENCH_QUICK=1 changes nothing here but the run time given on the
// command line: the sets are small.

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
#include "spritefile/Text_File.h"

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

// Write, sync and rename, the bytes ready-made.
bool Replace_Safely(const std::string& Path, const std::string& Bytes) {
    std::string Template = Path + ".XXXXXX";
    const int Fd = mkostemp(Template.data(), O_CLOEXEC);
    if (Fd < 0) return false;
    const bool Written = Write_Once(Fd, Bytes) && fsync(Fd) == 0;
    const bool Closed = close(Fd) == 0;
    return Written && Closed && rename(Template.c_str(), Path.c_str()) == 0;
}

// Replace_Safely, then the folder's new name forced to disk.
bool Replace_And_Sync_Folder(const std::string& Path, const std::string& Bytes) {
    if (!Replace_Safely(Path, Bytes)) return false;
    const int Fd = open(std::filesystem::path(Path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) return false;
    const bool Synced = fsync(Fd) == 0;
    return close(Fd) == 0 && Synced;
}

// The bytes through the text layer that Save_File writes with.
bool Write_Through_Text_Layer(const std::string& Path, const std::string& Bytes) {
    TText_Writer Writer(Path);
    Writer.Write_Bytes(Bytes);
    Writer.Commit();
    return true;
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
    const auto Baseline = [&](const std::string& Role, bool (*Write)(const std::string&, const std::string&)) {
        const std::string Path = Folder.Path(Case + "_" + Role + ".spr");
        benchmark::RegisterBenchmark((Case + "/" + Role).c_str(),
                                     [Path, Bytes, Size, Write](benchmark::State& Bench) {
                                         for (auto _ : Bench)
                                             if (!Write(Path, Bytes)) Bench.SkipWithError("write failed");
                                         Bench.SetBytesProcessed(Bench.iterations() * Size);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    };
    Baseline("baseline_fsync_rename", Replace_Safely);
    Baseline("baseline_fsync_rename_folder", Replace_And_Sync_Folder);
    Baseline("text_writer_bytes", Write_Through_Text_Layer);
    Baseline("baseline_plain", Write_Plainly);
}

void Summarise(std::ostream& Out, const TBench_Results& Results, const std::string& Where) {
    auto Time = [&](const std::string& Name) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? 0.0 : Found->second.Seconds;
    };
    Out << "Save_File against the same bytes written without formatting (files in " << Where << ", same run)\n";
    Out << Format("%-12s %10s %14s %14s %14s %12s\n", "case", "save us", "x fsync+rename", "x same steps",
                  "x text layer", "x plain");
    for (const std::string Case : {"Sprites_50", "Sprites_255"}) {
        const double Writer = Time(Case + "/save_file");
        if (Writer == 0) continue;
        Out << Format("%-12s %10.0f %14.3f %14.3f %14.3f %12.3f\n", Case.c_str(), Writer * 1e6,
                      Ratio(Writer, Time(Case + "/baseline_fsync_rename")),
                      Ratio(Writer, Time(Case + "/baseline_fsync_rename_folder")),
                      Ratio(Writer, Time(Case + "/text_writer_bytes")), Ratio(Writer, Time(Case + "/baseline_plain")));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const TBench_Folder Folder;
    for (const int Count : {50, 255}) Register_Case(Folder, Count);

    const std::string Where = Folder.Where();
    TSummary_Reporter Reporter(
        [&](std::ostream& Out, const TBench_Results& Results) { Summarise(Out, Results, Where); });
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return Reporter.Failed() ? 1 : 0;
}
