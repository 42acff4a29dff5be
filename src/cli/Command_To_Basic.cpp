// cellwright-tool to-basic FILE.spr [-o OUT.bas] [--name NAME] [--target T]
// [--form file|array] [--sprites A-B] [--start N] [--prefix P]
// [--file-number N]: an MMBasic program fragment that carries the sprites as
// DATA lines and loads them on the machine: written to the file NAME and
// loaded with SPRITE LOAD, or, with --form array, loaded from arrays with
// SPRITE LOADARRAY, without any file.
//
// The fragment is pasted into a program: its call line where the program
// starts, the rest anywhere outside a SUB. Its SUB, label and variables take
// their names from the set's name after a prefix (CW_ unless --prefix), so
// that two listings live in one program; its variables are LOCAL (OPTION
// EXPLICIT and OPTION DEFAULT NONE find them declared, the program's own stay
// as they are); it finds its DATA through RESTORE to its own label and gives
// the program's READ its place back (READ SAVE, READ RESTORE); it writes
// through the first file number the program is not using, from #10 down (or
// the one --file-number names), to a temporary file renamed over NAME only
// once complete; it closes the sprites it loads before loading them, so that
// it can run twice, and loads them from sprite --start (1 unless told); it
// sets the set's Transparent Colour where the machine has one.

#include <QFileInfo>

#include <optional>

#include "model/Cell_Values.h"
#include "model/Target_Colours.h"
#include "model/Target_Line.h"
#include "spritefile/Loader_Rules.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

constexpr int Longest_Name = 64;
// DATA lines stay well under the interpreters' 255 characters.
constexpr int Longest_Data_Line = 240;
// The highest file number the interpreters have, the first one tried.
constexpr int Highest_File_Number = 10;
// The prefix of the listing's names unless --prefix names another, and the
// longest one taken: with the set's part of 16 characters, every name stays
// within MMBasic's 32.
const QString Default_Prefix = "CW_";
constexpr int Longest_Prefix = 10;
constexpr int Longest_Name_Part = 16;
// The program memory of MMBasic for Linux, which holds the listing's tokens:
// a longer listing stops with "Program too long".
constexpr qsizetype Mmb4l_Program_Memory = 512 * 1024;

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

TLoader Loader_Of(TTarget Target) {
    switch (Target) {
    case TTarget::Cmm1: return TLoader::Cmm1;
    case TTarget::Cmm2: return TLoader::Cmm2;
    case TTarget::Picomite:
    case TTarget::Picomite_Mode1: return TLoader::Picomite;
    case TTarget::Mmb4l: return TLoader::Mmb4l;
    }
    return TLoader::Cmm1;
}

