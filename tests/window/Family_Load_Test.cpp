// Loading files of the Maximite family through Load Sprites: ragged and blank
// rows shown transparent over a set full of colour, one information box for
// characters that are no colour, and files with no header line refused with
// nothing changed, the saved flag included.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <utility>

#include "Window_Fixture.h"
#include "support/Temp_Folder.h"

namespace {

class Family_Load_Test : public Window_Test {
protected:
    QString Write(const QString& Name, const QByteArray& Bytes) const {
        return Write_File(QDir(QString::fromStdString(Folder.Root().string())), Name, Bytes);
    }
    void Load(const QString& File_Path) {
        Dialog_Answers.push_back(File_Path);
        Click(Form->Btn_Load);
    }
    // Every cell of every sprite red, shown on the grid, the set unsaved.
    void Fill_With_Red() {
        for (int Sprite = 0; Sprite < Sprite_Count; ++Sprite)
            for (int X = 0; X < Sprite_Cells; ++X)
                for (int Y = 0; Y < Sprite_Cells; ++Y) Set_Cell(Sprite, X, Y, clRed);
        Form->Redraw_Act_Sprite();
        State->Sprites_Saved = false;
    }

    TTemp_Folder Folder;
};

// A short row, a blank row and a row cut by characters that are no colour,
// loaded over red: the cells past each row's end are transparent, and so are
// the rows the file does not reach (a load replaces the whole set), and one
// box reports the characters.
TEST_F(Family_Load_Test, Ragged_Rows_Show_Transparent_And_One_Box_Reports_The_Other_Characters) {
    Fill_With_Red();
    const QString File = Write("ragged.spr", "'by hand\r\n16 , 2\r\n7\r\n\r\n77\r\n7GH\t7\r\n");
    Answers = {IDYES};

    Load(File);

    const std::vector<TShown_Cell> Shown = {{0, 0, White}, {0, 2, White}, {1, 2, White}, {0, 3, White}, {4, 3, White}};
    EXPECT_TRUE(Views_Show(Shown, TSeam::Any));
    EXPECT_EQ(State->Last_Sprite, 2);
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Take_Informations(),
              std::vector<std::string>{"3 cells of \"" + File.toStdString() +
                                       "\" hold characters that are no colour on any of the machines "
                                       "(the first is \"G\" on line 6); they were loaded as "
                                       "transparent."});

    // A file of colours only reports nothing.
    Load(Write("plain.spr", "16,1\r\n7\r\n"));
    EXPECT_TRUE(Informations.empty());
}

// The box about characters that are no colour comes once the window shows the
// loaded set: a file of 2 sprites that opens for the PicoMite, loaded over a
// set of the Colour Maximite with the range 1..30. When the box shows, the
// grid and the preview draw its 0 transparent as the PicoMite does (not black
// as the Colour Maximite does), the palette holds the sixteen colours, the
// range controls stand on sprite 1 of 1..2 and the title names the file.
// Before, the box came over views drawn in the former target's colours and
// the former title.
TEST_F(Family_Load_Test, The_Box_About_A_Load_Comes_Once_The_Views_Show_The_Loaded_Set) {
    const QString File = Write("pico.spr", "16,2\r\n0AG\r\n");
    struct TAt_The_Box {
        QRgb Grid_Cell, Mini_Cell, Grid_Dot;
        bool Sixteen_Colours;
        QString First, Last, Label;
        std::string Title;
        int Max, Position;
    };
    std::vector<TAt_The_Box> Seen;
    Set_Information_Listener([&](const QString& Text) {
        Informations.push_back(Text.toStdString());
        Seen.push_back({Pixel(Form->Img_Sprite, 4, 10), Pixel(Form->Img_Mini, 0, 0), Pixel(Form->Img_Sprite, 10, 10),
                        Form->Colour_Panel(8)->isVisible(), Form->Txt_First_Sprite->Text(),
                        Form->Txt_Last_Sprite->Text(), Form->Lbl_Actual_Sprite->Caption(),
                        Form->windowTitle().toStdString(), Form->Scroll_Actual_Sprite->Max(),
                        Form->Scroll_Actual_Sprite->Position()});
    });

    Load(File);

    ASSERT_EQ(Take_Informations().size(), 1u);
    ASSERT_EQ(Seen.size(), 1u);
    const TAt_The_Box& At = Seen[0];
    EXPECT_EQ(At.Grid_Cell, Teal);
    EXPECT_EQ(At.Mini_Cell, Teal);
    EXPECT_EQ(At.Grid_Dot, Black);
    EXPECT_TRUE(At.Sixteen_Colours);
    EXPECT_EQ(At.First, "1");
    EXPECT_EQ(At.Last, "2");
    EXPECT_EQ(At.Label, "1");
    EXPECT_EQ(At.Max, 2);
    EXPECT_EQ(At.Position, 1);
    EXPECT_EQ(At.Title, "pico.spr[*] \u2014 Cellwright for Colour Maximite");
    EXPECT_FALSE(Form->isWindowModified());
    EXPECT_TRUE(Errors.empty());
}

