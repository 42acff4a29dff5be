// The commands of cellwright-tool, run as a process: exit codes, the lines they
// print, the JSON of check, and the files they write.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <filesystem>
#include <memory>

#include "Tool_Test_Support.h"
#include "model/Sprite_Operations.h"
#include "spritefile/File_Test_Support.h"
#include "spritefile/Sprite_File.h"

namespace {

// Runs the tool with a list of arguments and judges it by its exit code and its two output
// streams, then reads any written file back with this program's own reader. A round trip counts as
// exact when First_Store_Difference returns an empty text for the two states. Data_Items serves
// the to-basic tests: it pulls the quoted rows out of a generated program so that they can be
// written as a sprite file and read again. Files made by a test go to its own temporary folder,
// while the coin set is shared and used as input alone. Coin is initialised at namespace scope,
// which may be before main runs, so Source_Path must not need the application object.
const QString Coin = Source_Path("examples/coin.spr");

TEST(Tool, Version_And_Help_Of_The_Tool_And_Of_Each_Command) {
    const TTool_Run Version = Run_Tool({"--version"});
    EXPECT_EQ(Version.Exit, 0);
    // The pattern fixes the shape, three numbers parted by dots, and leaves their values open, so
    // a new release does not break the test.
    EXPECT_TRUE(QString::fromUtf8(Version.Out).contains(QRegularExpression("^cellwright-tool \\d+\\.\\d+\\.\\d+\n$")))
        << Version.Out.toStdString();
    const TTool_Run Help = Run_Tool({"--help"});
    EXPECT_EQ(Help.Exit, 0);
    for (const char* Command : {"info", "check", "to-png", "from-png", "to-basic"}) {
        EXPECT_TRUE(Help.Out.contains(Command)) << Command;
        const TTool_Run Command_Help = Run_Tool({Command, "--help"});
        EXPECT_EQ(Command_Help.Exit, 0) << Command;
        // The space after the command's name is part of the check: it makes the name end there, so
        // a longer word that begins the same way does not pass.
        EXPECT_TRUE(Command_Help.Out.startsWith("Usage: cellwright-tool " + QByteArray(Command) + " "))
            << Command_Help.Out.toStdString();
        EXPECT_TRUE(Command_Help.Err.isEmpty()) << Command_Help.Errors();
    }
}

TEST(Tool, Bad_Usage_Exits_With_2_And_One_Line_On_Standard_Error) {
    // A row gives one kind of mistake: no command, an unknown command, option, target or format, a
    // missing file name, or a value out of range. The lone "2" in the last row is bad usage for
    // to-basic, although to-png accepts a single sprite number. The from-png rows name an a.png
    // that this test never makes, so they must fail on their arguments.
    const QStringList Cases[] = {
        {},
        {"paint"},
        {"info"},
        {"info", "--colour", Coin},
        {"check", "--target", "cmm3", Coin},
        {"check", "--format", "xml", Coin},
        {"to-png", Coin},
        {"to-png", Coin, "out.png", "--scale", "0"},
        {"to-png", Coin, "out.png", "--sprites", "3-2"},
        {"to-png", Coin, "out.png", "--sprites", "1-2-3"},
        {"from-png", "a.png", "b.spr", "--size", "65"},
        {"from-png", "a.png", "-"},
        {"to-basic", Coin, "--name", "a\"b.spr"},
        {"to-basic", Coin, "--sprites", "2"},
    };
    for (const QStringList& Arguments : Cases) {
        const TTool_Run Run = Run_Tool(Arguments);
        EXPECT_EQ(Run.Exit, 2) << Arguments.join(' ').toStdString();
        EXPECT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
        EXPECT_TRUE(Run.Err.startsWith("cellwright-tool: ")) << Run.Errors();
        // Standard output stays empty on bad usage, so a caller that pipes it on gets no half
        // result or stray message.
        EXPECT_TRUE(Run.Out.isEmpty()) << Arguments.join(' ').toStdString();
    }
}

TEST(Tool, Info_Tells_Size_Sprites_Content_And_Colours) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("two.spr");
    // The header gives a width of 4 and a count of 3 but no height, so the sprites are square and
    // take 4 rows each: the 12 rows below are sprites 1 to 3.
    std::string Text = "'c\r\n'c\r\n4,3\r\n";
    for (const char* Row :
         {"7   ", "    ", "    ", "   7", "    ", "    ", "    ", "    ", "0  4", "    ", "    ", "    "})
        Text += std::string(Row) + "\r\n";
    Write_Bytes(Path, Text);
    const TTool_Run Run = Run_Tool({"info", Q(Path)});
    EXPECT_EQ(Run.Exit, 0) << Run.Errors();
    // Sprite 2 is blank, so the content is 1 and 3 while the range is still 1-3. The set has 3 x
    // 16 = 48 cells; one 0, one 4 and two 7s are coloured, which leaves 44 transparent. A 0 is
    // black and is counted apart from the space. The file has no target line, and it is described
    // as a Colour Maximite set.
    EXPECT_EQ(Run.Out_Lines(),
              (QStringList{Q(Path) + ":", "  size:     4 x 4", "  sprites:  3 (1-3)", "  content:  1, 3",
                           "  colours:  0 black (1), 4 red (1), 7 white (2), transparent (44)",
                           "  target:   Colour Maximite"}));

