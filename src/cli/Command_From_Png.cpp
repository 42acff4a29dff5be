// cellwright-tool from-png SHEET.png OUT.spr [--size S] [--grid] [--nearest]:
// a PNG sheet cut into sprites and written as a sprite file by the editor's own
// save.

#include <QFileInfo>

#include <cstdio>

#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

int Run_From_Png(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Size_Option({"s", "size"},
                                         "Cells across and down of each sprite, 1 to 16 (16 by default).", "S", "16");
    const QCommandLineOption Grid_Option("grid", "Sprites one pixel apart, as to-png --grid draws them.");
    const QCommandLineOption Nearest_Option("nearest", "Take the nearest of the eight colours for any other colour.");
    Parser.addOptions({Size_Option, Grid_Option, Nearest_Option});
    Parser.addPositionalArgument("SHEET.png", "The sheet; - for standard input.");
    Parser.addPositionalArgument("OUT.spr", "The sprite file to write.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments, "from-png SHEET.png OUT.spr [--size S] [--grid] [--nearest]",
            "Cuts a PNG sheet into sprites of S x S pixels, left to right then top to bottom, and writes them as a "
            "sprite file. A pixel with alpha below 128 is transparent; every other pixel must be one of the eight "
            "colours unless --nearest is given. Empty sprites at the end are dropped; at most 255 sprites.",
            2, 2))
        return *Exit;
    const auto Size = Int_Option(Parser, "from-png", "size", 1, Sprite_Cells);
    if (!Size) return Exit_Usage;

    const QString Input = Parser.positionalArguments()[0];
    const QString Output = Parser.positionalArguments()[1];
    // The editor's save writes a file, its own path in the second line.
    if (Output == "-") return Usage_Error("from-png", "OUT.spr must be a file; - stands for standard input only");
    QString Failed_File = Input;
    try {
        const QImage Sheet = Decode_Png_Sheet(Read_Input(Input, Largest_Png_Bytes));
        TCut_Options Options;
        Options.Size = *Size;
        Options.Grid = Parser.isSet(Grid_Option);
        Options.Nearest = Parser.isSet(Nearest_Option);
        auto State = std::make_unique<TEditor_State>();
        const TCut_Result Result = Sheet_To_Sprites(Sheet, Options, *State);
        Failed_File = Output;
        State->File_Name = QFileInfo(Output).absoluteFilePath().toStdString();
        Save_File(*State);
        QString Report =
            QString("%1: %2 sprites of %3 x %3 cells written").arg(Output).arg(Result.Sprite_Count).arg(*Size);
        if (Options.Nearest) Report += QString(", %1 pixels taken to their nearest colour").arg(Result.Nearest_Pixels);
        std::fputs((Report + '\n').toUtf8().constData(), stdout);
    } catch (const Exception& Error) {
        Print_Error(Failed_File == "-" ? QString("standard input") : Failed_File, Error.Message());
        return Exit_Failed;
    }
    return Exit_Ok;
}
