// to-png's options against from-png's: every sheet drawn with any of them
// reads back with the same --size, --scale and --grid into the same cells; a
// sheet of blocks read without --scale warns with the scale it looks drawn at;
// a cell whose pixels differ is refused at a scale.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <memory>
#include <string>

#include "Tool_Test_Support.h"
#include "model/Sprite_Operations.h"
#include "spritefile/File_Test_Support.h"
#include "spritefile/Sprite_File.h"

namespace {

// Five sprites of 8 x 8 cells, the first and the last empty, so that a sheet
// of them starts with an empty sprite and ends with one that is dropped.
std::string Small_Set(const TTemp_Folder& Folder) {
    std::string Text = "'small\r\n8,5\r\n";
    const std::string Rows[] = {"        ", "7 1 2 3 ", " 4 5 6 0", "77000011", "        "};
    for (const std::string& Row : Rows)
        for (int Y = 0; Y < 8; ++Y) Text += (Y % 3 == 0 || Row == "        " ? Row : "  3     ") + "\r\n";
    const std::string Path = Folder.Path("small.spr");
    Write_Bytes(Path, Text);
    return Path;
}

TEST(Sheet_Options, Every_Sheet_Reads_Back_With_The_Same_Options_Into_The_Same_Cells) {
    TTemp_Folder Folder;
    const std::string Sets[] = {Source_Path("examples/walker.spr").toStdString(), Small_Set(Folder)};
    const QStringList Options[] = {
        {},
        {"--grid"},
        {"--scale", "2"},
        {"--scale", "3", "--columns", "1"},
        {"--scale", "8", "--grid"},
        {"--scale", "5", "--grid", "--columns", "3"},
        {"--scale", "4", "--grid", "--sprites", "2-4", "--columns", "2"},
        {"--scale", "64", "--sprites", "2"},
        {"--sprites", "1-5", "--columns", "16", "--grid"},
    };
    const QString Png = Q(Folder.Path("sheet.png"));
    const QString Back = Q(Folder.Path("back.spr"));
    for (const std::string& Set : Sets) {
        const auto Original = Read_State(Set);
        const int Size = Square_Width(*Original);
        for (const QStringList& Option : Options) {
            SCOPED_TRACE(Set + " " + Option.join(' ').toStdString());
            const TTool_Run Drawn = Run_Tool(QStringList{"to-png", Q(Set), Png} + Option);
            if (Option.contains("1-5") && Original->Last_Sprite < 5) {
                EXPECT_EQ(Drawn.Exit, 1);
                continue;
            }
            ASSERT_EQ(Drawn.Exit, 0) << Drawn.Errors();
            QStringList Cut{"from-png", Png, Back, "--size", QString::number(Size)};
            if (Option.contains("--grid")) Cut << "--grid";
            if (const qsizetype Scale = Option.indexOf("--scale"); Scale >= 0) Cut << "--scale" << Option[Scale + 1];
            const TTool_Run Read = Run_Tool(Cut);
            ASSERT_EQ(Read.Exit, 0) << Read.Errors();
            if (Option.contains("--scale")) {
                EXPECT_TRUE(Read.Err.isEmpty()) << Read.Errors();
            }

            // Sprite K of the sheet is sprite First + K - 1 of the file; the
            // empty ones after the last coloured one are dropped.
            int First = 1;
            int Last = Original->Last_Sprite;
            if (const qsizetype Sprites = Option.indexOf("--sprites"); Sprites >= 0) {
                const QStringList Range = Option[Sprites + 1].split('-');
                First = Range[0].toInt();
                Last = Range.value(1, Range[0]).toInt();
            }
            const auto Read_Back = Read_State(Back.toStdString());
            EXPECT_EQ(Read_Back->Sprite_Width, Size);
            for (int K = 1; K <= Last - First + 1; ++K) {
                const int N = First + K - 1;
                if (K > Read_Back->Last_Sprite) {
                    EXPECT_FALSE(Check_Sprite_Pixels(*Original, N)) << "sprite " << N << " was dropped";
                    continue;
                }
                for (int X = 0; X < Size; ++X)
                    for (int Y = 0; Y < Size; ++Y)
                        ASSERT_EQ(Read_Back->Sprites[K][X][Y], Original->Sprites[N][X][Y])
                            << "sprite " << N << " cell " << X << "," << Y;
            }
            EXPECT_LE(Read_Back->Last_Sprite, Last - First + 1);
        }
    }
}

TEST(Sheet_Options, A_Sheet_Of_Blocks_Read_Without_Scale_Names_The_Scale) {
    TTemp_Folder Folder;
    const QString Walker = Source_Path("examples/walker.spr");
    const QString Big = Q(Folder.Path("big.png"));
    const QString Out = Q(Folder.Path("out.spr"));
    ASSERT_EQ(Run_Tool({"to-png", Walker, Big, "--scale", "8"}).Exit, 0);
    // Read at scale 1 as asked, with a warning.
    const TTool_Run Plain = Run_Tool({"from-png", Big, Out});
    EXPECT_EQ(Plain.Exit, 0) << Plain.Errors();
    ASSERT_EQ(Plain.Err_Lines().size(), 1) << Plain.Errors();
    EXPECT_TRUE(Plain.Err_Lines()[0].startsWith("cellwright-tool: " + Big + ": warning: ")) << Plain.Errors();
    EXPECT_TRUE(Plain.Err.contains("from-png --scale 8")) << Plain.Errors();

    // With a grid the sheet does not fit scale 1: the one error line says it.
    ASSERT_EQ(Run_Tool({"to-png", Walker, Big, "--scale", "4", "--grid"}).Exit, 0);
    const TTool_Run Grid = Run_Tool({"from-png", Big, Out, "--grid"});
    EXPECT_EQ(Grid.Exit, 1);
    ASSERT_EQ(Grid.Err_Lines().size(), 1) << Grid.Errors();
    EXPECT_TRUE(Grid.Err.contains("--scale 4")) << Grid.Errors();

    // --scale 1 says the scale is meant: no warning.
    ASSERT_EQ(Run_Tool({"to-png", Walker, Big, "--scale", "2"}).Exit, 0);
    const TTool_Run Meant = Run_Tool({"from-png", Big, Out, "--scale", "1"});
    EXPECT_EQ(Meant.Exit, 0) << Meant.Errors();
    EXPECT_TRUE(Meant.Err.isEmpty()) << Meant.Errors();
}

TEST(Sheet_Options, A_Cell_Of_Two_Colours_Is_Refused_At_A_Scale) {
    QImage Sheet(32, 32, QImage::Format_ARGB32);
    Sheet.fill(qRgb(0, 0, 255));
    Sheet.setPixel(7, 4, qRgb(255, 255, 255));  // one pixel of cell (3, 2)
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Sheet.save(&Buffer, "PNG");
    TTemp_Folder Folder;
    const TTool_Run Run = Run_Tool({"from-png", "-", Q(Folder.Path("out.spr")), "--scale", "2"}, Bytes);
    EXPECT_EQ(Run.Exit, 1);
    EXPECT_EQ(Run.Err_Lines(), QStringList{"cellwright-tool: standard input: pixel (7, 4) of colour #FFFFFF and "
                                           "pixel (6, 4) of colour #0000FF are both cell (3, 2) of sprite 1 at "
                                           "scale 2, which is one colour"});
    EXPECT_TRUE(Folder.Entries().empty());
}

TEST(Sheet_Options, The_Help_Gives_The_Grid_Gap_At_Any_Scale) {
    for (const char* Command : {"to-png", "from-png"}) {
        // Qt wraps the help's lines: the words are looked for across them.
        const QString Help = QString::fromUtf8(Run_Tool({Command, "--help"}).Out).simplified();
        EXPECT_TRUE(Help.contains("N pixels at --scale N")) << Help.toStdString();
        EXPECT_FALSE(Help.contains("one-pixel")) << Help.toStdString();
    }
}

}  // namespace
