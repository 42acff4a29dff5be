// cellwright-tool check [--target T,...] [--format text|json] FILE...: reads
// each file as the editor does and reports where each MMBasic loader would
// read it differently, as "FILE:LINE: error|warning [target]: message".

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "spritefile/Loader_Rules.h"
#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

// The findings of one file: the editor's reading first, through the reader
// itself, then the line facts under the rules of the editor and of each target.
// Read is where the reader reads into; only what it reports and whether it
// refuses the file count, so one state serves every file, which spares the
// memory system a fresh store for each.
std::vector<TFinding> Check_File(const QString& File, const std::vector<TLoader>& Targets, TEditor_State& Read) {
    const TSprite_Lines Lines = Scan_Sprite_Lines(File.toStdString());
    std::vector<TFinding> Findings;
    try {
        Read.File_Name = File.toStdString();
        const TRead_Result Result = Read_Sprite_File(Read);
        Findings = Editor_Findings(Lines, &Result);
    } catch (const Exception& Error) {
        Findings = Editor_Findings(Lines);
        const bool Editor_Error = std::any_of(Findings.begin(), Findings.end(), [](const TFinding& Finding) {
            return Finding.Severity == TSeverity::Error;
        });
        if (!Editor_Error)
            Findings.push_back({Lines.Header_Line, TSeverity::Error, Editor_Target,
                                "the editor refuses the file: " + Error.Message()});
    }
    for (const TLoader Loader : Targets) {
        std::vector<TFinding> Of_Loader = Loader_Findings(Lines, Loader);
        Findings.insert(Findings.end(), Of_Loader.begin(), Of_Loader.end());
    }
    std::stable_sort(Findings.begin(), Findings.end(),
                     [](const TFinding& A, const TFinding& B) { return A.Line < B.Line; });
    return Findings;
}

const char* Severity_Name(TSeverity Severity) { return Severity == TSeverity::Error ? "error" : "warning"; }

QString Finding_Line(const QString& File, const TFinding& Finding) {
    return QString("%1%2: %3 [%4]: %5")
        .arg(File, Finding.Line > 0 ? ":" + QString::number(Finding.Line) : QString(), Severity_Name(Finding.Severity),
             QString::fromStdString(Finding.Target), QString::fromStdString(Finding.Message));
}

QJsonObject Finding_Json(const TFinding& Finding) {
    return QJsonObject{{"line", Finding.Line},
                       {"severity", Severity_Name(Finding.Severity)},
                       {"target", QString::fromStdString(Finding.Target)},
                       {"message", QString::fromStdString(Finding.Message)}};
}

void Print(const QString& Text) { Write_Standard_Output(Text.toUtf8()); }

}  // namespace

int Run_Check(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Target_Option(
        {"t", "target"}, "Loaders to check for, comma-separated: cmm1, cmm2, picomite, mmb4l (all by default).",
        "T,...");
    const QCommandLineOption Format_Option({"f", "format"}, "Output as text (the default) or json.", "text|json",
                                           "text");
    Parser.addOption(Target_Option);
    Parser.addOption(Format_Option);
    Parser.addPositionalArgument("FILE", "Sprite files to check.", "FILE...");
    if (const auto Exit = Parse_Command(
            Parser, Arguments, "check [--target T,...] [--format text|json] FILE...",
            "Reads each sprite file as the editor does and reports, as FILE:LINE: error|warning [target]: message, "
            "where each MMBasic loader would read it differently, and where the editor's own reading may surprise "
            "(target editor). Exit status 0 when no error was found, 1 when one was, 2 on bad usage or a file that "
            "cannot be read.",
            1, -1))
        return *Exit;

    std::vector<TLoader> Targets(All_Loaders.begin(), All_Loaders.end());
    if (Parser.isSet(Target_Option)) {
        Targets.clear();
        for (const QString& Name : Parser.values(Target_Option).join(',').split(',', Qt::SkipEmptyParts)) {
            const auto Loader = Loader_Named(Name.trimmed().toStdString());
            if (!Loader)
                return Usage_Error("check",
                                   "unknown target \"" + Name + "\"; the targets are cmm1, cmm2, picomite, mmb4l");
            if (std::find(Targets.begin(), Targets.end(), *Loader) == Targets.end()) Targets.push_back(*Loader);
        }
    }
    const QString Format = Parser.value(Format_Option);
    if (Format != "text" && Format != "json")
        return Usage_Error("check", "--format takes text or json, not \"" + Format + "\"");

    bool Any_Error = false;
    bool Unreadable = false;
    QJsonArray Files;
    const auto Read = std::make_unique<TEditor_State>();
    for (const QString& File : Parser.positionalArguments()) {
        QJsonObject Entry{{"file", File}};
        try {
            const std::vector<TFinding> Findings = Check_File(File, Targets, *Read);
            QJsonArray Json_Findings;
            QString Text;
            for (const TFinding& Finding : Findings) {
                Any_Error = Any_Error || Finding.Severity == TSeverity::Error;
                if (Format == "text")
                    Text += Finding_Line(File, Finding) + '\n';
                else
                    Json_Findings.append(Finding_Json(Finding));
            }
            if (Format == "text") Print(Text);
            Entry["findings"] = Json_Findings;
        } catch (const Exception& Error) {
            Print_Error(File, Error.Message());
            Entry["error"] = QString::fromStdString(Error.Message());
            Unreadable = true;
        }
        Files.append(Entry);
    }
    if (Format == "json") Print(QString::fromUtf8(QJsonDocument(QJsonObject{{"files", Files}}).toJson()));
    return Unreadable ? Exit_Usage : Any_Error ? Exit_Failed : Exit_Ok;
}
