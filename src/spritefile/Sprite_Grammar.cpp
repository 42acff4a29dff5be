#include "spritefile/Sprite_Grammar.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

namespace {

bool Is_Blank(char C) { return C == ' ' || C == '\t'; }

constexpr std::int64_t Beyond_Int32 = std::int64_t{1} << 32;

bool Is_Decimal_Digit(char C) { return C >= '0' && C <= '9'; }

// A number in MMBasic's constant forms that StrToInt does not take: &H, &O
// or &B followed by digits of that base (either case), or a decimal number with
// a point, rounded to the nearest integer, halves away from zero, as the
// interpreter rounds it. None for any other text, or a value past 32 bits.
std::optional<std::int32_t> Basic_Number(std::string_view Text) {
    if (Text.size() > 2 && Text[0] == '&') {
        const char Base_Char = static_cast<char>(Text[1] | 0x20);
        const int Base = Base_Char == 'h' ? 16 : Base_Char == 'o' ? 8 : Base_Char == 'b' ? 2 : 0;
        if (Base == 0) return std::nullopt;
        std::int64_t Value = 0;
        for (const char C : Text.substr(2)) {
            const int Lower = C | 0x20;
            const int Digit = Is_Decimal_Digit(C) ? C - '0' : (Lower >= 'a' && Lower <= 'f') ? Lower - 'a' + 10 : 99;
            if (Digit >= Base) return std::nullopt;
            Value = std::min(Value * Base + Digit, Beyond_Int32);
        }
        if (Value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        return static_cast<std::int32_t>(Value);
    }
    std::size_t I = 0;
    const bool Negative = !Text.empty() && Text[0] == '-';
    if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) ++I;
    std::int64_t Whole = 0;
    std::size_t Digits = 0;
    for (; I < Text.size() && Is_Decimal_Digit(Text[I]); ++I, ++Digits)
        Whole = std::min(Whole * 10 + (Text[I] - '0'), Beyond_Int32);
    if (I == Text.size() || Text[I] != '.') return std::nullopt;
    ++I;
    // Only the first digit after the point decides the rounding.
    bool Round_Up = false;
    for (std::size_t First = I; I < Text.size() && Is_Decimal_Digit(Text[I]); ++I, ++Digits)
        if (I == First) Round_Up = Text[I] >= '5';
    if (I != Text.size() || Digits == 0) return std::nullopt;
    const std::int64_t Value = (Whole + (Round_Up ? 1 : 0)) * (Negative ? -1 : 1);
    if (Value > std::numeric_limits<std::int32_t>::max() || Value < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(Value);
}

// The integer in a header number: the conversion every number typed or read
// goes through, or one of MMBasic's forms (Basic_Number). Its error quotes the
// text as the user would see it. A text longer than any header needs is
// converted as it stands (only ASCII can make an integer) and quoted by its
// beginning, so that a hostile file cannot make a message of many megabytes
// that the error box would take minutes to lay out.
std::int32_t Header_Number(std::string_view Text) {
    constexpr std::size_t Longest_Quote = 100;
    if (const std::optional<std::int32_t> Basic = Basic_Number(Text)) return *Basic;
    if (Text.size() <= Longest_Quote) return StrToInt(Ansi_To_Utf8(Text));
    try {
        return StrToInt(std::string(Text));
    } catch (const EConvertError&) {
        throw EConvertError(Invalid_Integer_Message(Ansi_To_Utf8(Text.substr(0, Longest_Quote)) + "\u2026"));
    }
}

}  // namespace

bool Is_Comment_Line(std::string_view Line) { return !Line.empty() && Line.front() == '\''; }

std::size_t Header_Comma(std::string_view Line) {
    if (Line.empty() || Line.front() == ',') return std::string_view::npos;
    const void* Comma = std::memchr(Line.data(), ',', Line.size());
    if (Comma == nullptr) return std::string_view::npos;
    return static_cast<std::size_t>(static_cast<const char*>(Comma) - Line.data());
}

std::string_view Without_Blanks(std::string_view Text) {
    while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
    return Text;
}

THeader_Numbers Header_Numbers(std::string_view Line, std::size_t Comma) {
    THeader_Numbers Numbers;
    Numbers.Size = Header_Number(Without_Blanks(Line.substr(0, Comma)));
    const std::string_view Rest = Line.substr(Comma + 1);
    const std::size_t Height_Comma = Rest.find(',');
    Numbers.Last = Header_Number(Without_Blanks(Rest.substr(0, Height_Comma)));
    // An empty height, "24,2,", is the width, as MMBasic reads it.
    if (Height_Comma != std::string_view::npos) {
        const std::string_view Height = Without_Blanks(Rest.substr(Height_Comma + 1));
        if (!Height.empty()) Numbers.Height = Header_Number(Height);
    }
    return Numbers;
}

std::optional<THeader_Numbers> Try_Header_Numbers(std::string_view Line, std::size_t Comma) {
    try {
        return Header_Numbers(Line, Comma);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> Try_Header_Number(std::string_view Text) {
    try {
        return Header_Number(Without_Blanks(Text));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}
