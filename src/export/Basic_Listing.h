#pragma once
// The BASIC listing of to-basic and File -> Export -> BASIC Listing: an
// MMBasic program fragment that carries the sprites as DATA lines and loads
// them on the machine: written to the file NAME and loaded with SPRITE LOAD,
// or, as an array, loaded with SPRITE LOADARRAY, without any file.
//
// The fragment is pasted into a program: its call line where the program
// starts, the rest anywhere outside a SUB. Its SUB, label and variables take
// their names from the set's name after a prefix (CW_ unless another is
// given), so that two listings live in one program; its variables are LOCAL
// (OPTION EXPLICIT and OPTION DEFAULT NONE find them declared, the program's
// own stay as they are); it finds its DATA through RESTORE to its own label
// and gives the program's READ its place back (READ SAVE, READ RESTORE); it
// writes through the first file number the program is not using, from #10
// down (or the one given), to a temporary file renamed over NAME only once
// complete; it closes the sprites it loads before loading them, so that it
// can run twice, and loads them from the start sprite (1 unless told); it
// sets the set's Transparent Colour where the machine has one.

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

#include "model/Targets.h"
#include "model/Variables.h"

// The highest file number the interpreters have, the first one tried.
constexpr int Highest_File_Number = 10;

// The prefix of the listing's names unless another is given.
inline const QString Default_Listing_Prefix = QStringLiteral("CW_");

// What a target's SPRITE LOAD takes: the most sprites from sprite 1, and the
// forms of the listing it runs.
struct TBasic_Target {
    const char* Machine;
    int Most_Sprites;     // start + count may reach Most_Sprites + 1
    bool Has_Load_Array;  // SPRITE LOADARRAY
    // Typed LOCAL, READ SAVE, MM.INFO(EXISTS FILE), RENAME, ON ERROR SKIP,
    // SPRITE CLOSE and a start number for SPRITE LOAD.
    bool Modern_Basic;
    bool Mode1 = false;            // the PicoMite's RGB121 order: SPRITE LOAD f$, 1, 1
    bool Has_Transparent = false;  // SPRITE SET TRANSPARENT
    qsizetype Program_Memory = 0;  // the longest listing it runs, where that is known
};
TBasic_Target Basic_Target_Of(TTarget Target);

// The file name on the machine for a set read from Input: its base name cut
// to eight characters, anything but letters, digits, "_" and "-" made "_",
// with ".spr".
QString Default_Listing_Name(const QString& Input);

// A name a BASIC string can hold: 1 to 64 printable ASCII characters without
// a double quote.
bool Is_Listing_Name(const QString& Name);

// A prefix MMBasic takes in front of a name: a letter, then up to 9 letters,
// digits and "_".
bool Is_Listing_Prefix(const QString& Prefix);

struct TListing_Request {
    QString Input;            // the sprite file's name, for the comment
    QString Name;             // the file on the machine, a listing name ending in .spr
    TTarget_Setting Setting;  // the machine and its Transparent Colour
    bool Array = false;       // SPRITE LOADARRAY instead of a file
    // The sprites carried (all of the set's, 1 to its last, when none), and
    // how they were given, for the messages.
    std::optional<std::pair<int, int>> Range;
    QString Range_Text;
    int Start = 1;  // the sprite number the first is loaded as
    QString Prefix = Default_Listing_Prefix;
    int File_Number = 0;  // 0: the first free one from #10 down
};

// The listing of Request's sprites of State. Raises EExport_Error when the
// machine has no SPRITE LOADARRAY for an array, no start number for a start
// above 1, when the range holds none of the set's sprites, when more sprites
// than SPRITE LOAD takes are carried, and when the listing would not fit the
// machine's program memory (naming the limit and the largest part that fits).
QByteArray Basic_Listing(const TEditor_State& State, const TListing_Request& Request);
