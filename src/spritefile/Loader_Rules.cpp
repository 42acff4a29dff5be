#include "spritefile/Loader_Rules.h"

#include "model/Cell_Looks.h"
#include "model/Cell_Values.h"
#include "model/Target_Line.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include "spritefile/Sprite_Grammar.h"
#include "spritefile/Text_File.h"
#include "spritefile/Text_Lines.h"
#include "sysutils/SysUtils.h"

namespace {

// The most characters of a line kept to quote it.
constexpr std::size_t Quoted_Length = 60;

// An empty view counts as blank too, since all_of holds for no characters. Fatal_Finding relies on
// that for an empty header.
bool Is_Blank(std::string_view Line) {
    return std::all_of(Line.begin(), Line.end(), [](char C) { return C == ' ' || C == '\t'; });
}

// Whether a row character is a colour of the Colour Maximite: a space or 0
// to 7.
constexpr std::array<bool, 256> Editor_Colour = [] {
    // The table is indexed by the unsigned byte, so row characters must be cast to unsigned char
    // before the lookup; a plain char above 0x7F could be negative and index outside it.
    std::array<bool, 256> Table{};
    for (std::size_t Byte = 0; Byte < Table.size(); ++Byte) Table[Byte] = Byte == ' ' || (Byte >= '0' && Byte <= '7');
    return Table;
}();

// Counts the row's characters that are no colour within the size, and notes
// the first of them once.
// True when the eight bytes of Word are each a space or 0 to 7: XOR 0x30
// makes the digits 0x00 to 0x07 and the space 0x10, so no byte may have bit
// 3, 5, 6 or 7 set, nor bit 4 with any of bits 0 to 2.
bool Colours_Only(std::uint64_t Word) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    const std::uint64_t X = Word ^ (Ones * 0x30);
    const std::uint64_t Bit_4 = (X >> 4) & Ones;
    return (X & (Ones * 0xE8)) == 0 && (X & (Bit_4 * 7)) == 0;
}

void Scan_Row(TSprite_Lines& Lines, std::string_view Row, int Line, std::size_t Columns) {
    if (Row.size() > Columns && !Is_Blank(Row.substr(Columns))) {
        if (Lines.Long_Rows++ == 0) Lines.First_Long_Row_Line = Line;
    }
    const std::size_t Count = std::min(Row.size(), Columns);
    // Once the rows have held the space and every digit 0 to 7, a row of
    // those alone adds nothing: eight bytes are tested at once.
    if (Lines.Colours_Seen) {
        std::size_t X = 0;
        for (; X + 8 <= Count; X += 8) {
            std::uint64_t Word;
            std::memcpy(&Word, Row.data() + X, 8);
            if (!Colours_Only(Word)) break;
        }
        while (X < Count && Editor_Colour[static_cast<unsigned char>(Row[X])]) ++X;
        if (X == Count) return;
    }
    std::size_t Not_Colours = 0;
    for (std::size_t X = 0; X < Count; ++X) {
        const auto Byte = static_cast<unsigned char>(Row[X]);
        Not_Colours += !Editor_Colour[Byte];
        Lines.Used_Bytes[Byte] = true;
    }
    if (!Lines.Colours_Seen) {
        bool All = Lines.Used_Bytes[' '];
        for (char C = '0'; C <= '7' && All; ++C) All = Lines.Used_Bytes[static_cast<unsigned char>(C)];
        Lines.Colours_Seen = All;
    }
    if (Not_Colours == 0) return;
    TChar_Use& Use = Lines.No_Colour;
    if (Use.Count == 0) {
        std::size_t X = 0;
        while (Editor_Colour[static_cast<unsigned char>(Row[X])]) ++X;
        Use.Line = Line;
        Use.Column = static_cast<int>(X) + 1;
        Use.Char = Row[X];
    }
    Use.Count += static_cast<std::int64_t>(Not_Colours);
}

// Cuts before converting, so the limit counts bytes of the file and not of the longer UTF-8 text.
// Control characters become '?' so that a tab or an escape cannot upset the message, and the
// ellipsis shows only when something was cut. The unsigned cast keeps UTF-8 bytes of 0x80 and up
// from passing for control characters.
std::string Quoted(std::string_view Text) {
    std::string Shown = Ansi_To_Utf8(Text.substr(0, Quoted_Length));
    std::replace_if(
        Shown.begin(), Shown.end(), [](char C) { return static_cast<unsigned char>(C) < 0x20; }, '?');
    return "\"" + Shown + (Text.size() > Quoted_Length ? "\u2026\"" : "\"");
}

std::string Text_Of(std::int64_t Value) { return std::to_string(Value); }

// "1 row", "2 rows".
std::string Number_Of(std::int64_t Value, const std::string& Noun) {
    // Only exactly 1 takes the singular, so 0 gives "0 rows".
    return Text_Of(Value) + " " + Noun + (Value == 1 ? "" : "s");
}

// How a character is named: printable ones quoted, the rest by name or number.
std::string Char_Name(char Char) {
    // The control characters with a name of their own are tested before the printable range; what
    // neither covers, such as byte 200, is given by its number.
    const auto Byte = static_cast<unsigned char>(Char);
    if (Char == '\t') return "a tab";
    if (Byte == 0) return "a NUL byte";
    if (Char == '\b') return "a backspace";
    if (Byte == 26) return "a Ctrl-Z";
    if (Char == '\r') return "a CR";
    if (Byte >= 0x20 && Byte < 0x7F) return "'" + std::string(1, Char) + "'";
    return "byte " + std::to_string(static_cast<int>(Byte));
}

// "'X' at column C" of the first character of a kind.
std::string First_Char(const TChar_Use& Use) {
    return Char_Name(Use.Char) + " at column " + std::to_string(Use.Column);
}

// Empty for a single character, so that the message ends without a count; five of them give " (5
// in the rows)".
std::string Times(const TChar_Use& Use) { return Use.Count == 1 ? "" : " (" + Text_Of(Use.Count) + " in the rows)"; }

// The sprites the header counts, as rows.
std::int64_t Counted_Rows(const TSprite_Lines& Lines) {
    // A missing number or one below 1 gives 0, which callers take as "nothing to compare the rows
    // with". A result above 0 therefore proves that Height and Count hold values. One factor is
    // widened first so that the product is made in 64 bits: a height of 16 and a count of 4 give
    // 64 rows.
    if (!Lines.Height || !Lines.Count || *Lines.Height < 1 || *Lines.Count < 1) return 0;
    return std::int64_t(*Lines.Height) * *Lines.Count;
}

class TFindings {
public:
    TFindings(std::string Target_) : Target(std::move(Target_)) {}
    void Error(int Line, std::string Message) { Add(Line, TSeverity::Error, std::move(Message)); }
    void Warning(int Line, std::string Message) { Add(Line, TSeverity::Warning, std::move(Message)); }
    void Add(int Line, TSeverity Severity, std::string Message) {
        All.push_back({Line, Severity, Target, std::move(Message), {}});
    }
    // A finding of one cause: the first of its Key makes the finding, each
    // later one adds its line to it, so that a cause that repeats on many
    // lines stays one finding.
    void Grouped(const std::string& Key, int Line, TSeverity Severity, const std::function<std::string()>& Message) {
        const auto [Place, Is_New] = Groups.try_emplace(Key, All.size());
        if (Is_New)
            Add(Line, Severity, Message());
        else if (All[Place->second].Line != Line &&
                 (All[Place->second].More_Lines.empty() || All[Place->second].More_Lines.back() != Line))
            All[Place->second].More_Lines.push_back(Line);
    }
    // The findings, each one that stands for more lines saying how many.
    std::vector<TFinding> Take() {
        for (TFinding& Finding : All)
            if (!Finding.More_Lines.empty())
                Finding.Message += ", and " +
                                   Number_Of(static_cast<std::int64_t>(Finding.More_Lines.size()), "more line");
        return std::move(All);
    }

private:
    std::string Target;
    std::vector<TFinding> All;
    std::map<std::string, std::size_t> Groups;
};