TBasic_Target Target_Of(TTarget Target) {
    const TLoader Loader = Loader_Of(Target);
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

// The RGB888 value SPRITE LOADARRAY takes for the cell value at Index on
// Target: the target's colour, and 0, which it leaves transparent, for a cell
// of no colour there (the space of the Colour Maximite 2).
QString Array_Value(TTarget Target, int Index) {
    const TColor Colour = Target_Colour(Target, Index);
    if (Colour == clBackground) return "0";
    const unsigned Value = (Colour & 0xFFu) << 16 | (Colour & 0xFF00u) | (Colour >> 16 & 0xFFu);
    return Value == 0 ? QString("0") : "&H" + QString::number(Value, 16).toUpper().rightJustified(6, '0');
}

// The file name on the machine: the input's base name cut to eight characters,
// anything but letters, digits, "_" and "-" made "_", with ".spr".
QString Default_Name(const QString& Input) {
    QString Base = QFileInfo(Input).completeBaseName().left(8);
    for (QChar& Char : Base)
        if (!(Char.isLetterOrNumber() && Char.unicode() < 0x80) && Char != '_' && Char != '-') Char = '_';
    return (Base.isEmpty() ? QString("sprites") : Base) + ".spr";
}

// A name a BASIC string can hold: printable ASCII without a double quote.
bool Is_Plain_Name(const QString& Name) {
    if (Name.isEmpty() || Name.size() > Longest_Name) return false;
    return std::all_of(Name.begin(), Name.end(),
                       [](QChar Char) { return Char.unicode() >= 0x20 && Char.unicode() < 0x7F && Char != '"'; });
}

// The part of the listing's names that comes from Name: its letters and
// digits, others as "_", at most Longest_Name_Part of them.
QString Name_Part(const QString& Name) {
    QString Part = QFileInfo(Name).completeBaseName().left(Longest_Name_Part);
    for (QChar& Char : Part)
        if (!(Char.isLetterOrNumber() && Char.unicode() < 0x80)) Char = '_';
    return Part.isEmpty() ? QString("set") : Part;
}

// A prefix MMBasic takes in front of a name: a letter, then letters, digits
// and "_".
bool Is_Prefix(const QString& Prefix) {
    if (Prefix.isEmpty() || Prefix.size() > Longest_Prefix) return false;
    const auto Plain = [](QChar Char, bool First) {
        const bool Letter = (Char >= 'A' && Char <= 'Z') || (Char >= 'a' && Char <= 'z');
        return Letter || (!First && ((Char >= '0' && Char <= '9') || Char == '_'));
    };
    for (qsizetype I = 0; I < Prefix.size(); ++I)
        if (!Plain(Prefix[I], I == 0)) return false;
    return true;
}

// The temporary name beside Name: its base with ".tmp".
QString Temporary_Name(const QString& Name) {
    const qsizetype Dot = Name.lastIndexOf('.');
    const qsizetype Slash = Name.lastIndexOf('/');
    return (Dot > Slash && Dot > 0 ? Name.left(Dot) : Name) + ".tmp";
}

// Row Y of Sprite as the file holds it: every cell as its character.
QString Row_Text(const TEditor_State& State, std::int32_t Sprite, int Y, int Size) {
    QString Row;
    for (int X = 0; X < Size; ++X)
        Row += Cell_File_Char(State.Sprites[static_cast<std::size_t>(Sprite)][static_cast<std::size_t>(X)]
                                           [static_cast<std::size_t>(Y)])
                   .value_or(' ');
    return Row;
}

// DATA lines of Items, as many to a line as fit.
QStringList Data_Lines(const QStringList& Items) {
    QStringList Lines;
    QString Line;
    for (const QString& Item : Items) {
        const QString Quoted = "\"" + Item + "\"";
        if (!Line.isEmpty() && Line.size() + 2 + Quoted.size() > Longest_Data_Line) {
            Lines << Line;
            Line.clear();
        }
        Line += (Line.isEmpty() ? "DATA " : ", ") + Quoted;
    }
    if (!Line.isEmpty()) Lines << Line;
    return Lines;
}

// The lines that fill CW_P with the value of each cell value, in the order of
// " 0123456789ABCDEF", a few to a line.
QStringList Palette_Lines(TTarget Target) {
    QStringList Lines;
    QStringList Line;
    for (int Index = 0; Index < Cell_Value_Count; ++Index) {
        Line << "CW_P(" + QString::number(Index) + ") = " + Array_Value(Target, Index);
        if (Line.size() == 6 || Index == Cell_Value_Count - 1) {
            Lines << "  " + Line.join(" : ");
            Line.clear();
        }
    }
    return Lines;
}

struct TListing_Input {
    const TEditor_State* State;
    QString Input;  // the file's name, for the comment
    QString Name;   // the file on the machine
    TTarget_Setting Setting;
    TBasic_Target Target;
    bool Array;
    std::int32_t First, Last;  // the sprites carried
    int Start;                 // the sprite number the first is loaded as
    QString Prefix;
    int File_Number;  // 0: the first free one from #10 down
};

QByteArray Listing(const TListing_Input& In) {
    const TEditor_State& State = *In.State;
    const int Size = Square_Width(State);  // the width
    const int Height = Square_Height(State);
    const std::int32_t Count = In.Last - In.First + 1;
    const std::int32_t Last_Loaded = In.Start + Count - 1;
    const QString Part = Name_Part(In.Name);
    const QString Sub = In.Prefix + "Load_" + Part;
    const QString Label = In.Prefix + "Data_" + Part;
    // The variables, LOCAL to the SUB.
    const QString N = In.Prefix + Part + "_N", K = In.Prefix + Part + "_K", F = In.Prefix + Part + "_F";
    const QString P = In.Prefix + Part + "_P", C = In.Prefix + Part + "_C";
    const bool Modern = In.Target.Modern_Basic;
    const QString Row = In.Prefix + Part + "_ROW" + (Modern ? "" : "$");
    const QString Quoted_Name = "\"" + In.Name + "\"";
    const QString Temporary = "\"" + Temporary_Name(In.Name) + "\"";
    const QString Number = In.File_Number != 0 ? "#" + QString::number(In.File_Number) : "#" + F;
    const QString Source = QFileInfo(In.Input).fileName().left(100).replace('"', '\'');
    const QString Range = In.First == 1 && In.Last == State.Last_Sprite
                              ? QString()
                              : QString(" (its sprites %1 to %2)").arg(In.First).arg(In.Last);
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
        for (std::int32_t S = In.First; S <= In.Last; ++S)
            for (int Y = 0; Y < Height; ++Y) Items << Row_Text(State, S, Y, Size);
        const QString Last_Cell = QString::number(Size * Height - 1);
        QStringList Palette = Palette_Lines(In.Setting.Target);
        for (QString& Line : Palette) Line.replace("CW_P(", P + "(");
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
        Items << "'CellWrt Generated Sprites"
              << "'" + In.Name;
        if (const std::optional<std::string> Target_Line = Format_Target_Line(In.Setting))
            Items << QString::fromStdString(*Target_Line);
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
        Program << Sub << "SUB " + Sub
                << (Modern ? "  LOCAL INTEGER " + N + (In.File_Number == 0 ? ", " + F : QString()) +
                                 "\r\n  LOCAL STRING " + Row
                           : "  LOCAL " + N + ", " + Row);
        if (Modern) Program << "  READ SAVE";
        Program << "  RESTORE " + Label;
        if (In.File_Number != 0)
            Program << "  OPEN " + Temporary + " FOR OUTPUT AS " + Number;
        else
            Program << "  FOR " + F + " = " + QString::number(Highest_File_Number) + " TO 1 STEP -1"
                    << "    ON ERROR SKIP 1"
                    << "    OPEN " + Temporary + " FOR OUTPUT AS #" + F << "    IF MM.ERRNO = 0 THEN EXIT FOR"
                    << "  NEXT " + F
                    << "  IF " + F + " < 1 THEN ERROR \"cannot open " + Temporary_Name(In.Name) + ": \" + MM.ERRMSG$";
        Program << "  FOR " + N + " = 1 TO " + QString::number(Items.size()) << "    READ " + Row
                << "    PRINT " + Number + ", " + Row << "  NEXT " + N << "  CLOSE " + Number;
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
    Program << Label + ":";
    Program << Data_Lines(Items);
    return (Program.join("\r\n") + "\r\n").toUtf8();
}

// The size the program memory counts a listing at: its tokens take about its
// characters, keywords fewer, and each line some bytes more than its line
// end. Measured in MMBasic for Linux with DATA lines of 64 x 64 sprites: a
// listing of 511,791 characters and 2,488 lines runs, one of 516,228 and
// 2,510 lines stops with "Program too long".
qsizetype Program_Size(const QByteArray& Listing) {
    return Listing.size() - Listing.count('\r') + 4 * Listing.count('\n');
}

// The listing of In, refused where it would not fit the target's program
// memory, naming the limit and the largest part that fits.
QByteArray Fitting_Listing(TListing_Input In) {
    QByteArray Bytes = Listing(In);
    const qsizetype Memory = In.Target.Program_Memory;
    if (Memory == 0 || Program_Size(Bytes) <= Memory) return Bytes;
    // The most sprites from In.First that fit, found by halving.
    std::int32_t Fits = In.First - 1;
    for (std::int32_t Low = In.First, High = In.Last - 1; Low <= High;) {
        const std::int32_t Middle = Low + (High - Low) / 2;
        TListing_Input Part = In;
        Part.Last = Middle;
        if (Program_Size(Listing(Part)) <= Memory) {
            Fits = Middle;
            Low = Middle + 1;
        } else {
            High = Middle - 1;
        }
    }
    const std::string Size_Text = std::to_string((Program_Size(Bytes) + 1023) / 1024) + " KB";
    std::string Way_Out = "write the sprites as binary data with to-blit instead";
    if (Fits >= In.First)
        Way_Out = "carry a part with --sprites A-B (--sprites " + std::to_string(In.First) + "-" +
                  std::to_string(Fits) + " fits), or " + Way_Out;
    throw EInOutError("makes a listing that takes about " + Size_Text + " of program memory, and " + In.Target.Machine +
                      " has " + std::to_string(Memory / 1024) +
                      " KB (a longer program stops with \"Program too long\"): " + Way_Out);
}

}  // namespace

