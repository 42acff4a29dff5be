#pragma once
// The coordinate table of a sheet: a BASIC fragment with each sprite's x, y,
// width and height in pixels on the sheet, read from its own DATA by a SUB
// of its own into arrays the caller names, so that a program that loaded the
// sheet onto a page BLITs each sprite from there.

#include <QByteArray>
#include <QString>

#include "export/Bmp_Sheet.h"
#include "sheet/Sprite_Sheet.h"

// The table of Layout's sprites of Set, each Square_Width x Square_Height
// cells, for the sheet Sheet describes (its transparent colour is named in
// the comment); Name is the stem of the SUB's name, made an MMBasic name,
// Source the sprite file's name.
QByteArray Sheet_Table(const TSprite_Set& Set, const TSheet_Layout& Layout, const TBmp_Sheet& Sheet,
                       const QString& Name, const QString& Source);
