#pragma once
// The part of the component library's stand-in that needs no window system:
// the error types that every layer raises, and the integer conversion used for
// every number typed into a field or read from a sprite file.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

// The one base of every error the program raises. Message is UTF-8 and is
// what the error box shows. It is kept whole, so a text quoted from a file
// keeps the bytes that follow a NUL, where what() stops.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Message) : std::runtime_error(Message), Message_(Message) {}
    std::string Message() const { return Message_; }

private:
    std::string Message_;
};

// A text that is not an integer.
class EConvertError : public Exception {
    using Exception::Exception;
};
// An operation refused by a control (a scroll-bar range below its minimum).
class EInvalidOperation : public Exception {
    using Exception::Exception;
};
// A file could not be opened, read, written or replaced, or its content is refused.
class EInOutError : public Exception {
    using Exception::Exception;
};
// The system has no timer left.
class EOutOfResources : public Exception {
    using Exception::Exception;
};

// Converts Text to a signed 32-bit integer. Accepted: any number of leading
// spaces, an optional "+" or "-", then decimal digits, or one to eight
// hexadecimal digits (either case) after "$", "x", "X", "0x" or "0X", taken as
// a 32-bit pattern (a "-" negates it); nothing may follow. A decimal value must fit
// the signed 32-bit range. Anything else, the empty text included, raises
// EConvertError with Invalid_Integer_Message(Text).
std::int32_t StrToInt(const std::string& Text);
// The same conversion without the error: none for a text StrToInt refuses.
std::optional<std::int32_t> TryStrToInt(const std::string& Text);

// Decimal text of Value, "-" before a negative value.
std::string IntToStr(std::int32_t Value);

// The message StrToInt raises for Text: "\"<Text>\" is not a valid integer
// value", or its translation once a message translator is set.
std::string Invalid_Integer_Message(const std::string& Text);

// The English text of that message, %1 standing for the text quoted.
inline constexpr const char* Invalid_Integer_Source = "\"%1\" is not a valid integer value";

// The messages of this layer are English. A program that shows them in the
// user's language sets a translator at start-up: given an English text (with
// %1 where a quoted text goes) it returns the text to show, in UTF-8. None is
// set at first; setting none again goes back to English.
using TMessage_Translator = std::string (*)(const char* Source);
void Set_Message_Translator(TMessage_Translator Translator);

// Marks an English message of the layers without Qt for the translation, in
// the context "SysUtils": lupdate finds the texts by this name, and the value
// is the text itself. The definition is Qt's own, so the two agree.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Source (an English message of the layers without Qt, listed for the
// translation) in the user's language, %1, %2, ... (up to %99) replaced by
// Args in order; a place past the last argument stays as it is.
std::string Message_Text(const char* Source, std::initializer_list<std::string> Args = {});

// A system error number as a message's reason: the system's English text
// ("Permission denied", ...), in the user's language for the common ones.
std::string Error_Reason(int Error_Number);
