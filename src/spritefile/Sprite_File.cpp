#include "spritefile/Sprite_File.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "model/Cell_Values.h"
#include "model/Target_Line.h"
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

// A header number without the blanks around it: hand-written files hold
// headers such as "16 ,2" and "16, 1".
std::string_view Without_Blanks(std::string_view Text) {
    const auto Is_Blank = [](char C) { return C == ' ' || C == '\t'; };
    while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
    return Text;
}

// Sets the size and the range from a header line, "size,last" or
// "size,last,height", and returns the last sprite number as written. A height
// other than the size, and a size the store has no room for, are refused; a
// last sprite number past the store is taken as 255.
std::int32_t Apply_Header(TEditor_State& State, std::string_view Line, std::size_t Comma) {
    const std::int32_t Size = Header_Number(Without_Blanks(Line.substr(0, Comma)));
    const std::string_view Rest = Line.substr(Comma + 1);
    const std::size_t Height_Comma = Rest.find(',');
    const std::int32_t Last = Header_Number(Without_Blanks(Rest.substr(0, Height_Comma)));
    const std::int32_t Height = Height_Comma == std::string_view::npos
                                    ? Size
                                    : Header_Number(Without_Blanks(Rest.substr(Height_Comma + 1)));
    if (Height != Size || Size > Sprite_Cells)
        throw EInOutError("\"" + State.File_Name + "\" holds sprites of " + IntToStr(Size) + " \u00D7 " +
                          IntToStr(Height) + " cells; this editor edits square sprites of up to " +
                          IntToStr(Sprite_Cells) + " \u00D7 " + IntToStr(Sprite_Cells) + ".");
    State.Sprite_Height = Size;
    State.Sprite_Width = Size;
    State.Last_Sprite = std::min(Last, Max_Sprite_Number);
    State.First_Sprite = 1;
    return Last;
}

// What each byte of a row line does to its cell, taken once from the cell
// values: whether it is a cell's character (a space, 0..9, A..F, a..f), and
// the value it gives its cell, transparent for every other byte. Rows are many: a lookup and a plain store
// per cell, never reading the cell first, keep the reader close to the speed
// of splitting the file into lines.
struct TRow_Table {
    std::array<bool, 256> Is_Colour{};
    std::array<TColor, 256> Color{};
};

const TRow_Table& Row_Table() {
    static const TRow_Table Table = [] {
        TRow_Table Built;
        for (std::size_t Byte = 0; Byte < 256; ++Byte) {
            const auto Color = Cell_Of_File_Char(static_cast<char>(Byte));
            Built.Is_Colour[Byte] = Color.has_value();
            Built.Color[Byte] = Color.value_or(clBackground);
        }
        return Built;
    }();
    return Table;
}

// Sets row Row of Cells from a row line, the line's Line_Number in the text:
// each of the first Width characters gives its cell, a character that is no
// colour as transparent, counted in Result; the cells past a short line's end
// become transparent. Width is the square in use (Square_Width), taken once
// per header; Row lies within the square. Kept inline in the file's read
// loop, which it is the inner part of: called from there and from the paste's
// rows, the compiler would otherwise call it once per row, a third slower.
[[gnu::always_inline]] inline void Apply_Row(TSprite& Cells, std::string_view Line, std::int64_t Line_Number,
                                             std::int32_t Row, int Width, TRead_Result& Result) {
    const TRow_Table& Table = Row_Table();
    const auto Y = static_cast<std::size_t>(Row);
    const std::size_t Count = std::min(Line.size(), static_cast<std::size_t>(Width));
    std::size_t Not_Colours = 0;
    for (std::size_t X = 0; X < Count; ++X) {
        const auto Byte = static_cast<unsigned char>(Line[X]);
        Cells[X][Y] = Table.Color[Byte];
        Not_Colours += !Table.Is_Colour[Byte];
    }
    for (std::size_t X = Count; X < static_cast<std::size_t>(Width); ++X) Cells[X][Y] = clBackground;
    if (Not_Colours > 0) {
        if (Result.Non_Colour_Cells == 0) {
            std::size_t X = 0;
            while (Table.Is_Colour[static_cast<unsigned char>(Line[X])]) ++X;
            Result.First_Non_Colour_Char = Line[X];
            Result.First_Non_Colour_Line = Line_Number;
            Result.First_Non_Colour_Column = static_cast<std::int32_t>(X + 1);
        }
        Result.Non_Colour_Cells += static_cast<std::int64_t>(Not_Colours);
    }
}

// How the message names a character: printable ones quoted, the rest by name
// or number, since a tab or a control character would not show in the box.
std::string Char_Description(char Char) {
    const auto Byte = static_cast<unsigned char>(Char);
    if (Char == '\t') return "a tab";
    if (Byte < 32 || Byte == 127) return "the control character " + IntToStr(Byte);
    return "\"" + Ansi_To_Utf8(std::string_view(&Char, 1)) + "\"";
}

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
                const int Index = Cell_Index(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]);
                Line[Length] = File_Char_Of_Index(Index < 0 ? Transparent_Cell : Index);
                Length += Index >= 0;
            }
            Line[Length++] = '\r';
            Line[Length++] = '\n';
            Rows.append(Line, Length);
        }
    }
}

}  // namespace

