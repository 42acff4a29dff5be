// cellwright-tool to-blit FILE.spr OUT.bas [--form csub|array|binary]
// [--compress yes|no|auto] [--sprites A-B] [--target T] [--name NAME]
// [--nearest] [--index OUT.bas]: the sprites as BLIT MEMORY data.

#include "export/Basic_Text.h"
#include "export/Blit_Export.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

// Writes sprites as BLIT MEMORY blocks in one of three forms, with a second output, the index, for
// the binary form. The command line is turned into a TBlit_Options first, and combinations that
// would put two outputs in one place are refused before anything is read. The lambda then
// completes the same Options with what only the file can tell, its target and sprite range, and
// calls Export_Blit. Write_Made_Outputs runs the lambda and writes the results in the order of
// Outputs.
int Run_To_Blit(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Form_Option(
        {"f", "form"},
        "csub (the default): a BASIC fragment with one CSUB NAME_n for each sprite n; array: an integer array "
        "filled from DATA by a SUB of its own, with each sprite's offset; binary: the blocks one after another, "
        "with an index.",
        "csub|array|binary", "csub");
    const QCommandLineOption Compress_Option(
        {"c", "compress"}, "yes, no, or auto (the default): for each sprite the smaller of the two forms.",
        "yes|no|auto", "auto");
    const QCommandLineOption Sprites_Option("sprites", "The sprites to write (all of the file's by default).", "A-B");
    const QCommandLineOption Name_Option(
        {"n", "name"}, "The stem of the names in the fragment (the file's base name by default), made an MMBasic name.",
        "NAME");
    const QCommandLineOption Nearest_Option(
        "nearest", "Take a colour with no RGB121 code (the Colour Maximite 2's 8 to F) to the nearest code.");
    const QCommandLineOption Index_Option(
        "index", "With --form binary: the index fragment goes into this file (standard output by default).", "OUT.bas");
    Parser.addOptions(
        {Form_Option, Compress_Option, Sprites_Option, Name_Option, Nearest_Option, Index_Option, Target_Option()});
    Parser.addPositionalArgument("FILE.spr", "The sprite file.");
    Parser.addPositionalArgument("OUT.bas", "The file to write; - (or /dev/stdout) for standard output.");
    if (const auto Exit = Parse_Command(
            Parser, Arguments,
            "to-blit FILE.spr OUT.bas [--form csub|array|binary] [--compress yes|no|auto] [--sprites A-B] "
            "[--target T] [--name NAME] [--nearest] [--index OUT.bas]",
            "Writes each sprite as a BLIT MEMORY block, which BLIT MEMORY address, x, y, t draws on the PicoMite "
            "and in MMBasic for Linux: its width and height, then its cells as RGB121 codes, two a byte or in runs. "
            "Each cell is the code of the colour the target shows it in; the cells the target shows as transparent "
            "are written as one code, which the fragment's comment names as the t to pass.",
            2, 2))
        return *Exit;
    // Both options have defaults, so leaving them out selects csub and auto through the same
    // comparisons as typing them. The comparisons are exact: CSUB in capitals ends in the usage
    // error.
    const QString Form = Parser.value(Form_Option);
    const QString Compress = Parser.value(Compress_Option);
    TBlit_Options Options;
    if (Form == "csub")
        Options.Form = TBlit_Form::Csub;
    else if (Form == "array")
        Options.Form = TBlit_Form::Array;
    else if (Form == "binary")
        Options.Form = TBlit_Form::Binary;
    else
        return Usage_Error("to-blit", "--form takes csub, array or binary, not \"" + Form + "\"");
    if (Compress == "yes")
        Options.Compression = TBlit_Compression::Compressed;
    else if (Compress == "no")
        Options.Compression = TBlit_Compression::Plain;
    else if (Compress == "auto")
        Options.Compression = TBlit_Compression::Auto;
    else
        return Usage_Error("to-blit", "--compress takes yes, no or auto, not \"" + Compress + "\"");
    // Has to follow the choice of form above, as it tests Options.Form. The other two forms would
    // have nothing to put into an index file.
    if (Parser.isSet(Index_Option) && Options.Form != TBlit_Form::Binary)
        return Usage_Error("to-blit", "--index goes with --form binary only");
    std::optional<TTarget> Given_Target;
    std::optional<std::pair<int, int>> Range;
    // The || stops at the first failure, so a bad --target gives its own error line and --sprites
    // is not looked at. Here true lets a single number stand for one sprite.
    if (!Parsed_Target(Parser, "to-blit", Given_Target) || !Parsed_Sprite_Range(Parser, "to-blit", true, Range))
        return Exit_Usage;
    const QString Input = Parser.positionalArguments()[0];
    const QString Output = Parser.positionalArguments()[1];
    const QString Index = Parser.value(Index_Option);
    // Without --index the index goes to standard output. If the blocks went there too, binary data
    // and BASIC text would run together in one stream.
    if (Options.Form == TBlit_Form::Binary && Is_Standard_Output(Output) && !Parser.isSet(Index_Option))
        return Usage_Error("to-blit",
                           "with --form binary on standard output, the index needs a file of its own (--index)");
    // Two paths to one file would let the index replace the blocks. The comparison is of files,
    // not only of spelling, and is false when either one is standard output.
    if (Parser.isSet(Index_Option) && Same_Output_File(Index, Output))
        return Usage_Error("to-blit", "--index names the blocks' own file; the index needs a file of its own");
    // Only the fields that the command line settles are set from here on; Codes.Target,
    // Codes.First and Codes.Last wait for the file to be read.
    Options.Name = Parser.isSet(Name_Option) ? Parser.value(Name_Option) : Name_Of_File(Input);
    Options.Source = Input;
    Options.Codes.Nearest = Parser.isSet(Nearest_Option);

    // The binary form's index goes into its own file, or to standard output.
    QStringList Outputs{Output};
    // The order matters: the blocks come first and the index second, matching the list the lambda
    // returns.
    if (Options.Form == TBlit_Form::Binary) Outputs << (Parser.isSet(Index_Option) ? Index : QString("-"));
    return Write_Made_Outputs(Input, Outputs, [&] {
        TTarget_Choice Choice;
        const auto State = Read_Sprite_Set(Input, &Choice);
        // Read_Sprite_Set has just filled Choice, which this line needs. The target set here
        // decides which colour each cell is shown in, and so the code it gets.
        Options.Codes.Target = Command_Setting(Choice.Setting, Given_Target);
        // Raises when the file holds no sprite or the range passes its last one. For a file of 20
        // sprites, 5-8 gives First 5 and Last 8; without --sprites they are 1 and 20.
        const auto Sprites = Sprites_Of_File(*State, Range, Parser.value(Sprites_Option));
        Options.Codes.First = Sprites.first;
        Options.Codes.Last = Sprites.second;
        const TBlit_Output Made = Export_Blit(*State, Options);
        // Warnings go out before the files are written and leave the exit code alone.
        for (const QString& Warning : Made.Warnings) Print_Warning(Input, Warning);
        return QList<QByteArray>{Made.Bytes, Made.Index};
    });
}
