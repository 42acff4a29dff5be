#pragma once
// The screen colour of a colour value, system colours included.

#include <QRgb>

#include "sysutils/Colors.h"

// The RGB shown for a colour value: plain colours as they are, the system
// colours clBackground as teal (0, 128, 128), clGrayText as (128, 128, 128),
// clBtnFace as the style's button face.
QRgb To_Rgb(TColor Color);
