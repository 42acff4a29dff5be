#pragma once
// What each MMBasic loader of sprite files reads differently from the editor,
// for the checker. The editor's own findings come from the facts of the file's
// lines in the editor's grammar; each loader's from loading the file by the
// loader's rules. Each finding is tied to a line of the file.
//
// The loaders:
//   cmm1      Colour Maximite: size 16 only; space and 0 to 7 only.
//   cmm2      Colour Maximite 2, mmb4l MMBasic for Linux, picomite PicoMite:
//             each file is loaded as the loader's own SPRITE LOAD does, by its
//             rules in Loader_Load.h, and the sprites it makes are compared
//             with the editor's; a finding stands on the line where the two
//             readings part.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spritefile/Loader_Load.h"
#include "spritefile/Sprite_File.h"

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
    // The further lines where the same cause repeats in the same sprite, in
    // order; the message says how many ("and 14 more lines").
    std::vector<int> More_Lines;
};

// First place and number of the characters of one kind in the rows.
struct TChar_Use {
    std::int64_t Count = 0;
    int Line = 0;    // line of the first one
    int Column = 0;  // its column, from 1
    char Char = 0;
};

// The facts of a file's lines that the editor's rules need, in the editor's
// grammar (Sprite_Grammar.h): the first header, the rows after it that are no
// comment, up to a second header or the end.
struct TSprite_Lines {
    int Line_Count = 0;
    int Header_Line = 0;                 // 0 when there is no header
    int Target_Line = 0;                 // the first target line before it; 0 when there is none
    std::optional<std::int32_t> Size;    // the header's first number, when it is one
    std::optional<std::int32_t> Count;   // its second number, when it is one
    std::optional<std::int32_t> Height;  // its third number when it has one and it is a number, else Size
    int Second_Header_Line = 0;
    std::int64_t Rows = 0;          // rows after the header
    int Last_Counted_Row_Line = 0;  // line of the last row of the sprites the header counts
    int First_Extra_Row_Line = 0;   // line of the first row past them
    std::int64_t Long_Rows = 0;     // rows with characters past the size
    int First_Long_Row_Line = 0;
    // Within the first Size characters of each row:
    TChar_Use No_Colour;                 // neither space nor 0 to 7
    std::array<bool, 256> Used_Bytes{};  // the bytes they hold
    bool Colours_Seen = false;           // Used_Bytes holds the space and 0 to 7
};

// Scans the file at Path through the editor's text layer. Raises EInOutError
// when it cannot be opened or read.
TSprite_Lines Scan_Sprite_Lines(const std::string& Path);
// The same over the file's bytes.
TSprite_Lines Scan_Sprite_Text(std::string_view Bytes);

// Where the editor's reading of Lines may surprise: no header, a count that
// disagrees with the rows present, rows that go on past the count, a second
// header, characters that are no colour, rows longer than the size. Read is
// the result of the editor's reader on the same file, whose count of the
// characters that are no colour (loaded as transparent) the finding gives; for
// a file the reader refuses (none), the findings of its rows are left out, as
// nothing of them is loaded.
std::vector<TFinding> Editor_Findings(const TSprite_Lines& Lines, const TRead_Result* Read = nullptr);

// What check looks for: the editor's own reading, and the loaders.
struct TCheck_Targets {
    bool Editor = true;
    std::vector<TLoader> Loaders{All_Loaders.begin(), All_Loaders.end()};
};

// The findings of the file Path, whose bytes are Bytes, in the order of their
// lines: the editor's own reading (through the reader itself, into Scratch, a
// state kept from file to file whose cells hold what the last check left
// there: the findings are those of a fresh state), and where each loader of
// Targets reads the file differently from the editor, or refuses it.
std::vector<TFinding> Check_Sprite_Text(const std::string& Path, std::string_view Bytes, const TCheck_Targets& Targets,
                                        TEditor_State& Scratch);