// The target a loader reads for; the PicoMite's loader reads both its modes.
bool Reads_For(TLoader Loader, TTarget Target) {
    // The switch has no default, so a loader added to the enum needs a case here; without one it
    // falls through to false and is treated as reading for no target.
    switch (Loader) {
    case TLoader::Cmm1: return Target == TTarget::Cmm1;
    case TLoader::Cmm2: return Target == TTarget::Cmm2;
    case TLoader::Picomite: return Target == TTarget::Picomite || Target == TTarget::Picomite_Mode1;
    case TLoader::Mmb4l: return Target == TTarget::Mmb4l;
    }
    return false;
}

// The inverse of Reads_For, reduced to one target for each loader: the PicoMite's loader stands
// for TTarget::Picomite here, although Reads_For accepts Picomite_Mode1 for it as well.
TTarget Target_Of_Loader(TLoader Loader) {
    switch (Loader) {
    case TLoader::Cmm1: return TTarget::Cmm1;
    case TLoader::Cmm2: return TTarget::Cmm2;
    case TLoader::Picomite: return TTarget::Picomite;
    case TLoader::Mmb4l: return TTarget::Mmb4l;
    }
    return TTarget::Cmm1;
}

// A file saved for one target (its target line says which) read by the loader
// of another: where that machine shows 8 to F as other colours. Used_Bytes
// are the bytes its rows hold within the size. Which cells it leaves
// transparent there is the transparency finding's (Transparency_Findings).
void Other_Target_Findings(const TTarget_Choice& Choice, TLoader Loader, const TSprite_Lines& Lines, TFindings& Out) {
    if (Choice.Source != TTarget_Source::Target_Line || Reads_For(Loader, Choice.Setting.Target)) return;
    const TTarget Saved = Choice.Setting.Target;
    const TTarget There = Target_Of_Loader(Loader);
    const std::string Machine = Loader == TLoader::Cmm1 ? std::string("The Colour Maximite") : Rules_Of(Loader).Machine;
    const auto Used = [&](char C) { return Lines.Used_Bytes[static_cast<unsigned char>(C)]; };
    const TCell_Looks Saved_Looks = Cell_Looks(Choice.Setting);
    const TCell_Looks There_Looks = Cell_Looks({There, 0});
    bool Other_Colours = false;
    for (int Index = 9; Index < Cell_Value_Count; ++Index) {
        const char C = File_Char_Of_Index(Index);
        if (!(Used(C) || Used(static_cast<char>(C - 'A' + 'a'))) && Index >= 11) continue;
        if (Index < 11 && !Used(C)) continue;
        Other_Colours = Other_Colours || Saved_Looks[static_cast<std::size_t>(Index)].Colour !=
                                             There_Looks[static_cast<std::size_t>(Index)].Colour;
    }
    if (Other_Colours)
        Out.Warning(
            Lines.Target_Line != 0 ? Lines.Target_Line : Lines.Header_Line,
            "saved for " + std::string(Target_Display_Name(Saved)) + ": 8 to F mean other colours in " + Machine);
}

void Cmm1_Findings(const TSprite_Lines& Lines, TFindings& Out) {
    // Without a header there is no size to judge, and the scan has taken no line as a row.
    if (Lines.Header_Line == 0) return;
    // The Colour Maximite loads sprites of 16 x 16 cells only.
    if (Lines.Size && Lines.Height && *Lines.Height != *Lines.Size)
        Out.Error(Lines.Header_Line, "the sprite size must be 16 \u00D7 16, not " + Text_Of(*Lines.Size) + " \u00D7 " +
                                         Text_Of(*Lines.Height));
    else if (Lines.Size && *Lines.Size != 16)
        Out.Error(Lines.Header_Line, "the sprite size must be 16, not " + Text_Of(*Lines.Size));
    // One error at the first such character stands for them all; Times adds the total when there
    // is more than one.
    if (Lines.No_Colour.Count > 0)
        Out.Error(Lines.No_Colour.Line,
                  First_Char(Lines.No_Colour) + ": this loader reads only space and 0 to 7" + Times(Lines.No_Colour));
}

// Gathers the facts of TSprite_Lines line by line.
class TLines_Scan {
public:
    explicit TLines_Scan(TSprite_Lines& Lines_) : Lines(Lines_) {}
    void Other(int Number, std::string_view Line) {
        Lines.Line_Count = Number;
        if (Lines.Header_Line == 0 && Lines.Target_Line == 0 && Is_Comment_Line(Line) && Parse_Target_Line(Line))
            Lines.Target_Line = Number;
    }
    void Header(int Number, std::string_view Line) {
        Lines.Line_Count = Number;
        if (Lines.Header_Line != 0) {
            if (Lines.Second_Header_Line == 0) Lines.Second_Header_Line = Number;
            return;
        }
        const std::size_t Comma = Header_Comma(Line);
        Lines.Header_Line = Number;
        const std::string_view After = Line.substr(Comma + 1);
        Lines.Size = Try_Header_Number(Line.substr(0, Comma));
        const std::size_t Height_Comma = After.find(',');
        Lines.Count = Try_Header_Number(After.substr(0, Height_Comma));
        const bool No_Height = Height_Comma == std::string_view::npos ||
                               Without_Blanks(After.substr(Height_Comma + 1)).empty();
        Lines.Height = No_Height ? Lines.Size : Try_Header_Number(After.substr(Height_Comma + 1));
        Counted = Counted_Rows(Lines);
        Columns = Lines.Size ? static_cast<std::size_t>(std::clamp<std::int32_t>(*Lines.Size, 0, 256)) : 0;
    }
    void Row(int Number, std::string_view Line) {
        Lines.Line_Count = Number;
        if (Lines.Second_Header_Line != 0) return;
        const std::int64_t Row = Lines.Rows++;
        if (Row + 1 == Counted) Lines.Last_Counted_Row_Line = Number;
        if (Row == Counted) Lines.First_Extra_Row_Line = Number;
        Scan_Row(Lines, Line, Number, Columns);
    }

private:
    TSprite_Lines& Lines;
    std::int64_t Counted = 0;
    std::size_t Columns = 0;
};

// ---- The loaders that load the file by their rules ----

