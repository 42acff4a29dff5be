#include "spritefile/Loader_Load.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr std::array<const char*, 16> Rgb121_Names = {
    "black",  "blue",   "green",    "cyan",     "red",  "magenta", "yellow", "white",
    "myrtle", "cobalt", "midgreen", "cerulean", "rust", "fuchsia", "brown",  "lilac",
};
constexpr std::array<const char*, 16> Cmm2_Names = {
    "black",      "blue", "green",  "cyan", "red",  "magenta", "yellow", "white",
    "light grey", "grey", "orange", "pink", "gold", "salmon",  "beige",  "brown",
};

// What each byte of a row shows. Black is transparent where Black_Shows says.
constexpr std::array<std::int8_t, 256> Shows_Table(bool Letters_From_Zero, std::int8_t Black_Shows) {
    std::array<std::int8_t, 256> Table{};
    for (std::size_t Byte = 0; Byte < Table.size(); ++Byte) {
        std::int8_t Value = Shows_Transparent;
        if (Byte >= '0' && Byte <= '9') Value = static_cast<std::int8_t>(Byte - '0');
        const int Letter_Base = Letters_From_Zero ? 0 : 10;
        if (Byte >= 'A' && Byte <= 'F') Value = static_cast<std::int8_t>(Byte - 'A' + Letter_Base);
        if (Byte >= 'a' && Byte <= 'f') Value = static_cast<std::int8_t>(Byte - 'a' + Letter_Base);
        if (Value == 0) Value = Black_Shows;
        Table[Byte] = Value;
    }
    return Table;
}

// The loaders' rules. MMBasic for Linux maps A to F (and a to f) to 0 to 5,
// and its colour 0 is black with no alpha, so it is transparent like a space.
// On the PicoMite colour 0 is transparent by default, and a space and every
// character outside 0 to 9 and A to F give colour 0. On the Colour Maximite 2
// a space is transparent and 0 an opaque black.
const std::array<TLoader_Rules, 3> Rules = {{
    {TLoader::Mmb4l, "mmb4l", "MMBasic for Linux", THeader_Form::Blanks_And_Commas, 255, "Maximum of 64 sprites", 255,
     "Line too long", 4, true, Shows_Table(true, Shows_Transparent), Rgb121_Names},
    {TLoader::Picomite, "picomite", "The PicoMite", THeader_Form::Blanks_And_Commas, 64, "Maximum of 64 sprites", 255,
     "Line is too long", 4, false, Shows_Table(false, Shows_Transparent), Rgb121_Names},
    {TLoader::Cmm2, "cmm2", "The Colour Maximite 2", THeader_Form::Scanf, 64, "Maximum of 64 sprites", 255,
     "Line is too long", 4, false, Shows_Table(false, 0), Cmm2_Names},
}};

struct TNumber {
    std::optional<std::int64_t> Value;
    std::string Error;  // the machine's message, empty where it is not known
};

// The characters the interpreter copies into a number once it begins with a
// digit or a point: digits, the point, E and e, + and -.
bool Is_Number_Char(char C) {
    return (C >= '0' && C <= '9') || C == '.' || C == 'E' || C == 'e' || C == '+' || C == '-';
}

// The interpreter's rounding of a number to an integer: halves away from zero.
std::int64_t Rounded(double Value) {
    return Value >= 0 ? static_cast<std::int64_t>(Value + 0.5) : static_cast<std::int64_t>(Value - 0.5);
}

