#pragma once
// The program's icon for the window: the PNGs rendered for the desktop entry,
// held in the window's resources as :/icons/<N>x<N>/apps/<app id>.png.

#include <QIcon>

// Every size is offered, and each picture is read from its file only when a
// size it serves is asked for: the window's start reads none, a title bar one
// small picture; those up to 64 pixels are kept once read, a larger one is
// read each time it is asked for and held no longer.
QIcon Program_Icon();