// The editor's reading of a file, as the loaders' readings are compared with it.
struct TEditor_Reading {
    bool Read = false;  // false when the editor refuses the file
    int Header_Line = 0;
    int Size = 0;  // the width
    int Height = 0;
    int Last = 0;  // sprites 1..Last
    const TEditor_State* State = nullptr;
    std::vector<TLine_Role> Roles;
    // The line whose row each cell of the store holds last, by sprite and row,
    // for the sprites up to the last the rows reach (Row_Line_Of).
    std::vector<std::array<int, Sprite_Cells>> Row_Line;
    // The line of row Y of sprite S, 0 where no row of the file set it.
    int Row_Line_Of(int S, int Y) const {
        return static_cast<std::size_t>(S) < Row_Line.size()
                   ? Row_Line[static_cast<std::size_t>(S)][static_cast<std::size_t>(Y)]
                   : 0;
    }
    // The bytes the rows hold within the size.
    const std::array<bool, 256>* Used_Bytes = nullptr;
    // The file's target and Transparent Colour, as the editor shows it.
    TTarget_Setting Setting;
};

// What an editor cell shows, in the loaders' terms: the colour number of its
// character (0 to 15), or transparent for a space.
std::int8_t Editor_Shows(TColor Color) {
    // The index is one above the colour number: the cell of character 0 has index 1 and gives 0,
    // that of F has index 15 + 1 and gives 15. Indexes up to Transparent_Cell have no colour
    // number.
    const int Index = Cell_Index(Color);
    return Index <= Transparent_Cell ? Shows_Transparent : static_cast<std::int8_t>(Index - 1);
}

// The cell value (its index in Cell_Values) the reader makes of each row
// character: transparent for one that is no colour.
constexpr std::array<std::int8_t, 256> Editor_Char_Index = [] {
    std::array<std::int8_t, 256> Table{};
    for (std::size_t Byte = 0; Byte < Table.size(); ++Byte)
        Table[Byte] = Byte == ' '                  ? 0
                      : Byte >= '0' && Byte <= '9' ? static_cast<std::int8_t>(Byte - '0' + 1)
                      : Byte >= 'A' && Byte <= 'F' ? static_cast<std::int8_t>(Byte - 'A' + 11)
                      : Byte >= 'a' && Byte <= 'f' ? static_cast<std::int8_t>(Byte - 'a' + 11)
                                                   : 0;
    return Table;
}();

// What the editor's cell of each row character shows, in the loaders' terms.
constexpr std::array<std::int8_t, 256> Editor_Char_Shows = [] {
    // Gives the same terms as Editor_Shows but straight from the file's byte, so that a loader's
    // table can be compared byte by byte without looking at cells. Both cases of a letter agree:
    // 'C' and 'c' give 12. A byte that is no hex digit gives transparent.
    std::array<std::int8_t, 256> Table{};
    for (std::size_t Byte = 0; Byte < Table.size(); ++Byte)
        Table[Byte] = Byte >= '0' && Byte <= '9'   ? static_cast<std::int8_t>(Byte - '0')
                      : Byte >= 'A' && Byte <= 'F' ? static_cast<std::int8_t>(Byte - 'A' + 10)
                      : Byte >= 'a' && Byte <= 'f' ? static_cast<std::int8_t>(Byte - 'a' + 10)
                                                   : Shows_Transparent;
    return Table;
}();

// The editor's cells by their colour number; 8 to F by their character, as
// their colour is the target's.
constexpr std::array<const char*, 16> Editor_Names = {
    "black", "blue", "green", "cyan", "red", "purple", "yellow", "white", "8", "9", "A", "B", "C", "D", "E", "F"};

std::string Shown_Name(std::int8_t Value, const std::array<const char*, 16>& Names) {
    // The negative value has to be caught before the cast, which would turn it into a huge index.
    // A value of 4 with the editor's names gives "red (4)".
    if (Value < 0) return "transparent";
    return std::string(Names[static_cast<std::size_t>(Value)]) + " (" + Text_Of(Value) + ")";
}

TLine_Role Role_At(const std::vector<TLine_Role>& Roles, int Line) {
    // Lines count from 1. A line outside the list gives a default role, so the editor's and the
    // loader's lists can be walked together although one may end sooner.
    return Line >= 1 && static_cast<std::size_t>(Line) <= Roles.size() ? Roles[static_cast<std::size_t>(Line - 1)]
                                                                       : TLine_Role{};
}

// The sprite and row are compared as well as the kind: a row line that both read, but as different
// rows, is a difference.
bool Same_Role(TLine_Role A, TLine_Role B) { return A.Kind == B.Kind && A.Sprite == B.Sprite && A.Row == B.Row; }

// The bytes of line Line (from 1, counted by LF), without its LF.
std::string_view Raw_Line(std::string_view Bytes, int Line) {
    // Walks from the start of the file on each call, which is fit for a message about one line but
    // not for a loop over all of them. A line past the end gives an empty view, as an empty line
    // does. The result points into Bytes and is valid only as long as they are.
    std::size_t Start = 0;
    for (int K = 1; K < Line && Start <= Bytes.size(); ++K) {
        const std::size_t LF = Bytes.find('\n', Start);
        if (LF == std::string_view::npos) return {};
        Start = LF + 1;
    }
    if (Start > Bytes.size()) return {};
    const std::size_t LF = Bytes.find('\n', Start);
    std::string_view Text = Bytes.substr(Start, LF == std::string_view::npos ? std::string_view::npos : LF - Start);
    // One CR before the LF is part of the line end and is dropped; a CR earlier in the line stays,
    // and Cell_Cause looks for it.
    if (!Text.empty() && Text.back() == '\r') Text.remove_suffix(1);
    return Text;
}

// Whether the loader's machine has a Transparent Colour (SPRITE SET
// TRANSPARENT): there which cells are transparent is the program's choice,
// which the transparency finding covers, and the cells are compared by their
// colour alone, a space being colour 0 as the machine loads it.
bool Has_Setting(const TLoader_Rules& Rules) {
    return Rules.Loader == TLoader::Picomite || Rules.Loader == TLoader::Mmb4l;
}

// A value shown (a colour number or transparent) as the comparison with the
// loader of Rules takes it.
std::int8_t Shown_For(const TLoader_Rules& Rules, std::int8_t Shown) {
    return Shown < 0 && Has_Setting(Rules) ? 0 : Shown;
}

// What each byte of a row shows in the loader of Rules, as compared.
std::array<std::int8_t, 256> Compared_Table(const TLoader_Rules& Rules) {
    std::array<std::int8_t, 256> Table{};
    for (std::size_t Byte = 0; Byte < Table.size(); ++Byte) Table[Byte] = Shown_For(Rules, Rules.Shows[Byte]);
    return Table;
}

// The editor's cell (X, Y) of sprite S, in the loaders' terms.
std::int8_t Editor_Cell(const TLoader_Rules& Rules, const TEditor_Reading& Editor, int S, int X, int Y) {
    return Shown_For(Rules, Editor_Shows(Editor.State->Sprites[static_cast<std::size_t>(S)][static_cast<std::size_t>(X)]
                                                              [static_cast<std::size_t>(Y)]));
}

bool Same_Size(const TEditor_Reading& Editor, const TLoaded_Sprite& Sprite) {
    return Sprite.Width == Editor.Size && Sprite.Height == Editor.Height;
}

