// The set's target in the window: a sixteen-colour file as real programs ship
// them (A, C and E, lowercase, no target line) opens with the PicoMite target
// and draws in its colours, saves with its target line and every character,
// reads back into the same cells; choosing other targets changes no cell.

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStatusBar>

#include "Window_Fixture.h"
#include "model/Cell_Values.h"
#include "spritefile/Sprite_File.h"
#include "support/Temp_Folder.h"

namespace {

const char* const Bird_Rows[] = {"    EEEE    ", "  EEEEEEEE  ", " EEEE77EEEE ", " EEE7007EEE ",
                                 "AAAA7007EEEE", "AAAAA77EEEEE", " AAAAEEEEcc ", " aaaEEEEcccc",
                                 "  aaEEEEEcc ", "   EEEEEEE  ", "    EEEEE   ", "     CCC    "};

// The PicoMite's colours (mode 0) of the bird's characters, red green blue.
QRgb Pico_Colour(char C) {
    switch (C) {
    case '7': return qRgb(0xFF, 0xFF, 0xFF);
    case 'A':
    case 'a': return qRgb(0x00, 0x80, 0x00);  // midgreen
    case 'C':
    case 'c': return qRgb(0xFF, 0x40, 0x00);  // rust
    case 'E': return qRgb(0xFF, 0x80, 0x00);  // brown
    default: return 0;
    }
}

class Target_Test : public Window_Test {
protected:
    void Load(const QString& File_Path) {
        Dialog_Answers.push_back(File_Path);
        Click(Form->Btn_Load);
    }
    TTemp_Folder Folder;
};

TEST_F(Target_Test, A_Sixteen_Colour_File_Opens_For_The_PicoMite_And_Keeps_Every_Character) {
    Load(QStringLiteral(CELLWRIGHT_FIXTURES "/window/bird_picomite.spr"));
    EXPECT_TRUE(Informations.empty());
    EXPECT_EQ(Form->Document().Target(), (TTarget_Setting{TTarget::Picomite, 0}));
    EXPECT_EQ(Form->statusBar()->currentMessage(),
              "This file uses colours 8 to F: shown as the PicoMite shows them; Sprite \u2192 Target changes it");
    EXPECT_EQ(Form->Combo_Target->currentText(), "PicoMite (mode 0)");
    EXPECT_TRUE(Form->Document().Is_Saved());

    // Each cell in the PicoMite's colour on the grid and in the preview; a 0
    // shows transparent (the teal box and its X) with a black dot where the X
    // crosses.
    const QRgb Teal = qRgb(0x00, 0x80, 0x80);
    for (int Y = 0; Y < 12; ++Y)
        for (int X = 0; X < 12; ++X) {
            SCOPED_TRACE(std::to_string(X) + "," + std::to_string(Y));
            const char C = Bird_Rows[Y][X];
            const QRgb Grid_Inside = Pixel(Form->Img_Sprite, X * 20 + 4, Y * 20 + 10);
            const QRgb Mini = Pixel(Form->Img_Mini, X * 2, Y * 2);
            if (C == ' ' || C == '0') {
                EXPECT_EQ(Grid_Inside, Teal);
                EXPECT_EQ(Mini, Teal);
                EXPECT_EQ(Pixel(Form->Img_Sprite, X * 20 + 10, Y * 20 + 10),
                          C == '0' ? qRgb(0, 0, 0) : qRgb(0xFF, 0xFF, 0xFF));
            } else {
                EXPECT_EQ(Grid_Inside, Pico_Colour(C));
                EXPECT_EQ(Mini, Pico_Colour(C));
            }
        }

    // Switching to every target and back changes no cell, and each switch is a step.
    const auto Cells = State->Sprites;
    for (const TTarget Target : All_Targets) Form->Choose_Target(Target);
    Form->Choose_Target(TTarget::Picomite);
    EXPECT_TRUE(State->Sprites == Cells);
    EXPECT_FALSE(Form->Document().Is_Saved());
    for (int K = 0; K < 6; ++K) Form->Document().History().undo();
    EXPECT_EQ(Form->Document().Target().Target, TTarget::Picomite);
    EXPECT_TRUE(Form->Document().Is_Saved());
    EXPECT_TRUE(State->Sprites == Cells);

    // Saved with its target line after the two comment lines, then the file's
    // own comment, every character kept (lowercase as uppercase), and read
    // back into the same cells.
    const QString Saved = QString::fromStdString(Folder.Path("bird.spr"));
    Dialog_Answers.push_back(Saved);
    Click(Form->Btn_Save);
    QFile File(Saved);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QByteArray Expected = "'CellWrt Generated Sprites\r\n'" + Saved.toUtf8() +
                          "\r\n'Target: PicoMite mode 0\r\n'bird, frame 1\r\n12,1\r\n";
    for (const char* Row : Bird_Rows) Expected += QByteArray(Row).toUpper() + "\r\n";
    EXPECT_EQ(File.readAll(), Expected);
    TEditor_State Back;
    Back.File_Name = Saved.toStdString();
    const TRead_Result Result = Read_Sprite_File(Back);
    EXPECT_EQ(Result.Target.Setting, (TTarget_Setting{TTarget::Picomite, 0}));
    EXPECT_EQ(Result.Target.Source, TTarget_Source::Target_Line);
    EXPECT_TRUE(Back.Sprites == State->Sprites);
}

TEST_F(Target_Test, The_Target_Is_Chosen_In_The_Menu_And_The_Combo_Box_And_A_New_Set_Takes_The_Last) {
    EXPECT_EQ(Form->Document().Target(), TTarget_Setting{});
    EXPECT_EQ(Form->Combo_Target->count(), 5);
    Form->Combo_Target->activated(4);
    EXPECT_EQ(Form->Document().Target().Target, TTarget::Mmb4l);
    EXPECT_TRUE(Form->Target_Group->actions()[4]->isChecked());
    Form->Target_Group->actions()[1]->trigger();
    EXPECT_EQ(Form->Document().Target().Target, TTarget::Cmm2);
    EXPECT_EQ(Form->Combo_Target->currentIndex(), 1);
    Form->Transparent_Group->actions()[5]->trigger();
    EXPECT_EQ(Form->Document().Target(), (TTarget_Setting{TTarget::Cmm2, 5}));
    EXPECT_EQ(Form->Document().History().count(), 3);

    // Clear All starts a new set for the last target used.
    Answers = {IDYES};
    Click(Form->Btn_Clear_All);
    EXPECT_EQ(Form->Document().Target(), (TTarget_Setting{TTarget::Cmm2, 0}));
    EXPECT_EQ(TForm1::Last_Used_Target(), TTarget::Cmm2);
}

TEST_F(Target_Test, Cells_The_Target_Misreads_Carry_A_Mark) {
    // A on MMBasic for Linux is drawn as colour 0 (black) with the mark: a
    // white-edged red square in the cell's top left corner.
    Set_Cell(1, 0, 0, clColourA);
    Form->Choose_Target(TTarget::Mmb4l);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 1, 1), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(Pixel(Form->Img_Sprite, 3, 3), qRgb(0xFF, 0x00, 0x00));
    // The cell's own colour: MMBasic for Linux's colour 0 is black, shown transparent.
    Form->Choose_Target(TTarget::Cmm2);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 3, 3), qRgb(0xFF, 0xA5, 0x00));  // orange, no mark
}

