#pragma once
// The target line of a sprite file: one comment line that records the set's
// target, and its Transparent Colour when that is not 0. The writer puts it
// after its two first comment lines; every loader of the family passes over a
// comment before the header. A set for the Colour Maximite has no target line
// unless its rows would otherwise read as another machine's, so its file stays
// as it always was.
//
//   'Target: PicoMite mode 0
//   'Target: MMBasic for Linux; Transparent: 5
//
// The names are those of Target_Line_Name. Read back, the words and names may
// be in any case, the command-line names (Target_Name) are taken too, and
// blanks may stand around the words and the punctuation.

#include <optional>
#include <string>
#include <string_view>

#include "model/Targets.h"

// The target line of Setting, without a line end; none for the Colour
// Maximite. A Transparent Colour outside 0 to 15 is written as 0 (none).
std::optional<std::string> Format_Target_Line(const TTarget_Setting& Setting);

// The target line a save writes for a set of Setting: Format_Target_Line's,
// and for the Colour Maximite also a line whenever the rule of Target_Rule
// would not give Setting back (rows that hold 8, 9 or A to F,
// Rows_Hold_Sixteen_Colours, or a Transparent Colour kept from another
// target), so that the file reopens as it was saved. A Colour Maximite set of
// 0 to 7 only and Transparent Colour 0 gets none, and its file stays as it
// always was.
std::optional<std::string> Saved_Target_Line(const TTarget_Setting& Setting, bool Rows_Hold_Sixteen_Colours);

// What keeps a target line from reading whole, and where the reader meets one
// it does not follow.
enum class TTarget_Line_Fault {
    None,
    No_Colon,                  // "'Target PicoMite mode 0": the target is read
    Unknown_Machine,           // "'Target: Amiga": nothing is read
    Transparent_Out_Of_Range,  // "...; Transparent: 22": the target is read, with Transparent Colour 0
    Unread_Part,               // "...; Transparnt: 5": the same
    Second_Line,               // a target line after the first: the first counts
    After_Header,              // a target line after the header: only those before it count
};

// What a comment that begins with the word Target (any case, blanks around)
// says, read as far as it goes: the target, even where the colon after
// Target is missing or the Transparent part is wrong (then with Transparent
// Colour 0), with the fault and the text it is about.
struct TTarget_Line_Reading {
    std::optional<TTarget_Setting> Setting;  // none where no machine is named
    TTarget_Line_Fault Fault = TTarget_Line_Fault::None;
    std::string Detail;  // the machine's name or the Transparent part as written
};

// The reading of Line; none for a line that is no target line: not a comment,
// another first word, or no colon and no machine named.
std::optional<TTarget_Line_Reading> Read_Target_Line(std::string_view Line);

// The setting a target line records, as far as Read_Target_Line reads it;
// none for a line that is not a target line or names no target.
std::optional<TTarget_Setting> Parse_Target_Line(std::string_view Line);

// What the editor makes of a target line of Fault, as a message: "the colon
// after Target is missing: the editor reads it as a target line all the
// same". Detail as Read_Target_Line gives it; First_Line the line of the
// target line that counts, for Second_Line.
std::string Target_Line_Fault_Text(TTarget_Line_Fault Fault, const std::string& Detail, long long First_Line);