    // The missing file comes first on purpose of order: its failure must set the exit code to 1
    // without stopping the description of the file after it.
    const TTool_Run Missing = Run_Tool({"info", Q(Folder.Path("none.spr")), Q(Path)});
    EXPECT_EQ(Missing.Exit, 1);
    EXPECT_EQ(Missing.Err_Lines().size(), 1) << Missing.Errors();
    EXPECT_TRUE(Missing.Err.contains("none.spr")) << Missing.Errors();
    EXPECT_EQ(Missing.Out_Lines().size(), 6);  // the other file is still described
}

TEST(Tool, Check_Reports_In_The_Compilers_Form_And_Exits_By_Severity) {
    TTemp_Folder Folder;
    const std::string Clean = Folder.Path("clean.spr");
    const std::string Small = Folder.Path("small.spr");
    std::string Rows;
    // A row is 16 characters, two runs of seven colours each followed by a space, so 16 of them
    // fill the one sprite that the header counts.
    for (int Row = 0; Row < 16; ++Row) Rows += "1234567 1234567 \r\n";
    Write_Bytes(Clean, "'c\r\n16,1\r\n" + Rows);
    // This file has two faults: its width is 8, and it holds 2 rows where a sprite of 8 x 8 needs
    // 8. The target that is asked for decides which of them is an error.
    Write_Bytes(Small, "'c\r\n8,1\r\n12345670\r\n        \r\n");

    const TTool_Run Good = Run_Tool({"check", Q(Clean)});
    EXPECT_EQ(Good.Exit, 0) << Good.Errors();
    // A file without findings prints nothing at all, so the exit code alone carries the good
    // result.
    EXPECT_TRUE(Good.Out.isEmpty()) << Good.Out.toStdString();

    const TTool_Run Bad = Run_Tool({"check", Q(Small)});
    EXPECT_EQ(Bad.Exit, 1) << Bad.Errors();
    EXPECT_TRUE(Bad.Out_Lines().contains(Q(Small) + ":2: error [cmm1]: the sprite size must be 16, not 8"))
        << Bad.Out.toStdString();
    // Tools that parse compiler messages depend on this form: path, line, severity, target in
    // brackets, message. It holds for findings that have a line; a missing header has none and is
    // printed without the number.
    for (const QString& Line : Bad.Out_Lines())
        EXPECT_TRUE(Line.contains(QRegularExpression("^.*small\\.spr:\\d+: (error|warning) \\[[a-z0-9]+\\]: .+$")))
            << Line.toStdString();

    // Only the targets asked for; editor is the editor's own reading.
    const TTool_Run Cmm2 = Run_Tool({"check", "--target", "cmm2", Q(Small)});
    // The same file failed above through cmm1. With cmm2 alone no finding is an error, and
    // warnings leave the exit code at 0.
    EXPECT_EQ(Cmm2.Exit, 0) << Cmm2.Out.toStdString();
    for (const QString& Line : Cmm2.Out_Lines()) EXPECT_TRUE(Line.contains("[cmm2]")) << Line.toStdString();
    const TTool_Run Editor = Run_Tool({"check", "--target", "editor", Q(Small)});
    EXPECT_EQ(Editor.Exit, 0) << Editor.Out.toStdString();
    // 2 rows divided by the 8 a sprite needs give 0 whole sprites. The editor still loads such a
    // file, so this is a warning and the exit code stays 0.
    EXPECT_TRUE(Editor.Out_Lines().contains(
        Q(Small) +
        ":2: warning [editor]: the header counts 1 sprite of 8 rows, the file holds 2 rows (0 whole sprites)"))
        << Editor.Out.toStdString();
    for (const QString& Line : Editor.Out_Lines()) EXPECT_TRUE(Line.contains("[editor]")) << Line.toStdString();
    // A lone comma names no target. It is bad usage, since a check against nothing would otherwise
    // exit with 0 and look like a pass.
    EXPECT_EQ(Run_Tool({"check", "--target", ",", Q(Small)}).Exit, 2);

    const TTool_Run Missing = Run_Tool({"check", Q(Clean), Q(Folder.Path("none.spr"))});
    // A file that cannot be read gives 2, whatever the files before it gave, so a script can tell
    // a failed check from one that was not made.
    EXPECT_EQ(Missing.Exit, 2);
    EXPECT_EQ(Missing.Err_Lines().size(), 1) << Missing.Errors();
}

