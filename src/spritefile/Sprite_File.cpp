#include "spritefile/Sprite_File.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/Cell_Values.h"
#include "model/Target_Line.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Read_Undo.h"
#include "spritefile/Sprite_Grammar.h"
#include "spritefile/Text_File.h"
#include "spritefile/Text_Lines.h"

namespace {

// The first line the writer puts into every file, which a load does not keep
// among the user's comments.
constexpr std::string_view Generated_Title = "'CellWrt Generated Sprites";

// Sets the size and the range from a header line, "width,last" or
// "width,last,height", and returns the last sprite number as written. A width
// or height the store has no room for is refused, and so is a width apart from
// the height below 1; a last sprite number past the store is taken as 255.
std::int32_t Apply_Header(TSprite_Set& State, const std::string& Path, std::string_view Line, std::size_t Comma) {
    const THeader_Numbers Numbers = Header_Numbers(Line, Comma);
    const std::int32_t Size = Numbers.Size;
    const std::int32_t Height = Numbers.Height.value_or(Size);
    if (Size > Sprite_Cells || Height > Sprite_Cells || (Height != Size && (Size < 1 || Height < 1)))
        throw EInOutError(Message_Text(
            QT_TRANSLATE_NOOP("SysUtils",
                              "\"%1\" holds sprites of %2 \u00D7 %3 cells; this editor edits sprites of up to "
                              "%4 \u00D7 %5."),
            {Path, IntToStr(Size), IntToStr(Height), IntToStr(Sprite_Cells), IntToStr(Sprite_Cells)}));
    State.Sprite_Height = Height;
    State.Sprite_Width = Size;
    State.Last_Sprite = std::min(Numbers.Last, Max_Sprite_Number);
    State.First_Sprite = 1;
    return Numbers.Last;
}

// Apply_Header for the header on line Line_Number: a number that is no integer
// is told with the file and the line, and with what to do, since the file may
// be no sprite file at all (a text whose first line holds a comma).
std::int32_t Apply_Header_Of(TSprite_Set& State, const std::string& Path, std::string_view Line, std::size_t Comma,
                             std::int64_t Line_Number) {
    try {
        return Apply_Header(State, Path, Line, Comma);
    } catch (const EConvertError& Error) {
        // The line as the user would see it, cut short where it is long.
        constexpr std::size_t Longest_Quote = 30;
        const std::string Shown = Line.size() <= Longest_Quote ? Ansi_To_Utf8(Line)
                                                               : Ansi_To_Utf8(Line.substr(0, Longest_Quote)) + "\u2026";
        throw EConvertError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "\"%1\" is not a sprite file: its line %2, \"%3\", is no header (%4). Open "
                                           "a sprite file, or make that line a header such as \"16,4\"."),
                         {Path, std::to_string(Line_Number), Shown, Error.Message()}));
    }
}

// What each byte of a row line does to its cell, taken once from the cell
// values: the value it gives its cell, transparent for a byte that is no
// cell's character (those are a space, 0..9, A..F and a..f), and its kind:
// whether it is no cell's character, and whether it is one that only the
// sixteen-colour machines show (Is_Sixteen_Colour_Char), which the target's
// rule looks for. Rows are many:
// a lookup and a plain store per cell, never reading the cell first, keep the
// reader close to the speed of splitting the file into lines.
constexpr std::uint32_t No_Colour_Byte = 1;
constexpr std::uint32_t Sixteen_Colour_Byte = 2;

struct TRow_Entry {
    TColor Color;
    std::uint32_t Kind;
};

const std::array<TRow_Entry, 256> Row_Table = [] {
    std::array<TRow_Entry, 256> Built{};
    for (std::size_t Byte = 0; Byte < 256; ++Byte) {
        const auto Color = Cell_Of_File_Char(static_cast<char>(Byte));
        Built[Byte].Color = Color.value_or(clBackground);
        Built[Byte].Kind = (Color ? 0 : No_Colour_Byte) |
                           (Is_Sixteen_Colour_Char(static_cast<char>(Byte)) ? Sixteen_Colour_Byte : 0);
    }
    return Built;
}();

