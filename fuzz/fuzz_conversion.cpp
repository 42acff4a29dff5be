// Fuzz target of the integer conversion: any bytes as a text. StrToInt must give
// the value of a reference reading written here from the rules alone, or both
// must refuse the text, StrToInt with EConvertError and its exact message.
//
// The rules: any number of leading spaces, an optional "+" or "-", then either
// decimal digits whose value fits the signed 32-bit range, or one to eight
// hexadecimal digits after "$", "x", "X", "0x" or "0X", taken as a 32-bit
// pattern that a "-" negates; nothing else anywhere.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "sysutils/SysUtils.h"

namespace {

[[noreturn]] void Fail(const std::string& Text, const std::string& What) {
    std::string Shown;
    for (const char C : Text) {
        char Hex[5];
        std::snprintf(Hex, sizeof Hex, "\\x%02X", static_cast<unsigned char>(C));
        Shown += (C >= 0x20 && C < 0x7F) ? std::string(1, C) : std::string(Hex);
    }
    std::fprintf(stderr, "fuzz_conversion: \"%s\": %s\n", Shown.c_str(), What.c_str());
    std::abort();
}

int Hex_Digit(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

bool Starts_With(const std::string& Text, std::size_t At, const char* Prefix) {
    return Text.compare(At, std::char_traits<char>::length(Prefix), Prefix) == 0;
}

// The value of Text by the rules, or none. Decimal digits are summed in 64 bits
// after leading zeros, which no number of digits can overflow once more than
// ten significant digits are refused.
std::optional<std::int32_t> Reference(const std::string& Text) {
    std::size_t I = 0;
    while (I < Text.size() && Text[I] == ' ') ++I;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';

    if (Starts_With(Text, I, "0x") || Starts_With(Text, I, "0X") || Starts_With(Text, I, "$") ||
        Starts_With(Text, I, "x") || Starts_With(Text, I, "X")) {
        I += Text[I] == '0' ? 2 : 1;
        const std::size_t Digits = Text.size() - I;
        if (Digits < 1 || Digits > 8) return std::nullopt;
        std::uint64_t Pattern = 0;
        for (; I < Text.size(); ++I) {
            const int Digit = Hex_Digit(Text[I]);
            if (Digit < 0) return std::nullopt;
            Pattern = Pattern * 16 + static_cast<std::uint64_t>(Digit);
        }
        if (Negative) Pattern = (std::uint64_t{1} << 32) - Pattern;
        const std::uint64_t Low = Pattern & 0xFFFFFFFFu;
        return static_cast<std::int32_t>(Low >= 0x80000000u ? static_cast<std::int64_t>(Low) - 0x100000000
                                                            : static_cast<std::int64_t>(Low));
    }

    if (I == Text.size()) return std::nullopt;
    for (std::size_t K = I; K < Text.size(); ++K)
        if (Text[K] < '0' || Text[K] > '9') return std::nullopt;
    while (I + 1 < Text.size() && Text[I] == '0') ++I;
    if (Text.size() - I > 10) return std::nullopt;
    std::int64_t Value = 0;
    for (; I < Text.size(); ++I) Value = Value * 10 + (Text[I] - '0');
    if (Negative) Value = -Value;
    if (Value < INT32_MIN || Value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const std::optional<std::int32_t> Expected = Reference(Text);
    try {
        const std::int32_t Value = StrToInt(Text);
        if (!Expected) Fail(Text, "accepted as " + std::to_string(Value) + ", expected a refusal");
        if (Value != *Expected)
            Fail(Text, "read as " + std::to_string(Value) + ", expected " + std::to_string(*Expected));
    } catch (const EConvertError& Error) {
        if (Expected) Fail(Text, "refused, expected " + std::to_string(*Expected));
        const std::string Message = "\"" + Text + "\" is not a valid integer value";
        if (Error.Message() != Message) Fail(Text, "refused with the message \"" + Error.Message() + "\"");
    }
    return 0;
}
