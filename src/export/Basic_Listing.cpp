/*
 * Turns a range of sprites into an MMBasic fragment whose DATA lines rebuild them on the machine,
 * and chooses and checks the names it uses. Basic_Listing is the way in: it holds the request
 * against what Basic_Target_Of says the machine takes, settles the range and the file number, and
 * passes both on in a TListing_Input. Fitting_Listing then has Listing build the text and measures
 * it against the program memory, where a limit is known. Listing checks nothing itself, so the
 * refusals must come first. Each refusal is an EExport_Error with two texts, one worded for the
 * command line's options and one for the export dialog.
 */
#include "export/Basic_Listing.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <string>

#include "export/Basic_Text.h"
#include "export/Export_Messages.h"
#include "model/Cell_Values.h"
#include "model/Target_Colours.h"
#include "model/Target_Line.h"
#include "spritefile/Loader_Rules.h"
#include "sysutils/SysUtils.h"

namespace {

constexpr int Longest_Name = 64;
// The prefix of the listing's names unless --prefix names another, and the
// longest one taken: with the set's part of 16 characters, every name stays
// within MMBasic's 32.
constexpr int Longest_Prefix = 10;
// With the longest prefix the longest names come to 31 characters: 10 + 5 ("Load_" or "Data_") +
// 16 for the SUB and the label, 10 + 16 + 5 ("_ROW$") for the row variable. A longer suffix in
// Listing has one character to spare.
constexpr int Longest_Name_Part = 16;
// The program memory of MMBasic for Linux, which holds the listing's tokens:
// a longer listing stops with "Program too long".
constexpr qsizetype Mmb4l_Program_Memory = 512 * 1024;

// The machines' names as the messages name them, for the translation.
[[maybe_unused]] constexpr const char* Machine_Texts[] = {
    QT_TRANSLATE_NOOP("SysUtils", "the Colour Maximite"),
    QT_TRANSLATE_NOOP("SysUtils", "The Colour Maximite 2"),
    QT_TRANSLATE_NOOP("SysUtils", "The PicoMite"),
    QT_TRANSLATE_NOOP("SysUtils", "MMBasic for Linux"),
};

// Target's machine in the user's language, for a message.
std::string Machine_Text(const TBasic_Target& Target) { return Message_Text(Target.Machine); }

// Both PicoMite targets share one loader; Basic_Target_Of tells them apart again by the target
// itself, for Mode1.
TLoader Loader_Of(TTarget Target) {
    switch (Target) {
    case TTarget::Cmm1: return TLoader::Cmm1;
    case TTarget::Cmm2: return TLoader::Cmm2;
    case TTarget::Picomite:
    case TTarget::Picomite_Mode1: return TLoader::Picomite;
    case TTarget::Mmb4l: return TLoader::Mmb4l;
    }
    // A value without a case of its own is taken as the Colour Maximite, the target with the
    // fewest forms.
    return TLoader::Cmm1;
}

// The RGB888 value SPRITE LOADARRAY takes for the cell value at Index on
// Target: the target's colour, and 0, which it leaves transparent, for a cell
// of no colour there (the space of the Colour Maximite 2).
QString Array_Value(TTarget Target, int Index) {
    const TColor Colour = Target_Colour(Target, Index);
    // This test comes before the bytes are taken apart, since clBackground marks a cell without a
    // colour.
    if (Colour == clBackground) return "0";
    // TColor keeps red in its lowest byte and BASIC wants it in the highest, so the outer bytes
    // change places: 0x123456 becomes 0x563412.
    const unsigned Value = (Colour & 0xFFu) << 16 | (Colour & 0xFF00u) | (Colour >> 16 & 0xFFu);
    // Six digits keep the values aligned: a pure blue is written &H0000FF.
    return Value == 0 ? QString("0") : "&H" + QString::number(Value, 16).toUpper().rightJustified(6, '0');
}

// The part of the listing's names that comes from Name: its letters and
// digits, others as "_", at most Longest_Name_Part of them.
QString Name_Part(const QString& Name) {
    // The name is cut first and then replaced character by character, so it keeps its length:
    // "art/my.set.spr" gives "my.set", then "my_set". It may begin with a digit, because Listing
    // puts the prefix in front.
    QString Part = QFileInfo(Name).completeBaseName().left(Longest_Name_Part);
    for (QChar& Char : Part)
        if (!(Char.isLetterOrNumber() && Char.unicode() < 0x80)) Char = '_';
    // A name such as ".spr" has an empty base, which would leave the names with nothing of the set
    // in them.
    return Part.isEmpty() ? QString("set") : Part;
}

// The temporary name beside Name: its base with ".tmp".
QString Temporary_Name(const QString& Name) {
    const qsizetype Dot = Name.lastIndexOf('.');
    const qsizetype Slash = Name.lastIndexOf('/');
    // A dot counts only within the last part of the path and not as its first character:
    // "SHIP.SPR" gives "SHIP.tmp", "v1.2/ship" gives "v1.2/ship.tmp" and ".spr" gives ".spr.tmp".
    // Without any dot or slash both positions are -1 and the whole name is kept.
    return (Dot > Slash && Dot > 0 ? Name.left(Dot) : Name) + ".tmp";
}

// Row Y of Sprite as the file holds it: every cell as its character.
QString Row_Text(const TEditor_State& State, std::int32_t Sprite, int Y, int Size) {
    QString Row;
    // The store is indexed by column and then by row, so X runs in the middle index. A cell
    // without a file character becomes a space, which keeps the row at exactly Size characters;
    // the array form's MID$ counts on that.
    for (int X = 0; X < Size; ++X)
        Row += Cell_File_Char(State.Sprites[static_cast<std::size_t>(Sprite)][static_cast<std::size_t>(X)]
                                           [static_cast<std::size_t>(Y)])
                   .value_or(' ');
    return Row;
}

// Items as the strings of DATA lines, each in double quotes.
QStringList Quoted_Data_Lines(const QStringList& Items) {
    // The quotes keep a row's leading spaces and the commas of the size line within one READ.
    // Nothing is escaped, so an item must hold no double quote; for the file's name,
    // Is_Listing_Name sees to that.
    QStringList Quoted;
    for (const QString& Item : Items) Quoted << "\"" + Item + "\"";
    return Data_Lines(Quoted);
}

// The lines that fill CW_P with the value of each cell value, in the order of
// " 0123456789ABCDEF", a few to a line.
QStringList Palette_Lines(TTarget Target) {
    QStringList Lines;
    QStringList Line;
    for (int Index = 0; Index < Cell_Value_Count; ++Index) {
        // CW_P is only a placeholder here: Listing replaces "CW_P(" with the name of its own
        // palette array, so the two spellings must stay the same.
        Line << "CW_P(" + QString::number(Index) + ") = " + Array_Value(Target, Index);
        // The second condition writes out the last, shorter line: 17 values make lines of 6, 6 and
        // 5.
        if (Line.size() == 6 || Index == Cell_Value_Count - 1) {
            Lines << "  " + Line.join(" : ");
            Line.clear();
        }
    }
    return Lines;
}

// A request with everything settled: the range is cut to the set, the target's abilities are
// looked up and the file number is chosen. State is borrowed and must outlive the call, which also
// keeps the copies made while searching for a fitting part cheap.
struct TListing_Input {
    const TEditor_State* State;
    QString Input;  // the file's name, for the comment
    QString Name;   // the file on the machine
    TTarget_Setting Setting;
    TBasic_Target Target;
    bool Array;
    // Both ends are included, and First is at most Last.
    std::int32_t First, Last;  // the sprites carried
    int Start;                 // the sprite number the first is loaded as
    QString Prefix;
    int File_Number;  // 0: the first free one from #10 down
};

// Builds two lists: Items, the strings the DATA lines carry, and Program, the lines of BASIC that
// read them. The DATA goes in last, after the SUB. The number and order of the items must match
// what the generated loops read, so a change to one side needs the same change to the other.
QByteArray Listing(const TListing_Input& In) {
    const TEditor_State& State = *In.State;
    const int Size = Square_Width(State);  // the width
    const int Height = Square_Height(State);
    const std::int32_t Count = In.Last - In.First + 1;
    // Three sprites loaded from sprite 5 take the numbers 5 to 7.
    const std::int32_t Last_Loaded = In.Start + Count - 1;
    const QString Part = Name_Part(In.Name);
    const QString Sub = In.Prefix + "Load_" + Part;
    const QString Label = In.Prefix + "Data_" + Part;
    // The variables, LOCAL to the SUB.
    const QString N = In.Prefix + Part + "_N", K = In.Prefix + Part + "_K", F = In.Prefix + Part + "_F";
    const QString P = In.Prefix + Part + "_P", C = In.Prefix + Part + "_C";
    const bool Modern = In.Target.Modern_Basic;
    // Modern BASIC types the variable in its LOCAL STRING line; the older one knows a string by
    // the "$" at the end of its name.
    const QString Row = In.Prefix + Part + "_ROW" + (Modern ? "" : "$");
    const QString Quoted_Name = "\"" + In.Name + "\"";
    const QString Temporary = "\"" + Temporary_Name(In.Name) + "\"";
    // Either a fixed number such as "#10", or "#" before the variable in which the generated
    // search leaves the number it opened.
    const QString Number = In.File_Number != 0 ? "#" + QString::number(In.File_Number) : "#" + F;
    const QString Source = QFileInfo(In.Input).fileName().left(100).replace('"', '\'');
    // The comment names the range only when it is a part of the set, which includes a set cut
    // short at Max_Sprite_Number.
    const QString Range = In.First == 1 && In.Last == State.Last_Sprite
                              ? QString()
                              : QString(" (its sprites %1 to %2)").arg(In.First).arg(In.Last);
    // A colour of 0 or one above the maximum adds no statement, even on a machine that has SPRITE
    // SET TRANSPARENT.
    const bool Sets_Transparent = In.Target.Has_Transparent && In.Setting.Transparent_Colour > 0 &&
                                  In.Setting.Transparent_Colour <= Max_Transparent_Colour;
    const QString Transparent = QString::number(In.Setting.Transparent_Colour);

    QStringList Items;
    QStringList Program{"' Sprites of " + Source + Range + ": " + QString::number(Count) + " of " +
                        QString::number(Size) + " x " + QString::number(Height) + " cells for " + In.Target.Machine +
                        ", loaded as sprites " + QString::number(In.Start) + " to " + QString::number(Last_Loaded) +
                        "."};
    Program << "' Paste the line " + Sub + " where the program starts, before it uses the sprites (after END it"
            << "' would never run), and the rest anywhere outside a SUB or FUNCTION: MMBasic nests no SUB.";
    // Closes the sprites about to be loaded, those that exist, so that a
    // second run or another listing's sprites do not stop the load.
    const QStringList Close_Sprites{
        "  FOR " + N + " = " + QString::number(In.Start) + " TO " + QString::number(Last_Loaded), "    ON ERROR SKIP 1",
        "    SPRITE CLOSE " + N, "  NEXT " + N};
    const QStringList Set_Transparent = Sets_Transparent ? QStringList{"  SPRITE SET TRANSPARENT " + Transparent}
                                                         : QStringList{};
    // An empty QStringList adds no line to Program, but an empty QString adds a blank one. That is
    // why the note is added under a test of Sets_Transparent and the statement above without one.
    const QString Transparent_Note = Sets_Transparent
                                         ? "' It sets the Transparent Colour " + Transparent +
                                               " with SPRITE SET TRANSPARENT, for every sprite of the program."
                                         : QString();
    if (In.Array) {
        Program << "' " + Sub + " loads them with SPRITE LOADARRAY from its own DATA, without any file, closing"
                << "' those sprites first. It declares its variables LOCAL, reads its DATA from the label " + Label
                << "' and gives the program's READ its place back (READ SAVE, READ RESTORE). It takes OPTION BASE 0, "
                   "the default.";
        if (Sets_Transparent) Program << Transparent_Note;
        // Only the rows become items here, Count times Height of them, without the header lines of
        // a sprite file, since nothing but the SUB reads them.
        for (std::int32_t S = In.First; S <= In.Last; ++S)
            for (int Y = 0; Y < Height; ++Y) Items << Row_Text(State, S, Y, Size);
        // The arrays count from 0, so a sprite of 16 x 16 cells ends at cell 255.
        const QString Last_Cell = QString::number(Size * Height - 1);
        QStringList Palette = Palette_Lines(In.Setting.Target);
        for (QString& Line : Palette) Line.replace("CW_P(", P + "(");
        // In the generated SUB, READ SAVE precedes RESTORE, or the program's own place would be
        // lost. K runs through all cells of a sprite and reads a new row whenever K MOD width is
        // 0: at width 16, K = 17 takes character 2 of the second row. INSTR counts from 1, so less
        // 1 it is the palette index: 0 for a space, 1 for "0". Loaded from sprite 5, N runs from 1
        // and "+ 4" is added to it.
        Program << Sub << "SUB " + Sub
                << "  LOCAL INTEGER " + N + ", " + K + ", " + P + "(" + QString::number(Cell_Value_Count - 1) + "), " +
                       C + "(" + Last_Cell + ")"
                << "  LOCAL STRING " + Row << Palette << "  READ SAVE"
                << "  RESTORE " + Label << Close_Sprites << "  FOR " + N + " = 1 TO " + QString::number(Count)
                << "    FOR " + K + " = 0 TO " + Last_Cell
                << "      IF " + K + " MOD " + QString::number(Size) + " = 0 THEN READ " + Row
                << "      " + C + "(" + K + ") = " + P + "(INSTR(\" 0123456789ABCDEF\", MID$(" + Row + ", " + K +
                       " MOD " + QString::number(Size) + " + 1, 1)) - 1)"
                << "    NEXT " + K
                << "    SPRITE LOADARRAY " + N + (In.Start == 1 ? QString() : " + " + QString::number(In.Start - 1)) +
                       ", " + QString::number(Size) + ", " + QString::number(Height) + ", " + C + "()"
                << "  NEXT " + N << Set_Transparent << "  READ RESTORE"
                << "END SUB";
    } else {
        // Here the items are the lines of a whole sprite file in their order: two comment lines,
        // the target line if the setting has one, the sizes, then the rows. The SUB copies them to
        // the file without looking at them.
        Items << "'CellWrt Generated Sprites"
              << "'" + In.Name;
        if (const std::optional<std::string> Target_Line = Format_Target_Line(In.Setting))
            Items << QString::fromStdString(*Target_Line);
        // A square set gives two numbers, any other three: 12 sprites of 16 x 24 cells give
        // "16,12,24", with the count in the middle.
        Items << (Size == Height ? QString("%1,%2").arg(State.Sprite_Height).arg(Count)
                                 : QString("%1,%2,%3").arg(Size).arg(Count).arg(Height));
        for (std::int32_t S = In.First; S <= In.Last; ++S)
            for (int Y = 0; Y < Height; ++Y) Items << Row_Text(State, S, Y, Size);
        const QString Through = In.File_Number != 0 ? "file number #" + QString::number(In.File_Number)
                                                    : "the first free file number from #10 down";
        Program << "' " + Sub + " writes them to " + Quoted_Name + " through " + Temporary +
                       ", renamed over it once complete,";
        if (Modern)
            Program << "' and loads them with SPRITE LOAD, closing those sprites first. It uses " + Through + ","
                    << "' declares its variables LOCAL and reads its DATA from the label " + Label + ", giving"
                    << "' the program's READ its place back (READ SAVE, READ RESTORE). Its ON ERROR SKIP lines leave"
                    << "' ON ERROR ABORT, the default, in force.";
        else
            Program << "' and loads them with SPRITE LOAD. It uses file number " + Number +
                           ", declares its variables LOCAL and reads"
                    << "' its DATA from the label " + Label +
                           "; the program's next READ starts again at its first DATA.";
        if (Sets_Transparent) Program << Transparent_Note;
        // The file number's variable is declared only when the SUB searches for a free one. The
        // "\r\n" inside the item matches the join at the end, so the two declarations become
        // separate lines.
        Program << Sub << "SUB " + Sub
                << (Modern ? "  LOCAL INTEGER " + N + (In.File_Number == 0 ? ", " + F : QString()) +
                                 "\r\n  LOCAL STRING " + Row
                           : "  LOCAL " + N + ", " + Row);
        // This must stand before RESTORE, which moves the place READ SAVE keeps.
        if (Modern) Program << "  READ SAVE";
        Program << "  RESTORE " + Label;
        // A given number is opened directly, and a failure stops the program there. Otherwise the
        // loop tries each number downwards, skipping the error of that one OPEN, and leaves at the
        // first that succeeds. If none does, the variable ends below 1 and the SUB raises an error
        // with the last message.
        if (In.File_Number != 0)
            Program << "  OPEN " + Temporary + " FOR OUTPUT AS " + Number;
        else
            Program << "  FOR " + F + " = " + QString::number(Highest_File_Number) + " TO 1 STEP -1"
                    << "    ON ERROR SKIP 1"
                    << "    OPEN " + Temporary + " FOR OUTPUT AS #" + F << "    IF MM.ERRNO = 0 THEN EXIT FOR"
                    << "  NEXT " + F
                    << "  IF " + F + " < 1 THEN ERROR \"cannot open " + Temporary_Name(In.Name) + ": \" + MM.ERRMSG$";
        // The count covers header lines and rows alike: two sprites of 16 rows with a target line
        // make 4 + 32 = 36 items. CLOSE comes before the file is renamed, so that its contents are
        // complete by then.
        Program << "  FOR " + N + " = 1 TO " + QString::number(Items.size()) << "    READ " + Row
                << "    PRINT " + Number + ", " + Row << "  NEXT " + N << "  CLOSE " + Number;
        // The old file is removed only after the new one is written and closed, so a load that
        // breaks off while writing leaves it as it was. Modern BASIC asks whether the file exists
        // before KILL; the older one ignores the error of a missing file and then turns errors on
        // again. The older SPRITE LOAD gets no start number, which holds because Basic_Listing
        // lets only 1 through.
        if (Modern)
            Program << "  READ RESTORE"
                    << "  IF MM.INFO(EXISTS FILE " + Quoted_Name + ") THEN KILL " + Quoted_Name
                    << "  RENAME " + Temporary + " AS " + Quoted_Name << Close_Sprites
                    << "  SPRITE LOAD " + Quoted_Name + ", " + QString::number(In.Start) +
                           (In.Target.Mode1 ? ", 1" : "")
                    << Set_Transparent;
        else
            Program << "  ON ERROR IGNORE"
                    << "  KILL " + Quoted_Name << "  ON ERROR ABORT"
                    << "  NAME " + Temporary + " AS " + Quoted_Name << "  SPRITE LOAD " + Quoted_Name;
        Program << "END SUB";
    }
    // The label must stand directly before the first DATA line, and both outside the SUB; RESTORE
    // in either form leads here.
    Program << Label + ":";
    Program << Quoted_Data_Lines(Items);
    // The last line has a line end too, so Program_Size counts every line by its line feed. UTF-8
    // matters for the source file's name in the first comment, which may go beyond ASCII.
    return (Program.join("\r\n") + "\r\n").toUtf8();
}

// The size the program memory counts a listing at: its tokens take about its
// characters, keywords fewer, and each line some bytes more than its line
// end. Measured in MMBasic for Linux with DATA lines of 64 x 64 sprites: a
// listing of 511,791 characters and 2,488 lines runs, one of 516,228 and
// 2,510 lines stops with "Program too long".
qsizetype Program_Size(const QByteArray& Listing) {
    // The carriage return is left out and each line feed counts as five bytes in all, so a line of
    // 70 characters counts as 75.
    return Listing.size() - Listing.count('\r') + 4 * Listing.count('\n');
}

// The listing of In, refused where it would not fit the target's program
// memory, naming the limit and the largest part that fits.
QByteArray Fitting_Listing(TListing_Input In) {
    QByteArray Bytes = Listing(In);
    const qsizetype Memory = In.Target.Program_Memory;
    // A memory of 0 means that no limit is known, and the listing passes at any length.
    if (Memory == 0 || Program_Size(Bytes) <= Memory) return Bytes;
    // The most sprites from In.First that fit, found by halving.
    std::int32_t Fits = In.First - 1;
    // The whole range is known not to fit, so the search starts at Last - 1; with a range of one
    // sprite it does not run at all. It relies on a listing growing with each sprite added. For
    // sprites 1 to 8 it tries 4 first and builds at most three listings. Fits stays at First - 1
    // when not even one sprite fits.
    for (std::int32_t Low = In.First, High = In.Last - 1; Low <= High;) {
        const std::int32_t Middle = Low + (High - Low) / 2;
        TListing_Input Part = In;
        Part.Last = Middle;
        // Each try builds the real listing of that part, with its note of the range, so the part
        // named in the message is measured as it would be exported.
        if (Program_Size(Listing(Part)) <= Memory) {
            Fits = Middle;
            Low = Middle + 1;
        } else {
            High = Middle - 1;
        }
    }
    // Rounded up, so that a listing one byte over 512 KB is given as 513 KB and not as the limit
    // itself.
    const std::string Size_Kb = std::to_string((Program_Size(Bytes) + 1023) / 1024);
    const std::string Machine = Machine_Text(In.Target);
    const std::string Memory_Kb = std::to_string(Memory / 1024);
    if (Fits < In.First)
        throw EExport_Error(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "makes a listing that takes about %1 KB of program memory, and %2 has %3 "
                                           "KB (a longer program stops with \"Program too long\"): write the "
                                           "sprites as binary data with to-blit instead"),
                         {Size_Kb, Machine, Memory_Kb}),
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "The listing takes about %1 KB of program memory, and %2 has %3 KB (a "
                                           "longer program stops with \"Program too long\"). Export the sprites "
                                           "as binary data with File -> Export -> BLIT MEMORY Data instead"),
                         {Size_Kb, Machine, Memory_Kb}));
    const std::string First = std::to_string(In.First);
    const std::string Last = std::to_string(Fits);
    throw EExport_Error(
        Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                       "makes a listing that takes about %1 KB of program memory, and %2 has %3 KB "
                                       "(a longer program stops with \"Program too long\"): carry a part with "
                                       "--sprites A-B (--sprites %4-%5 fits), or write the sprites as binary data "
                                       "with to-blit instead"),
                     {Size_Kb, Machine, Memory_Kb, First, Last}),
        Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                       "The listing takes about %1 KB of program memory, and %2 has %3 KB (a longer "
                                       "program stops with \"Program too long\"). Export a part (Sprites %4 to %5 "
                                       "fit), or the sprites as binary data with File -> Export -> BLIT MEMORY Data "
                                       "instead"),
                     {Size_Kb, Machine, Memory_Kb, First, Last}));
}

}  // namespace

