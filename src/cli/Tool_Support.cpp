#include "cli/Tool.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"

namespace {

void Print_Line(std::FILE* Stream, const QString& Line) {
    const QByteArray Bytes = (Line + '\n').toUtf8();
    std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), Stream);
}

// "<What> "<Path>"", as the sprite file layer words its file errors.
std::string File_Error(const char* What, const QString& Path) {
    return std::string(What) + " \"" + (Path == "-" ? QString("standard input") : Path).toStdString() + "\"";
}

}  // namespace

std::optional<int> Parse_Command(QCommandLineParser& Parser, const QStringList& Arguments, const QString& Usage,
                                 const QString& Description, int Least, int Most) {
    const QCommandLineOption Help({"h", "help"}, "Shows this help.");
    Parser.addOption(Help);
    Parser.setApplicationDescription(Description);
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString Command = Arguments.value(0);
    if (!Parser.parse(QStringList{"cellwright-tool"} + Arguments.mid(1)))
        return Usage_Error(Command, Parser.errorText());
    if (Parser.isSet(Help)) {
        // Qt's help begins with a usage line of the program alone; the command's own goes first.
        QString Text = Parser.helpText();
        Text = "Usage: cellwright-tool " + Usage + Text.mid(Text.indexOf('\n'));
        std::fputs(Text.toUtf8().constData(), stdout);
        return Exit_Ok;
    }
    const int Count = static_cast<int>(Parser.positionalArguments().size());
    if (Count < Least) return Usage_Error(Command, "missing arguments; usage: cellwright-tool " + Usage);
    if (Most >= 0 && Count > Most) return Usage_Error(Command, "too many arguments; usage: cellwright-tool " + Usage);
    return std::nullopt;
}

void Print_Error(const QString& Message) { Print_Line(stderr, "cellwright-tool: " + Message); }

void Print_Error(const QString& File, const std::string& Message) {
    const QString Text = QString::fromStdString(Message);
    Print_Error(Text.contains("\"" + File + "\"") ? Text : File + ": " + Text);
}

int Usage_Error(const QString& Command, const QString& Message) {
    Print_Error(Command + ": " + Message + " (see cellwright-tool " + Command + " --help)");
    return Exit_Usage;
}

std::optional<int> Int_Option(const QCommandLineParser& Parser, const QString& Command, const QString& Name, int Least,
                              int Most) {
    bool Ok = false;
    const int Value = Parser.value(Name).toInt(&Ok);
    if (!Ok || Value < Least || Value > Most) {
        Usage_Error(Command, "--" + Name + " takes a whole number from " + QString::number(Least) + " to " +
                                 QString::number(Most) + ", not \"" + Parser.value(Name) + "\"");
        return std::nullopt;
    }
    return Value;
}

std::unique_ptr<TEditor_State> Read_Sprite_Set(const QString& Path) {
    auto State = std::make_unique<TEditor_State>();
    State->File_Name = Path.toStdString();
    Read_Sprite_File(*State);
    return State;
}

QByteArray Read_Input(const QString& Path, qint64 Limit) {
    QFile File;
    const bool Standard = Path == "-";
    if (!Standard) {
        if (QFileInfo(Path).isDir()) throw EInOutError(File_Error("Cannot read the folder", Path));
        File.setFileName(Path);
    }
    const bool Opened = Standard ? File.open(stdin, QIODevice::ReadOnly) : File.open(QIODevice::ReadOnly);
    if (!Opened) throw EInOutError(File_Error("Cannot open", Path) + ": " + File.errorString().toStdString());
    const auto Too_Large = [&] {
        return EInOutError(File_Error("Too large to read:", Path) + " holds more than " + std::to_string(Limit) +
                           " bytes");
    };
    // A file tells its size at once; a device or a pipe is read up to one byte
    // past the limit, into room of which only the pages read become memory.
    if (!File.isSequential() && File.size() > Limit) throw Too_Large();
    QByteArray Bytes(Limit + 1, Qt::Uninitialized);
    qsizetype Filled = 0;
    for (;;) {
        const qint64 Count = File.read(Bytes.data() + Filled, std::min<qint64>(1 << 20, Limit + 1 - Filled));
        if (Count <= 0) break;
        Filled += Count;
        if (Filled > Limit) throw Too_Large();
    }
    Bytes.truncate(Filled);
    if (File.error() != QFileDevice::NoError)
        throw EInOutError(File_Error("Cannot read", Path) + ": " + File.errorString().toStdString());
    return Bytes;
}

void Write_Output(const QString& Path, const QByteArray& Bytes) {
    if (Path == "-") {
        if (std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), stdout) !=
                static_cast<std::size_t>(Bytes.size()) ||
            std::fflush(stdout) != 0)
            throw EInOutError("cannot write to standard output");
        return;
    }
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit())
        throw EInOutError(File_Error("Cannot write", Path) + ": " + File.errorString().toStdString());
}

QString Color_Name(int Number) {
    static const char* const Names[] = {"black", "blue", "green", "cyan", "red", "purple", "yellow", "white"};
    return QString::number(Number) + " " + Names[Number];
}
