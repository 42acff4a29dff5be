/*
 * Turns a target setting into the comment line a sprite file carries, and reads such a line back.
 * Read_Target_Line works from the front: the apostrophe, the word, the colon, the name up to a
 * semicolon, then the Transparent part, noting a fault where one does not read. Parse_Target_Line
 * keeps just the setting of that reading. Format_Target_Line and Saved_Target_Line share one text
 * and differ in when they give none.
 */
#include "model/Target_Line.h"

#include <algorithm>
#include <string>

#include "model/Target_Rule.h"

namespace {

bool Is_Blank(char C) { return C == ' ' || C == '\t'; }

// The result is a view into the same characters, which Read_Target_Line relies on when it compares
// data pointers.
std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
    return Text;
}

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool Same_Words(std::string_view A, std::string_view B) {
    // The four-iterator form also compares lengths, so a name that is only the start of another
    // does not match.
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) { return Lower(X) == Lower(Y); });
}

// Takes "Word:" with blanks around it from the front of Text; false, and Text
// as it was, when Text does not begin so.
bool Take_Label(std::string_view& Text, std::string_view Word) {
    std::string_view Rest = Trimmed(Text);
    if (Rest.size() < Word.size() || !Same_Words(Rest.substr(0, Word.size()), Word)) return false;
    // Trimming again before the colon lets "Transparent : 5" pass. Text is assigned only once the
    // colon is found.
    Rest = Trimmed(Rest.substr(Word.size()));
    if (Rest.empty() || Rest.front() != ':') return false;
    Text = Trimmed(Rest.substr(1));
    return true;
}

std::optional<TTarget> Target_Of_Line_Name(std::string_view Name) {
    for (const TTarget Target : All_Targets)
        if (Same_Words(Name, Target_Line_Name(Target)) || Same_Words(Name, Target_Name(Target))) return Target;
    return std::nullopt;
}

// A Transparent Colour: one or two decimal digits, 0 to 15.
std::optional<int> Colour_Number(std::string_view Text) {
    // Two digits at most keep Number at 99 or less, so it cannot overflow; 15 passes the range
    // test below and 16 fails it.
    if (Text.empty() || Text.size() > 2) return std::nullopt;
    int Number = 0;
    for (const char C : Text) {
        if (C < '0' || C > '9') return std::nullopt;
        Number = Number * 10 + (C - '0');
    }
    if (Number > Max_Transparent_Colour) return std::nullopt;
    return Number;
}

std::string Target_Line_Text(const TTarget_Setting& Setting) {
    std::string Line = "'Target: " + std::string(Target_Line_Name(Setting.Target));
    // Colour 0 is left out because a line without this part reads back as 0.
    if (Setting.Transparent_Colour > 0 && Setting.Transparent_Colour <= Max_Transparent_Colour)
        Line += "; Transparent: " + std::to_string(Setting.Transparent_Colour);
    return Line;
}

}  // namespace

std::optional<std::string> Format_Target_Line(const TTarget_Setting& Setting) {
    if (Setting.Target == TTarget::Cmm1) return std::nullopt;
    return Target_Line_Text(Setting);
}

std::optional<std::string> Saved_Target_Line(const TTarget_Setting& Setting, bool Rows_Hold_Sixteen_Colours) {
    // Passing no target line asks what a reload would choose without one. Colour Maximite rows
    // that hold an A would come back as the PicoMite, so the settings differ and the line is
    // written.
    if (Setting.Target != TTarget::Cmm1 || Choose_Target(std::nullopt, Rows_Hold_Sixteen_Colours).Setting != Setting)
        return Target_Line_Text(Setting);
    return std::nullopt;
}