TEST(Tool, Check_Gives_Json_Of_Every_File) {
    TTemp_Folder Folder;
    const std::string Small = Folder.Path("small.spr");
    Write_Bytes(Small, "8,1\r\n12345670\r\n");
    const TTool_Run Run = Run_Tool({"check", "--format", "json", "--target", "cmm1,mmb4l", Q(Small)});
    // The exit code follows the severity in the JSON form too, so a caller need not parse the
    // output to learn that there was an error.
    EXPECT_EQ(Run.Exit, 1);
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Run.Out, &Error);
    ASSERT_EQ(Error.error, QJsonParseError::NoError) << Run.Out.toStdString();
    const QJsonArray Files = Document.object()["files"].toArray();
    ASSERT_EQ(Files.size(), 1);
    // The path appears as it was given on the command line, which lets a caller match the entries
    // to its own arguments.
    EXPECT_EQ(Files[0].toObject()["file"].toString(), Q(Small));
    const QJsonArray Findings = Files[0].toObject()["findings"].toArray();
    bool Size_Error = false;
    for (const QJsonValue& Value : Findings) {
        const QJsonObject Finding = Value.toObject();
        // Findings of the editor are let through although the list asks for cmm1 and mmb4l alone;
        // a target outside these three fails the test.
        EXPECT_TRUE(Finding["target"] == "editor" || Finding["target"] == "cmm1" || Finding["target"] == "mmb4l");
        if (Finding["line"] == 1 && Finding["severity"] == "error" && Finding["target"] == "cmm1" &&
            Finding["message"] == "the sprite size must be 16, not 8")
            Size_Error = true;
    }
    EXPECT_TRUE(Size_Error) << Run.Out.toStdString();
}

// A cause that repeats in a sprite is one finding that says on how many more
// lines; the JSON lists them.
TEST(Tool, Check_Json_Lists_Every_Line_Of_A_Finding_That_Repeats) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("b.spr");
    std::string Text = "'Target: MMBasic for Linux\r\n4,1\r\n";
    for (int Row = 0; Row < 4; ++Row) Text += "1B23\r\n";
    Write_Bytes(Path, Text);
    const TTool_Run Lines = Run_Tool({"check", "--target", "mmb4l", Q(Path)});
    EXPECT_EQ(
        Lines.Out_Lines(),
        QStringList{Q(Path) + ":3: warning [mmb4l]: 'B' at column 2 shows blue (1) in MMBasic for Linux, where the "
                              "editor has B (11) (row 1 of sprite 1), and 3 more lines"})
        << Lines.Out.toStdString();
    const TTool_Run Run = Run_Tool({"check", "--format", "json", "--target", "mmb4l", Q(Path)});
    const QJsonArray Findings =
        QJsonDocument::fromJson(Run.Out).object()["files"].toArray()[0].toObject()["findings"].toArray();
    ASSERT_EQ(Findings.size(), 1) << Run.Out.toStdString();
    // The first place is the finding's own line, and more_lines holds the rest without it: 3, then
    // 4, 5 and 6. That agrees with the "3 more lines" of the text form.
    EXPECT_EQ(Findings[0].toObject()["line"].toInt(), 3);
    EXPECT_EQ(Findings[0].toObject()["more_lines"].toArray(), (QJsonArray{4, 5, 6})) << Run.Out.toStdString();
}

