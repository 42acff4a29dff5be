#pragma once
// Colour values in the component library's form, and the named colours the
// editor uses. No window system is needed to hold or compare them.

#include <cstdint>

// A colour in the component library's form: a plain colour is 0x00BBGGRR;
// 0xFF0000nn refers to the operating system's colour number nn.
using TColor = std::uint32_t;

constexpr TColor clBackground = 0xFF000001;  // desktop background: a transparent cell
constexpr TColor clBtnFace = 0xFF00000F;     // face of buttons and panels
constexpr TColor clGrayText = 0xFF000011;    // disabled text: grid lines
constexpr TColor clBlack = 0x000000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;
