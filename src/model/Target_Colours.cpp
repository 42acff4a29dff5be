#include "model/Target_Colours.h"

namespace {

// The family's colours by name.
constexpr TColor Black = Rgb(0x00, 0x00, 0x00);
constexpr TColor Blue = Rgb(0x00, 0x00, 0xFF);
constexpr TColor Green = Rgb(0x00, 0xFF, 0x00);
constexpr TColor Cyan = Rgb(0x00, 0xFF, 0xFF);
constexpr TColor Red = Rgb(0xFF, 0x00, 0x00);
constexpr TColor Magenta = Rgb(0xFF, 0x00, 0xFF);       // the PicoMite's
constexpr TColor Magenta_Cmm2 = Rgb(0xFF, 0x00, 0xC0);  // the Colour Maximite 2's and MMBasic for Linux's
constexpr TColor Yellow = Rgb(0xFF, 0xFF, 0x00);
constexpr TColor White = Rgb(0xFF, 0xFF, 0xFF);
constexpr TColor Myrtle = Rgb(0x00, 0x40, 0x00);
constexpr TColor Cobalt = Rgb(0x00, 0x40, 0xFF);
constexpr TColor Midgreen = Rgb(0x00, 0x80, 0x00);
constexpr TColor Cerulean = Rgb(0x00, 0x80, 0xFF);
constexpr TColor Rust = Rgb(0xFF, 0x40, 0x00);
constexpr TColor Fuchsia = Rgb(0xFF, 0x40, 0xFF);
constexpr TColor Brown = Rgb(0xFF, 0x80, 0x00);       // the PicoMite's
constexpr TColor Brown_Cmm2 = Rgb(0xA5, 0x2A, 0x2A);  // the Colour Maximite 2's
constexpr TColor Lilac = Rgb(0xFF, 0x80, 0xFF);
constexpr TColor Light_Grey = Rgb(0x80, 0x80, 0x80);
constexpr TColor Grey = Rgb(0x40, 0x40, 0x40);
constexpr TColor Orange = Rgb(0xFF, 0xA5, 0x00);
constexpr TColor Pink = Rgb(0xFF, 0xA0, 0xAB);
constexpr TColor Gold = Rgb(0xFF, 0xD7, 0x00);
constexpr TColor Salmon = Rgb(0xFA, 0x80, 0x72);
constexpr TColor Beige = Rgb(0xF5, 0xF5, 0xDC);

// No colour: the space of the Colour Maximites, drawn as a transparent cell.
constexpr TColor None = clBackground;

// One row per target, in the order of All_Targets; one column per cell value:
// space, then 0 to 9 and A to F.
constexpr std::array<TTarget_Colours, Target_Count> Colours = {{
    // Colour Maximite: its eight colours are the palette's values; 8 to F are
    // no colour there and are drawn in the PicoMite's colours.
    {None, clBlack, clBlue, clLime, clAqua, clRed, clFuchsia, clYellow, clWhite, Myrtle, Cobalt, Midgreen, Cerulean,
     Rust, Fuchsia, Brown, Lilac},
    // Colour Maximite 2: 0 is opaque black.
    {None, Black, Blue, Green, Cyan, Red, Magenta_Cmm2, Yellow, White, Light_Grey, Grey, Orange, Pink, Gold, Salmon,
     Beige, Brown_Cmm2},
    // PicoMite, mode 0: the space is colour 0.
    {Black, Black, Blue, Green, Cyan, Red, Magenta, Yellow, White, Myrtle, Cobalt, Midgreen, Cerulean, Rust, Fuchsia,
     Brown, Lilac},
    // PicoMite, mode 1: the characters are the RGB121 colour numbers.
    {Black, Black, Blue, Myrtle, Cobalt, Midgreen, Cerulean, Green, Cyan, Red, Magenta, Rust, Fuchsia, Brown, Lilac,
     Yellow, White},
    // MMBasic for Linux: the space is colour 0; A to F are read as colours 0 to 5.
    {Black, Black, Blue, Green, Cyan, Red, Magenta_Cmm2, Yellow, White, Myrtle, Cobalt, Black, Blue, Green, Cyan, Red,
     Magenta_Cmm2},
}};

// The RGB121 colours by colour number.
constexpr std::array<TColor, 16> Rgb121 = {Black, Blue,    Myrtle, Cobalt,  Midgreen, Cerulean, Green,  Cyan,
                                           Red,   Magenta, Rust,   Fuchsia, Brown,    Lilac,    Yellow, White};

}  // namespace

const TTarget_Colours& Target_Colours(TTarget Target) { return Colours[Target_Slot(Target)]; }

const std::array<TColor, 16>& Rgb121_Colours() { return Rgb121; }