// A PNG, an empty file and a text without a header line are
// no sprite files. Each load ends in the file error; the cells, the range, the
// views and the unsaved flag stay as they were, so closing still asks.
TEST_F(Family_Load_Test, File_Without_A_Header_Is_Refused_And_The_Set_Stays_Unsaved) {
    QFile Png(CELLWRIGHT_FIXTURES "/spritefile/family/picture.png");
    ASSERT_TRUE(Png.open(QIODevice::ReadOnly));
    const QByteArray Picture = Png.readAll();
    Form->Scroll_Actual_Sprite->setValue(3);
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 25, 25);
    Release(Qt::LeftButton, 25, 25);
    ASSERT_FALSE(State->Sprites_Saved);
    const TEditor_State Before = *State;

    for (const auto& [Name, Bytes] : {std::pair{"picture.png", Picture}, std::pair{"empty.spr", QByteArray()},
                                      std::pair{"notes.txt", QByteArray("'a comment\r\nhello\r\n,5\r\n7777\r\n")}}) {
        SCOPED_TRACE(Name);
        const QString File = Write(Name, Bytes);
        Answers = {IDYES};

        Load(File);

        EXPECT_EQ(Take_Errors(), std::vector<std::string>{"\"" + File.toStdString() +
                                                          "\" holds no sprite header (a line such as \"16,4\"): it is "
                                                          "not a sprite file."});
        EXPECT_FALSE(State->Sprites_Saved);
        EXPECT_TRUE(State->Sprites == Before.Sprites);
        EXPECT_EQ(State->Last_Sprite, 30);
        EXPECT_EQ(State->Actual_Sprite, 3);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 3);
        EXPECT_TRUE(Views_Show({{1, 1, Red}}));
        EXPECT_TRUE(Informations.empty());
    }
    // Closing asks, as the edit was never saved.
    Answers = {IDNO};
    Form->close();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Questions.size(), 4u);
}

// The information box is a real Qt box whose text is plain, so a path holding
// markup shows as it is.
TEST_F(Family_Load_Test, Information_Box_Shows_Its_Text_Plain) {
    Set_Information_Listener({});
    const QString File = Write("<b>bold.spr", "2,1\r\nG\r\n");
    QString Shown_Text;
    Qt::TextFormat Format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Shown_Text = Box->text();
        Format = Box->textFormat();
        Box->accept();
    });
    Load(File);
    EXPECT_EQ(Format, Qt::PlainText);
    EXPECT_TRUE(Shown_Text.contains(QStringLiteral("<b>bold.spr"))) << Shown_Text.toStdString();
    EXPECT_TRUE(Shown_Text.startsWith(QStringLiteral("1 cell of"))) << Shown_Text.toStdString();
}

}  // namespace
