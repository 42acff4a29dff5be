#include "spritefile/Sprite_Grammar.h"

#include <cstring>
#include <string>

#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

namespace {

bool Is_Blank(char C) { return C == ' ' || C == '\t'; }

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
    if (Height_Comma != std::string_view::npos)
        Numbers.Height = Header_Number(Without_Blanks(Rest.substr(Height_Comma + 1)));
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
