// cellwright-tool check [--target T,...] [--format text|json] FILE...: reads
// each file once, as the editor does and as each MMBasic loader does, and
// reports where they differ, as "FILE:LINE: error|warning [target]: message".

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "spritefile/Loader_Rules.h"
#include "spritefile/Sprite_File.h"
#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

// Checks sprite files against the editor's reading and the chosen loaders, then prints the
// findings as text or JSON. Run_Check turns the options into a set of targets and passes each
// file's bytes to Check_Sprite_Text, which returns the findings. Finding_Line or Finding_Json
// shapes each one, depending on the format. Text gathers in one buffer that is written out in
// pieces, while JSON is held until the last file is done. Two flags kept across the files decide
// the exit status.
const char* Severity_Name(TSeverity Severity) { return Severity == TSeverity::Error ? "error" : "warning"; }

// "FILE:LINE: severity [target]: message" and a line end, in UTF-8.
std::string Finding_Line(const std::string& File, const TFinding& Finding) {
    // A line number of 0 or less means the finding belongs to no single line, and the number is
    // left out: "a.spr:12: error [cmm2]: ..." against "a.spr: error [cmm2]: ...".
    return File + (Finding.Line > 0 ? ":" + std::to_string(Finding.Line) : std::string()) + ": " +
           Severity_Name(Finding.Severity) + " [" + Finding.Target + "]: " + Finding.Message + "\n";
}

// A finding that stands for more lines carries each of them.
QJsonObject Finding_Json(const TFinding& Finding) {
    // Unlike the text form, "line" is written even when it is 0.
    QJsonObject Object{{"line", Finding.Line},
                       {"severity", Severity_Name(Finding.Severity)},
                       {"target", QString::fromStdString(Finding.Target)},
                       {"message", QString::fromStdString(Finding.Message)}};
    // The key is absent, not an empty array, when the finding stands for one line only.
    if (!Finding.More_Lines.empty()) {
        QJsonArray More;
        for (const int Line : Finding.More_Lines) More.append(Line);
        Object["more_lines"] = More;
    }
    return Object;
}

void Print(const QString& Text) { Write_Standard_Output(Text.toUtf8()); }

// Writes Text out and empties it.
void Print_Text(std::string& Text) {
    // The byte array points into Text without copying it, so Text may be emptied only after the
    // write.
    if (!Text.empty()) Write_Standard_Output(QByteArray::fromRawData(Text.data(), static_cast<qsizetype>(Text.size())));
    Text.clear();
}

}  // namespace

int Run_Check(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Target_Option(
        {"t", "target"},
        "What to check for, comma-separated: editor (the editor's own reading), cmm1, cmm2, picomite, mmb4l; "
        "all of them by default, only those named otherwise.",
        "T,...");
    const QCommandLineOption Format_Option({"f", "format"}, "Output as text (the default) or json.", "text|json",
                                           "text");
    Parser.addOption(Target_Option);
    Parser.addOption(Format_Option);
    Parser.addPositionalArgument("FILE", "Sprite files to check.", "FILE...");
    if (const auto Exit = Parse_Command(
            Parser, Arguments, "check [--target T,...] [--format text|json] FILE...",
            "Reads each sprite file as the editor does and as each MMBasic loader's SPRITE LOAD does, and reports, "
            "as FILE:LINE: error|warning [target]: message, on each line where a loader's reading starts to differ "
            "from the editor's (a cause that repeats in a sprite is one finding that says on how many more lines; "
            "the JSON lists them), which cells a machine leaves transparent otherwise and the SPRITE SET "
            "TRANSPARENT line that mends it, and where the editor's own reading may surprise (target editor). An "
            "error is about what the program can show at all (the loader stops or crashes, a sprite is not "
            "created); a warning about which pixels it shows. Exit status 0 when no error was found, 1 when one "
            "was, 2 on bad usage or a file that cannot be read.",
            1, -1))
        return *Exit;

    TCheck_Targets Targets;
    if (Parser.isSet(Target_Option)) {
        // Naming targets replaces the default choice, so both parts are emptied before the names
        // are added: "cmm2,editor" ends as Editor true and one loader.
        Targets.Editor = false;
        Targets.Loaders.clear();
        // Joining first lets the option be repeated: "-t cmm1 -t cmm2,,picomite" becomes
        // "cmm1,cmm2,,picomite", and the empty part is skipped.
        for (const QString& Name : Parser.values(Target_Option).join(',').split(',', Qt::SkipEmptyParts)) {
            const std::string Plain = Name.trimmed().toStdString();
            if (Plain == Editor_Target) {
                Targets.Editor = true;
                continue;
            }
            const auto Loader = Loader_Named(Plain);
            if (!Loader)
                return Usage_Error(
                    "check", "unknown target \"" + Name + "\"; the targets are editor, cmm1, cmm2, picomite, mmb4l");
            // A loader named twice is kept once, in the place where it was first named.
            if (std::find(Targets.Loaders.begin(), Targets.Loaders.end(), *Loader) == Targets.Loaders.end())
                Targets.Loaders.push_back(*Loader);
        }
        // Reached by a value such as ",", whose parts are all empty; going on would check the
        // files for no target.
        if (!Targets.Editor && Targets.Loaders.empty())
            return Usage_Error("check",
                               "--target names no target; the targets are editor, cmm1, cmm2, picomite, "
                               "mmb4l");
    }
    const QString Format = Parser.value(Format_Option);
    if (Format != "text" && Format != "json")
        return Usage_Error("check", "--format takes text or json, not \"" + Format + "\"");

    // Set by findings of severity Error alone; warnings do not change the exit status.
    bool Any_Error = false;
    bool Unreadable = false;
    const bool Json = Format == "json";
    QJsonArray Files;
    // The text lines of all files, written out in large pieces.
    std::string Text;
    // One state serves all the files in turn, and nothing here reads it between the calls.
    const auto Read = std::make_unique<TEditor_State>();
    for (const QString& File : Parser.positionalArguments()) {
        const std::string Path = File.toStdString();
        QJsonObject Entry;
        if (Json) Entry["file"] = File;
        try {
            const std::vector<TFinding> Findings = Check_Sprite_Text(Path, Read_Whole_File(Path), Targets, *Read);
            QJsonArray Json_Findings;
            for (const TFinding& Finding : Findings) {
                Any_Error = Any_Error || Finding.Severity == TSeverity::Error;
                if (Json)
                    Json_Findings.append(Finding_Json(Finding));
                else
                    Text += Finding_Line(Path, Finding);
            }
            if (Json) Entry["findings"] = Json_Findings;
        } catch (const Exception& Error) {
            // Findings of earlier files go out before the error message, which keeps the two in
            // file order. With JSON the buffer is empty and nothing is written.
            Print_Text(Text);
            Print_Error(File, Error.Message());
            // An unreadable file still gets its entry, with "error" in place of "findings", and
            // the loop goes on to the next file.
            if (Json) Entry["error"] = QString::fromStdString(Error.Message());
            Unreadable = true;
        }
        if (Json) Files.append(Entry);
        // Tested only between files, so the findings of one file can take the buffer past 65536
        // bytes.
        if (Text.size() >= 64 * 1024) Print_Text(Text);
    }
    Print_Text(Text);
    // Written once, after the loop, so that the output is a single JSON document.
    if (Json) Print(QString::fromUtf8(QJsonDocument(QJsonObject{{"files", Files}}).toJson()));
    // An unreadable file outranks findings: with one such file and an error found in another, the
    // status is Exit_Usage.
    return Unreadable ? Exit_Usage : Any_Error ? Exit_Failed : Exit_Ok;
}
