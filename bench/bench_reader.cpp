// The sprite file reader against a plain line splitter over the same bytes.
//
// Cases: a 255-sprite file as the editor writes it; a file of row lines (a
// header before every 255 sprites, so that every row lands in the store); a
// file whose second row is one very long line. The row and long-line cases run
// at two sizes, so that the report shows whether the time grows in proportion
// to the size. Each reader case runs beside a baseline that reads the same
// file in 64 KiB chunks and finds its LF bytes with memchr; the summary after
// the runs gives the reader's throughput as a fraction of the baseline's.
// For the 64 x 64 set, a third case writes its cells alone, for the share of
// the reader's time that no line reading can save, and two more do only what
// no reader into the store can leave out (the floors), which bound the ratio
// any reader can reach.
//
// Sizes are 1 MB and 15 MB, below the 16 MB the reader takes at most; with
// CELLWRIGHT_BENCH_QUICK=1 they are 0.1 MB and 1 MB, for a quick run in CI.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Bench_Support.h"
#include "model/Cell_Values.h"
#include "model/Variables.h"
#include "spritefile/Sprite_File.h"

namespace {

// Reads Path in 64 KiB chunks and adds up what Count_In finds in each: the
// read that every line counter below shares.
template <typename TCount_In>
std::size_t Count_Lines_In_Chunks(const std::string& Path, TCount_In Count_In) {
    const int Handle = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Handle < 0) return 0;
    static std::vector<char> Buffer(64 * 1024);
    std::size_t Lines = 0;
    for (;;) {
        const ssize_t Count = read(Handle, Buffer.data(), Buffer.size());
        if (Count <= 0) break;
        Lines += Count_In(Buffer.data(), Buffer.data() + Count);
    }
    close(Handle);
    return Lines;
}

// Reads Path in chunks and counts its LF bytes: the least work that any line
// reader must do. The search is the C library's memchr, whose vector code is
// the same in every build type, so the baseline's speed does not depend on
// the optimisation level of this file (a plain counting loop runs three to
// four times as fast at -O3, where GCC vectorises it, as at -O2).
std::size_t Count_Lines(const std::string& Path) {
    return Count_Lines_In_Chunks(Path, [](const char* At, const char* const End) {
        std::size_t Lines = 0;
        while (const void* Found = std::memchr(At, '\n', static_cast<std::size_t>(End - At))) {
            ++Lines;
            At = static_cast<const char*>(Found) + 1;
        }
        return Lines;
    });
}

// The same count by a plain loop over each byte: the line counter the reader's
// first goals were set against. GCC vectorises this loop at -O3 and not at
// -O2, so its speed, unlike memchr's, depends on the build type.
std::size_t Count_Lines_By_Byte(const std::string& Path) {
    return Count_Lines_In_Chunks(Path, [](const char* At, const char* const End) {
        std::size_t Lines = 0;
        for (; At != End; ++At)
            if (*At == '\n') ++Lines;
        return Lines;
    });
}

