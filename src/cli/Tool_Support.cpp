/*
 * Common ground of the tool's commands: arguments are parsed and checked here, sprite sets and raw
 * input read, results written, and failures turned into one line on standard error with an exit
 * code. The option readers that can refuse a value print the usage error themselves, so a caller
 * only has to leave. Errors in reading and writing travel as exceptions up to Write_Made_Outputs
 * or the command. Writes to standard output share one remembered error, which
 * Standard_Output_Failure flushes for, reports and clears, so it has to be asked after the writes
 * it is to cover.
 */
#include "cli/Tool.h"

#include "export/Export_File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "spritefile/Sprite_File.h"
#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

namespace {

// The first reason a write to standard output failed, or 0 while none has.
int Standard_Output_Error = 0;

void Print_Line(std::FILE* Stream, QString Line) {
    // A line break inside the text, from a file name for instance, becomes a space, so that one
    // call prints exactly one line.
    Line.replace('\n', ' ');
    const QByteArray Bytes = (Line + '\n').toUtf8();
    std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), Stream);
}

// A message in the form of the tool's lines: lower case at the start unless
// the word is in capitals ("PNG"), no full stop at the end.
QString Line_Form(QString Message) {
    Message = Message.trimmed();
    // A text that ends in an ellipsis keeps all its dots; only a single closing full stop goes.
    if (Message.endsWith('.') && !Message.endsWith("..")) Message.chop(1);
    // The second character decides: "Cannot open" becomes "cannot open", while "PNG is damaged"
    // stays as it is.
    if (Message.size() > 1 && Message[0].isUpper() && !Message[1].isUpper()) Message[0] = Message[0].toLower();
    return Message;
}

// "A-B", or "A" alone where One_Allowed, as sprite numbers from 1 to 255, A no
// more than B.
std::optional<std::pair<int, int>> Sprite_Range_Of(const QString& Text, bool One_Allowed) {
    // "3-7" splits into two parts. "5" gives one part, which is both front and back, hence the
    // range 5 to 5. "5-" and "-5" give an empty part, which toInt refuses below.
    const QStringList Parts = Text.split('-');
    if (Parts.size() > 2 || (Parts.size() == 1 && !One_Allowed)) return std::nullopt;
    bool First_Ok = false, Last_Ok = false;
    const int First = Parts.front().toInt(&First_Ok);
    const int Last = Parts.back().toInt(&Last_Ok);
    if (!First_Ok || !Last_Ok || First < 1 || Last > Max_Sprite_Number || First > Last) return std::nullopt;
    return std::pair{First, Last};
}

}  // namespace

// A value returned is the exit code to leave with, as the help or the error is already printed;
// nullopt means go on. That is the reverse of Int_Option, where nullopt is the failure. A negative
// Most sets no upper limit on the arguments.
std::optional<int> Parse_Command(QCommandLineParser& Parser, const QStringList& Arguments, const QString& Usage,
                                 const QString& Description, int Least, int Most) {
    const QCommandLineOption Help({"h", "help"}, "Shows this help.");
    Parser.addOption(Help);
    Parser.setApplicationDescription(Description);
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString Command = Arguments.value(0);
    // The parser skips the first entry as the program's name, so the command's name is replaced by
    // one and does not count as an argument.
    if (!Parser.parse(QStringList{"cellwright-tool"} + Arguments.mid(1)))
        return Usage_Error(Command, Parser.errorText());
    // Help is answered before the arguments are counted, so that --help alone works for a command
    // that requires some.
    if (Parser.isSet(Help)) {
        // Qt's help begins with a usage line of the program alone; the command's own goes first.
        QString Text = Parser.helpText();
        Text = "Usage: cellwright-tool " + Usage + Text.mid(Text.indexOf('\n'));
        Write_Standard_Output(Text.toUtf8());
        return Exit_Ok;
    }
    const int Count = static_cast<int>(Parser.positionalArguments().size());
    if (Count < Least) return Usage_Error(Command, "missing arguments; usage: cellwright-tool " + Usage);
    if (Most >= 0 && Count > Most) return Usage_Error(Command, "too many arguments; usage: cellwright-tool " + Usage);
    return std::nullopt;
}

