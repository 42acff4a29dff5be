// cellwright-tool to-png FILE.spr OUT.png [--scale N] [--columns C]
// [--sprites A-B] [--grid]: a sprite file as a PNG sheet.

#include "export/Sheet_Bytes.h"
#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

// Draws a sprite file as a single indexed PNG sheet. Options are parsed first; the lambda then
// reads the file, settles the sprite range and the layout, and returns the encoded bytes for
// Write_Made_Output to write. Problems found inside the lambda are raised as EInOutError, which
// becomes an error line naming the input.
int Run_To_Png(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Scale_Option({"s", "scale"}, "Pixels per cell, 1 to 64 (1 by default).", "N", "1");
    const QCommandLineOption Columns_Option(
        {"c", "columns"}, "Sprites per row of the sheet (16 by default, or as many as are drawn when fewer).", "C",
        "16");
    const QCommandLineOption Sprites_Option(
        "sprites", "The sprites to draw, among those the file holds (all of them by default).", "A-B");
    const QCommandLineOption Grid_Option(
        "grid", "A transparent gap between sprites, as wide as one cell: one pixel at scale 1, N pixels at --scale N.");
    Parser.addOptions({Scale_Option, Columns_Option, Sprites_Option, Grid_Option, Target_Option()});
    Parser.addPositionalArgument("FILE.spr", "The sprite file.");
    Parser.addPositionalArgument("OUT.png", "The sheet to write; - (or /dev/stdout) for standard output.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments,
            "to-png FILE.spr OUT.png [--scale N] [--columns C] [--sprites A-B] [--grid] [--target T]",
            "Draws the sprites of a sprite file as a PNG sheet, left to right then top to bottom, each cell N x N "
            "pixels in the target's colours as the editor draws them, the cells the target shows as transparent at "
            "alpha 0. The PNG is indexed, one palette entry per cell value, and names the target and its Transparent "
            "Colour, so that from-png reads it back into the same cells.",
            2, 2))
        return *Exit;
    const auto Scale = Int_Option(Parser, "to-png", "scale", 1, 64);
    const auto Columns = Int_Option(Parser, "to-png", "columns", 1, Max_Sprite_Number);
    std::optional<TTarget> Given_Target;
    std::optional<std::pair<int, int>> Range;
    // Has to come before the lambda, which dereferences Scale and Columns without a test of its
    // own. The error line has already been printed by whichever parser failed.
    if (!Scale || !Columns || !Parsed_Target(Parser, "to-png", Given_Target) ||
        !Parsed_Sprite_Range(Parser, "to-png", true, Range))
        return Exit_Usage;

    const QString Input = Parser.positionalArguments()[0];
    return Write_Made_Output(Input, Parser.positionalArguments()[1], [&] {
        TTarget_Choice Choice;
        const auto State = Read_Sprite_Set(Input, &Choice);
        TSheet_Layout Layout;
        Layout.Target = Command_Setting(Choice.Setting, Given_Target);
        // Caps the file's last sprite at the highest sprite number, so neither the default range
        // nor a given one goes beyond it.
        const std::int32_t File_Last = std::min(State->Last_Sprite, Max_Sprite_Number);
        // The message starts with a verb because the error line puts the file's name before it:
        // "cellwright-tool: FILE: holds no sprite to draw".
        if (File_Last < 1) throw EInOutError("holds no sprite to draw");
        // Testing the upper end is enough, as Parsed_Sprite_Range has made sure that the first
        // number is at least 1 and no more than the second. In a file of 10 sprites, 8-12 is
        // refused because 12 is past 10.
        if (Range && Range->second > File_Last)
            throw EInOutError("holds sprites 1-" + std::to_string(File_Last) + " only: --sprites " +
                              Parser.value(Sprites_Option).simplified().toStdString() + " goes past them");
        Layout.First = Range ? Range->first : 1;
        Layout.Last = Range ? Range->second : File_Last;
        // Asks whether --columns was typed, since the parser's default of 16 would otherwise widen
        // the sheet of a shorter set.
        Layout.Columns = Parser.isSet(Columns_Option) ? *Columns : Default_Sheet_Columns(Layout.First, Layout.Last);
        Layout.Scale = *Scale;
        Layout.Grid = Parser.isSet(Grid_Option);
        // Lives until the bytes are made, so what libpng prints meanwhile is caught. Its
        // destructor also runs when the encoding throws, which puts standard error back before the
        // error line is printed and lets that line carry the caught text.
        const TLibrary_Output_Held Held;
        return Png_Sheet_Bytes(*State, Layout);
    });
}