// Sets row Row of Cells from a row line, the line's Line_Number in the text:
// each of the first Width characters gives its cell, a character that is no
// colour as transparent, counted in Result; the cells past a short line's end
// become transparent. Width is the square in use (Square_Width), taken once
// per header; Row lies within the square. True when the cells hold a
// character that only the sixteen-colour machines show. Kept inline in the
// file's read loop, which it is the inner part of: called from there and from
// the paste's rows, the compiler would otherwise call it once per row, a third
// slower.
[[gnu::always_inline]] inline bool Apply_Row(TSprite& Cells, std::string_view Line, std::int64_t Line_Number,
                                             std::int32_t Row, int Width, int Height, TRead_Result& Result) {
    // The sprite holds the square before its row is written: its columns
    // are Rows() cells apart.
    if (Width > Cells.Columns() || Height > Cells.Rows()) Cells.Fit(Width, Height);
    const auto Stride = static_cast<std::size_t>(Cells.Rows());
    TColor* const Row_Cells = Width > 0 ? Cells.Column_Cells(0) + Row : nullptr;
    const std::size_t Count = std::min(Line.size(), static_cast<std::size_t>(Width));
    const auto Is_No_Colour = [](char C) {
        return (Row_Table[static_cast<unsigned char>(C)].Kind & No_Colour_Byte) != 0;
    };
    std::uint32_t Kinds = 0;
    for (std::size_t X = 0; X < Count; ++X) {
        const TRow_Entry& Entry = Row_Table[static_cast<unsigned char>(Line[X])];
        Row_Cells[X * Stride] = Entry.Color;
        Kinds |= Entry.Kind;
    }
    for (std::size_t X = Count; X < static_cast<std::size_t>(Width); ++X) Row_Cells[X * Stride] = clBackground;
    // Characters that are no colour are rare: counted only in a row that has one.
    if ((Kinds & No_Colour_Byte) != 0) {
        const std::string_view Cells_Read = Line.substr(0, Count);
        if (Result.Non_Colour_Cells == 0) {
            const auto First = std::find_if(Cells_Read.begin(), Cells_Read.end(), Is_No_Colour);
            Result.First_Non_Colour_Char = *First;
            Result.First_Non_Colour_Line = Line_Number;
            Result.First_Non_Colour_Column = static_cast<std::int32_t>(First - Cells_Read.begin() + 1);
        }
        Result.Non_Colour_Cells += std::count_if(Cells_Read.begin(), Cells_Read.end(), Is_No_Colour);
    }
    return (Kinds & Sixteen_Colour_Byte) != 0;
}

// How the message names a character: printable ones quoted, the rest by name
// or number, since a tab or a control character would not show in the box.
std::string Char_Description(char Char) {
    const auto Byte = static_cast<unsigned char>(Char);
    if (Char == '\t') return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "a tab"));
    if (Byte < 32 || Byte == 127)
        return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the control character %1"), {IntToStr(Byte)});
    return "\"" + Ansi_To_Utf8(std::string_view(&Char, 1)) + "\"";
}

// Appends the row lines of the sprites First..Last to Rows: each row Width
// characters, then CR LF. A value with no character leaves no byte. Rows are
// pure ASCII, so they need no conversion. True when a row holds a character
// that only the sixteen-colour machines show.
bool Format_Rows(const TSprite_Set& State, std::int32_t First, std::int32_t Last, int Width, int Height,
                 std::string& Rows) {
    // Indexes 9 and above are the characters 8 to F.
    constexpr int First_Sixteen_Colour_Index = 9;
    static_assert(File_Char_Of_Index(First_Sixteen_Colour_Index) == '8');
    int Highest_Index = 0;
    for (std::int32_t Sprite = First; Sprite <= Last; ++Sprite) {
        const TSprite& Cells = State.Sprites[static_cast<std::size_t>(Sprite)];
        for (int Y = 0; Y < Height; ++Y) {
            char Line[Sprite_Cells + 2];
            std::size_t Length = 0;
            for (int X = 0; X < Width; ++X) {
                const int Index = Cell_Index(Cells.Cell(X, Y));
                Line[Length] = File_Char_Of_Index(Index < 0 ? Transparent_Cell : Index);
                Length += Index >= 0;
                Highest_Index = std::max(Highest_Index, Index);
            }
            Line[Length++] = '\r';
            Line[Length++] = '\n';
            Rows.append(Line, Length);
        }
    }
    return Highest_Index >= First_Sixteen_Colour_Index;
}

}  // namespace

