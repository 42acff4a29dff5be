// The command-line program and the set's target: info names it, to-png draws
// in its colours and from-png matches them, each by the file's own target
// unless --target names another; to-basic loads the PicoMite's mode 1 with its
// mode.

#include <gtest/gtest.h>

#include <QImage>

#include "Tool_Test_Support.h"
#include "spritefile/File_Test_Support.h"

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

const QString Bird = QStringLiteral(CELLWRIGHT_FIXTURES "/window/bird_picomite.spr");

TEST(Tool_Targets, Info_Names_The_Files_Target_And_Why) {
    const TTool_Run Run = Run_Tool({"info", Bird});
    ASSERT_EQ(Run.Exit, 0) << Run.Errors();
    EXPECT_EQ(Run.Out_Lines().last(), "  target:   PicoMite (mode 0) (no target line; it uses colours 8 to F)");
    EXPECT_TRUE(Run.Out_Lines()[4].contains("A midgreen (18)")) << Run.Out.toStdString();
}

TEST(Tool_Targets, Sheets_Are_Drawn_And_Cut_In_The_Targets_Colours) {
    TTemp_Folder Folder;
    const QString Png = Q(Folder.Path("bird.png"));
    // The bird's top row is "    EEEE    ": E is brown on the PicoMite, beige on the Colour Maximite 2.
    ASSERT_EQ(Run_Tool({"to-png", Bird, Png}).Exit, 0);
    EXPECT_EQ(QImage(Png).pixel(4, 0), qRgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(qAlpha(QImage(Png).pixel(6, 3)), 0);  // a 0: transparent on the PicoMite
    ASSERT_EQ(Run_Tool({"to-png", Bird, Png, "--target", "cmm2"}).Exit, 0);
    EXPECT_EQ(QImage(Png).pixel(4, 0), qRgb(0xF5, 0xF5, 0xDC));
    EXPECT_EQ(QImage(Png).pixel(6, 3), qRgb(0, 0, 0));  // opaque on the Colour Maximite 2

    // Back through the Colour Maximite 2's sixteen, every cell as it was, the
    // file for that target.
    const QString Back = Q(Folder.Path("back.spr"));
    const TTool_Run Cut = Run_Tool({"from-png", Png, Q(Folder.Path("back.spr")), "--size", "12", "--target", "cmm2"});
    ASSERT_EQ(Cut.Exit, 0) << Cut.Errors();
    const std::string Bytes = Read_Bytes(Back.toStdString());
    EXPECT_NE(Bytes.find("'Target: Colour Maximite 2\r\n12,1\r\n    EEEE    \r\n"), std::string::npos) << Bytes;
    // On the Colour Maximite the beige is no colour, unless the nearest is taken.
    const TTool_Run Refused = Run_Tool({"from-png", Png, Back, "--size", "12"});
    EXPECT_EQ(Refused.Exit, 1);
    EXPECT_TRUE(Refused.Err.contains("is none of the eight colours")) << Refused.Errors();
    EXPECT_EQ(Run_Tool({"from-png", Png, Back, "--size", "12", "--nearest"}).Exit, 0);
    EXPECT_EQ(Run_Tool({"to-png", Bird, Png, "--target", "vic20"}).Exit, 2);
}

TEST(Tool_Targets, To_Basic_Keeps_Every_Character_And_Loads_Mode_1_With_Its_Mode) {
    const TTool_Run Mode1 = Run_Tool({"to-basic", Bird, "--target", "picomite1"});
    ASSERT_EQ(Mode1.Exit, 0) << Mode1.Errors();
    EXPECT_TRUE(Mode1.Out.contains("SPRITE LOAD \"bird_pic.spr\", 1, 1")) << Mode1.Out.toStdString();
    EXPECT_TRUE(Mode1.Out.contains("\" AAAAEEEECC \"")) << Mode1.Out.toStdString();
    const TTool_Run Mode0 = Run_Tool({"to-basic", Bird, "--target", "picomite"});
    EXPECT_TRUE(Mode0.Out.contains("SPRITE LOAD \"bird_pic.spr\", 1\r\n")) << Mode0.Out.toStdString();
    EXPECT_EQ(Run_Tool({"to-basic", Bird, "--target", "picomite", "--form", "array"}).Exit, 1);
}

}  // namespace
