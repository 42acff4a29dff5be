#pragma once
// Runs cellwright-tool as a shell does: arguments, bytes on standard input, and
// what comes back (exit code, standard output, standard error).

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "model/Variables.h"
#include "spritefile/Sprite_File.h"

inline QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The set in the sprite file at Path, read as the editor reads it.
inline std::unique_ptr<TEditor_State> Read_State(const std::string& Path) {
    auto State = std::make_unique<TEditor_State>();
    State->File_Name = Path;
    Read_Sprite_File(*State);
    return State;
}

struct TTool_Run {
    int Exit = -1;  // -1 when the tool crashed or did not end
    QByteArray Out;
    QByteArray Err;
    // Standard error as one string, for messages in failed expectations.
    std::string Errors() const { return Err.toStdString(); }
    // Lines of standard output.
    QStringList Out_Lines() const { return QString::fromUtf8(Out).split('\n', Qt::SkipEmptyParts); }
    QStringList Err_Lines() const { return QString::fromUtf8(Err).split('\n', Qt::SkipEmptyParts); }
};

// The environment of a run in the user's language Lang (LANG, with nothing
// that overrides it); C.UTF-8 reads English.
inline QProcessEnvironment Language_Environment(const QString& Lang = QStringLiteral("C.UTF-8")) {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) Environment.remove(QString::fromLatin1(Name));
    Environment.insert(QStringLiteral("LANG"), Lang);
    return Environment;
}

// With Output_File, standard output goes to that file (such as /dev/full) and
// Out stays empty. Environment is the tool's, English by default.
inline TTool_Run Run_Tool(const QStringList& Arguments, const QByteArray& Input = {}, const QString& Output_File = {},
                          const QProcessEnvironment& Environment = Language_Environment()) {
    // QProcess wants an application object; the tests need no more of one.
    static int Argc = 1;
    static char Name[] = "cellwright_cli_tests";
    static char* Argv[] = {Name, nullptr};
    static const std::unique_ptr<QCoreApplication> Application(
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(Argc, Argv));
    QProcess Process;
    Process.setProgram(CELLWRIGHT_TOOL);
    Process.setArguments(Arguments);
    Process.setProcessEnvironment(Environment);
    if (!Output_File.isEmpty()) Process.setStandardOutputFile(Output_File);
    Process.start();
    TTool_Run Run;
    if (!Process.waitForStarted(30000)) return Run;
    Process.write(Input);
    Process.closeWriteChannel();
    if (!Process.waitForFinished(120000)) {
        Process.kill();
        Process.waitForFinished();
        return Run;
    }
    Run.Out = Process.readAllStandardOutput();
    Run.Err = Process.readAllStandardError();
    if (Process.exitStatus() == QProcess::NormalExit) Run.Exit = Process.exitCode();
    return Run;
}

inline QString Source_Path(const QString& Relative) { return QString(CELLWRIGHT_SOURCE) + "/" + Relative; }
