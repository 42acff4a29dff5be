// The command-line program and the set's target: info names it, to-png draws
// in its colours and from-png matches them, each by the file's own target
// unless --target names another; to-basic loads the PicoMite's mode 1 with its
// mode.

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <map>

#include "Tool_Test_Support.h"
#include "spritefile/File_Test_Support.h"

namespace {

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
    // The sheet names its target: without --target it reads back for the
    // Colour Maximite 2 too.
    ASSERT_EQ(Run_Tool({"from-png", Png, Back, "--size", "12"}).Exit, 0);
    EXPECT_NE(Read_Bytes(Back.toStdString()).find("'Target: Colour Maximite 2\r\n12,1\r\n    EEEE    \r\n"),
              std::string::npos);
    // The same pixels in a sheet that names none (made elsewhere) are read by
    // their colours: on the Colour Maximite the beige is no colour, unless the
    // nearest is taken.
    const QString Plain = Q(Folder.Path("plain.png"));
    ASSERT_TRUE(QImage(Png).convertToFormat(QImage::Format_ARGB32).save(Plain));
    const TTool_Run Refused = Run_Tool({"from-png", Plain, Back, "--size", "12"});
    EXPECT_EQ(Refused.Exit, 1);
    EXPECT_TRUE(Refused.Err.contains("is none of the eight colours")) << Refused.Errors();
    EXPECT_EQ(Run_Tool({"from-png", Plain, Back, "--size", "12", "--nearest"}).Exit, 0);
    EXPECT_EQ(Run_Tool({"to-png", Bird, Png, "--target", "vic20"}).Exit, 2);
}

TEST(Tool_Targets, To_Basic_Keeps_Every_Character_And_Loads_Mode_1_With_Its_Mode) {
    const TTool_Run Mode1 = Run_Tool({"to-basic", Bird, "--target", "picomite1"});
    ASSERT_EQ(Mode1.Exit, 0) << Mode1.Errors();
    EXPECT_TRUE(Mode1.Out.contains("SPRITE LOAD \"bird_pic.spr\", 1, 1")) << Mode1.Out.toStdString();
    EXPECT_TRUE(Mode1.Out.contains("\" AAAAEEEECC \"")) << Mode1.Out.toStdString();
    const TTool_Run Mode0 = Run_Tool({"to-basic", Bird, "--target", "picomite"});
    EXPECT_TRUE(Mode0.Out.contains("SPRITE LOAD \"bird_pic.spr\", 1\r\n")) << Mode0.Out.toStdString();
}

TEST(Tool_Targets, To_Basic_Writes_For_The_Files_Own_Target_By_Default) {
    TTemp_Folder Folder;
    // The bird with a target line, which counts before the characters it holds.
    const std::string Lined = Folder.Path("lined.spr");
    Write_Bytes(Lined, "'Target: Colour Maximite 2\r\n" + Read_Bytes(Bird.toStdString()));
    const struct {
        QString File;
        QString Machine;
        QString Load;  // the listing's SPRITE LOAD line
    } Cases[] = {
        {Source_Path("examples/coin.spr"), "for the Colour Maximite,", "  SPRITE LOAD \"coin.spr\"\r\n"},
        {Bird, "for The PicoMite", "  SPRITE LOAD \"bird_pic.spr\", 1\r\n"},
        {Q(Lined), "for The Colour Maximite 2", "  SPRITE LOAD \"lined.spr\", 1\r\n"},
    };
    for (const auto& Case : Cases) {
        const TTool_Run Run = Run_Tool({"to-basic", Case.File});
        ASSERT_EQ(Run.Exit, 0) << Run.Errors();
        EXPECT_TRUE(Run.Out.contains(Case.Machine.toUtf8())) << Run.Out.toStdString();
        EXPECT_TRUE(Run.Out.contains(Case.Load.toUtf8())) << Run.Out.toStdString();
    }
    // The Colour Maximite has no SPRITE LOADARRAY: a file of its own is refused
    // for the array form, one named for another target is not.
    const TTool_Run Refused = Run_Tool({"to-basic", Source_Path("examples/coin.spr"), "--form", "array"});
    EXPECT_EQ(Refused.Exit, 1);
    EXPECT_TRUE(Refused.Err.contains("has no SPRITE LOADARRAY")) << Refused.Errors();
    EXPECT_EQ(Run_Tool({"to-basic", Source_Path("examples/coin.spr"), "--form", "array", "--target", "cmm2"}).Exit, 0);
}

// The cells an array-form listing loads: its CW_P values looked up by each
// DATA character as its INSTR does, row by row.
QList<QList<quint32>> Array_Cells(const QByteArray& Listing) {
    std::map<int, quint32> Values;
    static const QRegularExpression Value("CW_\\w+_P\\((\\d+)\\) = (?:&H([0-9A-F]{6})|0)\\b");
    for (auto Matches = Value.globalMatch(QString::fromUtf8(Listing)); Matches.hasNext();) {
        const auto Match = Matches.next();
        Values[Match.captured(1).toInt()] = Match.captured(2).isEmpty() ? 0 : Match.captured(2).toUInt(nullptr, 16);
    }
    EXPECT_TRUE(Listing.contains("INSTR(\" 0123456789ABCDEF\", "));
    QList<QList<quint32>> Rows;
    static const QRegularExpression Item("\"([^\"]*)\"");
    for (const QString& Line : QString::fromUtf8(Listing).split("\r\n")) {
        if (!Line.startsWith("DATA ")) continue;
        for (auto Matches = Item.globalMatch(Line); Matches.hasNext();) {
            QList<quint32> Row;
            for (const QChar Char : Matches.next().captured(1))
                Row << Values.at(static_cast<int>(QString(" 0123456789ABCDEF").indexOf(Char)));
            Rows << Row;
        }
    }
    return Rows;
}

TEST(Tool_Targets, To_Basic_Array_Form_Carries_Every_Character_In_The_Targets_Colour) {
    // Row 4 of the bird: "AAAA7007EEEE". A is midgreen and E brown on the
    // PicoMite, orange and beige on the Colour Maximite 2; 0 is black, and the
    // spaces of row 0 are the 0 SPRITE LOADARRAY leaves transparent.
    const struct {
        const char* Target;
        quint32 A, E;
    } Cases[] = {
        {"picomite", 0x008000, 0xFF8000},
        {"cmm2", 0xFFA500, 0xF5F5DC},
    };
    for (const auto& Case : Cases) {
        const TTool_Run Run = Run_Tool({"to-basic", Bird, "--target", Case.Target, "--form", "array"});
        ASSERT_EQ(Run.Exit, 0) << Run.Errors();
        const auto Rows = Array_Cells(Run.Out);
        ASSERT_EQ(Rows.size(), 12) << Run.Out.toStdString();
        const quint32 A = Case.A, E = Case.E, W = 0xFFFFFF;
        EXPECT_EQ(Rows[4], (QList<quint32>{A, A, A, A, W, 0, 0, W, E, E, E, E})) << Case.Target;
        EXPECT_EQ(Rows[0], (QList<quint32>{0, 0, 0, 0, E, E, E, E, 0, 0, 0, 0})) << Case.Target;
    }
}

}  // namespace