void Save_File(const TSprite_Set& State, const std::string& Path, const TTarget_Setting& Target,
               const std::vector<std::string>& Comments, const std::string& Destination) {
    // Only sprites of the store are written, and the header counts them.
    const std::int32_t First = std::max(State.First_Sprite, 0);
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    const std::int32_t Count = Last >= First ? Last - First + 1 : 0;
    const int Width = Square_Width(State);
    const int Height = Square_Height(State);
    // All rows are formatted into one block first, as the target line depends
    // on what they hold, and written in one piece.
    std::string Rows;
    if (Count > 0)
        Rows.reserve(static_cast<std::size_t>(Count) * static_cast<std::size_t>(Height) *
                     (static_cast<std::size_t>(Width) + 2));
    const bool Sixteen_Colours = Format_Rows(State, First, Last, Width, Height, Rows);

    TText_Writer Writer(Destination.empty() ? Path : Destination);
    Writer.Write_Line(Generated_Title);
    // A path may hold any byte but "/" and NUL; a line break in it would end
    // the comment and leave the rest of the path to be read as a header.
    std::string Path_Line = "'" + Path;
    std::replace_if(
        Path_Line.begin(), Path_Line.end(), [](char C) { return C == '\n' || C == '\r' || C == 26; }, '?');
    Writer.Write_Line(Path_Line);
    if (const std::optional<std::string> Target_Line = Saved_Target_Line(Target, Sixteen_Colours))
        Writer.Write_Line(*Target_Line);
    // The user's comments are bytes of the file they came from, written as
    // they were read; only a comment line is taken, so that none can end up
    // read as a header.
    for (const std::string& Comment : Comments)
        if (Is_Comment_Line(Comment) && Comment.find_first_of("\r\n\x1A") == std::string::npos)
            Writer.Write_Bytes(Comment + "\r\n");
    // Square sprites keep the two-number header; others name their height.
    if (State.Sprite_Width == State.Sprite_Height)
        Writer.Write_Line(IntToStr(State.Sprite_Height) + "," + IntToStr(Count));
    else
        Writer.Write_Line(IntToStr(State.Sprite_Width) + "," + IntToStr(Count) + "," + IntToStr(State.Sprite_Height));
    Writer.Write_Bytes(Rows);
    Writer.Commit();
}