// The benchmark's files in a temporary folder, removed at the end of the run.
class TBench_Files {
public:
    TBench_Files() {
        Folder = std::filesystem::temp_directory_path() / ("cellwright-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(Folder);
    }
    ~TBench_Files() {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
    TBench_Files(const TBench_Files&) = delete;
    TBench_Files& operator=(const TBench_Files&) = delete;

    std::string Path(const std::string& Name) const { return (Folder / Name).string(); }

    static void Write(const std::string& Path, const std::string& Bytes) {
        std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
        Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    }

private:
    std::filesystem::path Folder;
};

// Cell characters in a cheap pseudo-random order, so that making 100 MB of rows
// takes little of the run.
class TCell_Chars {
public:
    explicit TCell_Chars(std::uint64_t Seed) : State(Seed) {}
    char Next() {
        State = State * 6364136223846793005u + 1442695040888963407u;
        return " 01234567"[(State >> 33) % 9];
    }

private:
    std::uint64_t State;
};

// A set of 255 sprites of random cells, written by the editor's own writer.
std::string Make_Sprite_Set(const TBench_Files& Files) {
    auto State = std::make_unique<TEditor_State>();
    std::mt19937 Random(1);
    for (auto& Sprite : State->Sprites)
        for (auto& Column : Sprite)
            for (auto& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
    State->Last_Sprite = 255;
    State->File_Name = Files.Path("set_255.spr");
    Save_File(*State);
    return State->File_Name;
}

// The same set at 64 x 64 cells (about 1.1 MB), written by the editor's writer.
std::string Make_Sprite_Set_64(const TBench_Files& Files) {
    auto State = std::make_unique<TEditor_State>();
    std::mt19937 Random(2);
    for (auto& Sprite : State->Sprites)
        for (auto& Column : Sprite)
            for (auto& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
    State->Sprite_Width = State->Sprite_Height = 64;
    State->Last_Sprite = 255;
    State->File_Name = Files.Path("set_255_64.spr");
    Save_File(*State);
    return State->File_Name;
}

// Row lines of 16 cells to about Size bytes, a header before each 255 sprites.
std::string Make_Rows(const TBench_Files& Files, std::size_t Size) {
    TCell_Chars Chars(2);
    std::string Bytes;
    Bytes.reserve(Size + 64);
    std::size_t Row = 0;
    while (Bytes.size() < Size) {
        if (Row++ % (255 * 16) == 0) Bytes += "16,255\r\n";
        for (int X = 0; X < 16; ++X) Bytes += Chars.Next();
        Bytes += "\r\n";
    }
    const std::string Path = Files.Path("rows_" + std::to_string(Size) + ".spr");
    TBench_Files::Write(Path, Bytes);
    return Path;
}

// A header, one row, then a row line of about Size bytes.
std::string Make_Long_Line(const TBench_Files& Files, std::size_t Size) {
    TCell_Chars Chars(3);
    std::string Bytes = "16,1\r\n0123456701234567\r\n";
    Bytes.reserve(Size + 64);
    while (Bytes.size() < Size) Bytes += Chars.Next();
    Bytes += "\r\n";
    const std::string Path = Files.Path("line_" + std::to_string(Size) + ".spr");
    TBench_Files::Write(Path, Bytes);
    return Path;
}

void Register_Pair(const std::string& Case, const std::string& Path) {
    const auto Bytes = static_cast<std::int64_t>(std::filesystem::file_size(Path));
    benchmark::RegisterBenchmark((Case + "/reader").c_str(),
                                 [Path, Bytes](benchmark::State& Bench) {
                                     auto State = std::make_unique<TEditor_State>();
                                     State->File_Name = Path;
                                     for (auto _ : Bench) {
                                         Read_Sprite_File(*State);
                                         benchmark::DoNotOptimize(State->Sprites[1][0][0]);
                                     }
                                     Bench.SetBytesProcessed(Bench.iterations() * Bytes);
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((Case + "/baseline").c_str(),
                                 [Path, Bytes](benchmark::State& Bench) {
                                     for (auto _ : Bench) benchmark::DoNotOptimize(Count_Lines(Path));
                                     Bench.SetBytesProcessed(Bench.iterations() * Bytes);
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

// The byte-by-byte counter beside a set's reader, for the goals set against it.
void Register_Byte_Counter(const std::string& Case, const std::string& Path) {
    const auto Bytes = static_cast<std::int64_t>(std::filesystem::file_size(Path));
    benchmark::RegisterBenchmark((Case + "/byte_counter").c_str(),
                                 [Path, Bytes](benchmark::State& Bench) {
                                     for (auto _ : Bench) benchmark::DoNotOptimize(Count_Lines_By_Byte(Path));
                                     Bench.SetBytesProcessed(Bench.iterations() * Bytes);
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

// The least a reader of a set must do besides finding its lines: every cell
// of its rows written through a table into a store laid out as the editor's
// (column by column), from the rows' characters read into memory before the
// clock starts; no line rules, no header, no keeping of the former cells.
void Register_Cells_Only(const std::string& Case, const std::string& Path, int Size) {
    const auto Bytes = static_cast<std::int64_t>(std::filesystem::file_size(Path));
    std::ifstream In(Path, std::ios::binary);
    std::vector<std::string> Rows;
    for (std::string Line; std::getline(In, Line);)
        if (Line.size() == static_cast<std::size_t>(Size) + 1 && Line[0] != '\'') Rows.push_back(Line);
    benchmark::RegisterBenchmark(
        (Case + "/cells").c_str(),
        [Rows, Size, Bytes](benchmark::State& Bench) {
            std::array<TColor, 256> Table{};
            for (std::size_t Byte = 0; Byte < 256; ++Byte)
                Table[Byte] = Cell_Of_File_Char(static_cast<char>(Byte)).value_or(clBackground);
            TSprite_Store Store(Sprite_Count, Transparent_Sprite);
            for (TSprite& Sprite : Store) Sprite.Fit(Size, Size);
            for (auto _ : Bench) {
                for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
                    TSprite& Cells = Store[1 + Row / static_cast<std::size_t>(Size)];
                    const std::size_t Y = Row % static_cast<std::size_t>(Size);
                    TColor* const Row_Cells = Cells.Column_Cells(0) + Y;
                    for (std::size_t X = 0; X < static_cast<std::size_t>(Size); ++X)
                        Row_Cells[X * static_cast<std::size_t>(Size)] = Table[static_cast<unsigned char>(Rows[Row][X])];
                }
                benchmark::DoNotOptimize(Store[1][0][0]);
            }
            Bench.SetBytesProcessed(Bench.iterations() * Bytes);
        })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

// The least any reader of a set into the editor's store must do, with no byte
// of the file looked at: the file read in the same chunks as the counters,
// and every byte of the set's sprites written. The writes are the C
// library's memset, whose vector code is the same in every build type, as
// the baseline's memchr is (a loop of stores is vectorised at -O3 and not at
// -O2). With Keep, the former cells of each sprite are first copied aside
// (memcpy), as a reader must that writes the store in place and puts the
// former cells back when a load fails ("floor_kept"); without, none are
// ("floor"), as for a reader that checked the whole file before writing. No
// reader into the store can be faster than the floor, so these ratios to the
// baseline bound the reader's. For a set of Size x Size sprites, 4 bytes a
// cell as the store holds them.
void Register_Floor(const std::string& Case, const std::string& Path, int Size, bool Keep) {
    const auto Bytes = static_cast<std::int64_t>(std::filesystem::file_size(Path));
    const std::size_t Sprite_Bytes = static_cast<std::size_t>(Size) * static_cast<std::size_t>(Size) * sizeof(TColor);
    benchmark::RegisterBenchmark((Case + (Keep ? "/floor_kept" : "/floor")).c_str(),
                                 [Path, Bytes, Keep, Sprite_Bytes](benchmark::State& Bench) {
                                     std::vector<char> Store(std::size_t{Sprite_Count} * Sprite_Bytes);
                                     std::vector<char> Kept(Keep ? Store.size() : 0);
                                     int Value = 0;
                                     for (auto _ : Bench) {
                                         benchmark::DoNotOptimize(Count_Lines_In_Chunks(
                                             Path, [](const char*, const char*) { return std::size_t(0); }));
                                         for (std::size_t Sprite = 1; Sprite < std::size_t{Sprite_Count}; ++Sprite) {
                                             char* const Cells = Store.data() + Sprite * Sprite_Bytes;
                                             if (Keep)
                                                 std::memcpy(Kept.data() + Sprite * Sprite_Bytes, Cells, Sprite_Bytes);
                                             std::memset(Cells, Value, Sprite_Bytes);
                                         }
                                         benchmark::DoNotOptimize(Store.data());
                                         benchmark::DoNotOptimize(Kept.data());
                                         benchmark::ClobberMemory();
                                         Value = (Value + 1) & 0xFF;
                                     }
                                     Bench.SetBytesProcessed(Bench.iterations() * Bytes);
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

// The console report, then a summary: per case the reader's and the baseline's
// throughput and their ratio, and per kind of file the reader's throughput at
// the larger size against that at the smaller one.
class TRatio_Reporter : public benchmark::ConsoleReporter {
public:
    explicit TRatio_Reporter(std::vector<std::pair<std::string, std::string>> Scaling_)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), Scaling(std::move(Scaling_)) {}

    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        // With repetitions the median stands for the case; otherwise the run.
        for (const Run& R : Runs) {
            const bool Is_Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if (R.error_occurred || (R.run_type != Run::RT_Iteration && !Is_Median)) continue;
            const auto Rate = R.counters.find("bytes_per_second");
            if (Rate == R.counters.end()) continue;
            const std::string Name = R.benchmark_name();
            const std::size_t Slash = Name.find('/');
            const std::string Case = Name.substr(0, Slash);
            const std::string Role = Name.substr(Slash + 1, Name.find('/', Slash + 1) - Slash - 1);
            if (Is_Median || !Medians.count(Case + "/" + Role)) Rates[Case][Role] = Rate->second.value;
            if (Is_Median) Medians.insert(Case + "/" + Role);
            if (std::find(Cases.begin(), Cases.end(), Case) == Cases.end()) Cases.push_back(Case);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& Out = GetOutputStream();
        char Line[200];
        // Per case, the throughput of Role beside Baseline's and their ratio.
        const auto Ratios = [&](const char* Title, const std::string& Role, const std::string& Baseline) {
            Out << Title;
            std::snprintf(Line, sizeof Line, "%-16s %14s %14s %10s\n", "case", (Role + " MB/s").c_str(),
                          (Baseline + " MB/s").c_str(), "ratio");
            Out << Line;
            for (const auto& Case : Cases) {
                const auto& R = Rates[Case];
                if (!R.count(Role) || !R.count(Baseline)) continue;
                std::snprintf(Line, sizeof Line, "%-16s %14.1f %14.1f %10.3f\n", Case.c_str(), R.at(Role) / 1e6,
                              R.at(Baseline) / 1e6, R.at(Role) / R.at(Baseline));
                Out << Line;
            }
        };
        Ratios("\nReader against the line-counting baseline (same bytes, same run)\n", "reader", "baseline");
        Ratios("\nWriting the cells alone (no lines, no failure safety) against the same baseline\n", "cells",
               "baseline");
        Ratios(
            "\nThe floor (the file read and the store written, no byte looked at) against the same baseline:\n"
            "no reader of the set into the store can reach a higher ratio\n",
            "floor", "baseline");
        Ratios(
            "\nThe same with the former cells copied aside first: no reader that keeps them can reach a higher "
            "ratio\n",
            "floor_kept", "baseline");
        Ratios("\nReader against the byte-by-byte line counter (same bytes, same run)\n", "reader", "byte_counter");
        Out << "\nLinearity: reader throughput at the larger size / at the smaller size (1.0 = linear)\n";
        for (const auto& [Small, Large] : Scaling) {
            if (!Rates[Small].count("reader") || !Rates[Large].count("reader")) continue;
            std::snprintf(Line, sizeof Line, "%-16s -> %-16s %10.3f\n", Small.c_str(), Large.c_str(),
                          Rates[Large].at("reader") / Rates[Small].at("reader"));
            Out << Line;
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> Scaling;
    std::vector<std::string> Cases;
    std::map<std::string, std::map<std::string, double>> Rates;
    std::set<std::string> Medians;
};

std::string Size_Label(std::size_t Size) {
    return Size >= 1'000'000 ? std::to_string(Size / 1'000'000) + "MB" : std::to_string(Size / 1000) + "KB";
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Add_Build_Context();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const std::size_t Small = Is_Quick() ? 100'000 : 1'000'000;
    const std::size_t Large = Is_Quick() ? 1'000'000 : 15'000'000;

    TBench_Files Files;
    const std::string Set_16 = Make_Sprite_Set(Files);
    Register_Pair("Set_255", Set_16);
    Register_Byte_Counter("Set_255", Set_16);
    const std::string Set_64 = Make_Sprite_Set_64(Files);
    Register_Pair("Set_255_64", Set_64);
    Register_Byte_Counter("Set_255_64", Set_64);
    Register_Cells_Only("Set_255_64", Set_64, 64);
    Register_Floor("Set_255_64", Set_64, 64, false);
    Register_Floor("Set_255_64", Set_64, 64, true);
    std::vector<std::pair<std::string, std::string>> Scaling;
    for (const std::string Kind : {"Rows", "Line"}) {
        for (const std::size_t Size : {Small, Large}) {
            const std::string Path = Kind == "Rows" ? Make_Rows(Files, Size) : Make_Long_Line(Files, Size);
            Register_Pair(Kind + "_" + Size_Label(Size), Path);
        }
        Scaling.emplace_back(Kind + "_" + Size_Label(Small), Kind + "_" + Size_Label(Large));
    }

    TRatio_Reporter Reporter(std::move(Scaling));
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
}
