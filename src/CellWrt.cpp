// The program: the command line, the application object, the one window
// Form1, the event loop.
//
//   cellwright [FILE]   opens the editor, with FILE loaded when one is named
//   cellwright --help, --version
// A bad command line prints the usage on standard error and ends with status 2.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <vector>

#include "model/Variables.h"
#include "platform/Application.h"
#include "platform/Run_Handler.h"
#include "translation/Translation.h"
#include "window/Main.h"

namespace {

// What the command line asks for: a file to open (possibly none), or an exit
// status once help, the version or a usage error has been printed.
struct TCommand_Line {
    QString File;
    QString Restore;  // a recovery copy another editor handed over
    std::optional<int> Exit_Status;
};

// Reads the command line with an application object of its own that needs no
// window system, so that --help and --version also work without a display.
// It works on a copy of the arguments, which it may rearrange.
TCommand_Line Parse_Command_Line(int Argc, char** Argv) {
    std::vector<char*> Arguments(Argv, Argv + Argc);
    Arguments.push_back(nullptr);
    int Count = Argc;
    QCoreApplication Parsing(Count, Arguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("cellwright"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CELLWRIGHT_VERSION));
    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral("Sprite editor for the Colour Maximite."));
    const QCommandLineOption Help = Parser.addHelpOption();
    const QCommandLineOption Version = Parser.addVersionOption();
    // An editor that restores a set after a crash hands each further copy
    // the user asked for to an editor of its own.
    QCommandLineOption Restore(QStringLiteral("restore"), QString(), QStringLiteral("copy"));
    Restore.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Restore);
    Parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Sprite file to open at start."),
                                 QStringLiteral("[FILE]"));
    // The options of Qt's own that the application object takes from the
    // command line later ("-style fusion", "-platform xcb") are let through.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* Name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
                             "stylesheet", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "name"}) {
        QCommandLineOption Qt_Option(QString::fromLatin1(Name), QString(), QStringLiteral("value"));
        Qt_Option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Qt_Option);
    }
    for (const char* Name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption Qt_Option(QString::fromLatin1(Name));
        Qt_Option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Qt_Option);
    }

    QString Error;
    if (!Parser.parse(QCoreApplication::arguments()))
        Error = Parser.errorText();
    else if (Parser.positionalArguments().size() > 1)
        Error = QStringLiteral("Only one file can be opened.");
    if (!Error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(Error), qPrintable(Parser.helpText()));
        return {{}, {}, 2};
    }
    // --help-all, which Qt's help option brings along, prints the same text.
    if (Parser.isSet(Help) || Parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(Parser.helpText()), stdout);
        return {{}, {}, 0};
    }
    if (Parser.isSet(Version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return {{}, {}, 0};
    }
    // A name relative to the working folder becomes a full path, as the
    // dialogs give: the file's second line and later dialogs use it.
    const QStringList Files = Parser.positionalArguments();
    return {Files.isEmpty() ? QString() : QFileInfo(Files.front()).absoluteFilePath(), Parser.value(Restore),
            std::nullopt};
}

}  // namespace

int main(int Argc, char** Argv) {
    const TCommand_Line Command = Parse_Command_Line(Argc, Argv);
    if (Command.Exit_Status) return *Command.Exit_Status;

    TApplication Application(Argc, Argv);
    Install_Translation();
    TForm1 Form(Process_State());
    Form.show();
    // The file named loads once the window shows, as Load Sprites loads the
    // file its dialog gives; a failed read shows the error box over it. A
    // file that does not exist yet names the new set.
    // The unsaved sprites of an editor that did not close properly are
    // offered back first, then the file named loads.
    if (Command.Restore.isEmpty())
        QTimer::singleShot(0, &Form, [&Form] { Run_Handler([&] { Form.Offer_Recovery(); }); });
    else
        QTimer::singleShot(0, &Form,
                           [&Form, Copy = Command.Restore] { Run_Handler([&] { Form.Restore_Recovery_Copy(Copy); }); });
    if (!Command.File.isEmpty())
        QTimer::singleShot(0, &Form,
                           [&Form, File = Command.File] { Run_Handler([&] { Form.Open_Command_Line_File(File); }); });
    return Application.Run();
}