// One value at the front of Text, as the interpreter's getvalue reads it, for
// the forms a sprite file holds: a number (digits and points; with an E, a +
// or a - among them, its text up to there read by strtod, so "8+8" is 8),
// &H, &O and &B numbers, a value in brackets. Text is moved past it.
TNumber Value_At(std::string_view& Text) {
    const auto Is_Digit = [](char C) { return C >= '0' && C <= '9'; };
    if (Text.empty()) return {std::nullopt, "Syntax"};
    if (Text[0] == '&') {
        const char Base_Char = Text.size() > 1 ? static_cast<char>(Text[1] | 0x20) : 0;
        const int Base = Base_Char == 'h' ? 16 : Base_Char == 'o' ? 8 : Base_Char == 'b' ? 2 : 0;
        if (Base == 0) return {std::nullopt, "Type prefix"};
        Text.remove_prefix(2);
        std::int64_t Value = 0;
        while (!Text.empty()) {
            const char C = Text[0];
            const int Lower = C | 0x20;
            const int Digit = Is_Digit(C) ? C - '0' : (Lower >= 'a' && Lower <= 'f') ? Lower - 'a' + 10 : 99;
            if (Digit >= Base) break;
            Value = std::min<std::int64_t>(Value * Base + Digit, std::int64_t{1} << 40);
            Text.remove_prefix(1);
        }
        return {Value, ""};
    }
    if (Is_Digit(Text[0]) || Text[0] == '.') {
        // At most 30 characters are copied; the number is read from them.
        constexpr std::size_t Longest_Number = 30;
        std::size_t End = 1;
        while (End < Text.size() && End < Longest_Number && Is_Number_Char(Text[End])) ++End;
        const std::string Copied(Text.substr(0, End));
        Text.remove_prefix(End);
        // Digits and points: the digits as one integer, scaled by ten for
        // each digit after the last point.
        if (Copied.find_first_of("Ee+-") == std::string::npos) {
            double Digits = 0, Scale = 0;
            for (const char C : Copied) {
                if (C == '.') {
                    Scale = 1;
                    continue;
                }
                Digits = Digits * 10 + (C - '0');
                if (Scale != 0) Scale *= 10;
            }
            const double Value = Scale == 0 ? Digits : Digits / Scale;
            if (!(Value < 1e12)) return {std::nullopt, "Number out of bounds"};
            return {Rounded(Value), ""};
        }
        const double Value = std::strtod(Copied.c_str(), nullptr);
        if (!(Value < 1e12)) return {std::nullopt, "Number out of bounds"};
        return {Rounded(Value), ""};
    }
    if (Text[0] == '(') {
        Text.remove_prefix(1);
        TNumber Inner = Value_At(Text);
        if (!Inner.Value) return Inner;
        if (Text.empty() || Text[0] != ')') return {std::nullopt, "No closing bracket"};
        Text.remove_prefix(1);
        return Inner;
    }
    if (Text[0] == '"') return {std::nullopt, "Expected a number"};
    if (static_cast<unsigned char>(Text[0]) >= 0x80) return {std::nullopt, ""};
    const bool Name = (Text[0] >= 'A' && Text[0] <= 'Z') || (Text[0] >= 'a' && Text[0] <= 'z') || Text[0] == '_';
    if (Name) return {std::nullopt, "a name, read as a variable"};
    return {std::nullopt, "Syntax"};
}

// A header argument read as the interpreter reads an expression: one value
// (Value_At), and nothing after it, since the line is not tokenised and holds
// no operator the interpreter knows.
TNumber Expression_Value(std::string_view Text) {
    TNumber Got = Value_At(Text);
    if (Got.Value && !Text.empty()) return {std::nullopt, "Expression syntax"};
    return Got;
}

struct THeader_Read {
    bool Crash = false;
    std::string Error;  // set with Failed
    bool Failed = false;
    std::int64_t Width = 0, Count = 0, Height = 0;
};

