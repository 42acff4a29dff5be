// cellwright-tool: the editor's sprite files from a shell. The first argument
// names the command; the command parses the rest.

#include <QCoreApplication>

#include <cstdio>

#include "sheet/Sheet_Image.h"
#include "cli/Tool.h"
#include "translation/Translation.h"

namespace {

// Starts the tool, answers help and version requests itself and hands other calls to a command
// looked up by name in one table, which also supplies the help text. Exits that follow printed
// output pass through Exit_With_Output, so that text lost on the way to standard output is
// reported as a failure.
struct TCommand {
    const char* Name;
    const char* Summary;
    // Receives the whole argument list with the command's own name still first, as Parse_Command
    // expects.
    int (*Run)(const QStringList& Arguments);
};

// The order of the rows is the order in the help. A new command needs a row here and its Run
// function declared in Tool.h.
constexpr TCommand Commands[] = {
    {"info", "size, sprites, which hold content, and the colours used", Run_Info},
    {"check", "where each MMBasic loader reads a sprite file differently", Run_Check},
    {"to-png", "a sprite file as a PNG sheet", Run_To_Png},
    {"from-png", "a PNG (or BMP) sheet as a sprite file", Run_From_Png},
    {"to-basic", "an MMBasic program fragment that writes and loads the sprites", Run_To_Basic},
    {"to-blit", "the sprites as BLIT MEMORY data: CSUBs, an array or a binary file", Run_To_Blit},
    {"to-bmp", "a sprite file as a BMP sheet, with a table of where each sprite lies", Run_To_Bmp},
    {"from-bmp", "a BMP sheet as a sprite file (from-png reads BMP too)", Run_From_Bmp},
};

void Print_Help() {
    QString Text =
        "Usage: cellwright-tool COMMAND [options] ARGUMENTS\n"
        "       cellwright-tool COMMAND --help\n"
        "       cellwright-tool --version\n\n"
        "Sprite files of the Cellwright editor for the Colour Maximite, from a shell.\n\n"
        "Commands:\n";
    // Names are padded to 9 characters, one more than the longest now, such as from-png. A name
    // longer than 9 would push its summary out of the column.
    for (const TCommand& Command : Commands)
        Text += QString("  %1  %2\n").arg(QString(Command.Name).leftJustified(9), Command.Summary);
    Text += "\nExit status: 0 on success, 1 when the command failed (or check found an error), 2 on bad usage.\n";
    Write_Standard_Output(Text.toUtf8());
}

// The command's exit code, made a failure when standard output lost a part of
// what the command printed (a full disk, /dev/full).
int Exit_With_Output(int Exit_Code) {
    // Flushes standard output, so it has to run after the command's last write; an error may only
    // show at the flush.
    const auto Failure = Standard_Output_Failure();
    if (!Failure) return Exit_Code;
    Print_Error("standard output", "cannot write: " + *Failure);
    // Only a success is turned into a failure: an exit code of 2 stays 2.
    return Exit_Code == Exit_Ok ? Exit_Failed : Exit_Code;
}

}  // namespace

int main(int Argc, char** Argv) {
    // Installed before the application object, so that messages Qt gives while that is being built
    // are held too.
    Install_Message_Handler();
    QCoreApplication Application(Argc, Argv);
    Install_Translation();
    QCoreApplication::setApplicationName("cellwright-tool");
    QCoreApplication::setApplicationVersion(CELLWRIGHT_VERSION);
    // Has to be set before a command runs, as the commands are what load images.
    Limit_Image_Allocation();

    const QStringList Arguments = QCoreApplication::arguments().mid(1);
    // value(0) gives an empty string when there are no arguments, where an index would be out of
    // range; the last error line relies on this.
    const QString First = Arguments.value(0);
    if (First == "--help" || First == "-h" || First == "help") {
        Print_Help();
        return Exit_With_Output(Exit_Ok);
    }
    if (First == "--version" || First == "-v") {
        Write_Standard_Output(QByteArray("cellwright-tool ") + CELLWRIGHT_VERSION + "\n");
        return Exit_With_Output(Exit_Ok);
    }
    for (const TCommand& Command : Commands)
        if (First == Command.Name) return Exit_With_Output(Command.Run(Arguments));
    Print_Error(First.isEmpty() ? QString("no command given (see cellwright-tool --help)")
                                : "unknown command \"" + First + "\" (see cellwright-tool --help)");
    return Exit_Usage;
}
