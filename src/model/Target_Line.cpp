#include "model/Target_Line.h"

#include <algorithm>

#include "model/Target_Rule.h"

namespace {

bool Is_Blank(char C) { return C == ' ' || C == '\t'; }

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
    return Text;
}

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool Same_Words(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) { return Lower(X) == Lower(Y); });
}

// Takes "Word:" with blanks around it from the front of Text; false, and Text
// as it was, when Text does not begin so.
bool Take_Label(std::string_view& Text, std::string_view Word) {
    std::string_view Rest = Trimmed(Text);
    if (Rest.size() < Word.size() || !Same_Words(Rest.substr(0, Word.size()), Word)) return false;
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
    if (Setting.Target != TTarget::Cmm1 || Choose_Target(std::nullopt, Rows_Hold_Sixteen_Colours).Setting != Setting)
        return Target_Line_Text(Setting);
    return std::nullopt;
}

std::optional<TTarget_Setting> Parse_Target_Line(std::string_view Line) {
    if (Line.empty() || Line.front() != '\'') return std::nullopt;
    std::string_view Rest = Line.substr(1);
    if (!Take_Label(Rest, "Target")) return std::nullopt;
    const std::size_t Semicolon = Rest.find(';');
    const auto Target = Target_Of_Line_Name(Trimmed(Rest.substr(0, Semicolon)));
    if (!Target) return std::nullopt;
    TTarget_Setting Setting{*Target, 0};
    if (Semicolon == std::string_view::npos) return Setting;
    Rest = Rest.substr(Semicolon + 1);
    if (!Take_Label(Rest, "Transparent")) return std::nullopt;
    const auto Number = Colour_Number(Rest);
    if (!Number) return std::nullopt;
    Setting.Transparent_Colour = *Number;
    return Setting;
}