// Taking the held messages also empties the store, so each of them is printed with the first error
// line after it came and not again.
void Print_Error(const QString& Message) {
    const QString Held = Take_Held_Messages();
    Print_Line(stderr, "cellwright-tool: " + Message + (Held.isEmpty() ? QString() : " (" + Held + ")"));
}

void Print_Error(const QString& File, const std::string& Message) {
    QString Text = QString::fromStdString(Message);
    // The file is named once, at the front: the layer's quoted path leaves
    // the message, with a space beside it.
    for (const QString& Path : {File, QFileInfo(File).absoluteFilePath()}) {
        const QString Quoted = "\"" + Path + "\"";
        Text.replace(" " + Quoted, "").replace(Quoted + " ", "").replace(Quoted, "");
    }
    // For the file a.spr, the message 'Cannot open "a.spr".' has become "Cannot open." by now, and
    // the line printed ends as "a.spr: cannot open". The absolute path is tried as well, since a
    // message may quote either form.
    Print_Error(File + ": " + Line_Form(Text));
}

// A warning takes the way of an error line: it goes to standard error, loses the quoted path and
// carries the held messages off with it. Only the word in front tells them apart; no exit code is
// set here.
void Print_Warning(const QString& File, const QString& Warning) {
    Print_Error(File, Message_Text(QT_TRANSLATE_NOOP("SysUtils", "warning: %1"), {Warning.toStdString()}));
}

QString Input_Name(const QString& Path) { return Path == "-" ? QString("standard input") : Path; }

QString Output_Name(const QString& Path) { return Is_Standard_Output(Path) ? QString("standard output") : Path; }

// Returns the exit code so that a caller can print and leave in one statement.
int Usage_Error(const QString& Command, const QString& Message) {
    Print_Error(Command + ": " + Line_Form(Message) + " (see cellwright-tool " + Command + " --help)");
    return Exit_Usage;
}

// An option that is not set and has no default reads as empty text, which is refused like any
// other non-number, so test isSet first where the option may be left out.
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

// There are three outcomes: true with Range empty when the option is not given, true with Range
// filled, and false once the usage error is printed. Range is reset first, so nothing of an
// earlier call stays in it.
bool Parsed_Sprite_Range(const QCommandLineParser& Parser, const QString& Command, bool One_Allowed,
                         std::optional<std::pair<int, int>>& Range) {
    Range.reset();
    if (!Parser.isSet("sprites")) return true;
    Range = Sprite_Range_Of(Parser.value("sprites"), One_Allowed);
    if (Range) return true;
    Usage_Error(Command, QString("--sprites takes ") +
                             (One_Allowed ? "A-B or A, sprite numbers" : "A-B, two sprite numbers") +
                             " from 1 to 255, not \"" + Parser.value("sprites") + "\"");
    return false;
}

std::unique_ptr<TEditor_State> Read_Sprite_Set(const QString& Path, TTarget_Choice* Target) {
    auto State = std::make_unique<TEditor_State>();
    // The reader is handed the state alone, so the path has to be in it before the call.
    State->File_Name = Path.toStdString();
    const TRead_Result Result = Read_Sprite_File(*State);
    if (Target != nullptr) *Target = Result.Target;
    return State;
}

QCommandLineOption Target_Option() {
    return QCommandLineOption("target",
                              "The machine: cmm1, cmm2, picomite, picomite1 (the PicoMite's mode 1) or mmb4l (by "
                              "default the file's own: its target line, else picomite for a file that holds 8, 9 or "
                              "A to F, else cmm1).",
                              "T");
}