// The interpreter's argument splitter with the delimiters space and comma, at
// most five arguments, then the first, third and fifth read as numbers.
THeader_Read Split_Header(std::string_view Line) {
    constexpr int Most_Arguments = 5;
    THeader_Read Read;
    std::vector<std::string> Args;
    bool In_Argument = false;
    std::size_t I = 0;
    while (I < Line.size() && Line[I] == ' ') ++I;
    const auto Fail = [&](const char* Message) {
        Read.Failed = true;
        Read.Error = Message;
        return Read;
    };
    while (I < Line.size()) {
        const char C = Line[I];
        if (C == '\'') break;
        if (C == ' ' || C == ',') {
            if (!In_Argument && !Args.empty()) Args.emplace_back();
            In_Argument = false;
            if (static_cast<int>(Args.size()) >= Most_Arguments) return Fail("Syntax");
            Args.emplace_back(1, C);
            ++I;
            continue;
        }
        // A byte above 127 is one of the interpreter's tokens; in a line it
        // has not tokenised, those read as functions whose bracket is missing.
        if (static_cast<unsigned char>(C) >= 0x80) return Fail("Expected closing bracket");
        if (!In_Argument) {
            if (static_cast<int>(Args.size()) >= Most_Arguments) return Fail("Syntax");
            Args.emplace_back();
            In_Argument = true;
        }
        if (C == '"') {
            const std::size_t Close = Line.find('"', I + 1);
            const std::size_t End = Close == std::string_view::npos ? Line.size() : Close + 1;
            Args.back().append(Line.substr(I, End - I));
            I = End;
            continue;
        }
        Args.back() += C;
        ++I;
    }
    // The count is the third argument: a header of fewer arguments leaves it
    // unset, and the loader reads memory that holds none.
    if (Args.size() < 3) {
        Read.Crash = true;
        return Read;
    }
    const auto Number = [&](std::size_t K, std::int64_t& Value) {
        const TNumber Got = Expression_Value(Args[K]);
        if (!Got.Value) {
            Read.Failed = true;
            Read.Error = Got.Error;
            return false;
        }
        Value = *Got.Value;
        return true;
    };
    if (!Number(0, Read.Width) || !Number(2, Read.Count)) return Read;
    Read.Height = Read.Width;
    if (Args.size() == 5 && !Number(4, Read.Height)) return Read;
    return Read;
}

// sscanf("%d,%d, %d").
THeader_Read Scanf_Header(std::string_view Line) {
    THeader_Read Read;
    std::size_t I = 0;
    const auto Skip_White = [&] {
        while (I < Line.size() && (Line[I] == ' ' || (Line[I] >= '\t' && Line[I] <= '\r'))) ++I;
    };
    const auto Integer = [&](std::int64_t& Value) {
        Skip_White();
        std::size_t J = I;
        bool Negative = false;
        if (J < Line.size() && (Line[J] == '+' || Line[J] == '-')) Negative = Line[J++] == '-';
        const std::size_t Digits = J;
        Value = 0;
        while (J < Line.size() && Line[J] >= '0' && Line[J] <= '9') {
            Value = std::min<std::int64_t>(Value * 10 + (Line[J] - '0'), std::int64_t{1} << 40);
            ++J;
        }
        if (J == Digits) return false;
        if (Negative) Value = -Value;
        I = J;
        return true;
    };
    int Fields = 0;
    if (Integer(Read.Width)) {
        ++Fields;
        if (I < Line.size() && Line[I] == ',') {
            ++I;
            if (Integer(Read.Count)) {
                ++Fields;
                if (I < Line.size() && Line[I] == ',') {
                    ++I;
                    if (Integer(Read.Height)) ++Fields;
                }
            }
        }
    }
    if (Fields < 2) {
        Read.Failed = true;
        return Read;
    }
    if (Fields < 3) Read.Height = Read.Width;
    return Read;
}

}  // namespace

const TLoader_Rules& Rules_Of(TLoader Loader) {
    for (const TLoader_Rules& Of : Rules)
        if (Of.Loader == Loader) return Of;
    return Rules[0];
}