// The first column (from 0) where row Y of sprite S differs, or -1. The
// sprite is of the editor's size.
int First_Different_Cell(const TLoader_Rules& Rules, const std::array<std::int8_t, 256>& Shows,
                         const TEditor_Reading& Editor, const TLoad& Load, const TLoaded_Sprite& Sprite, int S, int Y) {
    const std::string_view Row = Load.Row(Sprite, Y);
    const TSprite& Cells = Editor.State->Sprites[static_cast<std::size_t>(S)];
    const auto Edited = [&](int X) {
        return Shown_For(Rules, Editor_Shows(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]));
    };
    const int Given = std::min(Sprite.Width, static_cast<int>(Row.size()));
    for (int X = 0; X < Given; ++X)
        if (Shows[static_cast<unsigned char>(Row[static_cast<std::size_t>(X)])] != Edited(X)) return X;
    for (int X = Given; X < Sprite.Width; ++X)
        if (Shows[' '] != Edited(X)) return X;
    return -1;
}

// Whether sprite S, of the editor's size, differs, row by row until the first
// difference.
bool Sprite_Differs(const TLoader_Rules& Rules, const std::array<std::int8_t, 256>& Shows,
                    const TEditor_Reading& Editor, const TLoad& Load, const TLoaded_Sprite& Sprite, int S) {
    for (int Y = 0; Y < Sprite.Height; ++Y)
        if (First_Different_Cell(Rules, Shows, Editor, Load, Sprite, S, Y) >= 0) return true;
    return false;
}

std::string Sprite_Range(int First, int Last) {
    return First == Last ? "sprite " + Text_Of(First) : "sprites " + Text_Of(First) + " to " + Text_Of(Last);
}

// Why a row differs: the cause's key (one finding a cause and sprite) and
// its message.
struct TCause {
    std::string Key;
    std::string Message;
};

// Why the loader's row at Line differs from the editor's at column X: the
// first character before it that the loader's line input changes, or the
// character itself.
TCause Cell_Cause(const TLoader_Rules& Rules, std::string_view Raw, int X, std::int8_t Loaded, std::int8_t Edited) {
    const std::string Machine = Rules.Machine;
    // A backspace changes the cell before it, so it may stand one column on.
    for (std::size_t I = 0; I < Raw.size() && static_cast<int>(I) <= X + 1; ++I) {
        const char C = Raw[I];
        const std::string Column = " at column " + Text_Of(static_cast<std::int64_t>(I) + 1);
        if (C == '\t')
            return {"tab", Machine + " widens the tab" + Column + " to the next multiple of " +
                               Text_Of(Rules.Tab_Stop) + " columns, which moves the cells after it"};
        if (C == 0) return {"nul", Machine + " drops the NUL byte" + Column + ", which moves the cells after it left"};
        if (C == '\b')
            return {"backspace", Machine + " takes the backspace" + Column + " as deleting the cell before it"};
        if (C == '\r' && I + 1 < Raw.size())
            return {"cr",
                    Machine + " drops the CR" + Column + " and reads on to the LF, where the editor ends the line"};
        if (C == 26)
            return {"ctrl-z",
                    Machine + " reads the Ctrl-Z" + Column + " as a cell, where the editor ends the line there"};
    }
    const bool In_Row = static_cast<std::size_t>(X) < Raw.size();
    const std::string Char = In_Row ? Char_Name(Raw[static_cast<std::size_t>(X)]) : "the end of the row";
    return {In_Row ? "char " + std::to_string(static_cast<unsigned char>(Raw[static_cast<std::size_t>(X)])) : "end",
            Char + " at column " + Text_Of(X + 1) + " shows " + Shown_Name(Loaded, Rules.Colour_Names) + " in " +
                Machine + ", where the editor has " + Shown_Name(Edited, Editor_Names)};
}

// "the header "16, 2"" or "line 1 "Sprites" (which it takes for its header)".
std::string Header_Place(const TLoad& Load, const TEditor_Reading& Editor) {
    // The extra words are given only when the editor read the file and found its header on another
    // line; for a refused file there is no header line to compare with.
    if (Editor.Read && Load.Header_Line != Editor.Header_Line)
        return "line " + Text_Of(Load.Header_Line) + " " + Quoted(Load.Header) + " (which it takes for its header)";
    return "the header " + Quoted(Load.Header);
}

// The columns a line takes once the line input has widened its tabs, dropped
// its NUL and CR bytes and applied its backspaces.
std::int64_t Columns_Read(std::string_view Raw, int Tab_Stop) {
    std::int64_t Columns = 0;
    for (const char C : Raw) {
        if (C == 0 || C == '\r') continue;
        if (C == '\b') {
            Columns = std::max<std::int64_t>(Columns - 1, 0);
        } else if (C == '\t') {
            Columns = (Columns / Tab_Stop + 1) * Tab_Stop;
        } else {
            ++Columns;
        }
    }
    return Columns;
}

void Fatal_Finding(const TLoader_Rules& Rules, const TLoad& Load, const TEditor_Reading& Editor, std::string_view Bytes,
                   TFindings& Out) {
    const std::string Machine = Rules.Machine;
    if (Load.End == TLoad::Crashed) {
        const std::string Raw(Raw_Line(Bytes, Load.End_Line));
        std::string Why;
        if (Bytes.empty())
            Why = "on an empty file";
        else if (Load.Header.empty() && Load.End_Line > 1 && Raw_Line(Bytes, Load.End_Line).empty() &&
                 Load.End_Line > static_cast<int>(std::count(Bytes.begin(), Bytes.end(), '\n')))
            Why = "when the file ends before a header";
        else if (Is_Blank(Load.Header))
            Why = "on line " + Text_Of(Load.End_Line) + ", a blank line it takes for its header";
        else
            Why = "on " + Header_Place(Load, Editor) + ", a header without a count";
        Out.Error(Load.End_Line, Machine + " crashes " + Why);
        return;
    }
    if (Load.End == TLoad::Not_Followed) {
        Out.Error(Load.End_Line, "the sizes in the header " + Quoted(Load.Header) +
                                     " are below 0 or above 256: " + Machine +
                                     " reads rows into a line buffer of 256 characters, and its reading of such "
                                     "sizes is not followed here");
        return;
    }
    if (Load.Error == Rules.Long_Line_Error) {
        const std::string_view Raw = Raw_Line(Bytes, Load.End_Line);
        const std::size_t Length = Raw.size() - (!Raw.empty() && Raw.back() == '\r' ? 1 : 0);
        const std::int64_t Columns = Columns_Read(Raw.substr(0, Length), Rules.Tab_Stop);
        const std::string Width = Columns == static_cast<std::int64_t>(Length)
                                      ? Text_Of(static_cast<std::int64_t>(Length)) + " characters"
                                      : Text_Of(static_cast<std::int64_t>(Length)) + " characters, " +
                                            Text_Of(Columns) + " once its line input has widened the tabs";
        Out.Error(Load.End_Line, Machine + " stops with the error \"" + Load.Error + "\" (line " +
                                     Text_Of(Load.End_Line) + " has " + Width + "; it reads at most " +
                                     Text_Of(Rules.Longest_Line) + ")");
        return;
    }
    if (Load.Error == Rules.Limit_Error) {
        Out.Error(Load.End_Line, Machine + " stops with the error \"" + Load.Error + "\": the header counts " +
                                     Number_Of(Load.Count, "sprite") + " from sprite " + Text_Of(Load.Start) +
                                     ", and start + count = " + Text_Of(Load.Start + Load.Count) +
                                     " is above its limit of " + Text_Of(Rules.Sprite_Limit));
        return;
    }
    const std::string Where = Header_Place(Load, Editor);
    if (Load.Error == "no count") {
        Out.Error(Load.End_Line,
                  Machine + " finds no count in " + Where + ": it reads a count from memory the header did not set");
        return;
    }
    if (Load.Error == "a name, read as a variable") {
        Out.Error(Load.End_Line, Machine + " reads the words of " + Where +
                                     " as variables: an error under OPTION EXPLICIT (\"... is not declared\"), and "
                                     "0 without it");
        return;
    }
    const std::string Form =
        Rules.Header == THeader_Form::Scanf
            ? " (it reads the numbers with sscanf(\"%d,%d, %d\"): a blank before a comma ends them)"
            : " (it splits the header at every blank and every comma and reads each part as an "
              "expression)";
    if (Load.Error.empty())
        Out.Error(Load.End_Line, Machine + " stops with an error at " + Where + Form);
    else
        Out.Error(Load.End_Line, Machine + " stops with the error \"" + Load.Error + "\" at " + Where + Form);
}

