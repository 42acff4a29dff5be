// cellwright-tool to-basic FILE.spr [-o OUT.bas] [--name NAME] [--target T]
// [--form file|array] [--sprites A-B]: an MMBasic program fragment that
// carries the sprites as DATA lines and loads them on the machine: written to
// the file NAME and loaded with SPRITE LOAD, or, with --form array, loaded
// from arrays with SPRITE LOADARRAY, without any file.
//
// The fragment is pasted anywhere into a program: one line calls a SUB of its
// own, which declares its variables (LOCAL, so that OPTION EXPLICIT and
// OPTION DEFAULT NONE find them declared and the program's own variables of
// the same names stay as they are), finds its DATA through RESTORE to a label
// of its own and gives the program's READ its place back (READ SAVE, READ
// RESTORE), writes through file number #10 to a temporary file renamed over
// NAME only once complete, and loads the sprites from sprite 1.

#include <QFileInfo>

#include <optional>

#include "model/Cell_Values.h"
#include "model/Target_Colours.h"
#include "spritefile/Loader_Rules.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

constexpr int Longest_Name = 64;
// DATA lines stay well under the interpreters' 255 characters.
constexpr int Longest_Data_Line = 240;
// A file number programs rarely hold: the highest the interpreters have.
constexpr int File_Number = 10;

