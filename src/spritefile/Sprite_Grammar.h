#pragma once
// The grammar of the sprite file as the editor reads it: which line is a
// comment, which is a header and what its numbers are. The reader and the
// checker both go through these rules, so that they never disagree about a
// file.
//
//  - A line whose first character is an apostrophe is a comment, wherever it
//    stands.
//  - Any other line is a header when its first comma is not its first
//    character: "size,last" or "size,last,height", blanks (spaces, tabs)
//    around each number passed over, each number an integer as StrToInt reads
//    it or in MMBasic's forms: &H, &O or &B followed by digits of that base,
//    or a decimal number with a point, rounded to the nearest integer (halves
//    away from zero). An empty height ("24,2,") is the width.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

bool Is_Comment_Line(std::string_view Line);

// Offset of the header's comma, or npos for a line that is no header.
std::size_t Header_Comma(std::string_view Line);

// Text without the blanks (spaces, tabs) at either end.
std::string_view Without_Blanks(std::string_view Text);

// The numbers of a header line, as written.
struct THeader_Numbers {
    std::int32_t Size = 0;
    std::int32_t Last = 0;
    std::optional<std::int32_t> Height;  // the third number, when there is one
};

// The numbers of the header Line whose comma is at Comma. Raises EConvertError,
// quoting the number as the user would see it, for a number that is no integer.
THeader_Numbers Header_Numbers(std::string_view Line, std::size_t Comma);

// One header number, blanks around it passed over, or none where it is no integer.
std::optional<std::int32_t> Try_Header_Number(std::string_view Text);

// The numbers of a header, or none where a number is no integer.
std::optional<THeader_Numbers> Try_Header_Numbers(std::string_view Line, std::size_t Comma);