TEST(Tool, Check_Json_Names_A_File_It_Cannot_Read_And_Reports_A_Missing_Header_Once) {
    TTemp_Folder Folder;
    const std::string Headerless = Folder.Path("rows.spr");
    Write_Bytes(Headerless, "'rows without a header\r\n7777\r\n");
    const std::string Missing = Folder.Path("none.spr");
    const TTool_Run Run = Run_Tool({"check", "--format", "json", "--target", "editor,cmm1", Q(Headerless), Q(Missing)});
    // The headerless file alone would give 1, as the run at the end of this test shows; the
    // unreadable one raises the result to 2.
    EXPECT_EQ(Run.Exit, 2);
    EXPECT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
    const QJsonArray Files = QJsonDocument::fromJson(Run.Out).object()["files"].toArray();
    // A file that cannot be read keeps its place in the array, so the entries still pair up with
    // the arguments.
    ASSERT_EQ(Files.size(), 2) << Run.Out.toStdString();
    const QJsonArray Findings = Files[0].toObject()["findings"].toArray();
    // Both editor and cmm1 were asked, yet the missing header is one finding and not one for each
    // target.
    ASSERT_EQ(Findings.size(), 1) << Run.Out.toStdString();
    EXPECT_EQ(Findings[0].toObject()["line"].toInt(), 0);
    EXPECT_EQ(Findings[0].toObject()["severity"].toString(), "error");
    EXPECT_TRUE(Findings[0].toObject()["message"].toString().startsWith("no header line"));
    EXPECT_TRUE(Files[1].toObject()["error"].toString().contains("none.spr")) << Run.Out.toStdString();
    // An unreadable file has an error in place of findings. An empty findings array would read as
    // a file that was checked and had nothing to report.
    EXPECT_FALSE(Files[1].toObject().contains("findings"));

    const TTool_Run Text = Run_Tool({"check", Q(Headerless)});
    EXPECT_EQ(Text.Exit, 1);
    EXPECT_TRUE(Text.Out_Lines().contains(Q(Headerless) + ": error [editor]: no header line (the size and the count, "
                                                          "such as \"16,4\"): the editor refuses the file"))
        << Text.Out.toStdString();
}

TEST(Tool, Check_Reports_The_Characters_The_Reader_Loads_As_Transparent) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("letters.spr");
    // Two blocks: the reader counts what is no colour in both.
    Write_Bytes(Path, "4,1\r\n12x4\r\n    \r\n    \r\n    \r\n4,1\r\nyy  \r\n");
    const TTool_Run Run = Run_Tool({"check", "--target", "editor,cmm2", Q(Path)});
    EXPECT_EQ(Run.Exit, 0);  // the Colour Maximite 2 reads an x as transparent too
    EXPECT_TRUE(Run.Out_Lines().contains(Q(Path) + ":2: warning [editor]: 'x' at column 3 is no colour: the editor "
                                                   "loads it as transparent (3 in the rows)"))
        << Run.Out.toStdString();
}

TEST(Tool, Check_Reports_A_File_The_Editor_Refuses_As_An_Error) {
    const TTool_Run Run = Run_Tool({"check", Source_Path("fuzz/corpus/reader/size_65.spr")});
    // The file can be read, and its content is what the editor refuses, so this is a finding with
    // exit code 1. Code 2 is for a file that cannot be read.
    EXPECT_EQ(Run.Exit, 1);
    EXPECT_TRUE(Run.Out.contains(":1: error [editor]: the editor refuses the file")) << Run.Out.toStdString();
}