TLoader_Text::TLoader_Text(std::string_view Bytes, int Tab_Stop, int Longest_Line) {
    const auto Longest = static_cast<std::size_t>(Longest_Line);
    // Filled by index, with room for lines of 16 bytes and more made as needed.
    All.resize(Bytes.size() / 16 + 2);
    const auto Room = [&](std::size_t Count) {
        if (Count == All.size()) All.resize(All.size() * 2);
    };
    std::size_t Count = 0;
    std::size_t Next = 0;
    int Line_Number = 1;
    const char* const Data = Bytes.data();
    const std::size_t Size = Bytes.size();
    while (Next < Size) {
        TLine Line;
        Line.Line = Line_Number;
        // Most lines hold none of the bytes the line input changes: they are
        // taken as they stand. Those bytes, the line end and the Ctrl-Z all
        // lie below 27: one pass finds the first of them, eight bytes at a
        // time, and only that byte is looked at.
        constexpr std::uint64_t Ones = 0x0101010101010101;
        constexpr std::uint64_t Highs = 0x8080808080808080;
        std::size_t I = Next;
        std::size_t Stop = Size;  // the end of the line's text
        std::size_t End = Size;   // its LF, or the end of the bytes
        bool Found = false, Plain = true, Ctrl_Z = false;
        for (;;) {
            while (I + 8 <= Size) {
                std::uint64_t Word;
                std::memcpy(&Word, Data + I, 8);
                if (((Word - Ones * 27) & ~Word & Highs) != 0) break;
                I += 8;
            }
            while (I < Size && static_cast<unsigned char>(Data[I]) >= 27) ++I;
            if (I >= Size) break;
            const char C = Data[I];
            if (C == '\n' || (C == '\r' && I + 1 < Size && Data[I + 1] == '\n')) {
                Stop = I;
                End = C == '\n' ? I : I + 1;
                Found = true;
                break;
            }
            if (C == 26) {
                Ctrl_Z = true;
                ++I;
                continue;
            }
            Plain = false;
            break;
        }
        if (Plain && Stop - Next <= Longest) {
            Line.Text = Bytes.substr(Next, Stop - Next);
            Line.As_Read = !Ctrl_Z;
            Next = End < Size ? End + 1 : End;
            if (Found) ++Line_Number;
            Line.Ends_Text = Next >= Size;
            Room(Count);
            All[Count++] = Line;
            continue;
        }
        std::string& Text = Owned.emplace_back();
        while (Next < Bytes.size()) {
            const auto C = static_cast<unsigned char>(Bytes[Next++]);
            if (C == 0 || C == '\r') continue;
            if (C == '\n') {
                ++Line_Number;
                break;
            }
            if (C == '\t') {
                do {
                    Text += ' ';
                } while (Text.size() % static_cast<std::size_t>(Tab_Stop) != 0 && Text.size() <= Longest);
            } else if (C == '\b') {
                if (!Text.empty()) Text.pop_back();
                continue;
            } else {
                Text += static_cast<char>(C);
            }
            if (Text.size() > Longest) {
                // Any loader that reads this line stops there: none reads past it.
                Line.Too_Long = true;
                Room(Count);
                All[Count++] = Line;
                All.resize(Count);
                End_Line = Line.Line;
                return;
            }
        }
        Line.Text = Text;
        Line.Ends_Text = Next >= Bytes.size();
        Room(Count);
        All[Count++] = Line;
    }
    All.resize(Count);
    End_Line = Line_Number;
}

TLoad Load_As(const TLoader_Rules& Rules, std::string_view Bytes) {
    return Load_As(Rules, std::make_shared<const TLoader_Text>(Bytes, Rules.Tab_Stop, Rules.Longest_Line));
}

