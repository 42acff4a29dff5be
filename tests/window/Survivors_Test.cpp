// Faults that once passed every test: the window's Save with a Transparent
// Colour, the Sprites panel after a target change alone, and the cell sizes of
// the grid and the panel at every boundary of the side length.

#include <QActionGroup>
#include <QComboBox>
#include <QFile>

#include "Window_Fixture.h"
#include "model/Cell_Values.h"
#include "platform/Size_Dialog.h"
#include "spritefile/Sprite_File.h"
#include "support/Temp_Folder.h"

namespace {

class Survivors_Test : public Window_Test {
protected:
    void TearDown() override {
        Set_Size_Answerer({});
        Window_Test::TearDown();
    }
    // Sprite 1 with Value at cell (X, Y), as one step of the document, which
    // every view follows.
    void Put(int X, int Y, TColor Value) {
        TSprite Cells = Form->Document().Sprite(1);
        Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] = Value;
        Form->Document().Set_Sprite(1, Cells, QStringLiteral("Put"));
    }
    // The tool bar's target chosen with the keys, as a user picks it.
    void Choose_Target_By_Keys(TTarget Target) {
        Form->Combo_Target->setFocus();
        QTest::keyClick(Form->Combo_Target, Qt::Key_Home);
        for (std::size_t K = 0; K < Target_Slot(Target); ++K) QTest::keyClick(Form->Combo_Target, Qt::Key_Down);
        ASSERT_EQ(Form->Document().Target().Target, Target);
    }
    QRgb Panel_Pixel(int X, int Y) const {
        const QRect Slot = Form->Sprites_Panel().View()->Slot_Rect(0);
        return Form->Sprites_Panel().View()->Pixel(Slot.left() + X, Slot.top() + Y) | 0xFF000000u;
    }
    TTemp_Folder Folder;
};

// The PicoMite with Transparent Colour 12 chosen in the menu, saved through
// the Save button: the file names both, and reads back as that setting.
TEST_F(Survivors_Test, Save_Writes_The_Transparent_Colour_Chosen_In_The_Menu) {
    Choose_Target_By_Keys(TTarget::Picomite);
    Form->Transparent_Group->actions()[12]->trigger();
    Put(0, 0, clColourE);
    const QString Path = QString::fromStdString(Folder.Path("pico.spr"));
    Dialog_Answers.push_back(Path);
    Click(Form->Btn_Save);

    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_TRUE(File.readAll().contains("\r\n'Target: PicoMite mode 0; Transparent: 12\r\n16,30\r\nE"));
    TEditor_State Back;
    Back.File_Name = Path.toStdString();
    EXPECT_EQ(Read_Sprite_File(Back).Target.Setting, (TTarget_Setting{TTarget::Picomite, 12}));
}

// A target change with the range as it was repaints the panel: E, brown as
// the Colour Maximite draws it (in the PicoMite's colour), turns beige.
TEST_F(Survivors_Test, The_Sprites_Panel_Follows_A_Target_Change_Alone) {
    Put(0, 0, clColourE);
    EXPECT_EQ(Panel_Pixel(5, 5), qRgb(0xFF, 0x80, 0x00));
    Choose_Target_By_Keys(TTarget::Cmm2);
    EXPECT_EQ(State->Last_Sprite, 30);
    EXPECT_EQ(Panel_Pixel(5, 5), qRgb(0xF5, 0xF5, 0xDC));
}

struct TSide_Case {
    int Side;
    int Grid_Pixels;   // a grid cell's side
    int Panel_Pixels;  // a thumbnail pixel's side
    int Panel_Step;    // the cells a thumbnail pixel stands for, across and down
};

// Side by side, the cell (Side - 1, Side - 1) painted red: on the grid its
// box starts at (Side - 1) x the cell size; in the panel it stands at its
// place by the thumbnail's scale.
TEST_F(Survivors_Test, Grid_And_Panel_Cell_Sizes_At_Every_Boundary) {
    // On the Colour Maximite 2, which loads any size: no question about the size.
    Form->Choose_Target(TTarget::Cmm2);
    const TSide_Case Cases[] = {{16, 20, 2, 1}, {17, 10, 1, 1}, {32, 10, 1, 1}, {33, 6, 1, 2},
                                {53, 6, 1, 2},  {54, 5, 1, 2},  {64, 5, 1, 2}};
    for (const TSide_Case& Case : Cases) {
        SCOPED_TRACE("side " + std::to_string(Case.Side));
        Set_Size_Answerer([&](const QString&, TSprite_Size) { return TSprite_Size{Case.Side, Case.Side}; });
        Form->Act_Set_Size->trigger();
        ASSERT_EQ(State->Sprite_Width, Case.Side);
        const int Last = Case.Side - 1;
        Put(Last, Last, clRed);

        // The box's grid line on its left at Last x C, its colour from the next pixel on.
        const int C = Case.Grid_Pixels;
        const int Middle = Last * C + C / 2;
        EXPECT_EQ(Pixel(Form->Img_Sprite, Last * C, Middle), Gray);
        EXPECT_EQ(Pixel(Form->Img_Sprite, Last * C + 1, Middle), Red);
        EXPECT_EQ(Pixel(Form->Img_Sprite, Middle, Middle), Red);
        EXPECT_NE(Pixel(Form->Img_Sprite, Last * C - 1, Middle), Red);

        if (Case.Side > 33) continue;  // the panel's scales change up to 33
        const int At = 4 + Last / Case.Panel_Step * Case.Panel_Pixels;
        EXPECT_EQ(Panel_Pixel(At, At), Red);
        EXPECT_NE(Panel_Pixel(At - Case.Panel_Pixels, At), Red);
        Put(Last, Last, clBackground);
    }
}

}  // namespace