// A file the editor refuses that the loader loads: what it makes of it.
void Refused_Load_Finding(const TLoader_Rules& Rules, const TLoad& Load, TFindings& Out) {
    int Made = 0, Width = 0, Height = 0;
    for (const TLoaded_Sprite& Sprite : Load.Sprites)
        if (Sprite.Created) {
            if (Made++ == 0) {
                Width = Sprite.Width;
                Height = Sprite.Height;
            }
        }
    std::string What = std::string(Rules.Machine) + " loads the header " + Quoted(Load.Header) + ", which the " +
                       "editor refuses, ";
    if (Made == 0)
        What += "and makes no sprite of it";
    else
        What += "as " + Number_Of(Made, "sprite") + " of " + Text_Of(Width) + " \u00D7 " + Text_Of(Height) + " cells";
    Out.Warning(Load.Header_Line, What);
}

// What the line's role is, said as "row 3 of sprite 2".
std::string Row_Of(TLine_Role Role) { return "row " + Text_Of(Role.Row + 1) + " of sprite " + Text_Of(Role.Sprite); }

void Compare_Load(const TLoader_Rules& Rules, const TLoad& Load, const TEditor_Reading& Editor, std::string_view Bytes,
                  TFindings& Out) {
    if (Load.End != TLoad::Loaded) {
        Fatal_Finding(Rules, Load, Editor, Bytes, Out);
        return;
    }
    if (!Editor.Read) {
        Refused_Load_Finding(Rules, Load, Out);
        return;
    }
    const std::string Machine = Rules.Machine;
    const int Limit = Rules.Sprite_Limit;
    const auto Created = [&](int S) {
        return S <= Limit && static_cast<std::size_t>(S) < Load.Sprites.size() &&
               Load.Sprites[static_cast<std::size_t>(S)].Created;
    };
    // Sprites of the editor's range the loader does not create.
    int First_Missing = 0, Last_Missing = 0;
    for (int S = 1; S <= Editor.Last; ++S)
        if (!Created(S)) {
            if (First_Missing == 0) First_Missing = S;
            Last_Missing = S;
        }
    // Told at the header when the file has no rows for them; where the editor
    // makes them from rows the loader does not take as theirs, at the first
    // of those rows.
    const int Missing_Row_Line = First_Missing != 0 ? Editor.Row_Line_Of(First_Missing, 0) : 0;
    const bool One_Missing = First_Missing == Last_Missing;
    if (First_Missing != 0 && Missing_Row_Line == 0)
        Out.Error(Editor.Header_Line, Machine + " does not create " + Sprite_Range(First_Missing, Last_Missing) +
                                          ": the file ends before " + (One_Missing ? "its" : "their") +
                                          " rows, and SPRITE SHOW on " + (One_Missing ? "it" : "them") + " fails");
    else if (First_Missing != 0)
        Out.Error(Missing_Row_Line, Machine + " does not create " + Sprite_Range(First_Missing, Last_Missing) +
                                        ", whose rows the editor reads from line " + Text_Of(Missing_Row_Line) +
                                        " on, and SPRITE SHOW on " + (One_Missing ? "it" : "them") + " fails");
    // Sprites it loads past the editor's range: one finding, with the line
    // each of them starts on.
    {
        std::vector<int> Extra;
        for (int S = Editor.Last + 1; S <= Limit && static_cast<std::size_t>(S) < Load.Sprites.size(); ++S)
            if (Created(S)) Extra.push_back(S);
        if (!Extra.empty()) {
            const int From = Load.Sprites[static_cast<std::size_t>(Extra.front())].First_Line;
            if (Extra.size() == 1) {
                Out.Warning(
                    From, Machine + " loads an extra sprite " + Text_Of(Extra.front()) + " from line " + Text_Of(From));
            } else {
                const bool Run = Extra.back() - Extra.front() + 1 == static_cast<int>(Extra.size());
                const std::string Which = Run ? Sprite_Range(Extra.front(), Extra.back())
                                              : "sprites " + Text_Of(Extra.front()) + " and on";
                for (const int S : Extra)
                    Out.Grouped("extra", Load.Sprites[static_cast<std::size_t>(S)].First_Line, TSeverity::Warning, [&] {
                        return Machine + " loads " +
                               Number_Of(static_cast<std::int64_t>(Extra.size()), "extra sprite") + ", " + Which +
                               ", the first from line " + Text_Of(From);
                    });
            }
        }
    }
    const std::array<std::int8_t, 256> Shows = Compared_Table(Rules);
    bool Chars_Agree = true;
    for (std::size_t Byte = 0; Byte < 256 && Chars_Agree; ++Byte)
        Chars_Agree = !(*Editor.Used_Bytes)[Byte] || Shows[Byte] == Shown_For(Rules, Editor_Char_Shows[Byte]);
    // Sprites both have, whose cells differ; those of another size than the
    // editor's are told by their size alone.
    std::vector<bool> Differs(static_cast<std::size_t>(Limit) + 1);
    std::vector<bool> Other_Size(static_cast<std::size_t>(Limit) + 1);
    bool Any = false;
    int First_Other_Size = 0, Last_Other_Size = 0;
    for (int S = 1; S <= std::min(Editor.Last, Limit); ++S) {
        if (!Created(S)) continue;
        const TLoaded_Sprite& Sprite = Load.Sprites[static_cast<std::size_t>(S)];
        if (!Same_Size(Editor, Sprite)) {
            Differs[static_cast<std::size_t>(S)] = Other_Size[static_cast<std::size_t>(S)] = Any = true;
            if (First_Other_Size == 0) First_Other_Size = S;
            Last_Other_Size = S;
            continue;
        }
        // A sprite whose rows the loader takes from the lines the editor takes
        // them from, whose characters it shows alike, is the editor's.
        if (Chars_Agree && Sprite.Rows_As_Read) {
            bool Same_Lines = true;
            for (int Y = 0; Y < Sprite.Height && Same_Lines; ++Y)
                Same_Lines = Editor.Row_Line_Of(S, Y) == Load.Row_Line[Sprite.First_Row + static_cast<std::size_t>(Y)];
            if (Same_Lines) continue;
        }
        if (!Sprite_Differs(Rules, Shows, Editor, Load, Sprite, S)) continue;
        Differs[static_cast<std::size_t>(S)] = Any = true;
    }
    if (First_Other_Size != 0) {
        const TLoaded_Sprite& Sprite = Load.Sprites[static_cast<std::size_t>(First_Other_Size)];
        Out.Warning(Editor.Header_Line,
                    Machine + " makes " + Sprite_Range(First_Other_Size, Last_Other_Size) + " " +
                        Text_Of(Sprite.Width) + " \u00D7 " + Text_Of(Sprite.Height) + " (its header on line " +
                        Text_Of(Load.Header_Line) + "), where the editor's " +
                        (First_Other_Size == Last_Other_Size ? "is " : "are ") + Text_Of(Editor.Size) + " \u00D7 " +
                        Text_Of(Editor.Height) + " (its header on line " + Text_Of(Editor.Header_Line) + ")");
    }
    if (!Any) return;
    const auto In_Differing = [&](TLine_Role Role) {
        return Role.Kind == TLine_Role::Row_Line && Role.Sprite >= 1 && Role.Sprite <= Limit &&
               Differs[static_cast<std::size_t>(Role.Sprite)];
    };
    const int Lines = static_cast<int>(std::max(Editor.Roles.size(), Load.Roles.size()));
    // Lines whose roles differ one after the other come of one cause: the
    // first of them is named.
    bool In_Shift = false;
    for (int L = 1; L <= Lines; ++L) {
        const TLine_Role Edited = Role_At(Editor.Roles, L);
        const TLine_Role Loaded = Role_At(Load.Roles, L);
        if (Same_Role(Edited, Loaded)) {
            In_Shift = false;
            if (!In_Differing(Loaded)) continue;
            const auto S = Loaded.Sprite, Y = Loaded.Row;
            if (Other_Size[static_cast<std::size_t>(S)] || Y >= Editor.Height || Editor.Row_Line_Of(S, Y) != L)
                continue;
            const TLoaded_Sprite& Sprite = Load.Sprites[static_cast<std::size_t>(S)];
            const int X = First_Different_Cell(Rules, Shows, Editor, Load, Sprite, S, Y);
            if (X < 0) continue;
            const std::string_view Raw = Raw_Line(Bytes, L);
            const std::int8_t Shown = Load.Cell(Rules, Sprite, X, Y);
            TCause Cause = Cell_Cause(Rules, Raw, X, Shown_For(Rules, Shown), Editor_Cell(Rules, Editor, S, X, Y));
            Out.Grouped(std::to_string(S) + " " + Cause.Key, L, TSeverity::Warning,
                        [&] { return Cause.Message + " (" + Row_Of(Loaded) + ")"; });
            continue;
        }
        if (Edited.Kind != TLine_Role::Header_Line && Loaded.Kind != TLine_Role::Header_Line && !In_Differing(Edited) &&
            !In_Differing(Loaded))
            continue;
        if (In_Shift) continue;
        In_Shift = true;
        const std::string_view Raw = Raw_Line(Bytes, L);
        const std::string Quote = Quoted(Raw);
        std::string What;
        if (Loaded.Kind == TLine_Role::Row_Line)
            What = Machine + " reads line " + Text_Of(L) + " " + Quote + " as " + Row_Of(Loaded);
        else if (Loaded.Kind == TLine_Role::Header_Line)
            What = Machine + " takes line " + Text_Of(L) + " " + Quote + " for its header";
        else
            What = Machine + " passes over line " + Text_Of(L) + " " + Quote;
        if (Edited.Kind == TLine_Role::Header_Line)
            What += ", where the editor starts again at sprite 1 with a second header";
        else if (Edited.Kind == TLine_Role::Row_Line)
            What += ", where the editor reads it as " + Row_Of(Edited);
        else if (!Raw.empty() && Raw.front() == 26)
            What += ", where the editor ends the file at its Ctrl-Z";
        else if (Loaded.Kind == TLine_Role::Header_Line)
            What += ", where the editor's header is line " + Text_Of(Editor.Header_Line);
        else
            What += ", which the editor does not read as a row";
        Out.Warning(L, What);
    }
}

