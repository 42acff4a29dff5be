#pragma once
// The sprite file: a text file with one character per cell. Save_File writes the
// working range; Read_Sprite_File is the reading phase of a load.
//
// Lines are written in Windows-1252 (the stand-in for the system's 8-bit code
// page) with CR LF; on reading, LF, CR LF and Ctrl-Z end a line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Target_Line.h"
#include "model/Target_Rule.h"
#include "model/Targets.h"
#include "model/Variables.h"

// Writes sprites First_Sprite..Last_Sprite of State to State.File_Name:
//   'CellWrt Generated Sprites
//   '<File_Name>
//   'Target: <target>[; Transparent: <n>]   (Saved_Target_Line)
//   the user's own comment lines, Comments, as a load found them
//   <Sprite_Height>,<number of sprites written> for square sprites, else
//   <Sprite_Width>,<number of sprites written>,<Sprite_Height>
//   one line per row, row 0 first, one character per cell (a space, 0 to 9,
//   A to F).
// With the Colour Maximite as Target, square sprites of 0 to 7 and no comments
// of the user's the file is the one it has always been.
// The file is written beside the target under a temporary name, flushed to disk
// and then renamed over the target, so a failure leaves the former file whole.
// Raises EInOutError naming the path on any failure. Changes no state.
// Destination, when given, is the file written in place of File_Name, which
// the second line names all the same (the window writes a FIFO's bytes
// itself, from such a file).
void Save_File(const TEditor_State& State, const TTarget_Setting& Target = {},
               const std::vector<std::string>& Comments = {}, const std::string& Destination = {});
// The same for Set, written to Path, which the second line names.
void Save_File(const TSprite_Set& Set, const std::string& Path, const TTarget_Setting& Target = {},
               const std::vector<std::string>& Comments = {}, const std::string& Destination = {});

// What a read found besides the cells and the settings, for the window's
// report after a load and for checks of a file. Line numbers count every line
// of the file from 1, comments and the header included; only the rows of the
// last header are listed, so the list never holds more than the store's
// 255 x 64 rows.
struct TRow_Place {
    std::int64_t Line = 0;    // line of the file
    std::int32_t Sprite = 0;  // sprite whose row it set, 1..255
    std::int32_t Row = 0;     // row of that sprite, from 0
};

struct TRead_Result {
    std::int64_t Header_Line = 0;   // line of the last header
    std::int32_t Header_Count = 0;  // its last sprite number, before the store's bound of 255
    // The last sprite of the store that a row of the last header set; 0 when
    // none did. The set's range reaches it also past the header's count.
    std::int32_t Last_Row_Sprite = 0;
    // The row lines of the last header that set cells of the store, in file order.
    std::vector<TRow_Place> Rows;
    // Cells, over the whole file, whose character was no colour on any target
    // (anything but a space, 0 to 9, A to F and a to f in a row's first
    // Sprite_Width characters) and that were loaded as transparent; where the
    // first such character stands.
    std::int64_t Non_Colour_Cells = 0;
    char First_Non_Colour_Char = 0;
    std::int64_t First_Non_Colour_Line = 0;    // 0 when there is none
    std::int32_t First_Non_Colour_Column = 0;  // position in its line, from 1
    // Row lines after the Header_Count blocks of their header, which go on
    // into the following sprites (or past sprite 255, where they set nothing).
    std::int64_t Rows_Beyond_Count = 0;
    std::int64_t First_Row_Beyond_Line = 0;  // 0 when there is none
    // The file's target by the rule of Target_Rule: its target line, else the
    // characters its rows hold.
    TTarget_Choice Target;
    // The user's own comment lines before the first header, in their order and
    // in the file's bytes: all but the writer's two first lines ("'CellWrt
    // Generated Sprites" and the path right after it) and target lines. A save
    // writes them back.
    std::vector<std::string> Comments;
    // A load (Read_Sprite_File, Read_Sprite_Text not in place): the former
    // cells of each sprite it changed, moved out of the set, for the load's
    // undo step; none of a sprite the file left as it was.
    std::vector<TSprite_Cells> Replaced;
    // Target lines the editor reads only in part (Target_Line.h), or does not
    // follow (a second one, one after the header), for the status line and
    // the checker.
    struct TTarget_Line_Note {
        std::int64_t Line = 0;
        TTarget_Line_Fault Fault = TTarget_Line_Fault::None;
        std::string Detail;
        std::int64_t First_Line = 0;  // the target line that counts, for a second one
    };
    std::vector<TTarget_Line_Note> Target_Line_Notes;
};

