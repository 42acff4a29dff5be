#include "model/Target_Colours.h"

namespace {

// The RGB121 colours by colour number: one bit of red (8), two of green (4
// and 2: none, a quarter, a half, full) and one of blue (1).
constexpr std::array<TColor, 16> Rgb121 = [] {
    constexpr std::array<unsigned, 4> Green_Levels = {0x00, 0x40, 0x80, 0xFF};
    std::array<TColor, 16> Colours{};
    for (unsigned N = 0; N < Colours.size(); ++N)
        Colours[N] = Rgb(N & 8 ? 0xFF : 0x00, Green_Levels[N >> 1 & 3], N & 1 ? 0xFF : 0x00);
    return Colours;
}();

// The PicoMite's names of the RGB121 colours.
constexpr TColor Black = Rgb121[0], Blue = Rgb121[1], Myrtle = Rgb121[2], Cobalt = Rgb121[3], Midgreen = Rgb121[4],
                 Cerulean = Rgb121[5], Green = Rgb121[6], Cyan = Rgb121[7], Red = Rgb121[8], Magenta = Rgb121[9],
                 Rust = Rgb121[10], Fuchsia = Rgb121[11], Brown = Rgb121[12], Lilac = Rgb121[13], Yellow = Rgb121[14],
                 White = Rgb121[15];

// The magenta of the Colour Maximite 2 and MMBasic for Linux.
constexpr TColor Magenta_Cmm2 = Rgb(0xFF, 0x00, 0xC0);

// No colour: the space of the Colour Maximites, drawn as a transparent cell.
constexpr TColor None = clBackground;

// One row per target, in the order of All_Targets; one column per cell value:
// space, then 0 to 9 and A to F.
constexpr std::array<TTarget_Colours, Target_Count> Colours = {{
    // Colour Maximite: its eight colours are the palette's values; 8 to F are
    // no colour there and are drawn in the PicoMite's colours.
    {None, clBlack, clBlue, clLime, clAqua, clRed, clFuchsia, clYellow, clWhite, Myrtle, Cobalt, Midgreen, Cerulean,
     Rust, Fuchsia, Brown, Lilac},
    // Colour Maximite 2: 0 is opaque black; 8 to F are its own light grey,
    // grey, orange, pink, gold, salmon, beige and brown.
    {None, Black, Blue, Green, Cyan, Red, Magenta_Cmm2, Yellow, White, Rgb(0x80, 0x80, 0x80), Rgb(0x40, 0x40, 0x40),
     Rgb(0xFF, 0xA5, 0x00), Rgb(0xFF, 0xA0, 0xAB), Rgb(0xFF, 0xD7, 0x00), Rgb(0xFA, 0x80, 0x72), Rgb(0xF5, 0xF5, 0xDC),
     Rgb(0xA5, 0x2A, 0x2A)},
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

}  // namespace

const TTarget_Colours& Target_Colours(TTarget Target) { return Colours[Target_Slot(Target)]; }

const std::array<TColor, 16>& Rgb121_Colours() { return Rgb121; }