// How a byte is named in the transparency finding.
std::string Byte_Name(unsigned char Byte) {
    return Byte == ' ' ? std::string("the space") : Char_Name(static_cast<char>(Byte));
}

// "A", "A and B", "A, B and C".
std::string Listed_Names(const std::vector<std::string>& Names) {
    std::string Text;
    for (std::size_t I = 0; I < Names.size(); ++I)
        Text += (I == 0 ? "" : I + 1 == Names.size() ? " and " : ", ") + Names[I];
    return Text;
}

// Why no SPRITE SET TRANSPARENT value does: two bytes the machine loads as
// one colour, of which the editor hides one and shows the other.
std::string Same_Colour_Reason(const std::vector<unsigned char>& Differ, const std::array<bool, 256>& Used,
                               const std::function<bool(std::size_t)>& Editor_Hides, const TLoader_Rules* Rules) {
    if (Rules == nullptr) return "";
    for (const unsigned char Byte : Differ)
        for (std::size_t Other = 0; Other < 256; ++Other)
            if (Used[Other] && Other != Byte && Editor_Hides(Other) != Editor_Hides(Byte) &&
                Shown_For(*Rules, Rules->Shows[Other]) == Shown_For(*Rules, Rules->Shows[Byte]))
                return ", " + Byte_Name(static_cast<unsigned char>(std::min<std::size_t>(Byte, Other))) + " and " +
                       Byte_Name(static_cast<unsigned char>(std::max<std::size_t>(Byte, Other))) +
                       " being one colour there";
    return "";
}

// The looks of Setting, built once for each target and Transparent Colour
// (0 to 15) in the process: the checker asks for them for every file.
const TCell_Looks& Cached_Looks(const TTarget_Setting& Setting) {
    static const auto All = [] {
        std::array<std::array<TCell_Looks, Max_Transparent_Colour + 1>, Target_Count> Built{};
        for (const TTarget Target : All_Targets)
            for (int N = 0; N <= Max_Transparent_Colour; ++N)
                Built[Target_Slot(Target)][static_cast<std::size_t>(N)] = Cell_Looks({Target, N});
        return Built;
    }();
    const int N = std::clamp(Setting.Transparent_Colour, 0, Max_Transparent_Colour);
    return All[Target_Slot(Setting.Target)][static_cast<std::size_t>(N)];
}

// The machine whose cells the loader's are: the file's own target where the
// loader reads for it (the PicoMite's mode 1 too), else the loader's.
TTarget Machine_Of(TLoader Loader, TTarget File_Target) {
    return Reads_For(Loader, File_Target) ? File_Target : Target_Of_Loader(Loader);
}