std::optional<TTarget_Line_Reading> Read_Target_Line(std::string_view Line) {
    if (Line.empty() || Line.front() != '\'') return std::nullopt;
    std::string_view Rest = Trimmed(Line.substr(1));
    constexpr std::string_view Word = "Target";
    if (Rest.size() < Word.size() || !Same_Words(Rest.substr(0, Word.size()), Word)) return std::nullopt;
    Rest = Rest.substr(Word.size());
    // "Targets", "Targeted": another word.
    if (!Rest.empty() && !Is_Blank(Rest.front()) && Rest.front() != ':') return std::nullopt;
    Rest = Trimmed(Rest);
    TTarget_Line_Reading Reading;
    const bool Colon = !Rest.empty() && Rest.front() == ':';
    if (Colon) Rest = Trimmed(Rest.substr(1));
    const std::size_t Semicolon = Rest.find(';');
    // With no semicolon, substr takes all of Rest. From "MMBasic for Linux; Transparent: 5" Name
    // is "MMBasic for Linux" and Part below becomes "Transparent: 5".
    const std::string_view Name = Trimmed(Rest.substr(0, Semicolon));
    const auto Target = Target_Of_Line_Name(Name);
    if (!Target) {
        // Without the colon, a comment that names no machine is no target line.
        if (!Colon) return std::nullopt;
        Reading.Fault = TTarget_Line_Fault::Unknown_Machine;
        Reading.Detail = Name;
        return Reading;
    }
    // Set before the Transparent part is looked at, so a fault found there still leaves the
    // target, with colour 0.
    Reading.Setting = TTarget_Setting{*Target, 0};
    if (!Colon) Reading.Fault = TTarget_Line_Fault::No_Colon;
    if (Semicolon == std::string_view::npos) return Reading;
    const std::string_view Part = Trimmed(Rest.substr(Semicolon + 1));
    std::string_view Number_Text = Part;
    const auto Number = Take_Label(Number_Text, "Transparent") ? Colour_Number(Number_Text) : std::nullopt;
    if (Number) {
        Reading.Setting->Transparent_Colour = *Number;
        return Reading;
    }
    // Digits alone after "Transparent:" are a number out of range; anything
    // else is a part the editor does not read. Either way the target stands,
    // with Transparent Colour 0.
    const bool Digits = Number_Text.data() != Part.data() && !Number_Text.empty() &&
                        std::all_of(Number_Text.begin(), Number_Text.end(),
                                    [](char C) { return C >= '0' && C <= '9'; });
    // A reading holds one fault, so a missing colon noted earlier stays. "Transparent: 22" makes
    // Digits true and Detail "22"; "Transparnt: 5" fails the label, leaves Number_Text at Part and
    // gives that whole text.
    if (Reading.Fault == TTarget_Line_Fault::None)
        Reading.Fault = Digits ? TTarget_Line_Fault::Transparent_Out_Of_Range : TTarget_Line_Fault::Unread_Part;
    Reading.Detail = Digits ? Number_Text : Part;
    return Reading;
}

std::optional<TTarget_Setting> Parse_Target_Line(std::string_view Line) {
    const std::optional<TTarget_Line_Reading> Reading = Read_Target_Line(Line);
    // None covers two cases here: no target line at all, and one that names an unknown machine.
    // Read_Target_Line tells them apart.
    return Reading ? Reading->Setting : std::nullopt;
}

std::string Target_Line_Fault_Text(TTarget_Line_Fault Fault, const std::string& Detail, long long First_Line) {
    // Read_Target_Line sees a single line and never sets Second_Line or After_Header; they depend
    // on the line's place in the file. First_Line is used for Second_Line alone.
    switch (Fault) {
    case TTarget_Line_Fault::None: return "";
    case TTarget_Line_Fault::No_Colon:
        return "the target line has no colon after \"Target\": the editor reads its target all the same";
    case TTarget_Line_Fault::Unknown_Machine:
        return "the target line names \"" + Detail +
               "\", which is no machine the editor knows: it takes the target by the file's characters";
    case TTarget_Line_Fault::Transparent_Out_Of_Range:
        return "the target line's Transparent Colour " + Detail +
               " is outside 0 to 15: the editor reads its target, with the Transparent Colour 0";
    case TTarget_Line_Fault::Unread_Part:
        return "the editor does not read \"" + Detail +
               "\" in the target line (it takes \"Transparent: N\", N from 0 to 15): it reads its target, with "
               "the Transparent Colour 0";
    case TTarget_Line_Fault::Second_Line:
        return "a second target line: the editor follows the first, on line " + std::to_string(First_Line);
    case TTarget_Line_Fault::After_Header:
        return "a target line after the header: the editor reads target lines before the header only";
    }
    return "";
}
