#pragma once
// The rule that decides a file's target from its content, the same for the
// editor's load and for the command-line program: the file's own target line
// (Target_Line); else the PicoMite for a file whose rows hold 8, 9 or A to F
// in either case, the characters that are colours only on the sixteen-colour
// machines; else the Colour Maximite.
//
// The reader feeds a TTarget_Finder the lines as it meets them, so the rule
// costs no second pass over the file.

#include <optional>
#include <string_view>

#include "model/Targets.h"

// Where a file's target came from.
enum class TTarget_Source {
    Target_Line,           // the file's target line
    Sixteen_Colour_Cells,  // no target line; the rows hold 8, 9 or A to F (the PicoMite)
    No_Sixteen_Colours,    // no target line; the rows hold none of them (the Colour Maximite)
};

struct TTarget_Choice {
    TTarget_Setting Setting;
    TTarget_Source Source = TTarget_Source::No_Sixteen_Colours;
    bool operator==(const TTarget_Choice&) const = default;
};

// True for 8, 9, A to F and a to f.
constexpr bool Is_Sixteen_Colour_Char(char C) {
    return C == '8' || C == '9' || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

// True when Cells holds a character of Is_Sixteen_Colour_Char.
bool Holds_Sixteen_Colour_Chars(std::string_view Cells);

// The rule itself: Target_Line is the setting of the file's first target line,
// if it has one.
TTarget_Choice Choose_Target(const std::optional<TTarget_Setting>& Target_Line, bool Rows_Hold_Sixteen_Colours);

// Collects what the rule needs while a file is read.
class TTarget_Finder {
public:
    // A comment line before the header; the first target line among them counts.
    void Comment_Before_Header(std::string_view Line);
    // The cells of a row as the set takes them (the characters the reader
    // loads into cells, not those past the sprite's width).
    void Row(std::string_view Cells);
    // A row whose cells hold a character of Is_Sixteen_Colour_Char, for a
    // reader that looks at each character in its own pass.
    void Sixteen_Colour_Row() { Sixteen_Colours_ = true; }
    // The target the lines seen so far decide.
    TTarget_Choice Choice() const { return Choose_Target(Target_Line_, Sixteen_Colours_); }

private:
    std::optional<TTarget_Setting> Target_Line_;
    bool Sixteen_Colours_ = false;
};