// The values are set by position, so a new field in TBasic_Target must keep their order or be
// added here too.
TBasic_Target Basic_Target_Of(TTarget Target) {
    const TLoader Loader = Loader_Of(Target);
    // The Colour Maximite is answered before Rules_Of is asked. The fields left out take their
    // defaults: no Mode1, no transparent colour and no known memory limit.
    if (Loader == TLoader::Cmm1) return {"the Colour Maximite", Max_Sprite_Number, false, false};
    const TLoader_Rules& Rules = Rules_Of(Loader);
    return {Rules.Machine,
            Rules.Sprite_Limit - 1,
            Loader != TLoader::Mmb4l,
            true,
            Target == TTarget::Picomite_Mode1,
            Loader != TLoader::Cmm2,
            Loader == TLoader::Mmb4l ? Mmb4l_Program_Memory : 0};
}

// The file name on the machine: the input's base name cut to eight characters,
// anything but letters, digits, "_" and "-" made "_", with ".spr".
QString Default_Listing_Name(const QString& Input) {
    // Cut before it is replaced: "my sprites.v2.spr" gives "my sprit" and then "my_sprit.spr".
    // Letters beyond ASCII also count as letters for Qt, hence the test below 0x80.
    QString Base = QFileInfo(Input).completeBaseName().left(8);
    for (QChar& Char : Base)
        if (!(Char.isLetterOrNumber() && Char.unicode() < 0x80) && Char != '_' && Char != '-') Char = '_';
    return (Base.isEmpty() ? QString("sprites") : Base) + ".spr";
}