int Run_To_Basic(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Output_Option({"o", "output"}, "The program to write (standard output by default).",
                                           "OUT.bas", "-");
    const QCommandLineOption Name_Option({"n", "name"},
                                         "The sprite file the program writes on the machine (the input's base name "
                                         "cut to eight characters, with .spr, by default). A name without .spr gets "
                                         "it, as SPRITE LOAD looks for that name.",
                                         "NAME");
    const QCommandLineOption Target_Option(
        {"t", "target"},
        "The machine: cmm1, cmm2, picomite, picomite1 (the PicoMite's mode 1, loaded with SPRITE LOAD f$, n, 1), "
        "mmb4l; by default the file's own: its target line, else picomite for a file that holds 8, 9 or A to F, "
        "else cmm1. It decides the SPRITE LOAD line and how many sprites the listing may carry: start + count up "
        "to 64 on the Colour Maximite 2 and the PicoMite, 255 in MMBasic for Linux, whose program memory of "
        "512 KB also bounds the listing.",
        "T");
    const QCommandLineOption Form_Option({"f", "form"},
                                         "file (the default): written to NAME and loaded with SPRITE LOAD; array: "
                                         "loaded with SPRITE LOADARRAY, without any file (cmm2 and picomite).",
                                         "file|array", "file");
    const QCommandLineOption Sprites_Option({"s", "sprites"}, "Carries only sprites A to B of the file.", "A-B");
    const QCommandLineOption Start_Option(
        "start", "Loads the sprites as sprites N onwards (1 by default), so that two sets live side by side.", "N",
        "1");
    const QCommandLineOption Prefix_Option("prefix",
                                           "The prefix of the listing's SUB, label and variable names, before the "
                                           "set's name (CW_ by default): a letter, then up to 9 letters, digits and _.",
                                           "P", Default_Prefix);
    const QCommandLineOption File_Number_Option("file-number",
                                                "The file number the listing writes through (1 to 10); by default "
                                                "the first one the program is not using, from #10 down.",
                                                "N");
    Parser.addOptions({Output_Option, Name_Option, Target_Option, Form_Option, Sprites_Option, Start_Option,
                       Prefix_Option, File_Number_Option});
    Parser.addPositionalArgument("FILE.spr", "The sprite file.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments,
            "to-basic FILE.spr [-o OUT.bas] [--name NAME] [--target T] [--form file|array] [--sprites A-B] "
            "[--start N] [--prefix P] [--file-number N]",
            "Writes an MMBasic program fragment that carries the sprites as DATA lines and loads them as sprites "
            "--start onwards: written to the file NAME on the machine and loaded with SPRITE LOAD, or with --form "
            "array loaded with SPRITE LOADARRAY. Paste its call line where the program starts, before it uses the "
            "sprites (pasted after the program's END it never runs), and the rest anywhere outside a SUB or "
            "FUNCTION (MMBasic nests no SUB). Its SUB, label and variables take their names from the set's name "
            "after --prefix, so two listings live in one program; its variables are LOCAL (it runs under OPTION "
            "EXPLICIT and OPTION DEFAULT NONE); it reads its own DATA through RESTORE to its own label and gives the "
            "program's READ its place back; it writes through the first file number the program is not using and "
            "leaves no partial file (a temporary file renamed over NAME once complete); it closes the sprites it "
            "loads first, so it can run twice; it sets the set's Transparent Colour where the machine has SPRITE "
            "SET TRANSPARENT. Its DATA stands where it is pasted: put it after the program's own DATA, or give that "
            "DATA a label to RESTORE.",
            1, 1))
        return *Exit;
    const QString Input = Parser.positionalArguments()[0];
    QString Name = Parser.isSet(Name_Option) ? Parser.value(Name_Option) : Default_Name(Input);
    if (!Is_Plain_Name(Name))
        return Usage_Error(
            "to-basic", "--name takes 1 to 64 printable ASCII characters without a double quote, not \"" + Name + "\"");
    // SPRITE LOAD opens a name that ends in .spr, and adds .spr to any other.
    if (!Name.endsWith(".spr", Qt::CaseInsensitive)) {
        Print_Error("to-basic: SPRITE LOAD looks for \"" + Name + ".spr\", not \"" + Name +
                    "\": the program writes and loads \"" + Name + ".spr\"");
        Name += ".spr";
        if (!Is_Plain_Name(Name))
            return Usage_Error("to-basic", "--name takes at most 60 characters before .spr, not \"" + Name + "\"");
    }
    std::optional<TTarget> Given_Target;
    if (!Parsed_Target(Parser, "to-basic", Given_Target)) return Exit_Usage;
    const QString Form = Parser.value(Form_Option);
    if (Form != "file" && Form != "array")
        return Usage_Error("to-basic", "--form takes file or array, not \"" + Form + "\"");
    if (Given_Target && Form == "array" && !Target_Of(*Given_Target).Has_Load_Array)
        return Usage_Error("to-basic", QString("--form array needs SPRITE LOADARRAY, which ") +
                                           Target_Of(*Given_Target).Machine +
                                           " does not have; it is there on cmm2 "
                                           "and picomite");
    std::optional<std::pair<int, int>> Range;
    if (!Parsed_Sprite_Range(Parser, "to-basic", false, Range)) return Exit_Usage;
    const std::optional<int> Start = Int_Option(Parser, "to-basic", "start", 1, Max_Sprite_Number);
    if (!Start) return Exit_Usage;
    const QString Prefix = Parser.value(Prefix_Option);
    if (!Is_Prefix(Prefix))
        return Usage_Error("to-basic",
                           "--prefix takes a letter, then up to 9 letters, digits and _, not \"" + Prefix + "\"");
    int File_Number = 0;
    if (Parser.isSet(File_Number_Option)) {
        const std::optional<int> Number = Int_Option(Parser, "to-basic", "file-number", 1, Highest_File_Number);
        if (!Number) return Exit_Usage;
        File_Number = *Number;
    }
    return Write_Made_Output(Input, Parser.value(Output_Option), [&] {
        TTarget_Choice Choice;
        const auto State = Read_Sprite_Set(Input, &Choice);
        const TTarget_Setting Setting = Command_Setting(Choice.Setting, Given_Target);
        const TBasic_Target Target = Target_Of(Setting.Target);
        if (Form == "array" && !Target.Has_Load_Array)
            throw EInOutError(std::string("is a file for ") + Target.Machine +
                              ", which has no SPRITE LOADARRAY for --form array; name a target that has it with "
                              "--target cmm2 or --target picomite");
        if (!Target.Modern_Basic && *Start != 1)
            throw EInOutError(std::string("is a file for ") + Target.Machine +
                              ", whose SPRITE LOAD takes no start number for --start; it loads from sprite 1");
        const std::int32_t Last_Of_File = std::min(State->Last_Sprite, Max_Sprite_Number);
        const std::int32_t First = Range ? Range->first : 1;
        const std::int32_t Last = Range ? std::min(Range->second, Last_Of_File) : Last_Of_File;
        if (First > Last)
            throw EInOutError("holds sprites 1 to " + std::to_string(Last_Of_File) + ", none of --sprites " +
                              Parser.value(Sprites_Option).toStdString());
        const int Most = Target.Most_Sprites - (*Start - 1);
        if (Last - First + 1 > Most) {
            const std::string From = " from sprite " + std::to_string(*Start);
            if (Most < 1)
                throw EInOutError("is loaded" + From + ", and SPRITE LOAD on " + std::string(Target.Machine) +
                                  " loads no sprite from there; pick a lower --start");
            throw EInOutError("carries " + std::to_string(Last - First + 1) + " sprites, and SPRITE LOAD on " +
                              Target.Machine + " loads at most " + std::to_string(Most) + From +
                              "; pick a part with --sprites A-B, such as --sprites " + std::to_string(First) + "-" +
                              std::to_string(First + Most - 1));
        }
        // The Colour Maximite's BASIC tries no file numbers: it takes #10
        // unless told.
        const int Number = File_Number != 0 || Target.Modern_Basic ? File_Number : Highest_File_Number;
        return Fitting_Listing(
            {State.get(), Input, Name, Setting, Target, Form == "array", First, Last, *Start, Prefix, Number});
    });
}
