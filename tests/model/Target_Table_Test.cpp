// How each of the seventeen cell values looks on each of the five targets, the
// character it is saved as and the name of its colour, against the colour
// values of the Maximite family written out here by name (red, green, blue).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/Cell_Looks.h"
#include "model/Cell_Values.h"
#include "model/Target_Colour_Names.h"
#include "model/Target_Colours.h"
#include "model/Target_Misreads.h"
#include "model/Target_Transparency.h"

namespace {

// The family's colours as 0xRRGGBB.
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Cyan = 0x00FFFF;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Magenta_Pico = 0xFF00FF;
constexpr std::uint32_t Magenta_Cmm2 = 0xFF00C0;
constexpr std::uint32_t Yellow = 0xFFFF00;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Myrtle = 0x004000;
constexpr std::uint32_t Cobalt = 0x0040FF;
constexpr std::uint32_t Midgreen = 0x008000;
constexpr std::uint32_t Cerulean = 0x0080FF;
constexpr std::uint32_t Rust = 0xFF4000;
constexpr std::uint32_t Fuchsia = 0xFF40FF;
constexpr std::uint32_t Brown_Pico = 0xFF8000;
constexpr std::uint32_t Brown_Cmm2 = 0xA52A2A;
constexpr std::uint32_t Lilac = 0xFF80FF;
constexpr std::uint32_t Light_Grey = 0x808080;
constexpr std::uint32_t Grey = 0x404040;
constexpr std::uint32_t Orange = 0xFFA500;
constexpr std::uint32_t Pink = 0xFFA0AB;
constexpr std::uint32_t Gold = 0xFFD700;
constexpr std::uint32_t Salmon = 0xFA8072;
constexpr std::uint32_t Beige = 0xF5F5DC;
// No colour on the machine: drawn as a transparent cell is, the value 0xFF000001.
constexpr std::uint32_t No_Colour = 0xFFFFFFFF;

// 0xRRGGBB in the colour form 0x00BBGGRR; no colour as the transparent cell's value.
TColor Colour_Form(std::uint32_t Rgb) {
    if (Rgb == No_Colour) return 0xFF000001;
    return (Rgb >> 16 & 0xFF) | (Rgb & 0xFF00) | (Rgb & 0xFF) << 16;
}

constexpr bool T = true;   // shows as transparent / drawn with the mark
constexpr bool o = false;  // opaque / read as it is meant

struct TExpected {
    char Char;  // the character saved for the cell value
    std::uint32_t Rgb;
    bool Transparent;
    bool Misread;
    const char* Name;  // the name of the colour drawn
};

struct TTarget_Row {
    TTarget Target;
    TExpected Cells[17];  // transparent, then 0 to 9 and A to F
};

// With the Transparent Colour 0, the default.
const TTarget_Row Rows[] = {
    {TTarget::Cmm1,
     {{' ', No_Colour, T, o, "transparent"},
      {'0', Black, o, o, "black"},
      {'1', Blue, o, o, "blue"},
      {'2', Green, o, o, "green"},
      {'3', Cyan, o, o, "cyan"},
      {'4', Red, o, o, "red"},
      {'5', Magenta_Pico, o, o, "magenta"},
      {'6', Yellow, o, o, "yellow"},
      {'7', White, o, o, "white"},
      {'8', Myrtle, o, T, "myrtle"},
      {'9', Cobalt, o, T, "cobalt"},
      {'A', Midgreen, o, T, "midgreen"},
      {'B', Cerulean, o, T, "cerulean"},
      {'C', Rust, o, T, "rust"},
      {'D', Fuchsia, o, T, "fuchsia"},
      {'E', Brown_Pico, o, T, "brown"},
      {'F', Lilac, o, T, "lilac"}}},
    {TTarget::Cmm2,
     {{' ', No_Colour, T, o, "transparent"},
      {'0', Black, o, o, "black"},
      {'1', Blue, o, o, "blue"},
      {'2', Green, o, o, "green"},
      {'3', Cyan, o, o, "cyan"},
      {'4', Red, o, o, "red"},
      {'5', Magenta_Cmm2, o, o, "magenta"},
      {'6', Yellow, o, o, "yellow"},
      {'7', White, o, o, "white"},
      {'8', Light_Grey, o, o, "light grey"},
      {'9', Grey, o, o, "grey"},
      {'A', Orange, o, o, "orange"},
      {'B', Pink, o, o, "pink"},
      {'C', Gold, o, o, "gold"},
      {'D', Salmon, o, o, "salmon"},
      {'E', Beige, o, o, "beige"},
      {'F', Brown_Cmm2, o, o, "brown"}}},
    {TTarget::Picomite,
     {{' ', Black, T, o, "black"},
      {'0', Black, T, o, "black"},
      {'1', Blue, o, o, "blue"},
      {'2', Green, o, o, "green"},
      {'3', Cyan, o, o, "cyan"},
      {'4', Red, o, o, "red"},
      {'5', Magenta_Pico, o, o, "magenta"},
      {'6', Yellow, o, o, "yellow"},
      {'7', White, o, o, "white"},
      {'8', Myrtle, o, o, "myrtle"},
      {'9', Cobalt, o, o, "cobalt"},
      {'A', Midgreen, o, o, "midgreen"},
      {'B', Cerulean, o, o, "cerulean"},
      {'C', Rust, o, o, "rust"},
      {'D', Fuchsia, o, o, "fuchsia"},
      {'E', Brown_Pico, o, o, "brown"},
      {'F', Lilac, o, o, "lilac"}}},
    {TTarget::Picomite_Mode1,
     {{' ', Black, T, o, "black"},
      {'0', Black, T, o, "black"},
      {'1', Blue, o, o, "blue"},
      {'2', Myrtle, o, o, "myrtle"},
      {'3', Cobalt, o, o, "cobalt"},
      {'4', Midgreen, o, o, "midgreen"},
      {'5', Cerulean, o, o, "cerulean"},
      {'6', Green, o, o, "green"},
      {'7', Cyan, o, o, "cyan"},
      {'8', Red, o, o, "red"},
      {'9', Magenta_Pico, o, o, "magenta"},
      {'A', Rust, o, o, "rust"},
      {'B', Fuchsia, o, o, "fuchsia"},
      {'C', Brown_Pico, o, o, "brown"},
      {'D', Lilac, o, o, "lilac"},
      {'E', Yellow, o, o, "yellow"},
      {'F', White, o, o, "white"}}},
    {TTarget::Mmb4l,
     {{' ', Black, T, o, "black"},
      {'0', Black, T, o, "black"},
      {'1', Blue, o, o, "blue"},
      {'2', Green, o, o, "green"},
      {'3', Cyan, o, o, "cyan"},
      {'4', Red, o, o, "red"},
      {'5', Magenta_Cmm2, o, o, "magenta"},
      {'6', Yellow, o, o, "yellow"},
      {'7', White, o, o, "white"},
      {'8', Myrtle, o, o, "myrtle"},
      {'9', Cobalt, o, o, "cobalt"},
      // A to F are read as colours 0 to 5: A is black, so transparent too.
      {'A', Black, T, T, "black"},
      {'B', Blue, o, T, "blue"},
      {'C', Green, o, T, "green"},
      {'D', Cyan, o, T, "cyan"},
      {'E', Red, o, T, "red"},
      {'F', Magenta_Cmm2, o, T, "magenta"}}},
};

TEST(Target_Table, Every_Cell_Value_On_Every_Target) {
    ASSERT_EQ(std::size(Rows), static_cast<std::size_t>(Target_Count));
    for (const TTarget_Row& Row : Rows) {
        const TCell_Looks Looks = Cell_Looks({Row.Target, 0});
        for (int Index = 0; Index < Cell_Value_Count; ++Index) {
            const TExpected& Expected = Row.Cells[Index];
            SCOPED_TRACE(std::string(Target_Name(Row.Target)) + ", character '" + Expected.Char + "'");
            const TColor Value = Cell_Values[static_cast<std::size_t>(Index)].Color;
            EXPECT_EQ(Cell_File_Char(Value), Expected.Char);
            EXPECT_EQ(Target_Colour(Row.Target, Index), Colour_Form(Expected.Rgb)) << std::hex << Expected.Rgb;
            EXPECT_EQ(Shows_Transparent(Row.Target, Index, 0), Expected.Transparent);
            EXPECT_EQ(Is_Misread(Row.Target, Index), Expected.Misread);
            EXPECT_EQ(Target_Colour_Name(Row.Target, Index), Expected.Name);
            EXPECT_EQ(Look_Of(Looks, Value),
                      (TCell_Look{Colour_Form(Expected.Rgb), Expected.Transparent, Expected.Misread}));
        }
    }
}

TEST(Target_Table, The_Colour_Maximite_Draws_The_Nine_Palette_Values_As_They_Are) {
    for (std::size_t I = 0; I < Palette.size(); ++I)
        EXPECT_EQ(Target_Colour(TTarget::Cmm1, static_cast<int>(I)), Palette[I].Color) << Palette[I].File_Char;
}

TEST(Target_Table, The_Transparent_Colour_Names_An_Rgb121_Colour) {
    const struct {
        TTarget Target;
        int Transparent_Colour;
        std::string Transparent_Chars;  // in the order of the cell values
    } Cases[] = {
        // Only the space, whatever the setting.
        {TTarget::Cmm1, 0, " "},
        {TTarget::Cmm1, 3, " "},
        {TTarget::Cmm2, 5, " "},
        // Colour number 4 is midgreen, 8 red: in mode 0 the characters A and 4,
        // in mode 1 the characters 4 and 8; the space and 0 are then opaque black.
        {TTarget::Picomite, 4, "A"},
        {TTarget::Picomite, 8, "4"},
        {TTarget::Picomite, 15, "7"},
        {TTarget::Picomite_Mode1, 4, "4"},
        {TTarget::Picomite_Mode1, 8, "8"},
        {TTarget::Picomite_Mode1, 0, " 0"},
        // MMBasic for Linux compares colour values: B is read as blue; its
        // magenta is not the PicoMite's, so colour 9 leaves every cell opaque.
        {TTarget::Mmb4l, 1, "1B"},
        {TTarget::Mmb4l, 2, "8"},
        {TTarget::Mmb4l, 9, ""},
        // A number outside 0 to 15 makes no cell transparent.
        {TTarget::Picomite, 16, ""},
        {TTarget::Mmb4l, -1, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Target_Name(Case.Target)) + ", colour " + std::to_string(Case.Transparent_Colour));
        std::string Transparent;
        const TCell_Looks Looks = Cell_Looks({Case.Target, Case.Transparent_Colour});
        for (int Index = 0; Index < Cell_Value_Count; ++Index) {
            const bool Shows = Shows_Transparent(Case.Target, Index, Case.Transparent_Colour);
            EXPECT_EQ(Looks[static_cast<std::size_t>(Index)].Transparent, Shows);
            if (Shows) Transparent += File_Char_Of_Index(Index);
        }
        EXPECT_EQ(Transparent, Case.Transparent_Chars);
    }
    EXPECT_FALSE(Has_Transparent_Colour(TTarget::Cmm1));
    EXPECT_FALSE(Has_Transparent_Colour(TTarget::Cmm2));
    EXPECT_TRUE(Has_Transparent_Colour(TTarget::Picomite));
    EXPECT_TRUE(Has_Transparent_Colour(TTarget::Picomite_Mode1));
    EXPECT_TRUE(Has_Transparent_Colour(TTarget::Mmb4l));
}

TEST(Target_Table, Rgb121_Colours_In_Their_Number_Order) {
    const std::uint32_t Expected[16] = {Black, Blue,         Myrtle, Cobalt,  Midgreen,   Cerulean, Green,  Cyan,
                                        Red,   Magenta_Pico, Rust,   Fuchsia, Brown_Pico, Lilac,    Yellow, White};
    for (std::size_t N = 0; N < 16; ++N) EXPECT_EQ(Rgb121_Colours()[N], Colour_Form(Expected[N])) << N;
}

TEST(Target_Table, A_Value_That_Is_No_Cell_Value_Looks_Like_A_Transparent_Cell) {
    const TCell_Looks Looks = Cell_Looks({TTarget::Picomite, 0});
    for (TColor Value : {clGrayText, clBtnFace, TColor{0x01000007}, TColor{0x123456}})
        EXPECT_EQ(&Look_Of(Looks, Value), &Looks[0]) << std::hex << Value;
    EXPECT_EQ(Misread_Chars(TTarget::Cmm1), "89ABCDEF");
    EXPECT_EQ(Misread_Chars(TTarget::Mmb4l), "ABCDEF");
}

}  // namespace
