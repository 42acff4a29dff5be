#pragma once
// What each MMBasic loader of sprite files reads differently from the editor,
// for the checker. A file's lines are scanned once for the facts that matter
// (where the header and the rows stand, what the rows hold, what follows
// them); the rules of the editor and of each loader then turn those facts into
// findings, each tied to a line of the file.
//
// The loaders:
//   cmm1      Colour Maximite: size 16 only; space and 0 to 7 only.
//   cmm2      Colour Maximite 2: sprites 1 to 64 only; space and 0 to 7 only;
//             black (0) is drawn transparent unless SPRITE SHOW asks otherwise.
//   picomite  PicoMite: refuses start + number > 64 (at most 63 sprites from
//             1); space is black and black is transparent by default; 0 to 9
//             and A to F are colours.
//   mmb4l     MMBasic for Linux: the first line that is no comment is its
//             header, split at every space and every comma, so a space there
//             is a syntax error; a blank line before it, or a header without
//             a count, crashes it; any line after the last row makes an extra
//             sprite; space and 0 both load as transparent black; A to F map to
//             the wrong colours.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spritefile/Sprite_File.h"

enum class TLoader { Cmm1, Cmm2, Picomite, Mmb4l };

constexpr std::array<TLoader, 4> All_Loaders = {TLoader::Cmm1, TLoader::Cmm2, TLoader::Picomite, TLoader::Mmb4l};

// "cmm1", "cmm2", "picomite", "mmb4l".
std::string Loader_Name(TLoader Loader);
// The loader of a name as Loader_Name gives it, or none.
std::optional<TLoader> Loader_Named(std::string_view Name);

// The target of the findings about the editor's own reading.
inline const std::string Editor_Target = "editor";

enum class TSeverity { Warning, Error };

struct TFinding {
    int Line = 0;  // line of the file (from 1) the finding is about; 0 for the file as a whole
    TSeverity Severity = TSeverity::Warning;
    std::string Target;   // Editor_Target or a loader's name
    std::string Message;  // UTF-8, one line
};

// First place and number of the characters of one kind in the rows.
struct TChar_Use {
    std::int64_t Count = 0;
    int Line = 0;    // line of the first one
    int Column = 0;  // its column, from 1
    char Char = 0;
};

// The facts of a file's lines that the rules need. A comment is a line that
// begins with an apostrophe; the header is the first other line whose first
// comma is not its first character, as the editor finds it; the rows are the
// lines after it that are no comment, up to a second header or the end.
struct TSprite_Lines {
    int Line_Count = 0;
    int First_Text_Line = 0;            // first line that is no comment; 0 when none
    std::string First_Text;             // its beginning
    int Blank_Before_First_Text = 0;    // first blank line before it; 0 when none
    int Header_Line = 0;                // 0 when there is no header
    std::optional<std::int32_t> Size;   // the header's first number, when it is one
    std::optional<std::int32_t> Count;  // its second number, when it is one
    int Second_Header_Line = 0;
    std::int64_t Rows = 0;          // rows after the header
    int Last_Counted_Row_Line = 0;  // line of the last row of the sprites the header counts
    int First_Extra_Row_Line = 0;   // line of the first row past them
    std::int64_t Long_Rows = 0;     // rows with characters past the size
    int First_Long_Row_Line = 0;
    // Within the first Size characters of each row:
    TChar_Use No_Colour;   // neither space nor 0 to 7
    TChar_Use Black;       // 0
    TChar_Use Hex_Digit;   // 8, 9 and A to F: colours on the PicoMite only
    TChar_Use Hex_Letter;  // A to F
};

// Scans the file at Path through the editor's text layer. Raises EInOutError
// when it cannot be opened or read.
TSprite_Lines Scan_Sprite_Lines(const std::string& Path);

// Where the editor's reading of Lines may surprise: no header, a count that
// disagrees with the rows present, rows that go on past the count, a second
// header, characters that are no colour, rows longer than the size. With Read,
// the result of the editor's reader on the same file, the characters that are
// no colour are those the reader counted and loaded as transparent.
std::vector<TFinding> Editor_Findings(const TSprite_Lines& Lines, const TRead_Result* Read = nullptr);

// Where Loader reads Lines differently from the editor, or refuses them.
std::vector<TFinding> Loader_Findings(const TSprite_Lines& Lines, TLoader Loader);