namespace {

// Collects the user's own comment lines before the first header, to be
// written back by a save: all but the writer's title line, the path line right
// after it and any target line, which a save writes anew.
class TComment_Keeper {
public:
    void Comment(std::string_view Line, std::vector<std::string>& Comments) {
        const bool Path_Line = After_Title;
        After_Title = Line == Generated_Title;
        if (After_Title || Path_Line || Parse_Target_Line(Line)) return;
        Comments.emplace_back(Line);
    }
    void Other_Line() { After_Title = false; }

private:
    bool After_Title = false;
};

// Notes a target line that the editor reads only in part or does not follow.
// First_Target_Line is the line of the target line that counts, 0 until one
// is read.
void Note_Target_Line(std::string_view Line, std::int64_t Number, bool Header_Seen, std::int64_t& First_Target_Line,
                      TRead_Result& Result) {
    const std::optional<TTarget_Line_Reading> Reading = Read_Target_Line(Line);
    if (!Reading) return;
    TTarget_Line_Fault Fault = Reading->Fault;
    if (Reading->Setting) {
        if (Header_Seen)
            Fault = TTarget_Line_Fault::After_Header;
        else if (First_Target_Line != 0)
            Fault = TTarget_Line_Fault::Second_Line;
        else
            First_Target_Line = Number;
    } else if (Header_Seen) {
        return;
    }
    if (Fault != TTarget_Line_Fault::None)
        Result.Target_Line_Notes.push_back({Number, Fault, Reading->Detail, First_Target_Line});
}

// Reads into State. Unless In_Place, what the read changes is kept aside and
// put back if it fails, so that a failed read leaves State as it was.
template <typename TLines>
TRead_Result Read_Lines(TSprite_Set& State, const std::string& Path, TLines& Reader, TRead_Observer* Observer,
                        bool In_Place) {
    std::optional<TRead_Undo> Undo;
    if (!In_Place) Undo.emplace(State);
    TRead_Result Result;
    TTarget_Finder Finder;
    TComment_Keeper Comments;
    const auto Tell = [&](std::int64_t Line_Number, std::string_view Text, TLine_Role Role) {
        if (Observer != nullptr) Observer->Line_Read(Line_Number, Text, Role);
    };
    bool Header_Seen = false;
    bool Sixteen_Colours = false;
    std::int64_t First_Target_Line = 0;
    std::int64_t Line_Number = 0;
    std::int32_t Sprite = 1;
    std::int32_t Row = 0;
    int Width = 0;
    int Height = 0;
    while (!Reader.At_End()) {
        std::string_view Line = Reader.Read_Line();
        ++Line_Number;
        if (Is_Comment_Line(Line)) {
            Note_Target_Line(Line, Line_Number, Header_Seen, First_Target_Line, Result);
            if (!Header_Seen) {
                Finder.Comment_Before_Header(Line);
                Comments.Comment(Line, Result.Comments);
            }
            Tell(Line_Number, Line, {});
            continue;
        }
        if (!Header_Seen) Comments.Other_Line();
        bool Sets_Cells = true;
        if (const std::size_t Comma = Header_Comma(Line); Comma != std::string_view::npos) {
            // A load replaces the whole set: every cell of the store becomes
            // transparent before the rows are applied, so that no cell of the
            // former set stays where the file sets none (the command-line
            // program, reading into a fresh set, sees the same cells).
            if (!Header_Seen && Undo) Undo->Clear_Set();
            Result.Header_Count = Apply_Header_Of(State, Path, Line, Comma, Line_Number);
            Result.Last_Row_Sprite = 0;
            Result.Header_Line = Line_Number;
            Tell(Line_Number, Line, {TLine_Role::Header_Line, 0, 0});
            Header_Seen = true;
            Width = Square_Width(State);
            Height = Square_Height(State);
            Sprite = 1;
            Row = 0;
            // Room for what the header's rows may write: at most 255 sprites
            // of the square, 255 x 64 rows.
            const auto Sprites = static_cast<std::size_t>(std::clamp(Result.Header_Count, 0, Max_Sprite_Number));
            Result.Rows.clear();
            Result.Rows.reserve(Sprites * static_cast<std::size_t>(Height));
            // The line after a header is its first row, read even where the
            // text ends; there, and in front of a Ctrl-Z, it is no line of the
            // file and sets no cell, though it takes its row.
            Sets_Cells = !Reader.At_End();
            Line = Reader.Read_Line();
            ++Line_Number;
            if (Is_Comment_Line(Line)) {
                if (Sets_Cells) Tell(Line_Number, Line, {});
                continue;
            }
        }
        if (!Header_Seen) {
            Tell(Line_Number, Line, {});
            continue;
        }
        if (Sets_Cells) {
            if (Sprite > Result.Header_Count && Result.Rows_Beyond_Count++ == 0)
                Result.First_Row_Beyond_Line = Line_Number;
            if (Is_Store_Sprite(Sprite) && Row < Height) {
                const auto Cells = static_cast<std::size_t>(Sprite);
                Sixteen_Colours |= Apply_Row(State.Sprites[Cells], Line, Line_Number, Row, Width, Height, Result);
                Result.Rows.push_back({Line_Number, Sprite, Row});
                Result.Last_Row_Sprite = Sprite;
            }
            Tell(Line_Number, Line,
                 {TLine_Role::Row_Line, static_cast<std::int16_t>(Sprite), static_cast<std::int16_t>(Row)});
        }
        // With a size below 1 the row never wraps; past sprite 255 nothing is
        // counted any more, as no row there reaches the store.
        if (State.Sprite_Height >= 1 && Is_Store_Sprite(Sprite) && ++Row == State.Sprite_Height) {
            Row = 0;
            ++Sprite;
        }
    }
    if (!Header_Seen)
        throw EInOutError(Message_Text(
            QT_TRANSLATE_NOOP("SysUtils",
                              "\"%1\" holds no sprite header (a line such as \"16,4\"): it is not a sprite file."),
            {Path}));
    // The sprites the rows make past the header's count are part of the set.
    if (Result.Last_Row_Sprite > 0) State.Last_Sprite = std::max(State.Last_Sprite, Result.Last_Row_Sprite);
    if (Sixteen_Colours) Finder.Sixteen_Colour_Row();
    Result.Target = Finder.Choice();
    if (Undo) {
        Undo->Keep_Changes();
        Result.Replaced = Undo->Take_Replaced();
    }
    return Result;
}

}  // namespace

