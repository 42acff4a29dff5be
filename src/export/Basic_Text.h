#pragma once
// The BASIC text the exports write: names MMBasic takes, DATA lines, the SUB
// that reads a table of numbers into the caller's arrays, and the limits of
// the interpreter that the text must stay within.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The longest line written: MMBasic for Linux takes 252 characters, the
// PicoMite and the Colour Maximite 2 255; a few to spare.
constexpr int Longest_Basic_Line = 240;

// What the program memory of MMBasic for Linux (512 KB) holds of a listing,
// measured as Check_Program_Size counts it: the listing's tokens, and after
// them the binary data of every CSUB. 73 CSUBs of 64 x 64 plain blocks ran
// and 74 did not ("Not enough memory"), the array form of 98 such sprites ran
// and of 99 did not ("Program too long"); both counted near 502,000.
constexpr std::int64_t Program_Memory_Bytes = 500000;

// The longest name MMBasic takes for a variable, a SUB or a CSUB.
constexpr int Longest_Basic_Name = 32;

// Text made a name MMBasic takes, as the listing makes the names of its SUB:
// letters, digits and "_" (anything else becomes "_"), starting with a
// letter ("S" put in front of a digit or "_"), at most Longest characters;
// "sprites" for an empty text.
QString Basic_Name(const QString& Text, int Longest);

// The name of a set in the names of its export, from its file's name: the
// base name made a Basic_Name of at most 20 characters.
QString Name_Of_File(const QString& File);

// DATA lines of Items, as many to a line as stay within Longest_Basic_Line.
QStringList Data_Lines(const QStringList& Items);

// A SUB named Sub that fills the caller's integer arrays, one parameter for
// each of Columns, indexed by sprite number from First: row K of Rows holds
// one value for each column, for sprite First + K. Its DATA stands after the
// label Label; it declares its variable LOCAL and gives the program's READ its
// place back (READ SAVE, READ RESTORE).
QStringList Table_Sub(const QString& Sub, const QString& Label, const QStringList& Columns, std::int32_t First,
                      const std::vector<std::vector<std::int64_t>>& Rows);

// Lines joined with CR LF, the last one too, as the listings are written.
QByteArray Listing_Bytes(const QStringList& Lines);

// Raises EExport_Error when Listing, with Binary_Bytes of CSUB data after it,
// would not fit the program memory of MMBasic for Linux: the interpreter
// would say "Program too long" or "Not enough memory". A line's tokens are
// counted as its characters without its line end, a DATA line's four fewer
// (the keyword is one token). The text names the limit and the way out.
void Check_Program_Size(const QByteArray& Listing, std::int64_t Binary_Bytes);