// What a target's SPRITE LOAD takes: the most sprites from sprite 1, and the
// forms of the listing it runs.
struct TBasic_Target {
    const char* Machine;
    int Most_Sprites;     // start + count may reach Most_Sprites + 1
    bool Has_Load_Array;  // SPRITE LOADARRAY
    bool Modern_Basic;    // typed LOCAL, READ SAVE, MM.INFO(EXISTS FILE), RENAME
    bool Mode1 = false;   // the PicoMite's RGB121 order: SPRITE LOAD f$, 1, 1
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
    return {Rules.Machine, Rules.Sprite_Limit - 1, Loader != TLoader::Mmb4l, true, Target == TTarget::Picomite_Mode1};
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

// The part of the names of the SUB and the label that comes from Name: its
// letters and digits, others as "_", at most 20 of them.
QString Name_Part(const QString& Name) {
    QString Part = QFileInfo(Name).completeBaseName().left(20);
    for (QChar& Char : Part)
        if (!(Char.isLetterOrNumber() && Char.unicode() < 0x80)) Char = '_';
    return Part.isEmpty() ? QString("set") : Part;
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
};

QByteArray Listing(const TListing_Input& In) {
    const TEditor_State& State = *In.State;
    const int Size = Square_Width(State);  // the width
    const int Height = Square_Height(State);
    const std::int32_t Count = In.Last - In.First + 1;
    const QString Part = Name_Part(In.Name);
    const QString Sub = "CW_Load_" + Part;
    const QString Label = "CW_Data_" + Part;
    const QString Quoted_Name = "\"" + In.Name + "\"";
    const QString Temporary = "\"" + Temporary_Name(In.Name) + "\"";
    const QString Number = "#" + QString::number(File_Number);
    const QString Source = QFileInfo(In.Input).fileName().left(100).replace('"', '\'');
    const QString Range = In.First == 1 && In.Last == State.Last_Sprite
                              ? QString()
                              : QString(" (its sprites %1 to %2)").arg(In.First).arg(In.Last);
    const bool Modern = In.Target.Modern_Basic;

    QStringList Items;
    QStringList Program{"' Sprites of " + Source + Range + ": " + QString::number(Count) + " of " +
                        QString::number(Size) + " x " + QString::number(Height) + " cells for " + In.Target.Machine +
                        ", loaded as sprites 1 to " + QString::number(Count) + "."};
    if (In.Array) {
        Program << "' " + Sub + " loads them with SPRITE LOADARRAY from its own DATA, without any file. It declares"
                << "' its variables LOCAL, reads its DATA from the label " + Label + " and gives the program's"
                << "' READ its place back (READ SAVE, READ RESTORE). It takes OPTION BASE 0, the default.";
        for (std::int32_t N = In.First; N <= In.Last; ++N)
            for (int Y = 0; Y < Height; ++Y) Items << Row_Text(State, N, Y, Size);
        const QString Last_Cell = QString::number(Size * Height - 1);
        Program << Sub << "SUB " + Sub
                << "  LOCAL INTEGER CW_N, CW_K, CW_P(" + QString::number(Cell_Value_Count - 1) + "), CW_C(" +
                       Last_Cell + ")"
                << "  LOCAL STRING CW_ROW" << Palette_Lines(In.Setting.Target) << "  READ SAVE"
                << "  RESTORE " + Label << "  FOR CW_N = 1 TO " + QString::number(Count)
                << "    FOR CW_K = 0 TO " + Last_Cell
                << "      IF CW_K MOD " + QString::number(Size) + " = 0 THEN READ CW_ROW"
                << "      CW_C(CW_K) = CW_P(INSTR(\" 0123456789ABCDEF\", MID$(CW_ROW, CW_K MOD " +
                       QString::number(Size) + " + 1, 1)) - 1)"
                << "    NEXT CW_K"
                << "    SPRITE LOADARRAY CW_N, " + QString::number(Size) + ", " + QString::number(Height) + ", CW_C()"
                << "  NEXT CW_N"
                << "  READ RESTORE"
                << "END SUB";
    } else {
        Items << "'CellWrt Generated Sprites"
              << "'" + In.Name
              << (Size == Height ? QString("%1,%2").arg(State.Sprite_Height).arg(Count)
                                 : QString("%1,%2,%3").arg(Size).arg(Count).arg(Height));
        for (std::int32_t N = In.First; N <= In.Last; ++N)
            for (int Y = 0; Y < Height; ++Y) Items << Row_Text(State, N, Y, Size);
        Program << "' " + Sub + " writes them to " + Quoted_Name + " through " + Temporary +
                       ", renamed over it once complete,"
                << "' and loads them with SPRITE LOAD. It uses file number " + Number +
                       ", declares its variables LOCAL and reads"
                << (Modern ? "' its DATA from the label " + Label +
                                 ", giving the program's READ its place back (READ SAVE, READ RESTORE)."
                           : "' its DATA from the label " + Label +
                                 "; the program's next READ starts again at its first DATA.");
        Program << Sub << "SUB " + Sub
                << (Modern ? QString("  LOCAL INTEGER CW_N\r\n  LOCAL STRING CW_ROW")
                           : QString("  LOCAL CW_N, CW_ROW$"));
        const QString Row = Modern ? "CW_ROW" : "CW_ROW$";
        if (Modern) Program << "  READ SAVE";
        Program << "  RESTORE " + Label << "  OPEN " + Temporary + " FOR OUTPUT AS " + Number
                << "  FOR CW_N = 1 TO " + QString::number(Items.size()) << "    READ " + Row
                << "    PRINT " + Number + ", " + Row << "  NEXT CW_N"
                << "  CLOSE " + Number;
        if (Modern)
            Program << "  READ RESTORE"
                    << "  IF MM.INFO(EXISTS FILE " + Quoted_Name + ") THEN KILL " + Quoted_Name
                    << "  RENAME " + Temporary + " AS " + Quoted_Name
                    << "  SPRITE LOAD " + Quoted_Name + (In.Target.Mode1 ? ", 1, 1" : ", 1");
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

}  // namespace

int Run_To_Basic(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Output_Option({"o", "output"}, "The program to write (standard output by default).",
                                           "OUT.bas", "-");
    const QCommandLineOption Name_Option({"n", "name"},
                                         "The sprite file the program writes on the machine (the input's base name "
                                         "cut to eight characters, with .spr, by default).",
                                         "NAME");
    const QCommandLineOption Target_Option(
        {"t", "target"},
        "The machine: cmm1, cmm2, picomite, picomite1 (the PicoMite's mode 1, loaded with SPRITE LOAD f$, 1, 1), "
        "mmb4l; by default the file's own: its target line, else picomite for a file that holds 8, 9 or A to F, "
        "else cmm1. It decides the SPRITE LOAD line and how many sprites the listing may carry: 63 from sprite 1 on "
        "the Colour Maximite 2 and the PicoMite, 254 in MMBasic for Linux.",
        "T");
    const QCommandLineOption Form_Option({"f", "form"},
                                         "file (the default): written to NAME and loaded with SPRITE LOAD; array: "
                                         "loaded with SPRITE LOADARRAY, without any file (cmm2 and picomite).",
                                         "file|array", "file");
    const QCommandLineOption Sprites_Option({"s", "sprites"},
                                            "Carries only sprites A to B of the file, as sprites 1 onwards.", "A-B");
    Parser.addOptions({Output_Option, Name_Option, Target_Option, Form_Option, Sprites_Option});
    Parser.addPositionalArgument("FILE.spr", "The sprite file.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments,
            "to-basic FILE.spr [-o OUT.bas] [--name NAME] [--target T] [--form file|array] [--sprites A-B]",
            "Writes an MMBasic program fragment that carries the sprites as DATA lines and loads them as sprites 1 "
            "onwards: written to the file NAME on the machine and loaded with SPRITE LOAD, or with --form array "
            "loaded with SPRITE LOADARRAY. Paste it anywhere in a program: a SUB of its own declares its variables "
            "LOCAL (it runs under OPTION EXPLICIT and OPTION DEFAULT NONE), reads its own DATA through RESTORE to "
            "its own label and gives the program's READ its place back, writes through file number #10 and "
            "leaves no partial file: it writes a temporary file and renames it over NAME once complete. Its DATA "
            "stands where it is pasted: put it after the program's own DATA, or give that DATA a label to RESTORE.",
            1, 1))
        return *Exit;
    const QString Input = Parser.positionalArguments()[0];
    const QString Name = Parser.isSet(Name_Option) ? Parser.value(Name_Option) : Default_Name(Input);
    if (!Is_Plain_Name(Name))
        return Usage_Error(
            "to-basic", "--name takes 1 to 64 printable ASCII characters without a double quote, not \"" + Name + "\"");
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
    return Write_Made_Output(Input, Parser.value(Output_Option), [&] {
        TTarget_Choice Choice;
        const auto State = Read_Sprite_Set(Input, &Choice);
        const TTarget_Setting Setting = Command_Setting(Choice.Setting, Given_Target);
        const TBasic_Target Target = Target_Of(Setting.Target);
        if (Form == "array" && !Target.Has_Load_Array)
            throw EInOutError(std::string("is a file for ") + Target.Machine +
                              ", which has no SPRITE LOADARRAY for --form array; name a target that has it with "
                              "--target cmm2 or --target picomite");
        const std::int32_t Last_Of_File = std::min(State->Last_Sprite, Max_Sprite_Number);
        const std::int32_t First = Range ? Range->first : 1;
        const std::int32_t Last = Range ? std::min(Range->second, Last_Of_File) : Last_Of_File;
        if (First > Last)
            throw EInOutError("holds sprites 1 to " + std::to_string(Last_Of_File) + ", none of --sprites " +
                              Parser.value(Sprites_Option).toStdString());
        if (Last - First + 1 > Target.Most_Sprites)
            throw EInOutError("carries " + std::to_string(Last - First + 1) + " sprites, and SPRITE LOAD on " +
                              Target.Machine + " loads at most " + std::to_string(Target.Most_Sprites) +
                              " from sprite 1; pick a part with --sprites A-B, such as --sprites 1-" +
                              std::to_string(Target.Most_Sprites));
        return Listing({State.get(), Input, Name, Setting, Target, Form == "array", First, Last});
    });
}