// Which cells the loader leaves transparent, against the editor's: the
// editor hides the cells its target and Transparent Colour hide; a machine
// with SPRITE SET TRANSPARENT hides those of colour 0 unless the program picks
// another, and the finding names the value that makes it hide the editor's
// cells, or says that none does; the Colour Maximites hide the space alone.
// The finding stands on the first row line that holds a cell they show
// otherwise.
void Transparency_Findings(TLoader Loader, const TEditor_Reading& Editor, const TSprite_Lines& Lines,
                           std::string_view Bytes, TFindings& Out) {
    const std::array<bool, 256>& Used = Lines.Used_Bytes;
    const TTarget Machine_Target = Machine_Of(Loader, Editor.Setting.Target);
    const TLoader_Rules* Rules = Loader == TLoader::Cmm1 ? nullptr : &Rules_Of(Loader);
    const bool Setting = Rules != nullptr && Has_Setting(*Rules);
    // On the Colour Maximites a file's Transparent Colour is the only cause:
    // their loaders' other readings are the cells' findings.
    if (!Setting && Editor.Setting.Transparent_Colour == 0) return;
    const TCell_Looks& Looks = Cached_Looks(Editor.Setting);
    // The cell value each byte loads as in the machine: by its colour number
    // where it has the setting; a byte that is no colour there loads as 0.
    const auto Machine_Hides = [&](std::size_t Byte, const TCell_Looks& There) {
        if (!Setting) return Rules != nullptr ? Rules->Shows[Byte] < 0 : Byte == ' ';
        const int Colour = Shown_For(*Rules, Rules->Shows[Byte]);
        return There[static_cast<std::size_t>(Colour) + 1].Transparent;
    };
    const auto Editor_Hides = [&](std::size_t Byte) {
        return Looks[static_cast<std::size_t>(Editor_Char_Index[Byte])].Transparent;
    };
    // The bytes compared: those the rows hold, less those the loader reads as
    // another colour (on the Colour Maximite, any but the space and 0 to 7),
    // which are the cells' finding.
    std::vector<unsigned char> Compared;
    for (std::size_t Byte = 0; Byte < 256; ++Byte)
        if (Used[Byte] &&
            (Rules == nullptr ? Editor_Colour[Byte]
                              : Shown_For(*Rules, Rules->Shows[Byte]) == Shown_For(*Rules, Editor_Char_Shows[Byte])))
            Compared.push_back(static_cast<unsigned char>(Byte));
    const auto Disagree = [&](int Transparent_Colour) {
        const TCell_Looks& There = Cached_Looks({Machine_Target, Transparent_Colour});
        std::vector<unsigned char> Bytes_Of;
        for (const unsigned char Byte : Compared)
            if (Editor_Hides(Byte) != Machine_Hides(Byte, There)) Bytes_Of.push_back(Byte);
        return Bytes_Of;
    };
    const std::vector<unsigned char> Differ = Disagree(0);
    if (Differ.empty()) return;
    std::optional<int> Fix;
    for (int N = 0; Setting && N <= Max_Transparent_Colour && !Fix; ++N)
        if (Disagree(N).empty()) Fix = N;
    // The first row line holding one of them, within the size.
    std::array<bool, 256> Wanted{};
    for (const unsigned char Byte : Differ) Wanted[Byte] = true;
    int Line = Editor.Header_Line;
    TText_Lines Text(Bytes);
    for (std::size_t L = 0; L < Editor.Roles.size() && !Text.At_End(); ++L) {
        const std::string_view Row = Text.Read_Line().substr(0, static_cast<std::size_t>(Editor.Size));
        if (Editor.Roles[L].Kind != TLine_Role::Row_Line) continue;
        if (std::any_of(Row.begin(), Row.end(), [&](char C) { return Wanted[static_cast<unsigned char>(C)]; })) {
            Line = static_cast<int>(L) + 1;
            break;
        }
    }
    std::vector<std::string> Shown_There, Hidden_There;
    for (const unsigned char Byte : Differ)
        (Editor_Hides(Byte) ? Shown_There : Hidden_There).push_back(Byte_Name(Byte));
    const std::string Machine = Rules != nullptr ? Rules->Machine : "The Colour Maximite";
    std::string What;
    if (!Shown_There.empty())
        What = Listed_Names(Shown_There) + (Shown_There.size() == 1 ? " shows" : " show") + " in " + Machine +
               ", where the editor leaves " + (Shown_There.size() == 1 ? "it" : "them") + " transparent";
    if (!Hidden_There.empty())
        What += (What.empty() ? "" : "; ") + Listed_Names(Hidden_There) + (Hidden_There.size() == 1 ? " is" : " are") +
                " transparent in " + Machine + ", where the editor shows " + (Hidden_There.size() == 1 ? "it" : "them");
    const int Colour = Editor.Setting.Transparent_Colour;
    if (Colour != 0)
        What += " (the Transparent Colour " + Text_Of(Colour) +
                (Lines.Target_Line != 0 ? " of line " + Text_Of(Lines.Target_Line) : std::string()) + ")";
    if (!Setting)
        What += ": it has no SPRITE SET TRANSPARENT, only the space is transparent there";
    else if (Fix)
        What += ": the program shows " + std::string(Differ.size() == 1 ? "it" : "them") +
                " as the editor does with the line SPRITE SET TRANSPARENT " + Text_Of(*Fix) + " before SPRITE SHOW";
    else
        What += ": no SPRITE SET TRANSPARENT value shows " + std::string(Differ.size() == 1 ? "it" : "them") +
                " as the editor does" + Same_Colour_Reason(Differ, Used, Editor_Hides, Rules);
    Out.Warning(Line, What);
}

// A header of two or three numbers of decimal digits between commas and
// nothing else, which every loader's header form reads the same.
bool Is_Plain_Header(std::string_view Header) {
    int Numbers = 0;
    bool In_Number = false;
    for (const char C : Header) {
        if (C >= '0' && C <= '9') {
            Numbers += !In_Number;
            In_Number = true;
        } else if (C == ',' && In_Number) {
            In_Number = false;
        } else {
            return false;
        }
    }
    return In_Number && (Numbers == 2 || Numbers == 3);
}

// The reader's lines as the checker keeps them: the role of each line, and the
// facts of the editor's rules, in the one pass of the reader.
class TCheck_Observer : public TRead_Observer {
public:
    TCheck_Observer(std::vector<TLine_Role>& Roles_, TSprite_Lines& Lines_) : Roles(Roles_), Scan(Lines_) {}
    void Line_Read(std::int64_t Number, std::string_view Text, TLine_Role Role) override {
        const auto Line = static_cast<int>(Number);
        if (Roles.size() + 1 < static_cast<std::size_t>(Line)) Roles.resize(static_cast<std::size_t>(Line) - 1);
        Roles.push_back(Role);
        switch (Role.Kind) {
        case TLine_Role::Other_Line: Scan.Other(Line, Text); break;
        case TLine_Role::Header_Line: Scan.Header(Line, Text); break;
        case TLine_Role::Row_Line: Scan.Row(Line, Text); break;
        }
    }

private:
    std::vector<TLine_Role>& Roles;
    TLines_Scan Scan;
};

TEditor_Reading Editor_Reading(const std::string& Path, std::string_view Bytes, TEditor_State& Scratch,
                               std::optional<TRead_Result>& Result, TSprite_Lines& Lines) {
    TEditor_Reading Editor;
    Scratch.File_Name = Path;
    Editor.Roles.reserve(Bytes.size() / 16);
    TCheck_Observer Observer(Editor.Roles, Lines);
    Result = Read_Sprite_Text(Scratch, Bytes, &Observer, true);
    Editor.Read = true;
    Editor.State = &Scratch;
    Editor.Header_Line = static_cast<int>(Result->Header_Line);
    Editor.Setting = Result->Target.Setting;
    Editor.Size = Scratch.Sprite_Width;
    Editor.Last = std::min(Scratch.Last_Sprite, Max_Sprite_Number);
    Editor.Size = std::clamp(Editor.Size, 0, Sprite_Cells);
    Editor.Height = std::clamp(Scratch.Sprite_Height, 0, Sprite_Cells);
    // Room for the sprites the rows reach only, as they come.
    for (std::size_t L = 0; L < Editor.Roles.size(); ++L) {
        const TLine_Role Role = Editor.Roles[L];
        if (Role.Kind == TLine_Role::Row_Line && Is_Store_Sprite(Role.Sprite) && Role.Row < Sprite_Cells) {
            const auto S = static_cast<std::size_t>(Role.Sprite);
            if (S >= Editor.Row_Line.size()) Editor.Row_Line.resize(S + 1);
            Editor.Row_Line[S][static_cast<std::size_t>(Role.Row)] = static_cast<int>(L) + 1;
        }
    }
    return Editor;
}

