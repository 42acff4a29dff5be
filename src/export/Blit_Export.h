#pragma once
// A set's sprites as BLIT MEMORY data, in one of three forms:
// - csub: a BASIC fragment with one CSUB NAME_n ... END CSUB for each sprite
//   n, holding its block as hex words, and a comment giving the line that
//   draws it: BLIT MEMORY PEEK(CFUNADDR NAME_n), x, y, t;
// - array: a BASIC fragment that declares one integer array NAME() and the
//   offsets NAME_AT(n), and fills both from its own DATA by a SUB of its own,
//   for programs or machines without CSUB;
// - binary: the blocks one after another, each padded to four bytes, for
//   flash libraries and loading as data, with an index (offset, width and
//   height of each sprite) as a small BASIC fragment.
// Every block starts at a multiple of four bytes from the start of the data,
// so that the machines read its 16-bit size words where they lie.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "export/Blit_Block.h"
#include "export/Sprite_Codes.h"

enum class TBlit_Form { Csub, Array, Binary };

struct TBlit_Options {
    TBlit_Form Form = TBlit_Form::Csub;
    TBlit_Compression Compression = TBlit_Compression::Auto;
    TCode_Options Codes;  // the sprites, the target and --nearest
    QString Name;         // the names' stem, made an MMBasic name
    QString Source;       // the sprite file's name, for the comments
};

struct TBlit_Output {
    QByteArray Bytes;      // what the output file holds
    QByteArray Index;      // the binary form's index fragment; empty for the others
    QString Name;          // the stem the names were made from
    QStringList Warnings;  // without "warning: ": the name made, nearest codes, the transparent code
};

// The export of Options.Codes.First to Last of Set. Raises EInOutError as
// Sprite_Codes_Of does, and when a fragment would not fit the program memory
// of MMBasic for Linux.
TBlit_Output Export_Blit(const TSprite_Set& Set, const TBlit_Options& Options);

// The name of a form and the form of a name: "csub", "array", "binary".
QString Blit_Form_Name(TBlit_Form Form);
// "no", "yes", "auto".
QString Blit_Compression_Name(TBlit_Compression Compression);