TEST(Tool, To_Png_Draws_The_Sheet_In_The_Editors_Colours) {
    TTemp_Folder Folder;
    const std::string Png = Folder.Path("coin.png");
    const TTool_Run Run = Run_Tool({"to-png", Coin, Q(Png), "--columns", "3", "--scale", "2", "--grid"});
    ASSERT_EQ(Run.Exit, 0) << Run.Errors();
    const QImage Sheet(Q(Png));
    // Four sprites in three columns: two rows, 32 pixels a sprite, gaps of 2.
    ASSERT_EQ(Sheet.size(), QSize(3 * 32 + 2 * 2, 2 * 32 + 2));
    const auto Coin_State = Read_State(Coin.toStdString());
    for (int Sprite = 1; Sprite <= 4; ++Sprite)
        for (int X = 0; X < 16; ++X)
            for (int Y = 0; Y < 16; ++Y) {
                // A sprite takes 16 cells of 2 pixels and a gap of 2, so the next starts 34 pixels
                // on. Sprite 4 has index 3: column 3 % 3 = 0 and row 3 / 3 = 1, so its cell (5, 0)
                // starts at pixel (10, 34).
                const int Left = ((Sprite - 1) % 3) * 34 + 2 * X;
                const int Top = ((Sprite - 1) / 3) * 34 + 2 * Y;
                const TColor Cell = Coin_State->Sprites[Sprite][X][Y];
                // The offset of 1 samples the last pixel of the 2 x 2 block, so a block drawn in
                // its first pixel alone would not pass.
                const QRgb Pixel = Sheet.pixel(Left + 1, Top + 1);
                // For a transparent cell the alpha alone is compared, because the colour under it
                // does not show. A TColor keeps red in its lowest byte and blue in its third, so
                // the bytes are taken apart and handed to qRgb in red, green, blue order.
                if (Cell == clBackground)
                    EXPECT_EQ(qAlpha(Pixel), 0);
                else
                    EXPECT_EQ(Pixel, qRgb(Cell & 0xFF, (Cell >> 8) & 0xFF, (Cell >> 16) & 0xFF))
                        << "sprite " << Sprite << " cell " << X << "," << Y;
            }

    // "-" writes the same sheet to standard output; --sprites picks a run.
    const TTool_Run Piped = Run_Tool({"to-png", Coin, "-", "--sprites", "2-3"});
    ASSERT_EQ(Piped.Exit, 0) << Piped.Errors();
    // Without --scale and --grid a cell is one pixel and there are no gaps: two sprites side by
    // side are 32 x 16.
    EXPECT_EQ(QImage::fromData(Piped.Out, "PNG").size(), QSize(32, 16));
}

TEST(Tool, From_Png_Reads_Standard_Input_And_Writes_Through_The_Save) {
    const TTool_Run Sheet = Run_Tool({"to-png", Coin, "-"});
    ASSERT_EQ(Sheet.Exit, 0);
    TTemp_Folder Folder;
    const std::string Out = Folder.Path("back.spr");
    const TTool_Run Run = Run_Tool({"from-png", "-", Q(Out)}, Sheet.Out);
    ASSERT_EQ(Run.Exit, 0) << Run.Errors();
    EXPECT_EQ(Run.Out_Lines(), QStringList{Q(Out) + ": 4 sprites of 16 x 16 cells written"});
    const std::string Written = Read_Bytes(Out);
    // The substring is 28 long because the expected line has 26 characters and its two line end
    // characters.
    EXPECT_EQ(Written.substr(0, 28), "'CellWrt Generated Sprites\r\n");
    EXPECT_EQ(First_Store_Difference(*Read_State(Out), *Read_State(Coin.toStdString())), "");
    // The folder must hold the result alone: a temporary or backup file left behind by the save
    // would show up here.
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"back.spr"});

    // Colours off the palette: refused with the pixel named, or taken to the nearest.
    QImage Off(16, 16, QImage::Format_ARGB32);
    Off.fill(qRgb(250, 10, 10));
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Off.save(&Buffer, "PNG");
    const std::string Off_Out = Folder.Path("off.spr");
    const TTool_Run Refused = Run_Tool({"from-png", "-", Q(Off_Out)}, Bytes);
    EXPECT_EQ(Refused.Exit, 1);
    EXPECT_EQ(Refused.Err_Lines(), QStringList{"cellwright-tool: standard input: pixel (0, 0) of colour #FA0A0A, cell "
                                               "(0, 0) of sprite 1, is none of the eight colours"});
    const TTool_Run Nearest = Run_Tool({"from-png", "-", Q(Off_Out), "--nearest"}, Bytes);
    EXPECT_EQ(Nearest.Exit, 0) << Nearest.Errors();
    // All 16 x 16 = 256 pixels are off the palette, and the count tells the user how much of the
    // picture was changed.
    EXPECT_TRUE(Nearest.Out.contains("256 pixels taken to their nearest colour")) << Nearest.Out.toStdString();
    EXPECT_EQ(Read_State(Off_Out)->Sprites[1][15][15], clRed);
}

