// cellwright-tool to-basic FILE.spr [-o OUT.bas] [--name NAME]: an MMBasic
// program fragment that carries the sprites as DATA lines, writes them to the
// file NAME on the machine and loads it with SPRITE LOAD.
//
// The fragment is plain MMBasic that the Colour Maximite, the Colour Maximite
// 2, the PicoMite and MMBasic for Linux all run: no line numbers, strings in
// double quotes, every line well under 255 characters.

#include <QFileInfo>

#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

// Rows carried by one DATA line: 10 rows of 16 characters make a line of 195.
constexpr int Rows_Per_Data_Line = 10;
constexpr int Longest_Name = 64;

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

// The lines of the sprite file, as the editor writes them, for sprites 1..Last.
QStringList File_Lines(const TEditor_State& State, const QString& Name, std::int32_t Last) {
    const int Size = Square_Width(State);
    QStringList Lines{"'CellWrt Generated Sprites", "'" + Name,
                      QString("%1,%2").arg(State.Sprite_Height).arg(std::max(Last, 0))};
    for (std::int32_t N = 1; N <= Last; ++N)
        for (int Y = 0; Y < Size; ++Y) {
            QString Row;
            for (int X = 0; X < Size; ++X)
                Row += File_Char_Of(State.Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)]
                                                 [static_cast<std::size_t>(Y)])
                           .value_or(' ');
            Lines << Row;
        }
    return Lines;
}

QByteArray Program(const TEditor_State& State, const QString& Input, const QString& Name) {
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    const QStringList Lines = File_Lines(State, Name, Last);
    const QString Quoted_Name = "\"" + Name + "\"";
    QStringList Program{
        "' Sprites of " + QFileInfo(Input).fileName().left(100).replace('"', '\'') + ", " + QString::number(Last) +
            " of " + QString::number(State.Sprite_Height) + " x " + QString::number(State.Sprite_Height) +
            " cells: written to " + Quoted_Name + " and loaded",
        "OPEN " + Quoted_Name + " FOR OUTPUT AS #1",
        "FOR SPRLINE = 1 TO " + QString::number(Lines.size()),
        "  READ SPRROW$",
        "  PRINT #1, SPRROW$",
        "NEXT SPRLINE",
        "CLOSE #1",
        "SPRITE LOAD " + Quoted_Name,
    };
    for (qsizetype First = 0; First < Lines.size(); First += Rows_Per_Data_Line) {
        QStringList Items;
        for (const QString& Line : Lines.mid(First, Rows_Per_Data_Line)) Items << "\"" + Line + "\"";
        Program << "DATA " + Items.join(", ");
    }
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
    Parser.addOptions({Output_Option, Name_Option});
    Parser.addPositionalArgument("FILE.spr", "The sprite file.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments, "to-basic FILE.spr [-o OUT.bas] [--name NAME]",
            "Writes an MMBasic program fragment that carries the sprites as DATA lines, writes them to the file "
            "NAME on the machine and loads it with SPRITE LOAD. It runs on the Colour Maximite, the Colour "
            "Maximite 2, the PicoMite and MMBasic for Linux. Put it before any other DATA of the program.",
            1, 1))
        return *Exit;
    const QString Input = Parser.positionalArguments()[0];
    const QString Name = Parser.isSet(Name_Option) ? Parser.value(Name_Option) : Default_Name(Input);
    if (!Is_Plain_Name(Name))
        return Usage_Error(
            "to-basic", "--name takes 1 to 64 printable ASCII characters without a double quote, not \"" + Name + "\"");
    const QString Output = Parser.value(Output_Option);
    QString Failed_File = Input;
    try {
        const auto State = Read_Sprite_Set(Input);
        const QByteArray Text = Program(*State, Input, Name);
        Failed_File = Output_Name(Output);
        Write_Output(Output, Text);
    } catch (const Exception& Error) {
        Print_Error(Failed_File, Error.Message());
        return Exit_Failed;
    }
    return Exit_Ok;
}