void Save_File(const TEditor_State& State, const TTarget_Setting& Target, const std::vector<std::string>& Comments,
               const std::string& Destination) {
    Save_File(State, State.File_Name, Target, Comments, Destination);
}

TRead_Result Read_Sprite_File(TSprite_Set& Set, const std::string& Path) {
    TText_Reader Reader(Path);
    return Read_Lines(Set, Path, Reader, nullptr, false);
}

TRead_Result Read_Sprite_File(TEditor_State& State) { return Read_Sprite_File(State, State.File_Name); }

TRead_Result Read_Sprite_Text(TSprite_Set& Set, const std::string& Path, std::string_view Bytes,
                              TRead_Observer* Observer, bool In_Place) {
    TText_Lines Reader(Bytes);
    return Read_Lines(Set, Path, Reader, Observer, In_Place);
}

TRead_Result Read_Sprite_Text(TEditor_State& State, std::string_view Bytes, TRead_Observer* Observer, bool In_Place) {
    return Read_Sprite_Text(State, State.File_Name, Bytes, Observer, In_Place);
}

TRead_Result Read_Sprite_Rows(TSprite& Cells, const std::vector<std::string>& Lines, int Width, int Height) {
    TRead_Result Result;
    std::int32_t Row = 0;
    for (std::size_t I = 0; I < Lines.size() && Row < Height; ++I) {
        if (Is_Comment_Line(Lines[I])) continue;
        Apply_Row(Cells, Lines[I], static_cast<std::int64_t>(I + 1), Row, Width, Height, Result);
        ++Row;
    }
    for (; Row < Height; ++Row) Apply_Row(Cells, {}, 0, Row, Width, Height, Result);
    return Result;
}

namespace {

// The report of the cells that held no colour, from a file at Path or, with
// an empty Path, from the pasted rows.
std::string Non_Colour_Report(const std::string& Path, const TRead_Result& Result) {
    if (Result.Non_Colour_Cells == 0) return "";
    const std::string Where = Message_Text(
        QT_TRANSLATE_NOOP("SysUtils", "%1 on line %2"),
        {Char_Description(Result.First_Non_Colour_Char), std::to_string(Result.First_Non_Colour_Line)});
    const std::string Count = std::to_string(Result.Non_Colour_Cells);
    const bool One = Result.Non_Colour_Cells == 1;
    if (Path.empty())
        return One ? Message_Text(QT_TRANSLATE_NOOP(
                                      "SysUtils",
                                      "1 cell of the pasted rows holds a character that is no colour on any of the "
                                      "machines (%1); it was pasted as transparent."),
                                  {Where})
                   : Message_Text(QT_TRANSLATE_NOOP(
                                      "SysUtils",
                                      "%1 cells of the pasted rows hold characters that are no colour on any of the "
                                      "machines (the first is %2); they were pasted as transparent."),
                                  {Count, Where});
    return One ? Message_Text(
                     QT_TRANSLATE_NOOP(
                         "SysUtils",
                         "1 cell of \"%1\" holds a character that is no colour on any of the machines (%2); it "
                         "was loaded as transparent."),
                     {Path, Where})
               : Message_Text(QT_TRANSLATE_NOOP(
                                  "SysUtils",
                                  "%1 cells of \"%2\" hold characters that are no colour on any of the machines (the "
                                  "first is %3); they were loaded as transparent."),
                              {Count, Path, Where});
}

}  // namespace

std::string Non_Colour_Message(const std::string& Path, const TRead_Result& Result) {
    return Non_Colour_Report(Path, Result);
}

std::string Pasted_Non_Colour_Message(const TRead_Result& Result) { return Non_Colour_Report({}, Result); }