// The DATA items of a to-basic program, in order.
QStringList Data_Items(const QStringList& Lines) {
    QStringList Items;
    static const QRegularExpression Item("\"([^\"]*)\"");
    for (const QString& Line : Lines) {
        if (!Line.startsWith("DATA ")) continue;
        auto Matches = Item.globalMatch(Line);
        while (Matches.hasNext()) Items << Matches.next().captured(1);
    }
    return Items;
}

TEST(Tool, To_Basic_Carries_The_File_In_Data_Lines_Of_Plain_MMBasic) {
    TTemp_Folder Folder;
    const std::string Input = Folder.Path("a long name.spr");
    // The copy gets a name with spaces and more than eight characters. The program's names come
    // from it with spaces turned to underscores and cut after eight: "a long name" becomes
    // a_long_n.
    std::filesystem::copy_file(Coin.toStdString(), Input);
    const TTool_Run Run = Run_Tool({"to-basic", Q(Input), "--target", "cmm2"});
    ASSERT_EQ(Run.Exit, 0) << Run.Errors();
    EXPECT_TRUE(Run.Out.contains("\r\n"));
    const QStringList Lines = QString::fromUtf8(Run.Out).split("\r\n", Qt::SkipEmptyParts);
    // It takes the first file number the program is not using, from #10 down.
    EXPECT_TRUE(Lines.contains("  FOR CW_a_long_n_F = 10 TO 1 STEP -1")) << Run.Out.toStdString();
    // The program writes to a .tmp name and renames it afterwards, so the .spr name does not
    // appear before the rows are written.
    EXPECT_TRUE(Lines.contains("    OPEN \"a_long_n.tmp\" FOR OUTPUT AS #CW_a_long_n_F")) << Run.Out.toStdString();
    EXPECT_TRUE(Lines.contains("  RENAME \"a_long_n.tmp\" AS \"a_long_n.spr\"")) << Run.Out.toStdString();
    EXPECT_TRUE(Lines.contains("  SPRITE LOAD \"a_long_n.spr\", 1")) << Run.Out.toStdString();
    EXPECT_TRUE(Lines.contains("  RESTORE CW_Data_a_long_n")) << Run.Out.toStdString();
    EXPECT_TRUE(Lines.contains("CW_Data_a_long_n:")) << Run.Out.toStdString();
    for (const QString& Line : Lines) {
        // MMBasic limits the length of a program line, takes leading digits as a line number, and
        // ends a string at the next quote. Hence the length, the first character and an even
        // number of quotes are checked on each line.
        EXPECT_LT(Line.size(), 255) << Line.toStdString();
        EXPECT_FALSE(Line.contains(QRegularExpression("^\\s*\\d"))) << "a line number: " << Line.toStdString();
        EXPECT_EQ(Line.count('"') % 2, 0) << Line.toStdString();
    }
    // The program reads as many items as it carries, and they make a file
    // that the reader reads into the same cells.
    const QStringList Items = Data_Items(Lines);
    // The loop's end must equal the number of items: a higher one would run out of DATA, a lower
    // one would drop rows from the end of the file.
    EXPECT_TRUE(Lines.contains("  FOR CW_a_long_n_N = 1 TO " + QString::number(Items.size())));
    const std::string Rebuilt = Folder.Path("rebuilt.spr");
    Write_Bytes(Rebuilt, (Items.join("\r\n") + "\r\n").toStdString());
    EXPECT_EQ(First_Store_Difference(*Read_State(Rebuilt), *Read_State(Coin.toStdString())), "");
    // Item 1 is a comment with the shortened name, not the input's own, and the size header
    // follows it as item 2.
    EXPECT_EQ(Items.value(1), "'a_long_n.spr");

    const std::string Out = Folder.Path("coin.bas");
    // A name given by --name is used as it stands, capitals included, in place of one made from
    // the input's path.
    const TTool_Run Named = Run_Tool({"to-basic", Coin, "-o", Q(Out), "--name", "COIN.SPR", "--target", "cmm2"});
    ASSERT_EQ(Named.Exit, 0) << Named.Errors();
    EXPECT_TRUE(QByteArray::fromStdString(Read_Bytes(Out)).contains("SPRITE LOAD \"COIN.SPR\", 1\r\n"));
}

