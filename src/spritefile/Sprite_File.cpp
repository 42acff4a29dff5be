#include "spritefile/Sprite_File.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/SysUtils.h"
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
// goes through. Its error quotes the text as the user would see it.
std::int32_t Header_Number(std::string_view Text) { return StrToInt(Ansi_To_Utf8(Text)); }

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
// the cell becomes (cell & Keep) | Color, all bits kept for a byte that sets
// nothing. Rows are many, and a lookup without a branch per cell keeps the
// reader close to the speed of splitting the file into lines.
struct TRow_Table {
    std::array<TColor, 256> Keep{};
    std::array<TColor, 256> Color{};
};

const TRow_Table& Row_Table() {
    static const TRow_Table Table = [] {
        TRow_Table Built;
        for (std::size_t Byte = 0; Byte < 256; ++Byte) {
            const auto Color = Color_Of_File_Char(static_cast<char>(Byte));
            Built.Keep[Byte] = Color ? 0 : ~TColor{0};
            Built.Color[Byte] = Color.value_or(0);
        }
        return Built;
    }();
    return Table;
}

// Sets row Row of sprite Sprite from a row line: a space or a digit 0..7 sets
// its cell, any other character and a missing one leave it.
void Apply_Row(TEditor_State& State, std::string_view Line, std::int32_t Sprite, std::int32_t Row) {
    if (!Is_Store_Sprite(Sprite) || Row >= Square_Height(State)) return;
    const TRow_Table& Table = Row_Table();
    auto& Cells = State.Sprites[static_cast<std::size_t>(Sprite)];
    const std::size_t Width = std::min(Line.size(), static_cast<std::size_t>(Square_Width(State)));
    for (std::size_t X = 0; X < Width; ++X) {
        const auto Byte = static_cast<unsigned char>(Line[X]);
        TColor& Cell = Cells[X][static_cast<std::size_t>(Row)];
        Cell = (Cell & Table.Keep[Byte]) | Table.Color[Byte];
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
    char Row_Text[Sprite_Cells];
    for (std::int32_t Sprite = First; Sprite <= Last; ++Sprite) {
        const auto& Cells = State.Sprites[static_cast<std::size_t>(Sprite)];
        for (int Y = 0; Y < Height; ++Y) {
            std::size_t Length = 0;
            for (int X = 0; X < Width; ++X)
                if (const auto Char = File_Char_Of(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]))
                    Row_Text[Length++] = *Char;
            Writer.Write_Line(std::string_view(Row_Text, Length));
        }
    }
    Writer.Commit();
}

void Read_Sprite_File(TEditor_State& State) {
    auto Read = std::make_unique<TEditor_State>(State);
    TText_Reader Reader(State.File_Name);
    bool Header_Seen = false;
    std::int32_t Sprite = 1;
    std::int32_t Row = 0;
    while (!Reader.At_End()) {
        std::string_view Line = Reader.Read_Line();
        if (Is_Comment(Line)) continue;
        if (const std::size_t Comma = Header_Comma(Line); Comma != std::string_view::npos) {
            Apply_Header(*Read, Line, Comma);
            Header_Seen = true;
            Sprite = 1;
            Row = 0;
            // The line after a header is its first row, read even where the
            // text ends (an empty row then).
            Line = Reader.Read_Line();
            if (Is_Comment(Line)) continue;
        }
        if (!Header_Seen) continue;
        Apply_Row(*Read, Line, Sprite, Row);
        // With a size below 1 the row never wraps; past sprite 255 nothing is
        // counted any more, as no row there reaches the store.
        if (Read->Sprite_Height >= 1 && Is_Store_Sprite(Sprite) && ++Row == Read->Sprite_Height) {
            Row = 0;
            ++Sprite;
        }
    }
    State = *Read;
}
