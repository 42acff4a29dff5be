// cellwright-tool from-png SHEET.png OUT.spr [--size W or WxH] [--scale N] [--grid]
// [--nearest]: a PNG sheet cut into sprites and written as a sprite file by the
// editor's own save.

#include <QFileInfo>

#include <optional>
#include <utility>

#include "export/Sheet_Bytes.h"
#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

// What a sheet of blocks says when it was cut at scale 1 without --scale.
std::string Scale_Hint(int Scale) {
    // The text begins in lower case and has no full stop because the callers put it after "; " or
    // "but " in a longer message.
    const std::string N = std::to_string(Scale);
    return "every " + N + " x " + N + " block of its pixels is one colour, as in a sheet that to-png --scale " + N +
           " draws, which from-png --scale " + N + " reads";
}

// The width and height of "W" (as high as wide) or "WxH", each 1 to 64.
std::optional<std::pair<int, int>> Size_Option_Of(const QString& Text) {
    // "16" gives one part and "16x8" two. "16x" also gives two, but its empty second part fails
    // the number conversion below.
    const QStringList Parts = Text.split('x');
    if (Parts.size() > 2) return std::nullopt;
    bool Width_Ok = false, Height_Ok = false;
    const int Width = Parts[0].toInt(&Width_Ok);
    // With one part the comma expression copies both the width and its success flag, so "24" gives
    // 24 x 24 and "abc" fails for both.
    const int Height = Parts.size() == 2 ? Parts[1].toInt(&Height_Ok) : (Height_Ok = Width_Ok, Width);
    if (!Width_Ok || !Height_Ok || Width < 1 || Height < 1 || Width > Sprite_Cells || Height > Sprite_Cells)
        return std::nullopt;
    return std::pair{Width, Height};
}

}  // namespace