TEST(Tool, To_Basic_Keeps_To_What_The_Target_Loads) {
    TTemp_Folder Folder;
    const std::string Set = Folder.Path("many.spr");
    std::string Text = "'many\r\n2,255\r\n";
    // A sprite of 2 x 2 has two rows, so 255 sprites need 510. That is one sprite more than the
    // limit of 254 that the next run reports.
    for (int Row = 0; Row < 2 * 255; ++Row) Text += "12\r\n";
    Write_Bytes(Set, Text);
    const TTool_Run Linux = Run_Tool({"to-basic", Q(Set), "--target", "mmb4l"});
    EXPECT_EQ(Linux.Exit, 1);
    EXPECT_EQ(Linux.Err_Lines(),
              QStringList{"cellwright-tool: " + Q(Set) +
                          ": carries 255 sprites, and SPRITE LOAD on MMBasic for Linux loads at most 254 from sprite "
                          "1; pick a part with --sprites A-B, such as --sprites 1-254"});
    // Sprites 2 to 255 are exactly 254, so the limit applies to how many are carried and not to
    // their numbers in the file.
    EXPECT_EQ(Run_Tool({"to-basic", Q(Set), "--target", "mmb4l", "--sprites", "2-255"}).Exit, 0);
    const TTool_Run Cmm2 = Run_Tool({"to-basic", Q(Set), "--target", "cmm2", "--sprites", "64-126"});
    ASSERT_EQ(Cmm2.Exit, 0) << Cmm2.Errors();
    // 126 - 64 + 1 = 63 sprites: the header counts the part that is carried, not the 255 of the
    // file. The closing quote right after 63 shows that a square size gets no height.
    EXPECT_TRUE(Cmm2.Out.contains("\"2,63\"")) << Cmm2.Out.toStdString();
    // Too many sprites for the target depends on the file's content and gives 1. A range that runs
    // backwards is wrong in itself and gives 2.
    EXPECT_EQ(Run_Tool({"to-basic", Q(Set), "--target", "picomite", "--sprites", "1-64"}).Exit, 1);
    EXPECT_EQ(Run_Tool({"to-basic", Q(Set), "--sprites", "9-3"}).Exit, 2);

    // The array form loads without a file, where SPRITE LOADARRAY is.
    const TTool_Run Array = Run_Tool({"to-basic", Coin, "--target", "picomite", "--form", "array"});
    ASSERT_EQ(Array.Exit, 0) << Array.Errors();
    EXPECT_TRUE(Array.Out.contains("    SPRITE LOADARRAY CW_coin_N, 16, 16, CW_coin_C()\r\n"))
        << Array.Out.toStdString();
    // No OPEN in the program means that it writes no file on its way to the sprites.
    EXPECT_FALSE(Array.Out.contains("OPEN "));
    // A form that the chosen target lacks is a conflict between two options, so it counts as bad
    // usage.
    EXPECT_EQ(Run_Tool({"to-basic", Coin, "--target", "mmb4l", "--form", "array"}).Exit, 2);
}

}  // namespace

