#pragma once
// What the commands of cellwright-tool share: their entry points, the exit
// codes, the parsing of a command's options, error lines and the files read
// and written.
//
// Each command takes its arguments with the command's name first and returns
// the exit code. Errors go to standard error, one line each, naming the file.

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

#include "model/Variables.h"

constexpr int Exit_Ok = 0;
constexpr int Exit_Failed = 1;
constexpr int Exit_Usage = 2;

int Run_Info(const QStringList& Arguments);
int Run_Check(const QStringList& Arguments);
int Run_To_Png(const QStringList& Arguments);
int Run_From_Png(const QStringList& Arguments);
int Run_To_Basic(const QStringList& Arguments);

// Adds --help to Parser, describes the command and parses Arguments (the
// command's name first). Returns an exit code when the command is over: 0 after
// printing the help, 2 after a usage error (with its line on standard error).
// Positional arguments must number Least to Most (Most -1 for no limit).
std::optional<int> Parse_Command(QCommandLineParser& Parser, const QStringList& Arguments, const QString& Usage,
                                 const QString& Description, int Least, int Most);

// "cellwright-tool: " Message, on standard error; with File, "cellwright-tool:
// FILE: " Message.
void Print_Error(const QString& Message);
void Print_Error(const QString& File, const std::string& Message);

// A usage error of Command: its line, then a hint at --help. Returns Exit_Usage.
int Usage_Error(const QString& Command, const QString& Message);

// An option's value as a whole number from Least to Most, or none after a usage
// error line.
std::optional<int> Int_Option(const QCommandLineParser& Parser, const QString& Command, const QString& Name, int Least,
                              int Most);

// The sprite file at Path read as the editor reads it into a fresh state.
// Raises what the reader raises.
std::unique_ptr<TEditor_State> Read_Sprite_Set(const QString& Path);

// All bytes of Path, or of standard input for "-", at most Limit of them.
// Raises EInOutError when it cannot be read or holds more.
QByteArray Read_Input(const QString& Path, qint64 Limit);

// Writes Bytes to Path, or to standard output for "-". A file is replaced only
// once all of it is written. Raises EInOutError on failure.
void Write_Output(const QString& Path, const QByteArray& Bytes);

// "Maximite colour number: name" of the eight colours, by colour number.
QString Color_Name(int Number);