bool Parsed_Target(const QCommandLineParser& Parser, const QString& Command, std::optional<TTarget>& Target) {
    Target.reset();
    if (!Parser.isSet("target")) return true;
    // Case and outer spaces do not matter, so " CMM2" is taken as cmm2; the error below quotes the
    // value as it was typed.
    const QString Name = Parser.value("target").trimmed().toLower();
    Target = Target_Named(Name.toStdString());
    if (Target) return true;
    Usage_Error(Command,
                "--target takes cmm1, cmm2, picomite, picomite1 or mmb4l, not \"" + Parser.value("target") + "\"");
    return false;
}

TTarget_Setting Command_Setting(const TTarget_Setting& File_Setting, const std::optional<TTarget>& Given) {
    // The option replaces the machine only; the transparent colour stays the one the file set.
    return Given ? TTarget_Setting{*Given, File_Setting.Transparent_Colour} : File_Setting;
}

// Limit is in bytes, and an input of exactly that size is still accepted. Each failure leaves as
// an EInOutError without the path, which the caller puts in front.
QByteArray Read_Input(const QString& Path, qint64 Limit) {
    QFile File;
    const bool Standard = Path == "-";
    if (!Standard) {
        if (QFileInfo(Path).isDir()) throw EInOutError("cannot read: it is a folder");
        File.setFileName(Path);
    }
    const bool Opened = Standard ? File.open(stdin, QIODevice::ReadOnly) : File.open(QIODevice::ReadOnly);
    if (!Opened) throw EInOutError("cannot open: " + File.errorString().toStdString());
    const auto Too_Large = [Limit] {
        return EInOutError("too large to read: it holds more than " + std::to_string(Limit / (1024 * 1024)) + " MB");
    };
    // A file tells its size at once; a device or a pipe is read up to one byte
    // past the limit, into room of which only the pages read become memory.
    if (!File.isSequential() && File.size() > Limit) throw Too_Large();
    QByteArray Bytes(Limit + 1, Qt::Uninitialized);
    qsizetype Filled = 0;
    for (;;) {
        // With a limit of 1048576 bytes the first read may fill all of that, and the next asks for
        // the one byte of room left. An input of exactly the limit then gives 0 and ends the loop;
        // a longer one fills that byte and is refused.
        const qint64 Count = File.read(Bytes.data() + Filled, std::min<qint64>(1 << 20, Limit + 1 - Filled));
        if (Count <= 0) break;
        Filled += Count;
        if (Filled > Limit) throw Too_Large();
    }
    Bytes.truncate(Filled);
    // The loop ends on 0 at the end of the input and on -1 after an error alike; only the file's
    // error state tells a whole input from a broken one.
    if (File.error() != QFileDevice::NoError) throw EInOutError("cannot read: " + File.errorString().toStdString());
    return Bytes;
}

bool Is_Standard_Output(const QString& Path) {
    // The path is compared as text with these four spellings; nothing is looked up on disk.
    return Path == "-" || Path == "/dev/stdout" || Path == "/dev/fd/1" || Path == "/proc/self/fd/1";
}

// A path that means standard output never counts as the same file, not even "-" beside "-".
bool Same_Output_File(const QString& A, const QString& B) {
    return !Is_Standard_Output(A) && !Is_Standard_Output(B) && Same_File(A, B);
}

// True means the error is already printed and the caller should stop. Input from "-" has no path
// to compare, so it is never refused.
bool Refused_As_Input(const QString& Input, const QString& Output) {
    if (Input == "-" || !Same_Output_File(Input, Output)) return false;
    Print_Error(Output, "is the input file itself; the output needs a file of its own (nothing written)");
    return true;
}

void Write_Output(const QString& Path, const QByteArray& Bytes) {
    if (Is_Standard_Output(Path)) {
        Write_Standard_Output(Bytes);
        // Flushing and asking at once makes a failed write surface here as an exception, as the
        // callers expect, rather than stay in the buffer unnoticed.
        if (const auto Failure = Standard_Output_Failure()) throw EInOutError("cannot write: " + *Failure);
        return;
    }
    Write_Export_File(Path, Bytes);
}

