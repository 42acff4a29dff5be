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

// The setting a target line records; none for a line that is not a target
// line, or names no target, or a Transparent Colour outside 0 to 15.
std::optional<TTarget_Setting> Parse_Target_Line(std::string_view Line);