// Checks all the options before it touches a file, then reads, prepares, cuts and saves the sheet
// in that order. Bad options end with Exit_Usage; an exception from any later step is printed and
// ends with Exit_Failed.
int Run_From_Png(const QStringList& Arguments) {
    // from-bmp is the same command: both read a PNG or a BMP by what it holds.
    const QString Command = Arguments.value(0);
    QCommandLineParser Parser;
    const QCommandLineOption Size_Option(
        {"s", "size"},
        "Cells across and down of each sprite: W, or W across and H down as WxH, each 1 to 64 (16 by default).", "S",
        "16");
    const QCommandLineOption Scale_Option(
        "scale", "Pixels per cell, 1 to 64, as to-png --scale draws them (1 by default).", "N", "1");
    const QCommandLineOption Grid_Option("grid",
                                         "Sprites apart by a gap as wide as one cell (N pixels at --scale N), as "
                                         "to-png --grid draws them.");
    const QCommandLineOption Nearest_Option("nearest",
                                            "Take the nearest of the target's colours for any other colour.");
    Parser.addOptions({Size_Option, Scale_Option, Grid_Option, Nearest_Option, Target_Option()});
    Parser.addPositionalArgument("SHEET.png", "The sheet; - for standard input.");
    Parser.addPositionalArgument("OUT.spr", "The sprite file to write.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments, Command + " SHEET.png OUT.spr [--size S] [--scale N] [--grid] [--nearest] [--target T]",
            "Cuts a PNG or BMP sheet (either, by what the file holds) into sprites of S x S cells (or W x H), each "
            "cell N x N pixels of one colour, left to "
            "right then "
            "top to bottom, and writes them as a sprite file. A pixel with alpha below 128 is transparent; every "
            "other pixel must be one of the target's colours (cmm1 by default: the eight colours) unless --nearest "
            "is given. A sheet that to-png wrote is read by its palette indexes into the same cells, for the target "
            "and the Transparent Colour it names (--target still chooses the target). The file is written for the "
            "target. Empty sprites at the "
            "end are "
            "dropped; at most 255 sprites. Without --scale, a sheet made of blocks of one colour is read at scale "
            "1 with a warning that names the scale it looks drawn at.",
            2, 2))
        return *Exit;
    const auto Size = Size_Option_Of(Parser.value(Size_Option));
    if (!Size) {
        Usage_Error(Command, "--size takes W or WxH, each a whole number from 1 to " + QString::number(Sprite_Cells) +
                                 ", not \"" + Parser.value(Size_Option) + "\"");
        return Exit_Usage;
    }
    const auto Scale = Int_Option(Parser, Command, "scale", 1, 64);
    // Stays empty when no target is given, which lets Prepare_Sheet_Cut tell that apart from a
    // target the user chose.
    std::optional<TTarget> Given_Target;
    if (!Scale || !Parsed_Target(Parser, Command, Given_Target)) return Exit_Usage;

    const QString Input = Parser.positionalArguments()[0];
    const QString Output = Parser.positionalArguments()[1];
    // The editor's save writes a file, its own path in the second line.
    if (Output == "-") return Usage_Error(Command, "OUT.spr must be a file; - stands for standard input only");
    if (Refused_As_Input(Input, Output)) return Exit_Failed;
    // The file an error message is blamed on: the sheet until the cut has succeeded, the output
    // from then on.
    QString Failed_File = Input_Name(Input);
    try {
        QImage Sheet;
        {
            // Held only for its lifetime: the braces end it as soon as the sheet is read and
            // decoded, before any of the messages below.
            const TLibrary_Output_Held Held;
            Sheet = Decode_Sheet(Read_Input(Input, Largest_Sheet_Bytes));
        }
        TCut_Options Options;
        Options.Size = Size->first;
        Options.Height = Size->second;
        Options.Scale = *Scale;
        Options.Grid = Parser.isSet(Grid_Option);
        Options.Nearest = Parser.isSet(Nearest_Option);
        // A sheet of to-png's is read by its palette indexes, for the target
        // it names.
        Prepare_Sheet_Cut(Sheet, Options, {}, Given_Target);
        // Above 1 when the sheet looks drawn at a larger scale than the one used. Giving --scale,
        // even "--scale 1", skips the test, as the user has then settled the scale. The test sees
        // the sheet and options as Prepare_Sheet_Cut left them.
        const int Seen_Scale = Parser.isSet(Scale_Option) ? 1 : Block_Scale(Sheet, Options);
        auto State = std::make_unique<TEditor_State>();
        TCut_Result Result;
        try {
            Result = Sheet_To_Sprites(Sheet, Options, *State);
        } catch (const Exception& Error) {
            // Without a hint to add, the exception goes on unchanged to the outer handler.
            if (Seen_Scale == 1) throw;
            // The cut may have failed just because the scale was wrong, so the hint joins the
            // reason: for a seen scale of 4 the message ends in "; every 4 x 4 block of its pixels
            // is one colour, ...".
            throw EInOutError(Error.Message() + "; " + Scale_Hint(Seen_Scale));
        }
        // Reached only after a successful cut, so the hint is not given twice. The sprites are
        // still written as cut at scale 1, and the status stays Exit_Ok.
        if (Seen_Scale > 1) Print_Error(Failed_File, "warning: read at scale 1, but " + Scale_Hint(Seen_Scale));
        Failed_File = Output;
        // Save_File is given no path of its own, so the name must be in the state before the call.
        // It is made absolute because the path is also written into the file.
        State->File_Name = QFileInfo(Output).absoluteFilePath().toStdString();
        // The target is not assigned in this function: it is the one that Options holds after
        // Prepare_Sheet_Cut.
        Save_File(*State, Options.Target);
        QString Report = QString("%1: %2 sprites of %3 x %4 cells written")
                             .arg(Output)
                             .arg(Result.Sprite_Count)
                             .arg(Size->first)
                             .arg(Size->second);
        // Added only with --nearest, since otherwise no pixel may be replaced by another colour.
        if (Options.Nearest) Report += QString(", %1 pixels taken to their nearest colour").arg(Result.Nearest_Pixels);
        // Comes after the save, so a failed write does not report sprites as written.
        Write_Standard_Output((Report + '\n').toUtf8());
    } catch (const Exception& Error) {
        Print_Error(Failed_File, Error.Message());
        return Exit_Failed;
    }
    return Exit_Ok;
}

// The first argument holds the command's name, so the shared code shows the name that was typed in
// its usage text and errors.
int Run_From_Bmp(const QStringList& Arguments) { return Run_From_Png(Arguments); }