int Write_Made_Outputs(const QString& Input, const QStringList& Outputs,
                       const std::function<QList<QByteArray>()>& Make) {
    // Every output is checked before Make runs, so a refusal costs no work and leaves all files as
    // they were.
    for (const QString& Output : Outputs)
        if (Refused_As_Input(Input, Output)) return Exit_Failed;
    // The name the error line will carry: the input while Make runs, then the output being
    // written. Write_Export_Files gets its address for that reason.
    QString Failed_File = Input;
    try {
        const QList<QByteArray> Made = Make();
        // The files first, all or none; standard output once they are written.
        std::vector<std::pair<QString, QByteArray>> Files;
        // Results belong to outputs by position, so Make has to return them in the order of
        // Outputs; a missing one would be written as empty bytes.
        for (qsizetype Index = 0; Index < Outputs.size(); ++Index)
            if (!Is_Standard_Output(Outputs[Index])) Files.emplace_back(Outputs[Index], Made.value(Index));
        Write_Export_Files(Files, &Failed_File);
        for (qsizetype Index = 0; Index < Outputs.size(); ++Index) {
            if (!Is_Standard_Output(Outputs[Index])) continue;
            Failed_File = Output_Name(Outputs[Index]);
            Write_Output(Outputs[Index], Made.value(Index));
        }
    } catch (const Exception& Error) {
        Print_Error(Failed_File, Error.Message());
        return Exit_Failed;
    }
    return Exit_Ok;
}

int Write_Made_Output(const QString& Input, const QString& Output, const std::function<QByteArray()>& Make) {
    // Capturing Make by reference is enough, as the wrapper is called before this function
    // returns.
    return Write_Made_Outputs(Input, {Output}, [&Make] { return QList<QByteArray>{Make()}; });
}

void Write_Standard_Output(const QByteArray& Bytes) {
    // fwrite need not set errno when it falls short, so errno is cleared first and EIO stands in
    // where no reason was given. Failures are not reported here but kept for
    // Standard_Output_Failure, the first one winning.
    errno = 0;
    if (std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), stdout) !=
            static_cast<std::size_t>(Bytes.size()) &&
        Standard_Output_Error == 0)
        Standard_Output_Error = errno != 0 ? errno : EIO;
}

std::optional<std::string> Standard_Output_Failure() {
    errno = 0;
    // Small writes may sit in the buffer and fail only in this flush, while ferror remembers
    // failures of earlier writes. A reason already recorded is kept, being nearer to the cause.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && Standard_Output_Error == 0)
        Standard_Output_Error = errno != 0 ? errno : EIO;
    if (Standard_Output_Error == 0) return std::nullopt;
    const std::string Reason = std::strerror(Standard_Output_Error);
    // The failure is handed over once: both the reason and the stream's error flag are cleared, so
    // the next output is judged by itself.
    Standard_Output_Error = 0;
    std::clearerr(stdout);
    return Reason;
}

// Number has to be from 0 to 7, as it indexes the table directly; 4 gives "4 red".
QString Color_Name(int Number) {
    static const char* const Names[] = {"black", "blue", "green", "cyan", "red", "purple", "yellow", "white"};
    return QString::number(Number) + " " + Names[Number];
}

// Text is the option as typed and serves the message only. With 30 sprites in the file, a range of
// 10-40 throws and names 1-30, while no range at all gives 1 to 30. The start of Range needs no
// check here, as Sprite_Range_Of keeps it between 1 and the end.
std::pair<std::int32_t, std::int32_t> Sprites_Of_File(const TEditor_State& State,
                                                      const std::optional<std::pair<int, int>>& Range,
                                                      const QString& Text) {
    const std::int32_t File_Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    if (File_Last < 1) throw EInOutError("holds no sprite");
    if (Range && Range->second > File_Last)
        throw EInOutError("holds sprites 1-" + std::to_string(File_Last) + " only: --sprites " +
                          Text.simplified().toStdString() + " goes past them");
    return Range ? std::pair<std::int32_t, std::int32_t>{Range->first, Range->second}
                 : std::pair<std::int32_t, std::int32_t>{1, File_Last};
}