// Reads State.File_Name into State: cells, Sprite_Width and Sprite_Height,
// First_Sprite (1) and Last_Sprite (at most 255). The file's set replaces the
// former one whole: every cell of the store that the file does not set is
// transparent, and Last_Sprite is the header's count or the last sprite its
// rows reach, whichever is higher.
//
// The file's rules:
//  - Comments and headers as Sprite_Grammar.h describes them; the first
//    header starts the sprites. Width and height are each at most 64; a
//    width apart from the height needs both of at least 1.
//  - Each line after a header is the next row, row 0 of sprite 1 first,
//    Sprite_Height rows to a sprite; rows beyond the header's count go on into
//    the following sprites, and those past sprite 255 are passed over. A later
//    header starts again at sprite 1 with its own size and count.
//  - In a row, the first Sprite_Width characters give the cells: a space is
//    transparent, 0 to 9 and A to F keep their character (a to f as A to F),
//    any other character is transparent as well
//    (counted in the result); cells past a short or blank row's end are
//    transparent, and so are the cells outside the width and height and the
//    sprites the file's rows do not reach.
//  - When the text ends right after a header, or a Ctrl-Z follows it, the
//    line read there is an empty row that sets no cell.
//
// The read works on a copy that replaces State only when the whole file has
// been read, so any failure leaves State exactly as it was. Raises EConvertError
// for a header number that is not an integer; EInOutError for a file error, a
// file without a header line, and a width or height above 64 (or a width
// apart from the height below 1).
TRead_Result Read_Sprite_File(TEditor_State& State);
// The same for the file at Path into Set; Path is the name its errors give.
TRead_Result Read_Sprite_File(TSprite_Set& Set, const std::string& Path);

// What the editor made of one line of a file: a header, a row of a sprite
// (counted on past the count and past sprite 255 as the reader counts them),
// or nothing (a comment, a line before the first header).
struct TLine_Role {
    enum TKind : std::uint8_t { Other_Line, Header_Line, Row_Line };
    TKind Kind = Other_Line;
    std::int16_t Sprite = 0;
    std::int16_t Row = 0;
};

// Told of each line of the file the reader reads, in order, with what the
// reader made of it; Text is valid during the call only.
class TRead_Observer {
public:
    virtual ~TRead_Observer() = default;
    virtual void Line_Read(std::int64_t Number, std::string_view Text, TLine_Role Role) = 0;
};

// Read_Sprite_File over Bytes, the whole content of State.File_Name already
// read, for the checker, telling Observer of each line. In_Place reads
// straight into State, for a scratch state whose cells are all transparent
// (it is not cleared first): a failure then leaves it part read.
TRead_Result Read_Sprite_Text(TEditor_State& State, std::string_view Bytes, TRead_Observer* Observer = nullptr,
                              bool In_Place = false);
// The same over the content of the file at Path, read into Set.
TRead_Result Read_Sprite_Text(TSprite_Set& Set, const std::string& Path, std::string_view Bytes,
                              TRead_Observer* Observer = nullptr, bool In_Place = false);

// The information box's text after a load whose file held characters that are
// no colour, naming Path; empty when Result counts none.
std::string Non_Colour_Message(const std::string& Path, const TRead_Result& Result);

// The rows of one sprite read as a load reads a sprite's rows, from lines
// given one by one (the clipboard's text, in Windows-1252): the lines that are
// no comment set rows 0, 1, ... of the Width x Height square of Cells, each as
// a file's row line does; rows without a line are transparent and lines past
// the square's last row are passed over. Cells outside the square are left as
// they were. Line numbers in the result count Lines from 1.
TRead_Result Read_Sprite_Rows(TSprite& Cells, const std::vector<std::string>& Lines, int Width, int Height);

// The information box's text after a paste of row lines that held characters
// that are no colour; empty when Result counts none.
std::string Pasted_Non_Colour_Message(const TRead_Result& Result);
