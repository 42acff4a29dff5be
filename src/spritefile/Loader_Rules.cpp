#include "spritefile/Loader_Rules.h"

#include <algorithm>
#include <cstring>

#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

namespace {

// The most characters of a line kept to quote it.
constexpr std::size_t Quoted_Length = 60;

bool Is_Comment(std::string_view Line) { return !Line.empty() && Line.front() == '\''; }

bool Is_Blank(std::string_view Line) {
    return std::all_of(Line.begin(), Line.end(), [](char C) { return C == ' ' || C == '\t'; });
}

// Offset of a header's comma, or npos: a header's first comma is not its first character.
std::size_t Header_Comma(std::string_view Line) {
    const std::size_t Comma = Line.find(',');
    return Comma == 0 ? std::string_view::npos : Comma;
}

// A header number: the conversion of every number read, blanks after it allowed.
std::optional<std::int32_t> Header_Number(std::string_view Text) {
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
    if (Text.size() > Quoted_Length) return std::nullopt;
    try {
        return StrToInt(std::string(Text));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// What a row character is to the rules: one 16-bit lane per kind, 1 where the
// character is of that kind, so that adding up a row's lanes counts each kind.
constexpr int Kind_No_Colour = 0;
constexpr int Kind_Black = 1;
constexpr int Kind_Hex_Digit = 2;
constexpr int Kind_Hex_Letter = 3;
constexpr int Kind_Count = 4;

constexpr std::uint64_t Lane(int Kind) { return std::uint64_t{1} << (16 * Kind); }

constexpr std::array<std::uint64_t, 256> Char_Lanes = [] {
    std::array<std::uint64_t, 256> Lanes{};
    for (std::size_t Byte = 0; Byte < Lanes.size(); ++Byte) {
        const bool Colour = Byte == ' ' || (Byte >= '0' && Byte <= '7');
        const bool Letter = Byte >= 'A' && Byte <= 'F';
        Lanes[Byte] = (Colour ? 0 : Lane(Kind_No_Colour)) | (Byte == '0' ? Lane(Kind_Black) : 0) |
                      (Letter || Byte == '8' || Byte == '9' ? Lane(Kind_Hex_Digit) : 0) |
                      (Letter ? Lane(Kind_Hex_Letter) : 0);
    }
    return Lanes;
}();

TChar_Use& Use_Of(TSprite_Lines& Lines, int Kind) {
    switch (Kind) {
    case Kind_No_Colour: return Lines.No_Colour;
    case Kind_Black: return Lines.Black;
    case Kind_Hex_Digit: return Lines.Hex_Digit;
    default: return Lines.Hex_Letter;
    }
}

constexpr std::uint64_t Lane_Mask(int Kind) { return 0xFFFFu * Lane(Kind); }

// The lanes of the row's first Columns characters added up (at most 256 of
// them, so no lane overflows).
std::uint64_t Lane_Sums(std::string_view Row, std::size_t Columns) {
    const std::size_t Count = std::min(Row.size(), Columns);
    std::uint64_t Sums = 0;
    for (std::size_t X = 0; X < Count; ++X) Sums += Char_Lanes[static_cast<unsigned char>(Row[X])];
    return Sums;
}

// Counts the kinds of a row from its lane sums; the first character of a kind
// is looked for only once.
void Scan_Row(TSprite_Lines& Lines, std::string_view Row, int Line, std::size_t Columns, std::uint64_t Sums) {
    if (Row.size() > Columns && !Is_Blank(Row.substr(Columns))) {
        if (Lines.Long_Rows++ == 0) Lines.First_Long_Row_Line = Line;
    }
    if (Sums == 0) return;
    for (int Kind = 0; Kind < Kind_Count; ++Kind) {
        const auto Sum = static_cast<std::int64_t>((Sums & Lane_Mask(Kind)) >> (16 * Kind));
        if (Sum == 0) continue;
        TChar_Use& Use = Use_Of(Lines, Kind);
        if (Use.Count == 0) {
            std::size_t X = 0;
            while ((Char_Lanes[static_cast<unsigned char>(Row[X])] & Lane_Mask(Kind)) == 0) ++X;
            Use.Line = Line;
            Use.Column = static_cast<int>(X) + 1;
            Use.Char = Row[X];
        }
        Use.Count += Sum;
    }
}

std::string Quoted(std::string_view Text) { return Ansi_To_Utf8(Text.substr(0, Quoted_Length)); }

std::string Text_Of(std::int64_t Value) { return std::to_string(Value); }

// "1 row", "2 rows".
std::string Number_Of(std::int64_t Value, const std::string& Noun) {
    return Text_Of(Value) + " " + Noun + (Value == 1 ? "" : "s");
}

// "'X' at column C" of the first character of a kind.
std::string First_Char(const TChar_Use& Use) {
    const auto Byte = static_cast<unsigned char>(Use.Char);
    const std::string Shown = Byte >= 0x20 && Byte < 0x7F ? "'" + std::string(1, Use.Char) + "'"
                                                          : "byte " + std::to_string(static_cast<int>(Byte));
    return Shown + " at column " + std::to_string(Use.Column);
}

std::string Times(const TChar_Use& Use) { return Use.Count == 1 ? "" : " (" + Text_Of(Use.Count) + " in the rows)"; }

// The sprites the header counts, as rows.
std::int64_t Counted_Rows(const TSprite_Lines& Lines) {
    if (!Lines.Size || !Lines.Count || *Lines.Size < 1 || *Lines.Count < 1) return 0;
    return std::int64_t(*Lines.Size) * *Lines.Count;
}

class TFindings {
public:
    TFindings(std::string Target_) : Target(std::move(Target_)) {}
    void Error(int Line, std::string Message) { Add(Line, TSeverity::Error, std::move(Message)); }
    void Warning(int Line, std::string Message) { Add(Line, TSeverity::Warning, std::move(Message)); }
    std::vector<TFinding> Take() { return std::move(All); }

private:
    void Add(int Line, TSeverity Severity, std::string Message) {
        All.push_back({Line, Severity, Target, std::move(Message)});
    }
    std::string Target;
    std::vector<TFinding> All;
};

void Cmm1_Findings(const TSprite_Lines& Lines, TFindings& Out) {
    if (Lines.Size && *Lines.Size != 16)
        Out.Error(Lines.Header_Line, "the sprite size must be 16, not " + Text_Of(*Lines.Size));
    if (Lines.No_Colour.Count > 0)
        Out.Error(Lines.No_Colour.Line,
                  First_Char(Lines.No_Colour) + ": this loader reads only space and 0 to 7" + Times(Lines.No_Colour));
}

void Cmm2_Findings(const TSprite_Lines& Lines, TFindings& Out) {
    if (Lines.Count && *Lines.Count > 64)
        Out.Error(Lines.Header_Line,
                  "the header counts " + Text_Of(*Lines.Count) + " sprites; this loader holds sprites 1 to 64 only");
    if (Lines.No_Colour.Count > 0)
        Out.Error(Lines.No_Colour.Line, First_Char(Lines.No_Colour) +
                                            ": files of this format hold only space and the eight colours 0 to 7" +
                                            Times(Lines.No_Colour));
    if (Lines.Black.Count > 0)
        Out.Warning(Lines.Black.Line, "black (0) " + First_Char(Lines.Black).substr(4) +
                                          " is drawn transparent unless the program's SPRITE SHOW asks otherwise" +
                                          Times(Lines.Black));
}

void Picomite_Findings(const TSprite_Lines& Lines, TFindings& Out) {
    if (Lines.Count && *Lines.Count > 63)
        Out.Error(Lines.Header_Line, "the header counts " + Text_Of(*Lines.Count) +
                                         " sprites from sprite 1; this loader refuses a file when start + number "
                                         "> 64, so at most 63");
    if (Lines.Black.Count > 0)
        Out.Warning(Lines.Black.Line, "black (0) " + First_Char(Lines.Black).substr(4) +
                                          " is transparent by default here, as a space is" + Times(Lines.Black));
    if (Lines.Hex_Digit.Count > 0)
        Out.Warning(Lines.Hex_Digit.Line, First_Char(Lines.Hex_Digit) +
                                              " is a colour for this loader (0 to 9 and A to F are), and no colour "
                                              "for the editor" +
                                              Times(Lines.Hex_Digit));
}

void Mmb4l_Findings(const TSprite_Lines& Lines, TFindings& Out) {
    if (Lines.Blank_Before_First_Text != 0)
        Out.Error(Lines.Blank_Before_First_Text, "a blank line before the header crashes this loader");
    if (Lines.First_Text_Line != 0) {
        const std::string_view First = Lines.First_Text;
        const std::size_t Comma = First.find(',');
        if (Comma == std::string_view::npos || Is_Blank(First.substr(Comma + 1)))
            Out.Error(Lines.First_Text_Line, "this loader takes \"" + Quoted(First) +
                                                 "\" for its header, and a header without a count crashes it");
        else if (Lines.First_Text_Line != Lines.Header_Line)
            Out.Error(Lines.First_Text_Line, "this loader takes \"" + Quoted(First) +
                                                 "\" for its header; the editor's header is line " +
                                                 Text_Of(Lines.Header_Line));
        else if (First.find(' ') != std::string_view::npos)
            Out.Error(Lines.Header_Line, "the header \"" + Quoted(First) +
                                             "\" holds a space: this loader splits it at every space and every "
                                             "comma, which makes a syntax error");
    }
    const std::int64_t Counted = Counted_Rows(Lines);
    if (Lines.Header_Line != 0 && Lines.Count && Lines.Rows >= Counted) {
        const int Last = Counted == 0 ? Lines.Header_Line : Lines.Last_Counted_Row_Line;
        if (Last != 0 && Lines.Line_Count > Last)
            Out.Warning(Last + 1, "a line after the last row makes an extra sprite for this loader (" +
                                      Number_Of(Lines.Line_Count - Last, "line") + " after it)");
    }
    if (Lines.Black.Count > 0)
        Out.Warning(Lines.Black.Line, "black (0) " + First_Char(Lines.Black).substr(4) +
                                          " loads as transparent black here, as a space does" + Times(Lines.Black));
    if (Lines.Hex_Letter.Count > 0)
        Out.Warning(Lines.Hex_Letter.Line, First_Char(Lines.Hex_Letter) + " maps to the wrong colour in this loader" +
                                               Times(Lines.Hex_Letter));
}

}  // namespace

std::string Loader_Name(TLoader Loader) {
    switch (Loader) {
    case TLoader::Cmm1: return "cmm1";
    case TLoader::Cmm2: return "cmm2";
    case TLoader::Picomite: return "picomite";
    case TLoader::Mmb4l: return "mmb4l";
    }
    return "";
}

std::optional<TLoader> Loader_Named(std::string_view Name) {
    for (const TLoader Loader : All_Loaders)
        if (Loader_Name(Loader) == Name) return Loader;
    return std::nullopt;
}

TSprite_Lines Scan_Sprite_Lines(const std::string& Path) {
    TSprite_Lines Lines;
    TText_Reader Reader(Path);
    std::int64_t Counted = 0;
    std::size_t Columns = 0;
    while (!Reader.At_End()) {
        const std::string_view Line = Reader.Read_Line();
        const int Number = ++Lines.Line_Count;
        if (Is_Comment(Line)) continue;
        if (Lines.Header_Line != 0) {
            if (Lines.Second_Header_Line != 0) continue;
            const std::uint64_t Sums = Lane_Sums(Line, Columns);
            // A comma is no colour: only a line with a character that is none
            // within the size, or one that goes past it, may be a header.
            if (((Sums & Lane_Mask(Kind_No_Colour)) != 0 || Line.size() > Columns) &&
                Header_Comma(Line) != std::string_view::npos) {
                Lines.Second_Header_Line = Number;
                continue;
            }
            const std::int64_t Row = Lines.Rows++;
            if (Row + 1 == Counted) Lines.Last_Counted_Row_Line = Number;
            if (Row == Counted) Lines.First_Extra_Row_Line = Number;
            Scan_Row(Lines, Line, Number, Columns, Sums);
            continue;
        }
        if (Lines.First_Text_Line == 0) {
            if (Is_Blank(Line)) {
                if (Lines.Blank_Before_First_Text == 0) Lines.Blank_Before_First_Text = Number;
                continue;
            }
            Lines.First_Text_Line = Number;
            Lines.First_Text = std::string(Line.substr(0, 4 * Quoted_Length));
        }
        const std::size_t Comma = Header_Comma(Line);
        if (Comma == std::string_view::npos) continue;
        Lines.Header_Line = Number;
        Lines.Size = Header_Number(Line.substr(0, Comma));
        const std::string_view After = Line.substr(Comma + 1);
        Lines.Count = Header_Number(After.substr(0, After.find(',')));
        Counted = Counted_Rows(Lines);
        // At most 256 columns, as Lane_Sums needs.
        Columns = Lines.Size ? static_cast<std::size_t>(std::clamp<std::int32_t>(*Lines.Size, 0, 256)) : 0;
    }
    return Lines;
}

std::vector<TFinding> Editor_Findings(const TSprite_Lines& Lines, const TRead_Result* Read) {
    TFindings Out(Editor_Target);
    if (Lines.Header_Line == 0) {
        Out.Error(0, "no header line (the size and the count, such as \"16,4\"): the editor refuses the file");
        return Out.Take();
    }
    const int Header = Lines.Header_Line;
    if (Lines.Size && *Lines.Size < 1)
        Out.Warning(Header, "the size " + Text_Of(*Lines.Size) + " is below 1: the editor reads no cell");
    if (Lines.Count && *Lines.Count < 1) Out.Warning(Header, "the header counts no sprite");
    if (Lines.Count && *Lines.Count > 255)
        Out.Warning(Header, "the header counts " + Text_Of(*Lines.Count) + " sprites; the editor keeps 255");
    const std::int64_t Counted = Counted_Rows(Lines);
    if (Counted > 0 && Lines.Rows < Counted) {
        const std::int64_t Size = *Lines.Size;
        Out.Warning(Header, "the header counts " + Number_Of(*Lines.Count, "sprite") + " of " + Number_Of(Size, "row") +
                                ", the file holds " + Number_Of(Lines.Rows, "row") + " (" +
                                Number_Of(Lines.Rows / Size, "whole sprite") + ")");
    }
    if (Counted > 0 && Lines.Rows > Counted)
        Out.Warning(Lines.First_Extra_Row_Line,
                    Number_Of(Lines.Rows - Counted, "row") + " past the " + Number_Of(*Lines.Count, "sprite") +
                        " the header counts go on into sprite " + Text_Of(std::int64_t(*Lines.Count) + 1));
    if (Lines.Second_Header_Line != 0)
        Out.Warning(Lines.Second_Header_Line,
                    "a second header: the editor starts again at sprite 1 with its size and count");
    TChar_Use No_Colour = Lines.No_Colour;
    if (Read != nullptr)
        No_Colour = {Read->Non_Colour_Cells, static_cast<int>(Read->First_Non_Colour_Line),
                     Read->First_Non_Colour_Column, Read->First_Non_Colour_Char};
    if (No_Colour.Count > 0)
        Out.Warning(No_Colour.Line,
                    First_Char(No_Colour) + " is no colour: the editor loads it as transparent" + Times(No_Colour));
    if (Lines.Long_Rows > 0 && Lines.Size && *Lines.Size >= 1)
        Out.Warning(Lines.First_Long_Row_Line,
                    "the row is longer than the size " + Text_Of(*Lines.Size) + ": the editor ignores what follows" +
                        (Lines.Long_Rows == 1 ? "" : " (" + Number_Of(Lines.Long_Rows, "row") + ")"));
    return Out.Take();
}

std::vector<TFinding> Loader_Findings(const TSprite_Lines& Lines, TLoader Loader) {
    TFindings Out(Loader_Name(Loader));
    if (Lines.Header_Line == 0 && Loader != TLoader::Mmb4l) return Out.Take();
    switch (Loader) {
    case TLoader::Cmm1: Cmm1_Findings(Lines, Out); break;
    case TLoader::Cmm2: Cmm2_Findings(Lines, Out); break;
    case TLoader::Picomite: Picomite_Findings(Lines, Out); break;
    case TLoader::Mmb4l: Mmb4l_Findings(Lines, Out); break;
    }
    return Out.Take();
}
