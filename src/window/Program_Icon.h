#pragma once
// The program's icon for the window: the PNGs rendered for the desktop entry,
// held in the window's resources as :/icons/<N>x<N>/apps/<app id>.png.

#include <QIcon>

// Every size is offered, and each picture is read from its file the first time
// that size or a size just above the next smaller one is asked for: the
// window's start reads none, a title bar one small picture, and the larger
// ones are read only when a larger size is asked for.
QIcon Program_Icon();
