#pragma once
// What the benchmarks share: the quick mode for CI, and a console reporter that
// keeps each case's result so that a benchmark can close its report with a
// summary of ratios against the baseline measured in the same run.
//
// A case is known by the name it was registered under ("Case/role"). With
// repetitions its median stands for it; otherwise its one run does.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// True when CELLWRIGHT_BENCH_QUICK=1: small sizes and short runs, so that CI
// can run every benchmark in a fraction of a second.
inline bool Is_Quick() {
    const char* Quick = std::getenv("CELLWRIGHT_BENCH_QUICK");
    return Quick != nullptr && std::string(Quick) == "1";
}

// The resident memory of this process now, in KB (/proc/self/statm).
inline double Resident_Kb() {
    long Pages = 0, Resident = 0;
    if (std::FILE* Statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(Statm, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
        std::fclose(Statm);
    }
    return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Writes a sprite file of sprites 1..255 of Size x Size cells as the editor
// writes one, the character of cell (X, Y) of sprite N given by Char. Written
// by hand, so that a benchmark can make a set the editor of an older commit
// (whose store held 16 x 16 cells) could not write.
inline void Write_Sprite_Set_File(const std::string& Path, int Size, char (*Char)(int N, int X, int Y)) {
    std::string Text = "'CellWrt Generated Sprites\r\n'" + Path + "\r\n" + std::to_string(Size) + ",255\r\n";
    for (int N = 1; N <= 255; ++N)
        for (int Y = 0; Y < Size; ++Y) {
            for (int X = 0; X < Size; ++X) Text += Char(N, X, Y);
            Text += "\r\n";
        }
    if (std::FILE* Out = std::fopen(Path.c_str(), "wb")) {
        std::fwrite(Text.data(), 1, Text.size(), Out);
        std::fclose(Out);
    }
}

// Names the build type and its compiler flags in the context lines at the top
// of the report: the ratios differ between optimisation levels.
inline void Add_Build_Context() { benchmark::AddCustomContext("cellwright_build", CELLWRIGHT_BUILD_TYPE); }

// One case's figures: the time of one iteration (real, or manual where the
// case sets its own time) and its counters, rates already per second.
struct TBench_Result {
    double Seconds = 0;
    std::map<std::string, double> Counters;
    double Counter(const std::string& Name) const {
        const auto Found = Counters.find(Name);
        return Found == Counters.end() ? 0 : Found->second;
    }
};

using TBench_Results = std::map<std::string, TBench_Result>;

// printf into a std::string, for the summary lines.
inline std::string Format(const char* Pattern, ...) {
    char Line[512];
    va_list Args;
    va_start(Args, Pattern);
    std::vsnprintf(Line, sizeof Line, Pattern, Args);
    va_end(Args);
    return Line;
}

class TSummary_Reporter : public benchmark::ConsoleReporter {
public:
    using TSummary = std::function<void(std::ostream& Out, const TBench_Results& Results)>;

    explicit TSummary_Reporter(TSummary Summary_)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), Summary(std::move(Summary_)) {}

    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            if (R.error_occurred) Failed_ = true;
            const bool Is_Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if (R.error_occurred || (R.run_type != Run::RT_Iteration && !Is_Median)) continue;
            const std::string Name = R.run_name.function_name;
            if (!Is_Median && Medians.count(Name)) continue;
            if (Is_Median) Medians.insert(Name);
            TBench_Result& Result = Results[Name];
            Result.Seconds = R.iterations > 0 ? R.real_accumulated_time / static_cast<double>(R.iterations) : 0;
            Result.Counters.clear();
            for (const auto& [Key, Counter] : R.counters) Result.Counters[Key] = Counter.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& Out = GetOutputStream();
        Out << '\n';
        Summary(Out, Results);
        Out.flush();
    }

    // True when a case stopped with an error: the run then fails.
    bool Failed() const { return Failed_; }

private:
    bool Failed_ = false;
    TSummary Summary;
    TBench_Results Results;
    std::set<std::string> Medians;
};

// The ratio A / B, or 0 when either is missing.
inline double Ratio(double A, double B) { return A > 0 && B > 0 ? A / B : 0; }