// Makes the cells the comparison reads that the file's rows did not set
// transparent, as a read into a fresh store leaves them: they hold what an
// earlier file left in the scratch state. The rows the file set are whole
// (a row sets every cell of the square's width).
void Clear_Unset_Rows(TEditor_State& Scratch, const TEditor_Reading& Editor) {
    for (int S = 1; S <= Editor.Last; ++S)
        for (int Y = 0; Y < Editor.Height; ++Y) {
            if (Editor.Row_Line_Of(S, Y) != 0) continue;
            TSprite& Sprite = Scratch.Sprites[static_cast<std::size_t>(S)];
            for (int X = 0; X < Editor.Size; ++X)
                if (Sprite.Cell(X, Y) != clBackground) Sprite.Cell_Ref(X, Y) = clBackground;
        }
}

}  // namespace

std::string Loader_Name(TLoader Loader) {
    // These names serve as the target of a loader's findings and are what Loader_Named looks up,
    // so they must stay distinct.
    switch (Loader) {
    case TLoader::Cmm1: return "cmm1";
    case TLoader::Cmm2: return "cmm2";
    case TLoader::Picomite: return "picomite";
    case TLoader::Mmb4l: return "mmb4l";
    }
    return "";
}

std::optional<TLoader> Loader_Named(std::string_view Name) {
    // The match is exact, case included; an unknown name gives nullopt.
    for (const TLoader Loader : All_Loaders)
        if (Loader_Name(Loader) == Name) return Loader;
    return std::nullopt;
}

TSprite_Lines Scan_Sprite_Text(std::string_view Bytes) {
    TSprite_Lines Lines;
    TLines_Scan Scan(Lines);
    TText_Lines Reader(Bytes);
    int Number = 0;
    while (!Reader.At_End()) {
        const std::string_view Line = Reader.Read_Line();
        ++Number;
        if (Is_Comment_Line(Line)) {
            Scan.Other(Number, Line);
            continue;
        }
        const std::size_t Comma = Header_Comma(Line);
        if (Comma != std::string_view::npos)
            Scan.Header(Number, Line);
        else if (Lines.Header_Line != 0)
            Scan.Row(Number, Line);
        else
            Scan.Other(Number, Line);
    }
    return Lines;
}

TSprite_Lines Scan_Sprite_Lines(const std::string& Path) { return Scan_Sprite_Text(Read_Whole_File(Path)); }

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
        const std::int64_t Size = *Lines.Height;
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
    // A file the editor refuses loads no cell: what its rows hold is no
    // finding of the editor's.
    if (Read == nullptr) return Out.Take();
    for (const TRead_Result::TTarget_Line_Note& Note : Read->Target_Line_Notes)
        Out.Warning(static_cast<int>(Note.Line), Target_Line_Fault_Text(Note.Fault, Note.Detail, Note.First_Line));
    const TChar_Use No_Colour{Read->Non_Colour_Cells, static_cast<int>(Read->First_Non_Colour_Line),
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

std::vector<TFinding> Check_Sprite_Text(const std::string& Path, std::string_view Bytes, const TCheck_Targets& Targets,
                                        TEditor_State& Scratch) {
    TSprite_Lines Lines;
    std::vector<TFinding> Findings;
    std::optional<TRead_Result> Result;
    TEditor_Reading Editor;
    std::string Refusal;
    try {
        Editor = Editor_Reading(Path, Bytes, Scratch, Result, Lines);
        if (Lines.Second_Header_Line != 0) {
            // Rows of an earlier header of another size may leave cells of an
            // earlier file within the last square: the file is read again
            // into a store of transparent cells.
            for (TSprite& Sprite : Scratch.Sprites) Sprite.Fill(clBackground);
            Lines = {};
            Editor = Editor_Reading(Path, Bytes, Scratch, Result, Lines);
        }
        Clear_Unset_Rows(Scratch, Editor);
        Editor.Used_Bytes = &Lines.Used_Bytes;
    } catch (const Exception& Error) {
        Refusal = Error.Message();
        // The facts of the lines as the editor's grammar finds them, past
        // the place where the reader stopped. No cell is compared.
        Lines = Scan_Sprite_Text(Bytes);
    }
    if (Targets.Editor) {
        Findings = Editor_Findings(Lines, Result ? &*Result : nullptr);
        const bool Editor_Error = std::any_of(Findings.begin(), Findings.end(), [](const TFinding& Finding) {
            return Finding.Severity == TSeverity::Error;
        });
        if (!Editor.Read && !Editor_Error)
            Findings.push_back(
                {Lines.Header_Line, TSeverity::Error, Editor_Target, "the editor refuses the file: " + Refusal, {}});
    }
    // The loaders whose line input is alike read the same lines: they are split once.
    std::shared_ptr<const TLoader_Text> Text;
    std::optional<TLoad> Last_Load;
    const TLoader_Rules* Last_Rules = nullptr;
    int Text_Tab_Stop = 0, Text_Longest = 0;
    for (const TLoader Loader : Targets.Loaders) {
        TFindings Out(Loader_Name(Loader));
        if (Loader == TLoader::Cmm1) {
            Cmm1_Findings(Lines, Out);
        } else {
            const TLoader_Rules& Rules = Rules_Of(Loader);
            if (!Text || Text_Tab_Stop != Rules.Tab_Stop || Text_Longest != Rules.Longest_Line) {
                Text = std::make_shared<const TLoader_Text>(Bytes, Rules.Tab_Stop, Rules.Longest_Line);
                Text_Tab_Stop = Rules.Tab_Stop;
                Text_Longest = Rules.Longest_Line;
            }
            // Loaders that read the header alike make the same sprites of the
            // same rows while the count is within both their limits: the
            // load is made once for them (the rows show by each one's table).
            // A header of digits and commas alone reads alike in both forms.
            const bool Same_Load = Last_Load && Last_Load->End == TLoad::Loaded &&
                                   (Last_Rules->Header == Rules.Header || Is_Plain_Header(Last_Load->Header)) &&
                                   Last_Load->Start + Last_Load->Count <= Rules.Sprite_Limit;
            if (!Same_Load) Last_Load = Load_As(Rules, Text);
            Last_Rules = &Rules;
            Compare_Load(Rules, *Last_Load, Editor, Bytes, Out);
        }
        if (Result) {
            Other_Target_Findings(Result->Target, Loader, Lines, Out);
            Transparency_Findings(Loader, Editor, Lines, Bytes, Out);
        }
        std::vector<TFinding> Of_Loader = Out.Take();
        Findings.insert(Findings.end(), Of_Loader.begin(), Of_Loader.end());
    }
    std::stable_sort(Findings.begin(), Findings.end(),
                     [](const TFinding& A, const TFinding& B) { return A.Line < B.Line; });
    return Findings;
}
