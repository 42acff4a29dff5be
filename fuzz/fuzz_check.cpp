// Fuzz target of the checker: any bytes, checked as a file for the editor and
// every loader, into one scratch state as cellwright-tool check does. Every
// finding stands on a line of the file (or 0 for the file as a whole), names a
// target that was asked for and says something; the scratch state, which keeps
// what earlier inputs left in it, gives the findings of a fresh one.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/Variables.h"
#include "spritefile/Loader_Rules.h"

namespace {

[[noreturn]] void Fail(const std::string& What) {
    std::fprintf(stderr, "fuzz_check: %s\n", What.c_str());
    std::abort();
}

void Check(bool Condition, const std::string& What) {
    if (!Condition) Fail(What);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const auto Scratch = std::make_unique<TEditor_State>();
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    std::int64_t Lines = 1;
    for (const char C : Bytes) Lines += C == '\n' || C == '\r' || C == 26;
    const std::vector<TFinding> Findings = Check_Sprite_Text("fuzz.spr", Bytes, TCheck_Targets{}, *Scratch);
    for (const TFinding& Finding : Findings) {
        Check(Finding.Line >= 0 && Finding.Line <= Lines + 1, "a finding on line " + std::to_string(Finding.Line));
        Check(!Finding.Message.empty(), "a finding without a message");
        Check(Finding.Target == Editor_Target || Loader_Named(Finding.Target).has_value(),
              "a finding for \"" + Finding.Target + "\"");
    }
    // The scratch state keeps what earlier inputs left: the findings are
    // those of a fresh state all the same.
    const auto Fresh = std::make_unique<TEditor_State>();
    const std::vector<TFinding> Afresh = Check_Sprite_Text("fuzz.spr", Bytes, TCheck_Targets{}, *Fresh);
    Check(Afresh.size() == Findings.size(), "other findings over a scratch state earlier inputs left cells in");
    for (std::size_t K = 0; K < Findings.size(); ++K)
        Check(Afresh[K].Line == Findings[K].Line && Afresh[K].Message == Findings[K].Message,
              "another finding over a scratch state earlier inputs left cells in: " + Findings[K].Message);
    return 0;
}
