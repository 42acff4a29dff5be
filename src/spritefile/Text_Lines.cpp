#include "spritefile/Text_Lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "sysutils/SysUtils.h"

namespace {

constexpr char LF = 10;
constexpr char CR = 13;
constexpr char Ctrl_Z = 26;

[[noreturn]] void Raise(const char* Action, const std::string& Path, int Error_Number) {
    throw EInOutError(std::string(Action) + " \"" + Path + "\": " + std::strerror(Error_Number) + ".");
}

// Offset of the first LF, CR or Ctrl-Z in Text from From, or its size. Eight
// bytes are tested at once for any byte below 27, which all three are and
// which ordinary text rarely holds; only then are they looked at singly.
std::size_t Find_Break(std::string_view Text, std::size_t From) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    std::size_t I = From;
    for (;;) {
        while (I + 8 <= Text.size()) {
            std::uint64_t Word;
            std::memcpy(&Word, Text.data() + I, 8);
            if (((Word - Ones * 27) & ~Word & Highs) != 0) break;
            I += 8;
        }
        const std::size_t Stop = std::min(I + 8, Text.size());
        for (; I < Stop; ++I) {
            const char C = Text[I];
            if (C == LF || C == CR || C == Ctrl_Z) return I;
        }
        if (I == Text.size()) return I;
    }
}

}  // namespace

bool TText_Lines::At_End() const { return Next >= Text.size() || Text[Next] == Ctrl_Z; }

std::string_view TText_Lines::Read_Line() {
    const std::size_t Start = Next;
    std::size_t Break = Find_Break(Text, Start);
    // The usual line: no lone CR before its end.
    if (Break == Text.size() || Text[Break] != CR || (Break + 1 < Text.size() && Text[Break + 1] == LF)) {
        const std::string_view Line = Text.substr(Start, Break - Start);
        Next = Break == Text.size() ? Break : Break + (Text[Break] == CR ? 2 : 1);
        return Line;
    }
    Joined.assign(Text.data() + Start, Break - Start);
    for (;;) {
        // Text[Break] is a lone CR, left out.
        const std::size_t From = Break + 1;
        Break = Find_Break(Text, From);
        Joined.append(Text.data() + From, Break - From);
        if (Break == Text.size()) {
            Next = Break;
            return Joined;
        }
        if (Text[Break] != CR) {
            Next = Break + 1;
            return Joined;
        }
        if (Break + 1 < Text.size() && Text[Break + 1] == LF) {
            Next = Break + 2;
            return Joined;
        }
    }
}

std::string Read_Whole_File(const std::string& Path) {
    const int Handle = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Handle < 0) Raise("Cannot open", Path, errno);
    struct stat Info;
    int Error_Number = 0;
    if (fstat(Handle, &Info) != 0)
        Error_Number = errno;
    else if (S_ISDIR(Info.st_mode))
        Error_Number = EISDIR;
    if (Error_Number != 0) {
        close(Handle);
        Raise("Cannot open", Path, Error_Number);
    }
    // Read straight into the string, one byte more than the size told, so
    // that the end shows without a second pass; a file that grows goes on.
    std::string Bytes;
    std::size_t Filled = 0;
    Bytes.resize(std::min<std::size_t>(S_ISREG(Info.st_mode) ? static_cast<std::size_t>(Info.st_size) : 0,
                                       Largest_Checked_File) +
                 1);
    for (;;) {
        if (Filled == Bytes.size()) Bytes.resize(Bytes.size() * 2);
        const ssize_t Count = read(Handle, Bytes.data() + Filled, Bytes.size() - Filled);
        if (Count == 0) break;
        if (Count < 0) {
            if (errno == EINTR) continue;
            Error_Number = errno;
            close(Handle);
            Raise("Cannot read", Path, Error_Number);
        }
        Filled += static_cast<std::size_t>(Count);
        if (Filled > Largest_Checked_File) {
            close(Handle);
            throw EInOutError("\"" + Path + "\" holds more than " + std::to_string(Largest_Checked_File) +
                              " bytes: too large for a sprite file.");
        }
    }
    close(Handle);
    Bytes.resize(Filled);
    return Bytes;
}
