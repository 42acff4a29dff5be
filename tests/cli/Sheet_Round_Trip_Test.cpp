// A sheet that to-png writes reads back through from-png into the same cells,
// the same target and the same Transparent Colour, for every target and every
// Transparent Colour, every cell value included: the space and the
// character the Transparent Colour hides, which look alike, stay apart. A
// sheet that names no target (drawn elsewhere) is still read by its colours.

#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "Tool_Test_Support.h"
#include "model/Cell_Values.h"
#include "model/Target_Line.h"
#include "spritefile/File_Test_Support.h"

namespace {

// Two sprites of 16 x 2 cells: every cell value along the first, the second
// its mirror, so that a cut that confuses two values or drops a sprite shows.
const std::string All_Values = " 0123456789ABCDEF";

std::string Set_File(const TTarget_Setting& Setting) {
    std::string Text = "'every value\r\n";
    if (const auto Line = Saved_Target_Line(Setting, true)) Text += *Line + "\r\n";
    const std::string Reversed(All_Values.rbegin(), All_Values.rend());
    return Text + "16,2,2\r\n" + All_Values.substr(0, 16) + "\r\n" + All_Values.substr(16) + "\r\n" +
           Reversed.substr(0, 16) + "\r\n" + Reversed.substr(16) + "\r\n";
}

TEST(Sheet_Round_Trip, To_Png_Then_From_Png_Gives_Back_Cells_Target_And_Transparent_Colour) {
    TTemp_Folder Folder;
    const std::string Spr = Folder.Path("set.spr");
    const QString Png = Q(Folder.Path("set.png"));
    const QString Back = Q(Folder.Path("back.spr"));
    for (const TTarget Target : All_Targets)
        for (int Colour = 0; Colour <= Max_Transparent_Colour; ++Colour) {
            const TTarget_Setting Setting{Target, Colour};
            SCOPED_TRACE(std::string(Target_Name(Target)) + " transparent " + std::to_string(Colour));
            Write_Bytes(Spr, Set_File(Setting));
            const auto Set = Read_State(Spr);
            ASSERT_EQ(Run_Tool({"to-png", Q(Spr), Png, "--scale", "3", "--grid"}).Exit, 0);
            const TTool_Run Cut = Run_Tool({"from-png", Png, Back, "--scale", "3", "--grid", "--size", "16x2"});
            ASSERT_EQ(Cut.Exit, 0) << Cut.Errors();
            TEditor_State Read;
            Read.File_Name = Back.toStdString();
            EXPECT_EQ(Read_Sprite_File(Read).Target.Setting, Setting);
            Read.File_Name = Set->File_Name;
            Expect_Same_State(Read, *Set);
        }
}

// The PicoMite with Transparent Colour 12, as a flappy-bird set has it: E is
// brown shown transparent, a space and 0 are colour 0, drawn. --target still
// chooses the target, and the Transparent Colour comes with the sheet.
TEST(Sheet_Round_Trip, The_Sheet_Names_Its_Target_And_A_Given_Target_Wins) {
    TTemp_Folder Folder;
    const std::string Spr = Folder.Path("flap.spr");
    Write_Bytes(Spr, "'Target: PicoMite mode 0; Transparent: 12\r\n4,1,2\r\n E0 \r\nEE00\r\n");
    const QString Png = Q(Folder.Path("flap.png"));
    ASSERT_EQ(Run_Tool({"to-png", Q(Spr), Png, "--scale", "4", "--grid"}).Exit, 0);
    const QImage Sheet(Png);
    EXPECT_EQ(Sheet.format(), QImage::Format_Indexed8);
    EXPECT_EQ(Sheet.colorCount(), Cell_Value_Count);
    EXPECT_EQ(Sheet.text("Cellwright"), "target=picomite; transparent=12");
    EXPECT_EQ(qAlpha(Sheet.pixel(4, 0)), 0);    // E, the Transparent Colour's brown
    EXPECT_EQ(qAlpha(Sheet.pixel(8, 0)), 255);  // 0: black, drawn when 12 is the transparent one

    const QString Back = Q(Folder.Path("back.spr"));
    ASSERT_EQ(Run_Tool({"from-png", Png, Back, "--scale", "4", "--size", "4x2", "--target", "picomite"}).Exit, 0);
    EXPECT_NE(
        Read_Bytes(Back.toStdString()).find("'Target: PicoMite mode 0; Transparent: 12\r\n4,1,2\r\n E0 \r\nEE00\r\n"),
        std::string::npos);
    ASSERT_EQ(Run_Tool({"from-png", Png, Back, "--scale", "4", "--size", "4x2", "--target", "cmm2"}).Exit, 0);
    EXPECT_NE(Read_Bytes(Back.toStdString()).find("'Target: Colour Maximite 2; Transparent: 12\r\n4,1,2\r\n E0 \r\n"),
              std::string::npos);
}

// A sheet whose text chunk names a target but whose palette was changed (or
// whose text is no setting of ours) is read by its colours, as any other.
TEST(Sheet_Round_Trip, A_Sheet_Whose_Palette_Or_Text_Changed_Is_Read_By_Colour) {
    TTemp_Folder Folder;
    const std::string Spr = Folder.Path("set.spr");
    Write_Bytes(Spr, "2,1\r\n7 \r\n 7\r\n");
    const QString Png = Q(Folder.Path("set.png"));
    ASSERT_EQ(Run_Tool({"to-png", Q(Spr), Png}).Exit, 0);
    QImage Sheet(Png);
    ASSERT_EQ(Sheet.format(), QImage::Format_Indexed8);

    QImage Repainted = Sheet;
    Repainted.setColor(8, qRgb(0x12, 0x34, 0x56));  // white, index 8 (the 7), now another colour
    const QString Changed = Q(Folder.Path("changed.png"));
    ASSERT_TRUE(Repainted.save(Changed));
    const TTool_Run Refused = Run_Tool({"from-png", Changed, Q(Folder.Path("back.spr")), "--size", "2"});
    EXPECT_EQ(Refused.Exit, 1);
    EXPECT_TRUE(Refused.Err.contains("#123456")) << Refused.Errors();

    QImage Other_Text = Sheet;
    Other_Text.setText("Cellwright", "target=vic20; transparent=0");
    const QString Texted = Q(Folder.Path("texted.png"));
    ASSERT_TRUE(Other_Text.save(Texted));
    EXPECT_EQ(Run_Tool({"from-png", Texted, Q(Folder.Path("back.spr")), "--size", "2"}).Exit, 0);
}

// "2,1" and the rows of two sprites, as a Tetris set that says 8 and holds 9:
// the tool carries both sprites, as every loader and the editor make them.
TEST(Sheet_Round_Trip, Rows_Past_The_Count_Are_Sprites_Of_The_Set_For_The_Tool) {
    TTemp_Folder Folder;
    const std::string Spr = Folder.Path("short_count.spr");
    Write_Bytes(Spr, "2,1\r\n11\r\n11\r\n22\r\n22\r\n");
    const TTool_Run Info = Run_Tool({"info", Q(Spr)});
    ASSERT_EQ(Info.Exit, 0) << Info.Errors();
    EXPECT_TRUE(Info.Out.contains("sprites:  2 (1-2)")) << Info.Out.toStdString();
    const QString Png = Q(Folder.Path("short_count.png"));
    ASSERT_EQ(Run_Tool({"to-png", Q(Spr), Png}).Exit, 0);
    EXPECT_EQ(QImage(Png).size(), QSize(4, 2));
}

}  // namespace
