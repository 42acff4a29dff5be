#pragma once
// What the commands of cellwright-tool share: their entry points, the exit
// codes, the parsing of a command's options, error lines and the files read
// and written.
//
// Each command takes its arguments with the command's name first and returns
// the exit code. Errors go to standard error, one line each, naming the file.

#include <QByteArray>
#include <QList>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/Target_Rule.h"
#include "model/Targets.h"
#include "model/Variables.h"

constexpr int Exit_Ok = 0;
constexpr int Exit_Failed = 1;
constexpr int Exit_Usage = 2;

int Run_Info(const QStringList& Arguments);
int Run_Check(const QStringList& Arguments);
int Run_To_Png(const QStringList& Arguments);
int Run_From_Png(const QStringList& Arguments);
int Run_To_Basic(const QStringList& Arguments);
int Run_To_Blit(const QStringList& Arguments);
int Run_To_Bmp(const QStringList& Arguments);
int Run_From_Bmp(const QStringList& Arguments);

// Adds --help to Parser, describes the command and parses Arguments (the
// command's name first). Returns an exit code when the command is over: 0 after
// printing the help, 2 after a usage error (with its line on standard error).
// Positional arguments must number Least to Most (Most -1 for no limit).
std::optional<int> Parse_Command(QCommandLineParser& Parser, const QStringList& Arguments, const QString& Usage,
                                 const QString& Description, int Least, int Most);

// "cellwright-tool: " Message, on standard error, as one line; with File,
// "cellwright-tool: FILE: message". A message of the sprite file layer names
// its path in quotes: the path leaves the message, which then begins in lower
// case and ends without a full stop. What Qt and libpng said since the last
// error line follows in brackets.
void Print_Error(const QString& Message);
void Print_Error(const QString& File, const std::string& Message);
// Print_Error of a warning of the export layer, "warning: " before it.
void Print_Warning(const QString& File, const QString& Warning);

// The names of a path in error lines: "standard input" and "standard output"
// for "-".
QString Input_Name(const QString& Path);
QString Output_Name(const QString& Path);

// Qt's messages are held for the next error line instead of being printed.
void Install_Message_Handler();

// The messages held, at most three of them joined by "; ", or "" when none is;
// the next error line starts afresh.
QString Take_Held_Messages();

// While one lives, what is written on standard error (libpng writes its errors
// there itself) goes to a temporary file; the destructor puts standard error
// back and holds the lines written for the next error line.
class TLibrary_Output_Held {
public:
    TLibrary_Output_Held();
    ~TLibrary_Output_Held();
    TLibrary_Output_Held(const TLibrary_Output_Held&) = delete;
    TLibrary_Output_Held& operator=(const TLibrary_Output_Held&) = delete;

private:
    std::FILE* Held = nullptr;
    int Saved_Error = -1;
};

// A usage error of Command: its line, then a hint at --help. Returns Exit_Usage.
int Usage_Error(const QString& Command, const QString& Message);

// An option's value as a whole number from Least to Most, or none after a usage
// error line.
std::optional<int> Int_Option(const QCommandLineParser& Parser, const QString& Command, const QString& Name, int Least,
                              int Most);

// The sprites --sprites names: "A-B", or also "A" alone where One_Allowed,
// sprite numbers from 1 to 255, A no more than B; none when it is not given.
// False after a usage error line.
bool Parsed_Sprite_Range(const QCommandLineParser& Parser, const QString& Command, bool One_Allowed,
                         std::optional<std::pair<int, int>>& Range);

// The sprite file at Path read as the editor reads it into a fresh state.
// Raises what the reader raises.
// Target, when given, takes the file's target by the rule of Target_Rule.
std::unique_ptr<TEditor_State> Read_Sprite_Set(const QString& Path, TTarget_Choice* Target = nullptr);

// The --target option of the commands that draw, cut, write or check for one
// machine: cmm1, cmm2, picomite, picomite1, mmb4l.
QCommandLineOption Target_Option();
// The target named by --target, none when it is not given; false after a usage
// error line for a name that is no target.
bool Parsed_Target(const QCommandLineParser& Parser, const QString& Command, std::optional<TTarget>& Target);
// The setting a command works with: the file's own, or its Transparent Colour
// with the target of --target.
TTarget_Setting Command_Setting(const TTarget_Setting& File_Setting, const std::optional<TTarget>& Given);

// All bytes of Path, or of standard input for "-", at most Limit of them.
// Raises EInOutError when it cannot be read or holds more.
QByteArray Read_Input(const QString& Path, qint64 Limit);

// Writes Bytes to Path through the sprite file's safe save (a file is replaced
// only once all of it is written, and keeps its mode; a device or a FIFO is
// written directly), or to standard output for "-" and "/dev/stdout". Raises
// EInOutError on failure.
void Write_Output(const QString& Path, const QByteArray& Bytes);

// Makes the bytes of Output from the file Input with Make, then writes them
// with Write_Output. An error Make raises gives an error line naming Input, one
// of the write a line naming the output. Returns the exit code.
int Write_Made_Output(const QString& Input, const QString& Output, const std::function<QByteArray()>& Make);

// Write_Made_Output for a command with a side file (a binary's index, a
// sheet's table): Make gives the bytes of each of Outputs, in their order. The
// files are written all or none (see Write_Export_Files), then what goes to
// standard output. An output that is the input file is refused first.
int Write_Made_Outputs(const QString& Input, const QStringList& Outputs,
                       const std::function<QList<QByteArray>()>& Make);

// True for "-" and the names of standard output in /dev and /proc.
bool Is_Standard_Output(const QString& Path);

// True when the files A and B are one file (see Same_File: the same file, or
// the same path), neither being standard output: two outputs of a command
// that would write the second over the first, or an output over the input.
bool Same_Output_File(const QString& A, const QString& B);

// True, after its error line, when Output is the file Input itself, which
// writing it would replace: a command refuses it and writes nothing (exit 1).
bool Refused_As_Input(const QString& Input, const QString& Output);

// Writes Bytes to standard output. A failure is kept for
// Standard_Output_Failure.
void Write_Standard_Output(const QByteArray& Bytes);

// Flushes standard output; the reason why a write or the flush failed since
// the last call, or none when all went out.
std::optional<std::string> Standard_Output_Failure();

// "Maximite colour number: name" of the eight colours, by colour number.
QString Color_Name(int Number);

// The sprites a command works on: those of --sprites (Range, given as Text),
// or all of the file's, 1 to its last sprite. Raises EInOutError when the
// file holds no sprite or the range goes past its last one.
std::pair<std::int32_t, std::int32_t> Sprites_Of_File(const TEditor_State& State,
                                                      const std::optional<std::pair<int, int>>& Range,
                                                      const QString& Text);
