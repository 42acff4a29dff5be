// to-blit, to-bmp and from-bmp run as a shell runs them: what each form and
// option writes, the sheet read back, and one error line for each bad input
// with nothing written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <unistd.h>

#include "Tool_Test_Support.h"
#include "spritefile/File_Test_Support.h"
#include "support/Temp_Folder.h"

namespace {

// Runs the tool's export and import commands on one fixture set and checks the exit code, the
// output streams and the files left behind. Each test declares its own TTemp_Folder and builds its
// paths from it with Q. The refusal tests send a table of argument lists through one loop and
// expect a single error line with the files unchanged; the others look for exact text, bytes,
// pixels or cells. Bird_File holds one sprite of 12 x 12 cells, and the expected sizes, offsets
// and sprite ranges rest on that.
const QString Bird_File = QStringLiteral(CELLWRIGHT_FIXTURES "/window/bird_picomite.spr");

TEST(Tool_Export, To_Blit_Writes_Each_Form) {
    TTemp_Folder Folder;
    const QString Out = Q(Folder.Path("bird.bas"));
    // With no --form the listing is a CSUB, and with no --name its names come from the input
    // file's base name, hence bird_picomite_1 below.
    const TTool_Run Csub = Run_Tool({"to-blit", Bird_File, Out});
    ASSERT_EQ(Csub.Exit, 0) << Csub.Errors();
    const QByteArray Listing = QByteArray::fromStdString(Read_Bytes(Out.toStdString()));
    EXPECT_TRUE(Listing.contains("' Draw sprite n at x, y: BLIT MEMORY PEEK(CFUNADDR bird_picomite_n), x, y, 0\r\n"))
        << Listing.toStdString();
    EXPECT_TRUE(Listing.contains("CSUB bird_picomite_1\r\n  00000000 ")) << Listing.toStdString();

    // The output "-" sends the listing to standard output, so the checks read Array.Out and not a
    // file. --name puts bird where bird_picomite would stand.
    const TTool_Run Array = Run_Tool(
        {"to-blit", Bird_File, "-", "--form", "array", "--name", "bird", "--compress", "no"});
    ASSERT_EQ(Array.Exit, 0) << Array.Errors();
    EXPECT_TRUE(Array.Out.contains("BLIT MEMORY PEEK(VARADDR bird()) + bird_AT(n), x, y, 0"))
        << Array.Out.toStdString();
    // The line that calls the SUB comes directly before its definition, so the pasted listing runs
    // it without an added call.
    EXPECT_TRUE(Array.Out.contains("\r\nCW_Blit_bird\r\nSUB CW_Blit_bird\r\n"));

    const QString Bin = Q(Folder.Path("bird.bin"));
    // The binary form has two outputs: the blocks go to the named file, and the BASIC index that
    // locates them goes to standard output unless --index names a file.
    const TTool_Run Binary = Run_Tool({"to-blit", Bird_File, Bin, "--form", "binary", "--compress", "yes"});
    ASSERT_EQ(Binary.Exit, 0) << Binary.Errors();
    EXPECT_TRUE(Binary.Out.contains("SUB CW_Index_bird_picomite(CW_O() AS INTEGER")) << Binary.Out.toStdString();
    const std::string Blocks = Read_Bytes(Bin.toStdString());
    // Stops the test before Blocks[1] is read from a file that is too short.
    ASSERT_GE(Blocks.size(), 4u);
    // The top bit of the second byte marks a compressed block; the mask leaves the byte's other
    // bits out of the comparison.
    EXPECT_EQ(static_cast<unsigned char>(Blocks[1]) & 0x80, 0x80) << "compressed";
    const QString Index = Q(Folder.Path("index.bas"));
    ASSERT_EQ(Run_Tool({"to-blit", Bird_File, Bin, "--form", "binary", "--index", Index}).Exit, 0);
    // The first entry starts at offset 0 of the blocks file, and the 12 after it agrees with the
    // sprite's side of 12 cells.
    EXPECT_NE(Read_Bytes(Index.toStdString()).find("CW_Index_Data_bird_picomite:\r\nDATA 0, 12, "), std::string::npos);
}

TEST(Tool_Export, Bad_Input_Gives_One_Error_Line_And_Writes_Nothing) {
    TTemp_Folder Folder;
    const QString Out = Q(Folder.Path("out.bas"));
    struct TCase {
        QStringList Arguments;
        // 2 where the options are wrong in themselves or clash, 1 where the set, the image or a
        // path fails. A new row has to keep to this split.
        int Exit;
        QString Error;
    };
    const TCase Cases[] = {
        {{"to-blit", Bird_File, Out, "--form", "hex"}, 2, "--form takes csub, array or binary, not \"hex\""},
        {{"to-blit", Bird_File, Out, "--compress", "maybe"}, 2, "--compress takes yes, no or auto"},
        {{"to-blit", Bird_File, Out, "--sprites", "3-4"}, 1, "holds sprites 1-1 only: --sprites 3-4 goes past them"},
        {{"to-blit", Bird_File, Out, "--target", "cmm2"}, 1, "a colour with no RGB121 code"},
        {{"to-blit", Bird_File, Out, "--index", Out}, 2, "--index goes with --form binary only"},
        {{"to-blit", Q(Folder.Path("none.spr")), Out}, 1, "none.spr: cannot open"},
        {{"to-bmp", Bird_File, Out, "--depth", "8"}, 2, "--depth takes 24 or 4, not \"8\""},
        {{"to-bmp", Bird_File, Out, "--sprites", "2"}, 1, "goes past them"},
        {{"from-bmp", Bird_File, Out}, 1, "is not a PNG image, nor a BMP one"},
        // A side file named as the output itself would replace it.
        {{"to-bmp", Bird_File, Out, "--table", Q(Folder.Path("./out.bas"))}, 2, "--table names the sheet's own file"},
        {{"to-blit", Bird_File, Out, "--form", "binary", "--index", Out}, 2, "--index names the blocks' own file"},
        {{"to-blit", Bird_File, Out + "/no/such/folder.bas"}, 1, "out.bas/no/such/folder.bas: "},
        {{"to-bmp", Bird_File, Out + "/no/such/folder.bmp"}, 1, "out.bas/no/such/folder.bmp: "},
    };
    // The rows share one Out, so a file written by one of them would also fail the existence check
    // of the rows after it. The last two rows use Out as a folder in a longer path, which cannot
    // be opened while nothing has that name.
    for (const TCase& Case : Cases) {
        const TTool_Run Run = Run_Tool(Case.Arguments);
        EXPECT_EQ(Run.Exit, Case.Exit) << Case.Arguments.join(' ').toStdString();
        ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
        EXPECT_TRUE(Run.Err.contains(Case.Error.toUtf8())) << Run.Errors();
        EXPECT_FALSE(QFile::exists(Out)) << Case.Arguments.join(' ').toStdString();
    }
    // Only the warning line: the Colour Maximite 2's beige, taken to the nearest code.
    const TTool_Run Nearest = Run_Tool({"to-blit", Bird_File, Out, "--target", "cmm2", "--nearest"});
    // This run succeeds and has out.bas as its output, so it has to stay after the loop, whose
    // checks need that file absent.
    EXPECT_EQ(Nearest.Exit, 0) << Nearest.Errors();
    EXPECT_TRUE(Nearest.Err.contains("warning: ")) << Nearest.Errors();
}

// Every command that writes a file refuses an output that is its input, by
// any name (the path itself, "./", a folder and "..", a symbolic or a hard
// link), side files included: one error line, the input as it was, nothing
// written.
TEST(Tool_Export, An_Output_That_Is_The_Input_Is_Refused) {
    TTemp_Folder Folder;
    const QString Self = Q(Folder.Path("self.spr"));
    const QString Sheet = Q(Folder.Path("self.png"));
    // The test works on a copy, since a refusal that failed would overwrite the input, and that
    // must not be the shared fixture.
    ASSERT_TRUE(QFile::copy(Bird_File, Self));
    ASSERT_EQ(Run_Tool({"to-png", Self, Sheet}).Exit, 0);
    // The folder has to exist for sub/../self.spr to lead back to self.spr, because the system
    // looks up each part of a path in turn.
    ASSERT_TRUE(QDir(Q(Folder.Path(""))).mkdir("sub"));
    ASSERT_TRUE(QFile::link(Self, Q(Folder.Path("link.spr"))));
    // A hard link is a second name for the same file with no path in common, so comparing resolved
    // paths would not find it; the file's identity has to be compared.
    ASSERT_EQ(::link(Self.toLocal8Bit().constData(), Folder.Path("hard.spr").c_str()), 0);
    const std::string Sprites = Read_Bytes(Self.toStdString());
    const std::string Png = Read_Bytes(Sheet.toStdString());
    const QString Other = Q(Folder.Path("other.bin"));
    const QStringList Cases[] = {
        {"to-blit", Self, Self},
        {"to-blit", Self, Q(Folder.Path("./self.spr"))},
        {"to-blit", Self, Q(Folder.Path("sub/../self.spr"))},
        {"to-blit", Self, Q(Folder.Path("link.spr"))},
        {"to-blit", Self, Q(Folder.Path("hard.spr"))},
        {"to-blit", Self, Other, "--form", "binary", "--index", Self},
        {"to-bmp", Self, Self},
        {"to-bmp", Self, Other, "--table", Q(Folder.Path("link.spr"))},
        {"to-png", Self, Self},
        {"to-basic", Self, "-o", Self},
        {"from-png", Sheet, Sheet},
        {"from-bmp", Sheet, Q(Folder.Path("./self.png"))},
    };
    // The exit code is 1 here, while an output that clashes with a side file gives 2 in the test
    // above.
    for (const QStringList& Arguments : Cases) {
        const TTool_Run Run = Run_Tool(Arguments);
        EXPECT_EQ(Run.Exit, 1) << Arguments.join(' ').toStdString();
        ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
        EXPECT_TRUE(
            Run.Err.contains(": is the input file itself; the output needs a file of its own (nothing written)"))
            << Run.Errors();
        // An output saved by renaming a new file over link.spr or hard.spr would leave self.spr
        // unchanged, so for those rows the exit code and the message matter as much as this
        // comparison.
        EXPECT_EQ(Read_Bytes(Self.toStdString()), Sprites) << Arguments.join(' ').toStdString();
        EXPECT_EQ(Read_Bytes(Sheet.toStdString()), Png) << Arguments.join(' ').toStdString();
        // In the rows where the side file is the input, other.bin is the main output, and it must
        // not appear either.
        EXPECT_FALSE(QFile::exists(Other)) << Arguments.join(' ').toStdString();
    }
    // Standard output is no file of the input's.
    EXPECT_EQ(Run_Tool({"to-blit", Self, "-"}).Exit, 0);
}

// A side file that cannot be written leaves the main file as it was: both are
// written, or neither.
TEST(Tool_Export, A_Side_File_That_Cannot_Be_Written_Leaves_The_Main_File) {
    TTemp_Folder Folder;
    const QString Main = Q(Folder.Path("main.out"));
    const QString Missing = Q(Folder.Path("no/such/folder.bas"));
    const QStringList Cases[] = {
        {"to-bmp", Bird_File, Main, "--table", Missing},
        {"to-blit", Bird_File, Main, "--form", "binary", "--index", Missing},
    };
    for (const QStringList& Arguments : Cases) {
        for (const bool Main_Exists : {false, true}) {
            // The round before may have left main.out in place, so each round starts by removing
            // it and then makes it again only if Main_Exists.
            QFile::remove(Main);
            if (Main_Exists) Write_Bytes(Main.toStdString(), "the user's own file\r\n");
            const TTool_Run Run = Run_Tool(Arguments);
            EXPECT_EQ(Run.Exit, 1) << Arguments.join(' ').toStdString();
            ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
            EXPECT_TRUE(Run.Err.contains("no/such/folder.bas: cannot save")) << Run.Errors();
            if (Main_Exists)
                EXPECT_EQ(Read_Bytes(Main.toStdString()), "the user's own file\r\n");
            else
                EXPECT_FALSE(QFile::exists(Main)) << Arguments.join(' ').toStdString();
            // Counts what is left in the folder, hidden files too: 1 is main.out alone, 0 is an
            // empty folder.
            EXPECT_EQ(QDir(Q(Folder.Path(""))).entryList(QDir::Files | QDir::Hidden).size(), Main_Exists ? 1 : 0)
                << "no temporary file left";
        }
    }
}

// A BMP sheet cut back gives the cells it was drawn from, by from-bmp and by
// from-png alike; its table says where each sprite lies.
TEST(Tool_Export, To_Bmp_Sheets_Read_Back_Into_The_Same_Cells) {
    TTemp_Folder Folder;
    for (const QString Depth : {"24", "4"}) {
        const QString Bmp = Q(Folder.Path("bird.bmp"));
        const QString Table = Q(Folder.Path("table.bas"));
        const TTool_Run Draw = Run_Tool({"to-bmp", Bird_File, Bmp, "--depth", Depth, "--scale", "2", "--table", Table});
        ASSERT_EQ(Draw.Exit, 0) << Draw.Errors();
        const QImage Sheet(Bmp, "bmp");
        // 12 cells at scale 2 give 24 pixels a side, with no margin around the single sprite.
        ASSERT_EQ(Sheet.size(), QSize(24, 24));
        EXPECT_EQ(Sheet.depth(), Depth == "24" ? 32 : 8) << "Qt reads a 4-bit BMP as 8-bit indexed";
        // At scale 2, pixel 8 of the top row belongs to cell 8 / 2 = 4, so this checks the colour
        // of cell (4, 0).
        EXPECT_EQ(Sheet.pixel(8, 0), qRgb(0xFF, 0x80, 0x00));  // E, brown on the PicoMite
        // The table counts in pixels of the scaled sheet, not in cells: the sprite lies at 0, 0
        // and measures 24 by 24.
        EXPECT_NE(Read_Bytes(Table.toStdString()).find("DATA 0, 0, 24, 24\r\n"), std::string::npos);
        for (const QString Command : {"from-bmp", "from-png"}) {
            const QString Back = Q(Folder.Path("back.spr"));
            // --size is in cells and --scale has to match the drawing: 12 x 2 = 24 pixels, the
            // whole sheet.
            const TTool_Run Cut = Run_Tool(
                {Command, Bmp, Back, "--size", "12", "--scale", "2", "--target", "picomite"});
            ASSERT_EQ(Cut.Exit, 0) << Cut.Errors();
            // The 0 of the bird is transparent on the PicoMite, drawn black, read back as 0.
            const auto Original = Read_State(Bird_File.toStdString());
            const auto Read = Read_State(Back.toStdString());
            for (int X = 0; X < 12; ++X)
                for (int Y = 0; Y < 12; ++Y) {
                    // Sprites are indexed from 1, then by column and by row.
                    const TColor Cell = Original->Sprites[1][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
                    ASSERT_EQ(Read->Sprites[1][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)],
                              Cell == clBackground ? clBlack : Cell)
                        << Command.toStdString() << " cell " << X << ", " << Y;
                }
        }
    }
}

}  // namespace
