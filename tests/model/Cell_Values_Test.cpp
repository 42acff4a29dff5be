// The seventeen cell values: their characters both ways, the values the
// Colour Maximite's palette has always held, and what is no cell value.

#include <gtest/gtest.h>

#include <string>

#include "model/Cell_Values.h"

namespace {

TEST(Cell_Values, The_Nine_Palette_Values_Stay_And_8_To_F_Are_Palette_Index_References) {
    // Listed in the order of Chars below: entry 0 belongs to the space, entry 1 to '0', entry 9 to
    // '8'. Both must grow together with Cell_Values, since the loop runs to the size of that
    // table.
    const TColor Expected[17] = {0xFF000001, 0x000000,   0xFF0000,   0x00FF00,   0xFFFF00,   0x0000FF,
                                 0xFF00FF,   0x00FFFF,   0xFFFFFF,   0x01000008, 0x01000009, 0x0100000A,
                                 0x0100000B, 0x0100000C, 0x0100000D, 0x0100000E, 0x0100000F};
    const std::string Chars = " 0123456789ABCDEF";
    for (std::size_t I = 0; I < Cell_Values.size(); ++I) {
        SCOPED_TRACE(std::string("character '") + Chars[I] + "'");
        EXPECT_EQ(Cell_Values[I].Color, Expected[I]);
        EXPECT_EQ(Cell_Values[I].File_Char, Chars[I]);
        EXPECT_EQ(Cell_Index(Expected[I]), static_cast<int>(I));
        EXPECT_EQ(Cell_File_Char(Expected[I]), Chars[I]);
        EXPECT_EQ(Cell_Of_File_Char(Chars[I]), Expected[I]);
        // Colour numbers are one less than the index, so '9' at index 10 has number 9. The entry
        // at index 0 has no colour number.
        if (I > 0) {
            EXPECT_EQ(Cell_Of_Colour_Number(static_cast<int>(I) - 1), Expected[I]);
        }
    }
}

TEST(Cell_Values, Lower_Case_Letters_Read_As_Upper_Case) {
    const std::string Lower = "abcdef";
    // Reading 'c' gives 0x0100000C and writing that gives 'C', so the case of a letter does not
    // survive a round trip.
    for (std::size_t I = 0; I < Lower.size(); ++I) {
        EXPECT_EQ(Cell_Of_File_Char(Lower[I]), TColor{0x0100000A + static_cast<TColor>(I)}) << Lower[I];
        EXPECT_EQ(Cell_File_Char(*Cell_Of_File_Char(Lower[I])), static_cast<char>('A' + I));
    }
}

TEST(Cell_Values, Other_Characters_And_Values_Have_No_Counterpart) {
    int Chars = 0;
    for (int Byte = 0; Byte < 256; ++Byte) Chars += Cell_Of_File_Char(static_cast<char>(Byte)).has_value();
    // The space, ten digits, six upper case and six lower case letters make 23. Counting over all
    // 256 bytes catches an extra accepted character that the list below does not name.
    EXPECT_EQ(Chars, 1 + 10 + 6 + 6);
    for (char Char : {'G', 'g', 'x', '\t', '\0', '\'', '\x1A', '\xA0', '\xFF'})
        EXPECT_FALSE(Cell_Of_File_Char(Char).has_value()) << int(Char);
    // 0x01000007 and 0x01000010 sit just outside the references 0x01000008 to 0x0100000F.
    // 0x81000008 and 0xFF000008 differ from a valid one only in the top byte, so a lookup that
    // masks that byte would fail here.
    for (TColor Value :
         {clGrayText, clBtnFace, clSilver, TColor{0x123456}, TColor{0x01000000}, TColor{0x01000007}, TColor{0x01000010},
          TColor{0x81000008}, TColor{0xFF000008}, TColor{0x80000000}, TColor{0x00000001}}) {
        EXPECT_EQ(Cell_Index(Value), -1) << std::hex << Value;
        EXPECT_FALSE(Cell_File_Char(Value).has_value()) << std::hex << Value;
    }
}

}  // namespace
