#include "spritefile/Text_Lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char LF = 10;
constexpr char CR = 13;
constexpr char Ctrl_Z = 26;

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
