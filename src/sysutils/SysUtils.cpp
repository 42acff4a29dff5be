/*
 * Turns text into 32-bit integers and back, and builds the messages shown for errors. StrToInt and
 * TryStrToInt share one parser, Parse_Integer, which answers a refused text with an empty
 * optional; StrToInt turns that into an exception. The message functions pass their English source
 * through one shared translator pointer, when it is set, and then put the arguments into the
 * result. Error_Reason builds on Message_Text for common errno values and leaves the others to
 * strerror.
 */
#include "sysutils/SysUtils.h"

#include <cerrno>
#include <cstring>

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// Meant for bases 10 and 16: letters count in base 16 alone, so "1F" without a prefix fails at the
// F.
std::optional<std::uint32_t> Digit_Value(char Char, std::uint32_t Base) {
    std::uint32_t Value = 0;
    if (Char >= '0' && Char <= '9') {
        Value = static_cast<std::uint32_t>(Char - '0');
    } else if (Base == 16 && Char >= 'a' && Char <= 'f') {
        Value = static_cast<std::uint32_t>(Char - 'a' + 10);
    } else if (Base == 16 && Char >= 'A' && Char <= 'F') {
        Value = static_cast<std::uint32_t>(Char - 'A' + 10);
    } else {
        return std::nullopt;
    }
    return Value;
}

// Reads Text as a whole: leading spaces, an optional sign, a decimal or a
// prefixed hexadecimal number, nothing after it. The value is built unsigned,
// so neither a long number nor INT32_MIN overflows.
std::optional<std::int32_t> Parse_Integer(std::string_view Text) {
    std::size_t Pos = 0;
    while (Pos < Text.size() && Text[Pos] == ' ') {
        ++Pos;
    }

    bool Negative = false;
    // One sign at most is taken. In "+-5" or "- 5" the rest starts with a character that is no
    // digit, and the digit loop refuses it.
    if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) {
        Negative = Text[Pos] == '-';
        ++Pos;
    }

    std::string_view Rest = Text.substr(Pos);
    std::uint32_t Base = 10;
    // The prefix follows the sign, so "-$10" is -16. A lone "0" matches no prefix and stays
    // decimal.
    if (Rest.starts_with('$') || Rest.starts_with('x') || Rest.starts_with('X')) {
        Base = 16;
        Rest.remove_prefix(1);
    } else if (Rest.starts_with("0x") || Rest.starts_with("0X")) {
        Base = 16;
        Rest.remove_prefix(2);
    }

    // Catches an empty text, a lone sign and a bare prefix. The limit of eight counts leading
    // zeros too: "$000000001" is refused, while decimal zeros may be of any number.
    if (Rest.empty() || (Base == 16 && Rest.size() > 8)) {
        return std::nullopt;
    }

    // Decimal magnitudes stop at 2^31, the largest a negative value may have;
    // eight hexadecimal digits always fit 32 bits.
    constexpr std::uint64_t Decimal_Limit = std::uint64_t{1} << 31;
    std::uint64_t Magnitude = 0;
    for (char Char : Rest) {
        std::optional<std::uint32_t> Digit = Digit_Value(Char, Base);
        if (!Digit) {
            return std::nullopt;
        }
        Magnitude = Magnitude * Base + *Digit;
        // Checked after each digit, so Magnitude is at most 2^31 before the next multiplication
        // and cannot overflow 64 bits, however long the text is.
        if (Base == 10 && Magnitude > Decimal_Limit) {
            return std::nullopt;
        }
    }
    // "2147483648" ends here, while "-2147483648" passes.
    if (Base == 10 && !Negative && Magnitude == Decimal_Limit) {
        return std::nullopt;
    }

    // A hexadecimal number is a 32-bit pattern; a "-" negates it modulo 2^32.
    std::uint32_t Pattern = static_cast<std::uint32_t>(Magnitude);
    if (Negative) {
        // "-1" gives 0 - 1 = 0xFFFFFFFF, which reads as -1; "-$FFFFFFFF" gives 1.
        Pattern = 0u - Pattern;
    }
    return static_cast<std::int32_t>(Pattern);
}

}  // namespace

std::int32_t StrToInt(const std::string& Text) {
    std::optional<std::int32_t> Value = Parse_Integer(Text);
    if (!Value) {
        throw EConvertError(Invalid_Integer_Message(Text));
    }
    return *Value;
}

std::optional<std::int32_t> TryStrToInt(const std::string& Text) { return Parse_Integer(Text); }

std::string IntToStr(std::int32_t Value) {
    // The longest text, "-2147483648", takes 11 characters. to_chars writes no NUL, so the length
    // comes from Result.ptr.
    char Buffer[16];
    std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
}

namespace {

TMessage_Translator Message_Translator = nullptr;

}  // namespace

void Set_Message_Translator(TMessage_Translator Translator) { Message_Translator = Translator; }

std::string Invalid_Integer_Message(const std::string& Text) {
    std::string Message = Message_Translator != nullptr ? Message_Translator(Invalid_Integer_Source)
                                                        : std::string(Invalid_Integer_Source);
    // Replaces the first %1 and does not scan again, so a "%1" inside Text is shown as typed.
    if (const std::size_t Place = Message.find("%1"); Place != std::string::npos) Message.replace(Place, 2, Text);
    return Message;
}

std::string Message_Text(const char* Source, std::initializer_list<std::string> Args) {
    const std::string Pattern = Message_Translator != nullptr ? Message_Translator(Source) : std::string(Source);
    std::string Text;
    Text.reserve(Pattern.size());
    const auto Digit = [&Pattern](std::size_t At) {
        return At < Pattern.size() && Pattern[At] >= '0' && Pattern[At] <= '9';
    };
    for (std::size_t I = 0; I < Pattern.size(); ++I) {
        // %1 to %99, as QString::arg reads them: the longest number that names an argument.
        std::size_t Number = 0, Length = 0;
        if (Pattern[I] == '%' && Digit(I + 1)) {
            Number = std::size_t(Pattern[I + 1] - '0');
            Length = 1;
            // The second digit counts only if an argument has that number: with one argument "%12"
            // becomes that argument followed by "2".
            if (Digit(I + 2) && Number * 10 + std::size_t(Pattern[I + 2] - '0') <= Args.size()) {
                Number = Number * 10 + std::size_t(Pattern[I + 2] - '0');
                Length = 2;
            }
        }
        if (Number >= 1 && Number <= Args.size()) {
            Text += *(Args.begin() + (Number - 1));
            // Skips the digits; the loop's own step passes the "%". Inserted text is not searched
            // for places.
            I += Length;
        } else {
            // A place without an argument, such as "%0", copies its "%" here and its digits on the
            // next turns.
            Text += Pattern[I];
        }
    }
    return Text;
}

std::string Error_Reason(int Error_Number) {
    switch (Error_Number) {
    case EACCES:
    case EPERM: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "Permission denied"));
    case ENOENT: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "No such file or directory"));
    case ENOTDIR: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "Not a directory"));
    case EISDIR: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "Is a directory"));
    case ENOSPC: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "No space left on device"));
    case EROFS: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "Read-only file system"));
    case ENAMETOOLONG: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "File name too long"));
    case ENOMEM: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "Cannot allocate memory"));
    case EIO: return Message_Text(QT_TRANSLATE_NOOP("SysUtils", "Input/output error"));
    default: return std::strerror(Error_Number);
    }
}