namespace {

// Sprites of 24 x 12 cells: info tells their size, check tells that the
// Colour Maximite loads 16 x 16 only, and to-basic carries them in either
// form with their width and height.
TEST(Tool, Sprites_Of_24_By_12_Are_Described_Checked_And_Carried) {
    const QString Walker = Source_Path("tests/fixtures/window/sizes/walker_24x12.spr");
    const TTool_Run Info = Run_Tool({"info", Walker});
    ASSERT_EQ(Info.Exit, 0) << Info.Errors();
    EXPECT_TRUE(Info.Out_Lines().contains("  size:     24 x 12")) << Info.Out.toStdString();
    EXPECT_TRUE(Info.Out_Lines().contains("  sprites:  4 (1-4)")) << Info.Out.toStdString();

    const TTool_Run Check = Run_Tool({"check", Walker});
    EXPECT_TRUE(Check.Out.contains(":3: error [cmm1]: the sprite size must be 16 \u00D7 16, not 24 \u00D7 12"))
        << Check.Out.toStdString();
    // The editor takes 24 x 12 as it is, so the finding must come from the target alone.
    EXPECT_FALSE(Check.Out.contains("[editor]")) << Check.Out.toStdString();

    TTemp_Folder Folder;
    const TTool_Run File_Form = Run_Tool({"to-basic", Walker, "--name", "walker.spr"});
    ASSERT_EQ(File_Form.Exit, 0) << File_Form.Errors();
    const QStringList Items = Data_Items(QString::fromUtf8(File_Form.Out).split("\r\n", Qt::SkipEmptyParts));
    // The header's order is width, count, height: 24 wide, 4 sprites, 12 high. The height is
    // written because it differs from the width.
    EXPECT_EQ(Items.value(2), "24,4,12");
    const std::string Rebuilt = Folder.Path("rebuilt.spr");
    Write_Bytes(Rebuilt, (Items.join("\r\n") + "\r\n").toStdString());
    EXPECT_EQ(First_Store_Difference(*Read_State(Rebuilt), *Read_State(Walker.toStdString())), "");

    const TTool_Run Array_Form = Run_Tool({"to-basic", Walker, "--form", "array", "--target", "cmm2"});
    ASSERT_EQ(Array_Form.Exit, 0) << Array_Form.Errors();
    const QStringList Lines = QString::fromUtf8(Array_Form.Out).split("\r\n", Qt::SkipEmptyParts);
    // The name walker_24x12 is cut after eight characters to walker_2, which is where the 2 in
    // these variable names comes from.
    EXPECT_TRUE(Lines.contains("    SPRITE LOADARRAY CW_walker_2_N, 24, 12, CW_walker_2_C()"))
        << Array_Form.Out.toStdString();
    // A sprite has 24 x 12 = 288 cells, and the array is filled from 0, so the last index is 287.
    EXPECT_TRUE(Lines.contains("    FOR CW_walker_2_K = 0 TO 287")) << Array_Form.Out.toStdString();
    // 4 sprites of 12 rows make 48 items. The file form also carries comment and header lines;
    // here the sizes stand in the program itself.
    EXPECT_EQ(Data_Items(Lines).size(), 48);

    // to-png lays them out 24 x 12 pixels each, from-png --size 24x12 cuts
    // them back into the same cells; a size past 64 is refused.
    const std::string Sheet = Folder.Path("walker.png");
    const TTool_Run To_Png = Run_Tool({"to-png", Walker, Q(Sheet), "--columns", "2"});
    ASSERT_EQ(To_Png.Exit, 0) << To_Png.Errors();
    const QImage Image(Q(Sheet));
    // Two columns of 24 pixels and two rows of 12 give 48 x 24. Width and height swapped would
    // give another size.
    EXPECT_EQ(Image.size(), QSize(48, 24));
    const std::string Back = Folder.Path("back.spr");
    const TTool_Run From_Png = Run_Tool({"from-png", Q(Sheet), Q(Back), "--size", "24x12"});
    ASSERT_EQ(From_Png.Exit, 0) << From_Png.Errors();
    EXPECT_TRUE(From_Png.Out.contains("4 sprites of 24 x 12 cells written")) << From_Png.Out.toStdString();
    const auto Read_Back = Read_State(Back);
    EXPECT_EQ(Read_Back->Sprite_Width, 24);
    EXPECT_EQ(Read_Back->Sprite_Height, 12);
    EXPECT_EQ(First_Store_Difference(*Read_Back, *Read_State(Walker.toStdString())), "");
    // The sheet exists and was just read with a valid size, so the height of 65 is what makes this
    // bad usage.
    EXPECT_EQ(Run_Tool({"from-png", Q(Sheet), Q(Back), "--size", "24x65"}).Exit, 2);
}

}  // namespace
