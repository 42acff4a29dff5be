// cellwright-tool: the editor's sprite files from a shell. The first argument
// names the command; the command parses the rest.

#include <QCoreApplication>

#include <cstdio>

#include "sheet/Sheet_Image.h"
#include "cli/Tool.h"
#include "translation/Translation.h"

namespace {

struct TCommand {
    const char* Name;
    const char* Summary;
    int (*Run)(const QStringList& Arguments);
};

constexpr TCommand Commands[] = {
    {"info", "size, sprites, which hold content, and the colours used", Run_Info},
    {"check", "where each MMBasic loader reads a sprite file differently", Run_Check},
    {"to-png", "a sprite file as a PNG sheet", Run_To_Png},
    {"from-png", "a PNG sheet as a sprite file", Run_From_Png},
    {"to-basic", "an MMBasic program fragment that writes and loads the sprites", Run_To_Basic},
};

void Print_Help() {
    QString Text =
        "Usage: cellwright-tool COMMAND [options] ARGUMENTS\n"
        "       cellwright-tool COMMAND --help\n"
        "       cellwright-tool --version\n\n"
        "Sprite files of the Cellwright editor for the Colour Maximite, from a shell.\n\n"
        "Commands:\n";
    for (const TCommand& Command : Commands)
        Text += QString("  %1  %2\n").arg(QString(Command.Name).leftJustified(9), Command.Summary);
    Text += "\nExit status: 0 on success, 1 when the command failed (or check found an error), 2 on bad usage.\n";
    std::fputs(Text.toUtf8().constData(), stdout);
}

}  // namespace

int main(int Argc, char** Argv) {
    QCoreApplication Application(Argc, Argv);
    Install_Translation();
    QCoreApplication::setApplicationName("cellwright-tool");
    QCoreApplication::setApplicationVersion(CELLWRIGHT_VERSION);
    Limit_Image_Allocation();

    const QStringList Arguments = QCoreApplication::arguments().mid(1);
    const QString First = Arguments.value(0);
    if (First == "--help" || First == "-h" || First == "help") {
        Print_Help();
        return Exit_Ok;
    }
    if (First == "--version" || First == "-v") {
        std::printf("cellwright-tool %s\n", CELLWRIGHT_VERSION);
        return Exit_Ok;
    }
    for (const TCommand& Command : Commands)
        if (First == Command.Name) return Command.Run(Arguments);
    Print_Error(First.isEmpty() ? QString("no command given (see cellwright-tool --help)")
                                : "unknown command \"" + First + "\" (see cellwright-tool --help)");
    return Exit_Usage;
}
