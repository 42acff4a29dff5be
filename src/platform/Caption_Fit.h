#pragma once
// A caption in a control of fixed size: where the text is wider than the room
// the control has for it (a translation longer than the English text the
// control was sized for), the control's font gives way, one pixel at a time,
// never the text. A caption that fits keeps the window's font.

#include <QString>
#include <QWidget>

// The smallest font the fitting goes down to, in pixels.
constexpr int Smallest_Caption_Pixels = 7;

// Sets Control's font so that Text takes at most Room pixels across: the
// window's font when it fits, else the largest pixel size down to
// Smallest_Caption_Pixels at which it does (that size when none does).
void Fit_Caption(QWidget* Control, const QString& Text, int Room);
