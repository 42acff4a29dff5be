#pragma once
// The text layer's lines over bytes already in memory, for the checker, which
// reads a file once and gives its bytes both to the editor's reader and to the
// loaders' rules. The lines are those TText_Reader reads from the file: a line
// is the bytes up to the first LF, CR LF or Ctrl-Z (byte 26), or up to the end,
// without any CR that is not followed by LF; the text is at its end when no
// byte is left or the next byte is a Ctrl-Z.

#include <cstddef>
#include <string>
#include <string_view>

class TText_Lines {
public:
    // Bytes must outlive the reader.
    explicit TText_Lines(std::string_view Bytes) : Text(Bytes) {}

    bool At_End() const;

    // The next line without its line end; empty at the end or in front of a
    // Ctrl-Z, which reading then moves past. Valid until the next call.
    std::string_view Read_Line();

private:
    std::string_view Text;
    std::size_t Next = 0;
    std::string Joined;  // a line with a lone CR, put together without it
};
