#include "spritefile/Sprite_File.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "sysutils/SysUtils.h"
#include "spritefile/Text_File.h"

namespace {

// A line whose first character is an apostrophe is a comment: the writer's two
// first lines are, and one of them holds a path that may contain a comma.
bool Is_Comment(std::string_view Line) { return !Line.empty() && Line.front() == '\''; }

// Offset of the header's comma: a line is a header when its first comma is not
// its first character. npos for any other line.
std::size_t Header_Comma(std::string_view Line) {
    if (Line.empty() || Line.front() == ',') return std::string_view::npos;
    const void* Comma = std::memchr(Line.data(), ',', Line.size());
    if (Comma == nullptr) return std::string_view::npos;
    return static_cast<std::size_t>(static_cast<const char*>(Comma) - Line.data());
}

// The integer in a header number, by the conversion every number typed or read
// goes through. Its error quotes the text as the user would see it. A text
// longer than any header needs is converted as it stands (only ASCII can make
// an integer) and quoted by its beginning, so that a hostile file cannot make
// a message of many megabytes that the error box would take minutes to lay out.
std::int32_t Header_Number(std::string_view Text) {
    constexpr std::size_t Longest_Quote = 100;
    if (Text.size() <= Longest_Quote) return StrToInt(Ansi_To_Utf8(Text));
    try {
        return StrToInt(std::string(Text));
    } catch (const EConvertError&) {
        throw EConvertError(Invalid_Integer_Message(Ansi_To_Utf8(Text.substr(0, Longest_Quote)) + "\u2026"));
    }
}

// Sets the size and the range from a header line; a size the store has no
// room for is refused, a last sprite number past the store is taken as 255.
void Apply_Header(TEditor_State& State, std::string_view Line, std::size_t Comma) {
    const std::int32_t Size = Header_Number(Line.substr(0, Comma));
    if (Size > Sprite_Cells)
        throw EInOutError("The sprite size " + IntToStr(Size) + " in \"" + State.File_Name +
                          "\" is larger than " + IntToStr(Sprite_Cells) + ".");
    State.Sprite_Height = Size;
    State.Sprite_Width = Size;
    State.Last_Sprite = std::min(Header_Number(Line.substr(Comma + 1)), Max_Sprite_Number);
    State.First_Sprite = 1;
}

// What each byte of a row line does to its cell, taken once from the palette:
// whether it sets the cell, and to which value. Rows are many: a lookup and a
// plain store per cell, never reading the cell first, keep the reader close to
// the speed of splitting the file into lines.
struct TRow_Table {
    std::array<bool, 256> Sets{};
    std::array<TColor, 256> Color{};
};

const TRow_Table& Row_Table() {
    static const TRow_Table Table = [] {
        TRow_Table Built;
        for (std::size_t Byte = 0; Byte < 256; ++Byte) {
            const auto Color = Color_Of_File_Char(static_cast<char>(Byte));
            Built.Sets[Byte] = Color.has_value();
            Built.Color[Byte] = Color.value_or(0);
        }
        return Built;
    }();
    return Table;
}

// Sets row Row of sprite Sprite from a row line: a space or a digit 0..7 sets
// its cell, any other character and a missing one leave it. Width and Height
// are the square in use (Square_Width, Square_Height), taken once per header.
void Apply_Row(TEditor_State& State, std::string_view Line, std::int32_t Sprite, std::int32_t Row, int Width,
               int Height) {
    if (!Is_Store_Sprite(Sprite) || Row >= Height) return;
    const TRow_Table& Table = Row_Table();
    auto& Cells = State.Sprites[static_cast<std::size_t>(Sprite)];
    const std::size_t Count = std::min(Line.size(), static_cast<std::size_t>(Width));
    for (std::size_t X = 0; X < Count; ++X) {
        const auto Byte = static_cast<unsigned char>(Line[X]);
        if (Table.Sets[Byte]) Cells[X][static_cast<std::size_t>(Row)] = Table.Color[Byte];
    }
}

// The file character of a cell value, found without a search through the
// palette: the top bits of a value's four bytes, gathered into four bits by one
// multiplication, tell the nine palette values apart, so they index a table of
// 16 slots. A slot names its value; a slot no palette value uses names a value
// that gathers to another slot, so that no value outside the palette matches.
// Cells are many and of every colour, where a search would cost a mispredicted
// branch on most of them: a search through the nine entries made the
// formatting of a full save about six times as long, near a millisecond, as
// much as a third of the sync and rename that follow it on a local disk.
constexpr std::size_t Char_Slot(TColor Color) { return ((Color & 0x80808080u) * 0x00204081u) >> 28; }

struct TChar_Slot {
    TColor Color = 0;
    char Char = 0;
};

constexpr std::array<TChar_Slot, 16> Char_Table = [] {
    std::array<TChar_Slot, 16> Table{};
    for (std::size_t Slot = 0; Slot < Table.size(); ++Slot) Table[Slot].Color = Slot == 0 ? 0x80000000u : 0;
    for (const TPalette_Entry& Entry : Palette) Table[Char_Slot(Entry.Color)] = {Entry.Color, Entry.File_Char};
    return Table;
}();

constexpr bool Palette_Has_Own_Slots() {
    for (const TPalette_Entry& Entry : Palette)
        if (Char_Table[Char_Slot(Entry.Color)].Color != Entry.Color) return false;
    for (std::size_t Slot = 0; Slot < Char_Table.size(); ++Slot) {
        const bool In_Palette = std::any_of(Palette.begin(), Palette.end(), [&](const TPalette_Entry& Entry) {
            return Char_Slot(Entry.Color) == Slot;
        });
        if (!In_Palette && Char_Slot(Char_Table[Slot].Color) == Slot) return false;
    }
    return true;
}
static_assert(Palette_Has_Own_Slots(), "a slot of the character table matches a value it does not name");

// Appends the row lines of the sprites First..Last to Rows: each row Width
// characters, then CR LF. A value with no character leaves no byte. Rows are
// pure ASCII, so they need no conversion.
void Format_Rows(const TEditor_State& State, std::int32_t First, std::int32_t Last, int Width, int Height,
                 std::string& Rows) {
    for (std::int32_t Sprite = First; Sprite <= Last; ++Sprite) {
        const TSprite& Cells = State.Sprites[static_cast<std::size_t>(Sprite)];
        for (int Y = 0; Y < Height; ++Y) {
            char Line[Sprite_Cells + 2];
            std::size_t Length = 0;
            for (int X = 0; X < Width; ++X) {
                const TColor Color = Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
                const TChar_Slot& Slot = Char_Table[Char_Slot(Color)];
                Line[Length] = Slot.Char;
                Length += Slot.Color == Color;
            }
            Line[Length++] = '\r';
            Line[Length++] = '\n';
            Rows.append(Line, Length);
        }
    }
}

}  // namespace