TEST_F(Target_Test, The_Palette_Shows_The_Targets_Sixteen_Colours_With_Their_Names) {
    // The Colour Maximite: the eight entries in their places, no others.
    EXPECT_EQ(Form->Pan_col0->geometry(), QRect(3, 25, 25, 25));
    EXPECT_FALSE(Form->Colour_Panel(10)->isVisible());
    EXPECT_EQ(Form->Pan_col4->toolTip(), "4 \u2014 red");

    Form->Choose_Target(TTarget::Cmm2);
    QApplication::processEvents();
    EXPECT_EQ(Form->Pan_col0->geometry(), QRect(3, 25, 13, 25));
    ASSERT_TRUE(Form->Colour_Panel(10)->isVisible());
    EXPECT_EQ(Form->Colour_Panel(10)->geometry(), QRect(16, 25 + 25 * 2, 13, 25));
    EXPECT_EQ(Form->Colour_Panel(10)->toolTip(), "A \u2014 orange");
    const QImage Entry = Form->Colour_Panel(10)->grab().toImage();
    EXPECT_EQ(Entry.pixel(6, 12) & 0xFFFFFF, 0xFFA500u);
    Click(Form->Colour_Panel(10));
    EXPECT_EQ(State->Act_Color, clColourA);
    EXPECT_EQ(Pixel(Form->Img_ActColor, 16, 16) & 0xFFFFFF, 0xFFA500u);
}

}  // namespace

namespace {

// A target line the editor reads in part keeps that part, and the status line
// names it, one part for each such line.
TEST_F(Target_Test, A_Target_Line_Read_In_Part_Is_Named_On_The_Status_Line) {
    const QString Path = QString::fromStdString(Folder.Path("odd.spr"));
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("'Target: PicoMite mode 0; Transparent: 22\r\n'Target: Colour Maximite 2\r\n2,1\r\n07\r\n70\r\n");
    File.close();
    Load(Path);
    EXPECT_EQ(Form->Document().Target(), (TTarget_Setting{TTarget::Picomite, 0}));
    EXPECT_EQ(Form->statusBar()->currentMessage(),
              "Line 1: the Transparent Colour 22 is outside 0 to 15; the target is read with 0 \u2014 Line 2: a "
              "second target line, not followed; the first, on line 1, counts");
}

}  // namespace
