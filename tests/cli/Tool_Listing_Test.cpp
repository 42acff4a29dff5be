// What to-basic's listing does to be pasted into a real program, and what it
// carries of the set: the target line and the Transparent Colour, which the
// machines with SPRITE SET TRANSPARENT get as a line of the listing; what
// check says a Transparent Colour needs. tools/mmb4l_listing.py runs the
// listings in MMBasic for Linux.

#include <gtest/gtest.h>

#include "Tool_Test_Support.h"
#include "spritefile/File_Test_Support.h"

namespace {

// A PicoMite set of 4 x 4 cells whose Transparent Colour is 12 (brown, E in
// mode 0).
std::string Picomite_Set(const TTemp_Folder& Folder) {
    const std::string Path = Folder.Path("flap.spr");
    Write_Bytes(Path, "'Target: PicoMite mode 0; Transparent: 12\r\n4,2\r\nEE01\r\n 9E7\r\n0000\r\nEEEE\r\n" +
                          std::string("1234\r\n5678\r\n9ABC\r\nDEF \r\n"));
    return Path;
}

QStringList Lines_Of(const QByteArray& Listing) { return QString::fromUtf8(Listing).split("\r\n", Qt::SkipEmptyParts); }

TEST(Tool_Listing, Carries_The_Target_Line_And_Sets_The_Transparent_Colour) {
    TTemp_Folder Folder;
    const std::string Set = Picomite_Set(Folder);
    for (const char* Target : {"picomite", "mmb4l"}) {
        SCOPED_TRACE(Target);
        const TTool_Run Run = Run_Tool({"to-basic", Q(Set), "--target", Target});
        ASSERT_EQ(Run.Exit, 0) << Run.Errors();
        const QStringList Lines = Lines_Of(Run.Out);
        EXPECT_TRUE(Lines.contains("  SPRITE SET TRANSPARENT 12")) << Run.Out.toStdString();
        // After the load, which would otherwise leave colour 0 transparent.
        EXPECT_GT(Lines.indexOf("  SPRITE SET TRANSPARENT 12"), Lines.indexOf("  SPRITE LOAD \"flap.spr\", 1"));
        const QString Line = QString::fromStdString(Target == std::string("mmb4l")
                                                        ? "'Target: MMBasic for Linux; Transparent: 12"
                                                        : "'Target: PicoMite mode 0; Transparent: 12");
        EXPECT_TRUE(Run.Out.contains(
            ("DATA \"'CellWrt Generated Sprites\", \"'flap.spr\", \"" + Line + "\", \"4,2\"").toUtf8()))
            << Run.Out.toStdString();
    }
    // The array form sets it too; the Colour Maximite 2 has no such command.
    const TTool_Run Array = Run_Tool({"to-basic", Q(Set), "--form", "array"});
    EXPECT_TRUE(Lines_Of(Array.Out).contains("  SPRITE SET TRANSPARENT 12")) << Array.Out.toStdString();
    const TTool_Run Cmm2 = Run_Tool({"to-basic", Q(Set), "--target", "cmm2"});
    EXPECT_FALSE(Cmm2.Out.contains("SET TRANSPARENT")) << Cmm2.Out.toStdString();
    // A set of Transparent Colour 0 leaves the program's own setting alone.
    const TTool_Run Coin = Run_Tool({"to-basic", Source_Path("examples/coin.spr"), "--target", "mmb4l"});
    EXPECT_FALSE(Coin.Out.contains("SET TRANSPARENT")) << Coin.Out.toStdString();
}

TEST(Tool_Listing, Check_Names_The_Line_That_Sets_The_Transparent_Colour) {
    TTemp_Folder Folder;
    const std::string Set = Picomite_Set(Folder);
    const TTool_Run Run = Run_Tool({"check", "--target", "picomite,mmb4l", Q(Set)});
    // On the PicoMite the E cells show brown until the program sets 12; black,
    // which the editor shows, is transparent there by default.
    EXPECT_TRUE(Run.Out_Lines().contains(
        Q(Set) +
        ":3: warning [picomite]: 'E' shows in The PicoMite, where the editor leaves it transparent; the space and "
        "'0' are transparent in The PicoMite, where the editor shows them (the Transparent Colour 12 "
        "of line 1): the program shows them as the editor does with the line SPRITE SET TRANSPARENT 12 "
        "before SPRITE SHOW"))
        << Run.Out.toStdString();
    // MMBasic for Linux reads E as colour 4, a misread of its own; for the
    // black to show there, the program picks a colour the set does not use.
    EXPECT_TRUE(Run.Out_Lines().contains(
        Q(Set) +
        ":3: warning [mmb4l]: the space and '0' are transparent in MMBasic for Linux, where the editor shows "
        "them (the Transparent Colour 12 of line 1): the program shows them as the editor does with the line "
        "SPRITE SET TRANSPARENT 4 before SPRITE SHOW"))
        << Run.Out.toStdString();
}

TEST(Tool_Listing, Names_Start_File_Number_And_Extension_Follow_The_Options) {
    const QString Coin = Source_Path("examples/coin.spr");
    const TTool_Run Run = Run_Tool({"to-basic", Coin, "--target", "mmb4l", "--name", "COINS", "--start", "20",
                                    "--prefix", "Game_", "--file-number", "3"});
    ASSERT_EQ(Run.Exit, 0) << Run.Errors();
    // SPRITE LOAD looks for NAME.spr: the listing writes that, and says so.
    EXPECT_TRUE(Run.Err.contains("\"COINS.spr\"")) << Run.Errors();
    const QStringList Lines = Lines_Of(Run.Out);
    for (const char* Line :
         {"Game_Load_COINS", "SUB Game_Load_COINS", "  LOCAL INTEGER Game_COINS_N", "  RESTORE Game_Data_COINS",
          "  OPEN \"COINS.tmp\" FOR OUTPUT AS #3", "  CLOSE #3", "  RENAME \"COINS.tmp\" AS \"COINS.spr\"",
          "  SPRITE LOAD \"COINS.spr\", 20", "Game_Data_COINS:"})
        EXPECT_TRUE(Lines.contains(Line)) << Line << "\n" << Run.Out.toStdString();
    // The sprites it loads are closed first, those that exist.
    const qsizetype Close = Lines.indexOf("    SPRITE CLOSE Game_COINS_N");
    ASSERT_GT(Close, 1) << Run.Out.toStdString();
    EXPECT_EQ(Lines[Close - 2], "  FOR Game_COINS_N = 20 TO 23");
    EXPECT_EQ(Lines[Close - 1], "    ON ERROR SKIP 1");
    EXPECT_LT(Close, Lines.indexOf("  SPRITE LOAD \"COINS.spr\", 20"));
    EXPECT_FALSE(Run.Out.contains("#10"));

    // Bad values are usage errors; a start past what SPRITE LOAD takes fails.
    for (const QStringList& Bad :
         {QStringList{"--prefix", "9x"}, QStringList{"--prefix", "a b"}, QStringList{"--prefix", "Much_Too_Long"},
          QStringList{"--file-number", "11"}, QStringList{"--start", "0"}})
        EXPECT_EQ(Run_Tool(QStringList{"to-basic", Coin, "--target", "mmb4l"} + Bad).Exit, 2)
            << Bad.join(' ').toStdString();
    const TTool_Run Late = Run_Tool({"to-basic", Coin, "--target", "picomite", "--start", "62"});
    EXPECT_EQ(Late.Exit, 1);
    EXPECT_TRUE(
        Late.Err.contains("loads at most 2 from sprite 62; pick a part with --sprites A-B, such as --sprites "
                          "1-2"))
        << Late.Errors();
    EXPECT_EQ(Run_Tool({"to-basic", Coin, "--start", "2"}).Exit, 1);  // the Colour Maximite loads from 1 only
}

TEST(Tool_Listing, A_Set_Too_Large_For_The_Program_Memory_Is_Refused) {
    TTemp_Folder Folder;
    const std::string Big = Folder.Path("big.spr");
    std::string Text = "64,120\r\n";
    for (int Row = 0; Row < 64 * 120; ++Row)
        Text += std::string(32, "0123456701234567"[Row % 16]) + std::string(32, "76543210"[Row % 8]) + "\r\n";
    Write_Bytes(Big, Text);
    const TTool_Run Run = Run_Tool({"to-basic", Q(Big), "--target", "mmb4l", "-o", Q(Folder.Path("big.bas"))});
    EXPECT_EQ(Run.Exit, 1);
    EXPECT_TRUE(Run.Err.contains("MMBasic for Linux has 512 KB (a longer program stops with \"Program too long\")"))
        << Run.Errors();
    EXPECT_TRUE(Run.Err.contains("--sprites 1-115 fits")) << Run.Errors();
    EXPECT_EQ(Run_Tool({"to-basic", Q(Big), "--target", "mmb4l", "--sprites", "1-115", "-o", "/dev/null"}).Exit, 0);
}

}  // namespace
