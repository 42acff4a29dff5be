#pragma once
// What a loader of the Maximite family makes of a sprite file, worked out from
// the file's bytes: its rules are data (one TLoader_Rules a loader), and one
// reading follows them as the loader's own SPRITE LOAD does, line by line.
//
// The loaders read a file through the interpreter's line input, which drops
// NUL and CR bytes, lets a backspace delete the character before it, widens
// a tab to the next multiple of the tab stop and stops with an error at a
// line longer than its buffer. The first line that does not begin with an
// apostrophe is the header; rows follow, lines beginning with an apostrophe
// between them passed over, each row padded with spaces to the width. The
// sprites run from the start to start + count inclusive while the file has
// bytes left, so a line after the last row makes one more sprite, and a
// sprite whose rows are all missing is not created.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "spritefile/Sprite_File.h"

enum class TLoader { Cmm1, Cmm2, Picomite, Mmb4l };

// How a loader splits its header into numbers.
enum class THeader_Form {
    // The interpreter's argument splitter: every space and every comma ends an
    // argument, two in a row make an empty one, and the numbers are read as
    // expressions (MMBasic for Linux, the PicoMite).
    Blanks_And_Commas,
    // sscanf("%d,%d, %d"): blanks before each number passed over, the comma
    // right after the number (the Colour Maximite 2).
    Scanf,
};

// What a cell shows: transparent, or a colour number of the machine (0..15).
constexpr std::int8_t Shows_Transparent = -1;

struct TLoader_Rules {
    TLoader Loader;
    const char* Name;     // "mmb4l"
    const char* Machine;  // "MMBasic for Linux"
    THeader_Form Header;
    int Sprite_Limit;                          // start + count above it is an error
    const char* Limit_Error;                   // its message
    int Longest_Line;                          // characters of a line
    const char* Long_Line_Error;               // the message of a longer line
    int Tab_Stop;                              // a tab widens to the next multiple of it
    bool Crashes_Without_Count;                // a header of fewer than three parts crashes it (else: unknown)
    std::array<std::int8_t, 256> Shows;        // what each byte of a row shows
    std::array<const char*, 16> Colour_Names;  // the machine's names of its colours
};

// The rules of a loader; Cmm1 has none (its file form is the editor's own).
const TLoader_Rules& Rules_Of(TLoader Loader);

// The lines of a file as the interpreter's line input reads them, for every
// loader whose tab stop and line length are these.
class TLoader_Text {
public:
    TLoader_Text(std::string_view Bytes, int Tab_Stop, int Longest_Line);
    struct TLine {
        std::string_view Text;
        int Line = 0;            // the line it starts on
        bool Ends_Text = false;  // no byte is left after it
        bool Too_Long = false;   // longer than the buffer: the last line
        bool As_Read = false;    // the line's own bytes, unchanged, without a Ctrl-Z
    };
    const std::vector<TLine>& Lines() const { return All; }
    // The line the text ends on (one past the last LF).
    int Last_Line() const { return End_Line; }

private:
    std::vector<TLine> All;
    std::deque<std::string> Owned;  // lines the line input changed
    int End_Line = 1;
};

// The sprite the loader made of the file.
struct TLoaded_Sprite {
    bool Created = false;
    int Width = 0;
    int Height = 0;
    int First_Line = 0;         // the line its first read began on (a row, or a comment before one)
    std::size_t First_Row = 0;  // its first row in TLoad::Row_Text and TLoad::Row_Line
    bool Rows_As_Read = true;   // every row is its line's own bytes (TLoader_Text::TLine::As_Read)
};

struct TLoad {
    enum TEnd : std::uint8_t { Loaded, Stopped, Crashed, Not_Followed };
    TEnd End = Loaded;
    std::string Error;  // the machine's message when Stopped
    int End_Line = 0;   // the line of an error or a crash
    int Header_Line = 0;
    std::string Header;  // the header line as the loader read it
    std::int64_t Count = 0;
    int Start = 1;
    std::vector<TLoaded_Sprite> Sprites;       // by sprite number
    std::vector<TLine_Role> Roles;             // what each line (index: line - 1) was
    std::shared_ptr<const TLoader_Text> Text;  // the lines the rows stand in
    // The text of each row of the sprites as the line input gave it; a row
    // shows Shows of its first Width characters, padded with spaces.
    std::vector<std::string_view> Row_Text;
    std::vector<int> Row_Line;  // the line of each row; 0 for one read at the end of the file
    std::string_view Row(const TLoaded_Sprite& Sprite, int Y) const {
        return Row_Text[Sprite.First_Row + static_cast<std::size_t>(Y)];
    }
    // What cell (X, Y) of Sprite shows.
    std::int8_t Cell(const TLoader_Rules& Rules, const TLoaded_Sprite& Sprite, int X, int Y) const {
        const std::string_view Text_Of_Row = Row(Sprite, Y);
        const char Byte = static_cast<std::size_t>(X) < Text_Of_Row.size() ? Text_Of_Row[static_cast<std::size_t>(X)]
                                                                           : ' ';
        return Rules.Shows[static_cast<unsigned char>(Byte)];
    }
};

// Loads Bytes as Rules say. Widths and heights above 256 are not followed
// past the header (End is then Not_Followed).
TLoad Load_As(const TLoader_Rules& Rules, std::string_view Bytes);
// The same over lines already split.
TLoad Load_As(const TLoader_Rules& Rules, std::shared_ptr<const TLoader_Text> Text);