TLoad Load_As(const TLoader_Rules& Rules, std::shared_ptr<const TLoader_Text> Shared) {
    TLoad Load;
    Load.Text = Shared;
    const TLoader_Text& Text = *Shared;
    const std::vector<TLoader_Text::TLine>& Lines = Text.Lines();
    std::size_t Next = 0;
    // The file's end: what the interpreter's end-of-file test says before a read.
    const auto At_End = [&] { return Next == Lines.size() || (Next > 0 && Lines[Next - 1].Ends_Text); };
    std::string_view Line;
    int Start_Line = 1;
    // Every line has its role, Other_Line until the reading says otherwise.
    Load.Roles.resize(static_cast<std::size_t>(Text.Last_Line()) + 1);
    const auto Take_Role = [&](TLine_Role Role) { Load.Roles[static_cast<std::size_t>(Start_Line - 1)] = Role; };
    // Reads the next line; at the end an empty one, as the line input gives.
    bool Read_Any = false;
    const auto Read_Line = [&] {
        if (At_End()) {
            Line = {};
            Start_Line = Lines.empty() ? 1 : Text.Last_Line();
            Read_Any = false;
            return true;
        }
        const TLoader_Text::TLine& Got = Lines[Next++];
        Start_Line = Got.Line;
        Read_Any = true;
        if (!Got.Too_Long) {
            Line = Got.Text;
            return true;
        }
        Load.End = TLoad::Stopped;
        Load.Error = Rules.Long_Line_Error;
        Load.End_Line = Start_Line;
        return false;
    };
    // The header: the first line that does not begin with an apostrophe.
    do {
        if (!Read_Line()) return Load;
    } while (!Line.empty() && Line[0] == '\'');
    Load.Header_Line = Start_Line;
    Load.Header = Line;
    const THeader_Read Header = Rules.Header == THeader_Form::Blanks_And_Commas ? Split_Header(Line)
                                                                                : Scanf_Header(Line);
    if (Header.Crash) {
        Load.End = Rules.Crashes_Without_Count ? TLoad::Crashed : TLoad::Stopped;
        Load.Error = "no count";
        Load.End_Line = Load.Header_Line;
        return Load;
    }
    if (Header.Failed) {
        Load.End = TLoad::Stopped;
        Load.Error = Header.Error;
        Load.End_Line = Load.Header_Line;
        return Load;
    }
    Take_Role({TLine_Role::Header_Line, 0, 0});
    Load.Count = Header.Count;
    if (Load.Start + Header.Count > Rules.Sprite_Limit) {
        Load.End = TLoad::Stopped;
        Load.Error = Rules.Limit_Error;
        Load.End_Line = Load.Header_Line;
        return Load;
    }
    if (Header.Width < 0 || Header.Width > 256 || Header.Height < 0 || Header.Height > 256) {
        Load.End = TLoad::Not_Followed;
        Load.End_Line = Load.Header_Line;
        return Load;
    }
    const auto Width = static_cast<int>(Header.Width);
    const auto Height = static_cast<int>(Header.Height);
    // A count below 0 (sscanf reads a sign) makes no sprite.
    const std::int64_t Last_Id = std::max<std::int64_t>(Load.Start + Header.Count, Load.Start - 1);
    Load.Sprites.resize(static_cast<std::size_t>(Last_Id) + 1);
    const auto Rows = static_cast<std::size_t>(Last_Id - Load.Start + 1) * static_cast<std::size_t>(Height);
    // Filled by index, which keeps the loop's stores few.
    Load.Row_Text.resize(Rows);
    Load.Row_Line.resize(Rows);
    TLine_Role* const Roles = Load.Roles.data();
    std::string_view* const Row_Text = Load.Row_Text.data();
    int* const Row_Line = Load.Row_Line.data();
    std::size_t Filled = 0;
    for (std::int64_t Id = Load.Start; !At_End() && Id <= Load.Start + Header.Count; ++Id) {
        TLoaded_Sprite& Sprite = Load.Sprites[static_cast<std::size_t>(Id)];
        Sprite.Created = true;
        Sprite.Width = Width;
        Sprite.Height = Height;
        Sprite.First_Row = Filled;
        Sprite.First_Line = Lines[Next].Line;
        for (int Y = 0; Y < Height; ++Y) {
            // The next line that does not begin with an apostrophe; at the
            // end, none, and the row is empty.
            const TLoader_Text::TLine* Got = nullptr;
            while (!At_End()) {
                const TLoader_Text::TLine& Candidate = Lines[Next++];
                if (Candidate.Too_Long) {
                    Load.End = TLoad::Stopped;
                    Load.Error = Rules.Long_Line_Error;
                    Load.End_Line = Candidate.Line;
                    return Load;
                }
                if (Candidate.Text.empty() || Candidate.Text[0] != '\'') {
                    Got = &Candidate;
                    break;
                }
            }
            if (Got == nullptr) {
                ++Filled;
                continue;
            }
            Roles[static_cast<std::size_t>(Got->Line - 1)] = {TLine_Role::Row_Line, static_cast<std::int16_t>(Id),
                                                              static_cast<std::int16_t>(Y)};
            Row_Text[Filled] = Got->Text;
            Row_Line[Filled] = Got->Line;
            ++Filled;
            Sprite.Rows_As_Read = Sprite.Rows_As_Read && Got->As_Read;
        }
    }
    return Load;
}