void Save_File(const TEditor_State& State, const TTarget_Setting& Target) {
    TText_Writer Writer(State.File_Name);
    // Only sprites of the store are written, and the header counts them.
    const std::int32_t First = std::max(State.First_Sprite, 0);
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    const std::int32_t Count = Last >= First ? Last - First + 1 : 0;
    Writer.Write_Line("'CellWrt Generated Sprites");
    // A path may hold any byte but "/" and NUL; a line break in it would end
    // the comment and leave the rest of the path to be read as a header.
    std::string Path_Line = "'" + State.File_Name;
    std::replace_if(
        Path_Line.begin(), Path_Line.end(), [](char C) { return C == '\n' || C == '\r' || C == 26; }, '?');
    Writer.Write_Line(Path_Line);
    if (const std::optional<std::string> Target_Line = Format_Target_Line(Target)) Writer.Write_Line(*Target_Line);
    Writer.Write_Line(IntToStr(State.Sprite_Height) + "," + IntToStr(Count));

    const int Width = Square_Width(State);
    const int Height = Square_Height(State);
    // All rows are formatted into one block and written in one piece.
    std::string Rows;
    if (Count > 0)
        Rows.reserve(static_cast<std::size_t>(Count) * static_cast<std::size_t>(Height) *
                     (static_cast<std::size_t>(Width) + 2));
    Format_Rows(State, First, Last, Width, Height, Rows);
    Writer.Write_Bytes(Rows);
    Writer.Commit();
}

TRead_Result Read_Sprite_File(TEditor_State& State) {
    auto Read = std::make_unique<TEditor_State>(State);
    TRead_Result Result;
    TText_Reader Reader(State.File_Name);
    TTarget_Finder Finder;
    bool Header_Seen = false;
    std::int64_t Line_Number = 0;
    std::int32_t Sprite = 1;
    std::int32_t Row = 0;
    int Width = 0;
    int Height = 0;
    while (!Reader.At_End()) {
        std::string_view Line = Reader.Read_Line();
        ++Line_Number;
        if (Is_Comment(Line)) {
            if (!Header_Seen) Finder.Comment_Before_Header(Line);
            continue;
        }
        bool Sets_Cells = true;
        if (const std::size_t Comma = Header_Comma(Line); Comma != std::string_view::npos) {
            Result.Header_Count = Apply_Header(*Read, Line, Comma);
            Result.Header_Line = Line_Number;
            Result.Rows.clear();
            Header_Seen = true;
            Width = Square_Width(*Read);
            Height = Square_Height(*Read);
            Sprite = 1;
            Row = 0;
            // The line after a header is its first row, read even where the
            // text ends; there, and in front of a Ctrl-Z, it is no line of the
            // file and sets no cell, though it takes its row.
            Sets_Cells = !Reader.At_End();
            Line = Reader.Read_Line();
            ++Line_Number;
            if (Is_Comment(Line)) continue;
        }
        if (!Header_Seen) continue;
        if (Sets_Cells) {
            if (Sprite > Result.Header_Count && Result.Rows_Beyond_Count++ == 0)
                Result.First_Row_Beyond_Line = Line_Number;
            if (Is_Store_Sprite(Sprite) && Row < Height) {
                Apply_Row(Read->Sprites[static_cast<std::size_t>(Sprite)], Line, Line_Number, Row, Width, Result);
                Finder.Row(Line.substr(0, std::min(Line.size(), static_cast<std::size_t>(Width))));
                Result.Rows.push_back({Line_Number, Sprite, Row});
            }
        }
        // With a size below 1 the row never wraps; past sprite 255 nothing is
        // counted any more, as no row there reaches the store.
        if (Read->Sprite_Height >= 1 && Is_Store_Sprite(Sprite) && ++Row == Read->Sprite_Height) {
            Row = 0;
            ++Sprite;
        }
    }
    if (!Header_Seen)
        throw EInOutError("\"" + State.File_Name +
                          "\" holds no sprite header (a line such as \"16,4\"): it is not a sprite file.");
    Result.Target = Finder.Choice();
    State = *Read;
    return Result;
}

TRead_Result Read_Sprite_Rows(TSprite& Cells, const std::vector<std::string>& Lines, int Width, int Height) {
    TRead_Result Result;
    std::int32_t Row = 0;
    for (std::size_t I = 0; I < Lines.size() && Row < Height; ++I) {
        if (Is_Comment(Lines[I])) continue;
        Apply_Row(Cells, Lines[I], static_cast<std::int64_t>(I + 1), Row, Width, Result);
        ++Row;
    }
    for (; Row < Height; ++Row) Apply_Row(Cells, {}, 0, Row, Width, Result);
    return Result;
}

namespace {

// The report of the cells that held no colour: Subject names where they came
// from, Done says what became of them ("loaded", "pasted").
std::string Non_Colour_Report(const std::string& Subject, const TRead_Result& Result, const std::string& Done) {
    if (Result.Non_Colour_Cells == 0) return "";
    const std::string Where = Char_Description(Result.First_Non_Colour_Char) + " on line " +
                              std::to_string(Result.First_Non_Colour_Line);
    if (Result.Non_Colour_Cells == 1)
        return "1 cell of " + Subject + " holds a character that is no Colour Maximite colour (" + Where +
               "); it was " + Done + " as transparent.";
    return std::to_string(Result.Non_Colour_Cells) + " cells of " + Subject +
           " hold characters that are no Colour Maximite colour (the first is " + Where + "); they were " + Done +
           " as transparent.";
}

}  // namespace

std::string Non_Colour_Message(const std::string& Path, const TRead_Result& Result) {
    return Non_Colour_Report("\"" + Path + "\"", Result, "loaded");
}

std::string Pasted_Non_Colour_Message(const TRead_Result& Result) {
    return Non_Colour_Report("the pasted rows", Result, "pasted");
}
