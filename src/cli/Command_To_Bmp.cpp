// cellwright-tool to-bmp FILE.spr OUT.bmp [--depth 24|4] [--scale N]
// [--columns C] [--grid] [--sprites A-B] [--target T] [--table OUT.bas]: a
// sprite file as a BMP sheet, laid out as to-png lays it out, with its table
// of coordinates.

#include "export/Basic_Text.h"
#include "export/Bmp_Sheet.h"
#include "export/Sheet_Table.h"
#include "export/Sheet_Bytes.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

// Draws sprites as one BMP sheet and, with --table, makes a BASIC fragment that tells where each
// sprite lies on it. After the options are checked, the lambda reads the file and builds one
// TSheet_Layout, which both the encoder and the table use, so that the coordinates describe the
// sheet really drawn. Write_Made_Outputs then writes the sheet and the table together, all or
// none.
int Run_To_Bmp(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Depth_Option(
        {"d", "depth"},
        "24 (the default) or 4 bits a pixel; a 4-bit sheet has the target's sixteen colours as its "
        "palette, in the order of the characters 0 to F.",
        "24|4", "24");
    const QCommandLineOption Scale_Option({"s", "scale"}, "Pixels per cell, 1 to 64 (1 by default).", "N", "1");
    const QCommandLineOption Columns_Option(
        {"c", "columns"}, "Sprites per row of the sheet (16 by default, or as many as are drawn when fewer).", "C",
        "16");
    const QCommandLineOption Sprites_Option("sprites", "The sprites to draw (all of the file's by default).", "A-B");
    const QCommandLineOption Grid_Option("grid", "A gap between sprites, as wide as one cell.");
    const QCommandLineOption Table_Option(
        "table", "Also writes a BASIC fragment with each sprite's x, y, width and height on the sheet.", "OUT.bas");
    Parser.addOptions(
        {Depth_Option, Scale_Option, Columns_Option, Sprites_Option, Grid_Option, Table_Option, Target_Option()});
    Parser.addPositionalArgument("FILE.spr", "The sprite file.");
    Parser.addPositionalArgument("OUT.bmp", "The sheet to write; - (or /dev/stdout) for standard output.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments,
            "to-bmp FILE.spr OUT.bmp [--depth 24|4] [--scale N] [--columns C] [--grid] [--sprites A-B] "
            "[--target T] [--table OUT.bas]",
            "Draws the sprites of a sprite file as an uncompressed BMP sheet, laid out as to-png lays it out, in the "
            "target's colours: the form LOAD BMP, SPRITE LOADBMP and FLASH LOAD IMAGE read. A BMP has no "
            "transparency: the cells the target shows as transparent, and the gaps, take the Transparent Colour "
            "(or its palette index), which the table's comment names.",
            2, 2))
        return *Exit;
    // The bounds 4 to 24 let values such as 8 through, so the next test narrows them to the two
    // depths. For a value like 32, Int_Option has already printed its line and Depth is empty;
    // testing Depth first avoids reading it and leaves the exit to the joint test below.
    const auto Depth = Int_Option(Parser, "to-bmp", "depth", 4, 24);
    if (Depth && *Depth != 4 && *Depth != 24)
        return Usage_Error("to-bmp", "--depth takes 24 or 4, not \"" + Parser.value(Depth_Option) + "\"");
    // The numbers are parsed before any of them is tested, so --scale 0 --columns 0 prints a usage
    // error for each and then exits once.
    const auto Scale = Int_Option(Parser, "to-bmp", "scale", 1, 64);
    const auto Columns = Int_Option(Parser, "to-bmp", "columns", 1, Max_Sprite_Number);
    std::optional<TTarget> Given_Target;
    std::optional<std::pair<int, int>> Range;
    if (!Depth || !Scale || !Columns || !Parsed_Target(Parser, "to-bmp", Given_Target) ||
        !Parsed_Sprite_Range(Parser, "to-bmp", true, Range))
        return Exit_Usage;

    const QString Input = Parser.positionalArguments()[0];
    // Writing the table to the sheet's path would replace the sheet. Two spellings of one path are
    // caught as well.
    if (Parser.isSet(Table_Option) && Same_Output_File(Parser.value(Table_Option), Parser.positionalArguments()[1]))
        return Usage_Error("to-bmp", "--table names the sheet's own file; the table needs a file of its own");
    // The sheet is first and the table second, the order in which the lambda adds their bytes to
    // Made; both lists grow under the same test of --table.
    QStringList Outputs{Parser.positionalArguments()[1]};
    if (Parser.isSet(Table_Option)) Outputs << Parser.value(Table_Option);
    return Write_Made_Outputs(Input, Outputs, [&] {
        TTarget_Choice Choice;
        const auto State = Read_Sprite_Set(Input, &Choice);
        TSheet_Layout Layout;
        Layout.Target = Command_Setting(Choice.Setting, Given_Target);
        const auto Sprites = Sprites_Of_File(*State, Range, Parser.value(Sprites_Option));
        Layout.First = Sprites.first;
        Layout.Last = Sprites.second;
        // *Columns holds 16 both when it was typed and when it is the parser's default, so isSet
        // tells them apart. With 5 sprites a typed 16 stays 16, while the default gives 5 columns.
        Layout.Columns = Parser.isSet(Columns_Option) ? *Columns : Default_Sheet_Columns(Layout.First, Layout.Last);
        Layout.Scale = *Scale;
        Layout.Grid = Parser.isSet(Grid_Option);
        const TBmp_Sheet Sheet = Encode_Bmp_Sheet(*State, Layout, *Depth);
        for (const QString& Warning : Sheet.Warnings) Print_Warning(Input, Warning);
        QList<QByteArray> Made{Sheet.Bytes};
        // Comes after the encoding because the table takes the finished Sheet as an input, along
        // with the same Layout.
        if (Parser.isSet(Table_Option)) Made << Sheet_Table(*State, Layout, Sheet, Name_Of_File(Input), Input);
        return Made;
    });
}