// A name a BASIC string can hold: printable ASCII without a double quote.
bool Is_Listing_Name(const QString& Name) {
    // The length is counted in QString's 16-bit units, which equal characters here because
    // anything beyond ASCII is refused below.
    if (Name.isEmpty() || Name.size() > Longest_Name) return false;
    return std::all_of(Name.begin(), Name.end(),
                       [](QChar Char) { return Char.unicode() >= 0x20 && Char.unicode() < 0x7F && Char != '"'; });
}

// A prefix MMBasic takes in front of a name: a letter, then letters, digits
// and "_".
bool Is_Listing_Prefix(const QString& Prefix) {
    if (Prefix.isEmpty() || Prefix.size() > Longest_Prefix) return false;
    // The ranges are spelled out because QChar's own letter test would let accented letters
    // through. "CW_" and "a1" pass; "_CW" and "9A" fail on their first character.
    const auto Plain = [](QChar Char, bool First) {
        const bool Letter = (Char >= 'A' && Char <= 'Z') || (Char >= 'a' && Char <= 'z');
        return Letter || (!First && ((Char >= '0' && Char <= '9') || Char == '_'));
    };
    for (qsizetype I = 0; I < Prefix.size(); ++I)
        if (!Plain(Prefix[I], I == 0)) return false;
    return true;
}

