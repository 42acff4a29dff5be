// cellwright-tool to-basic FILE.spr [-o OUT.bas] [--name NAME] [--target T]
// [--form file|array] [--sprites A-B] [--start N] [--prefix P]
// [--file-number N]: an MMBasic program fragment that carries the sprites as
// DATA lines and loads them on the machine: written to the file NAME and
// loaded with SPRITE LOAD, or, with --form array, loaded from arrays with
// SPRITE LOADARRAY, without any file.
//
// The listing itself is the export layer's (export/Basic_Listing.h), which
// File -> Export -> BASIC Listing calls too.

#include <optional>

#include "export/Basic_Listing.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

// Turns a sprite file into the text of an MMBasic program fragment. The option values are checked
// one after another first, and the first bad one returns the usage exit code before the sprite
// file is read or an output is made. The values that pass are captured by the lambda at the end,
// which reads the sprites, fills a TListing_Request and returns what Basic_Listing makes of it.
// Write_Made_Output runs that lambda, writes its bytes and turns what either step raises into an
// error line and the exit code.
int Run_To_Basic(const QStringList& Arguments) {
    QCommandLineParser Parser;
    const QCommandLineOption Output_Option({"o", "output"}, "The program to write (standard output by default).",
                                           "OUT.bas", "-");
    const QCommandLineOption Name_Option({"n", "name"},
                                         "The sprite file the program writes on the machine (the input's base name "
                                         "cut to eight characters, with .spr, by default). A name without .spr gets "
                                         "it, as SPRITE LOAD looks for that name.",
                                         "NAME");
    const QCommandLineOption Target_Option(
        {"t", "target"},
        "The machine: cmm1, cmm2, picomite, picomite1 (the PicoMite's mode 1, loaded with SPRITE LOAD f$, n, 1), "
        "mmb4l; by default the file's own: its target line, else picomite for a file that holds 8, 9 or A to F, "
        "else cmm1. It decides the SPRITE LOAD line and how many sprites the listing may carry: start + count up "
        "to 64 on the Colour Maximite 2 and the PicoMite, 255 in MMBasic for Linux, whose program memory of "
        "512 KB also bounds the listing.",
        "T");
    const QCommandLineOption Form_Option({"f", "form"},
                                         "file (the default): written to NAME and loaded with SPRITE LOAD; array: "
                                         "loaded with SPRITE LOADARRAY, without any file (cmm2 and picomite).",
                                         "file|array", "file");
    const QCommandLineOption Sprites_Option({"s", "sprites"}, "Carries only sprites A to B of the file.", "A-B");
    const QCommandLineOption Start_Option(
        "start", "Loads the sprites as sprites N onwards (1 by default), so that two sets live side by side.", "N",
        "1");
    const QCommandLineOption Prefix_Option("prefix",
                                           "The prefix of the listing's SUB, label and variable names, before the "
                                           "set's name (CW_ by default): a letter, then up to 9 letters, digits and _.",
                                           "P", Default_Listing_Prefix);
    const QCommandLineOption File_Number_Option("file-number",
                                                "The file number the listing writes through (1 to 10); by default "
                                                "the first one the program is not using, from #10 down.",
                                                "N");
    Parser.addOptions({Output_Option, Name_Option, Target_Option, Form_Option, Sprites_Option, Start_Option,
                       Prefix_Option, File_Number_Option});
    Parser.addPositionalArgument("FILE.spr", "The sprite file.");
    // A value here means the command is over, whether --help was printed (0) or the usage was
    // wrong (2), so it is returned as it is. The bounds 1, 1 ask for exactly one positional
    // argument, which is why index 0 can be read below without a test.
    if (const auto Exit = Parse_Command(
            Parser, Arguments,
            "to-basic FILE.spr [-o OUT.bas] [--name NAME] [--target T] [--form file|array] [--sprites A-B] "
            "[--start N] [--prefix P] [--file-number N]",
            "Writes an MMBasic program fragment that carries the sprites as DATA lines and loads them as sprites "
            "--start onwards: written to the file NAME on the machine and loaded with SPRITE LOAD, or with --form "
            "array loaded with SPRITE LOADARRAY. Paste its call line where the program starts, before it uses the "
            "sprites (pasted after the program's END it never runs), and the rest anywhere outside a SUB or "
            "FUNCTION (MMBasic nests no SUB). Its SUB, label and variables take their names from the set's name "
            "after --prefix, so two listings live in one program; its variables are LOCAL (it runs under OPTION "
            "EXPLICIT and OPTION DEFAULT NONE); it reads its own DATA through RESTORE to its own label and gives the "
            "program's READ its place back; it writes through the first file number the program is not using and "
            "leaves no partial file (a temporary file renamed over NAME once complete); it closes the sprites it "
            "loads first, so it can run twice; it sets the set's Transparent Colour where the machine has SPRITE "
            "SET TRANSPARENT. Its DATA stands where it is pasted: put it after the program's own DATA, or give that "
            "DATA a label to RESTORE.",
            1, 1))
        return *Exit;
    const QString Input = Parser.positionalArguments()[0];
    // The default name goes through the same check as one given with --name, so both meet the
    // limits before the suffix is looked at.
    QString Name = Parser.isSet(Name_Option) ? Parser.value(Name_Option) : Default_Listing_Name(Input);
    if (!Is_Listing_Name(Name))
        return Usage_Error(
            "to-basic", "--name takes 1 to 64 printable ASCII characters without a double quote, not \"" + Name + "\"");
    // SPRITE LOAD opens a name that ends in .spr, and adds .spr to any other.
    if (!Name.endsWith(".spr", Qt::CaseInsensitive)) {
        // A notice, not a failure: the command goes on and the exit code stays as it would be.
        // With --name SHIPS the line tells the user that the listing uses SHIPS.spr; a name such
        // as SHIPS.SPR is kept unchanged, as the suffix is compared without regard to case.
        Print_Error("to-basic: SPRITE LOAD looks for \"" + Name + ".spr\", not \"" + Name +
                    "\": the program writes and loads \"" + Name + ".spr\"");
        Name += ".spr";
        // The suffix adds four characters, so the length has to be checked again. A name of 60
        // becomes 64 and fits; one of 62 passed the first check, becomes 66 and is refused here.
        if (!Is_Listing_Name(Name))
            return Usage_Error("to-basic", "--name takes at most 60 characters before .spr, not \"" + Name + "\"");
    }
    // Stays empty without --target. The machine is then the file's own, which is known only once
    // the lambda has read the file.
    std::optional<TTarget> Given_Target;
    if (!Parsed_Target(Parser, "to-basic", Given_Target)) return Exit_Usage;
    const QString Form = Parser.value(Form_Option);
    if (Form != "file" && Form != "array")
        return Usage_Error("to-basic", "--form takes file or array, not \"" + Form + "\"");
    // Only a target given on the command line can be tested this early, and the test on
    // Given_Target also guards the two dereferences. A target that comes from the file is not
    // covered here.
    if (Given_Target && Form == "array" && !Basic_Target_Of(*Given_Target).Has_Load_Array)
        return Usage_Error("to-basic", QString("--form array needs SPRITE LOADARRAY, which ") +
                                           Basic_Target_Of(*Given_Target).Machine +
                                           " does not have; it is there on cmm2 "
                                           "and picomite");
    std::optional<std::pair<int, int>> Range;
    // With false a single number is a usage error: one sprite has to be written as a range, such
    // as 5-5. Range stays empty when --sprites is not given.
    if (!Parsed_Sprite_Range(Parser, "to-basic", false, Range)) return Exit_Usage;
    // The option has a default of 1, so there is a number to parse even when --start is absent.
    // Only the number itself is bounded here; start + count depends on how many sprites the file
    // holds, which is not known yet.
    const std::optional<int> Start = Int_Option(Parser, "to-basic", "start", 1, Max_Sprite_Number);
    if (!Start) return Exit_Usage;
    const QString Prefix = Parser.value(Prefix_Option);
    if (!Is_Listing_Prefix(Prefix))
        return Usage_Error("to-basic",
                           "--prefix takes a letter, then up to 9 letters, digits and _, not \"" + Prefix + "\"");
    // 0 lies outside the accepted range of 1 to Highest_File_Number, so it can stand for "not
    // given". The option has no default value, which is why it is parsed only when set: an empty
    // text is no number.
    int File_Number = 0;
    if (Parser.isSet(File_Number_Option)) {
        const std::optional<int> Number = Int_Option(Parser, "to-basic", "file-number", 1, Highest_File_Number);
        if (!Number) return Exit_Usage;
        File_Number = *Number;
    }
    // The lambda captures by reference. That holds because Write_Made_Output calls it before
    // returning, while the parser and the checked values of this function are still alive.
    return Write_Made_Output(Input, Parser.value(Output_Option), [&] {
        TTarget_Choice Choice;
        // Fills Choice as well as returning the sprites, so it has to run before Choice.Setting is
        // used below.
        const auto State = Read_Sprite_Set(Input, &Choice);
        TListing_Request Request;
        Request.Input = Input;
        Request.Name = Name;
        // --target replaces only the target: the Transparent Colour still comes from the file.
        // Without --target the file's setting is taken whole.
        Request.Setting = Command_Setting(Choice.Setting, Given_Target);
        Request.Array = Form == "array";
        Request.Range = Range;
        // The range as the user typed it, beside the parsed numbers in Range; empty when --sprites
        // is not given, as that option has no default.
        Request.Range_Text = Parser.value(Sprites_Option);
        Request.Start = *Start;
        Request.Prefix = Prefix;
        Request.File_Number = File_Number;
        return Basic_Listing(*State, Request);
    });
}