void Save_File(const TEditor_State& State) {
    TText_Writer Writer(State.File_Name);
    // Only sprites of the store are written, and the header counts them.
    const std::int32_t First = std::max(State.First_Sprite, 0);
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    const std::int32_t Count = Last >= First ? Last - First + 1 : 0;
    Writer.Write_Line("'CellWrt Generated Sprites");
    // A path may hold any byte but "/" and NUL; a line break in it would end
    // the comment and leave the rest of the path to be read as a header.
    std::string Path_Line = "'" + State.File_Name;
    std::replace_if(Path_Line.begin(), Path_Line.end(), [](char C) { return C == '\n' || C == '\r' || C == 26; },
                    '?');
    Writer.Write_Line(Path_Line);
    Writer.Write_Line(IntToStr(State.Sprite_Height) + "," + IntToStr(Count));

    const int Width = Square_Width(State);
    const int Height = Square_Height(State);
    // All rows are formatted into one block and written in one piece.
    std::string Rows;
    if (Count > 0) Rows.reserve(static_cast<std::size_t>(Count) * static_cast<std::size_t>(Height) *
                                (static_cast<std::size_t>(Width) + 2));
    Format_Rows(State, First, Last, Width, Height, Rows);
    Writer.Write_Bytes(Rows);
    Writer.Commit();
}

void Read_Sprite_File(TEditor_State& State) {
    auto Read = std::make_unique<TEditor_State>(State);
    TText_Reader Reader(State.File_Name);
    bool Header_Seen = false;
    std::int32_t Sprite = 1;
    std::int32_t Row = 0;
    int Width = 0;
    int Height = 0;
    while (!Reader.At_End()) {
        std::string_view Line = Reader.Read_Line();
        if (Is_Comment(Line)) continue;
        if (const std::size_t Comma = Header_Comma(Line); Comma != std::string_view::npos) {
            Apply_Header(*Read, Line, Comma);
            Header_Seen = true;
            Width = Square_Width(*Read);
            Height = Square_Height(*Read);
            Sprite = 1;
            Row = 0;
            // The line after a header is its first row, read even where the
            // text ends (an empty row then).
            Line = Reader.Read_Line();
            if (Is_Comment(Line)) continue;
        }
        if (!Header_Seen) continue;
        Apply_Row(*Read, Line, Sprite, Row, Width, Height);
        // With a size below 1 the row never wraps; past sprite 255 nothing is
        // counted any more, as no row there reaches the store.
        if (Read->Sprite_Height >= 1 && Is_Store_Sprite(Sprite) && ++Row == Read->Sprite_Height) {
            Row = 0;
            ++Sprite;
        }
    }
    State = *Read;
}