// The checks go from the machine to the set: the forms the machine has, then the range, then the
// number of sprites, and the program memory last, as that needs the finished listing. Each later
// step builds on the earlier ones, such as the part suggested for too many sprites, which needs a
// range that is not empty.
QByteArray Basic_Listing(const TEditor_State& State, const TListing_Request& Request) {
    const TTarget_Setting Setting = Request.Setting;
    const auto& Range = Request.Range;
    const int Start = Request.Start;
    const TBasic_Target Target = Basic_Target_Of(Setting.Target);
    const std::string Machine = Machine_Text(Target);
    if (Request.Array && !Target.Has_Load_Array)
        throw EExport_Error(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "is a file for %1, which has no SPRITE LOADARRAY for --form array; name a "
                                           "target that has it with --target cmm2 or --target picomite"),
                         {Machine}),
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "%1 has no SPRITE LOADARRAY for the form \"Loaded with SPRITE "
                                           "LOADARRAY\": choose a Target that has it, the Colour Maximite 2 or the "
                                           "PicoMite"),
                         {Machine}));
    if (!Target.Modern_Basic && Start != 1)
        throw EExport_Error(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "is a file for %1, whose SPRITE LOAD takes no start number for --start; it "
                                           "loads from sprite 1"),
                         {Machine}),
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "The SPRITE LOAD of %1 takes no start number: it loads from sprite 1, so "
                                           "\"Loaded as the sprites from\" must be 1"),
                         {Machine}));
    const std::int32_t Last_Of_File = std::min(State.Last_Sprite, Max_Sprite_Number);
    const std::int32_t First = Range ? Range->first : 1;
    // Only the upper end is cut back, so 10 to 90 of a set of 40 carries 10 to 40. A range that
    // starts beyond the set, such as 50 to 60, ends up with First above Last and is refused next,
    // as is a set without sprites.
    const std::int32_t Last = Range ? std::min(Range->second, Last_Of_File) : Last_Of_File;
    if (First > Last)
        throw EExport_Error(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "holds sprites 1 to %1, none of --sprites %2"),
                                         {std::to_string(Last_Of_File), Request.Range_Text.toStdString()}),
                            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "The set holds sprites 1 to %1, none of %2"),
                                         {std::to_string(Last_Of_File), Request.Range_Text.toStdString()}));
    // Each number skipped at the start is one sprite fewer: a machine that takes 63 from sprite 1
    // takes 59 from sprite 5.
    const int Most = Target.Most_Sprites - (Start - 1);
    if (Last - First + 1 > Most) {
        const std::string From = std::to_string(Start);
        // A start beyond the machine's last sprite gets its own message, since no part of the set
        // could help; only a lower start does.
        if (Most < 1)
            throw EExport_Error(
                Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                               "is loaded from sprite %1, and SPRITE LOAD on %2 loads no sprite from "
                                               "there; pick a lower --start"),
                             {From, Machine}),
                Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                               "SPRITE LOAD on %2 loads no sprite from sprite %1: pick a lower number "
                                               "in \"Loaded as the sprites from\""),
                             {From, Machine}));
        const std::string Count = std::to_string(Last - First + 1);
        const std::string Most_Text = std::to_string(Most);
        const std::string Part_First = std::to_string(First);
        // The largest part that keeps the first sprite asked for: from sprite 3 with room for 59,
        // it ends at 61.
        const std::string Part_Last = std::to_string(First + Most - 1);
        throw EExport_Error(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "carries %1 sprites, and SPRITE LOAD on %2 loads at most %3 from sprite %4; "
                                           "pick a part with --sprites A-B, such as --sprites %5-%6"),
                         {Count, Machine, Most_Text, From, Part_First, Part_Last}),
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "The listing carries %1 sprites, and SPRITE LOAD on %2 loads at most %3 "
                                           "from sprite %4: pick a part of them in Sprites, such as %5 to %6"),
                         {Count, Machine, Most_Text, From, Part_First, Part_Last}));
    }
    // The Colour Maximite's BASIC tries no file numbers: it takes #10
    // unless told.
    const int Number = Request.File_Number != 0 || Target.Modern_Basic ? Request.File_Number : Highest_File_Number;
    // The values follow the order of TListing_Input's fields. The address of State is needed only
    // until this call returns, as the result is a byte array of its own.
    return Fitting_Listing({&State, Request.Input, Request.Name, Setting, Target, Request.Array, First, Last, Start,
                            Request.Prefix, Number});
}
