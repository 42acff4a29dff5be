// The zoom and the scrolling of the editing grid as a user drives them: the
// View menu's entries and their keys, Ctrl and the wheel about the pointer,
// the wheel and Shift and the wheel, the middle button and Space with the
// left button dragged, the zoom kept for the next window, and the heavier
// grid line every 8 cells.

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

#include "Window_Fixture.h"
#include "platform/Size_Dialog.h"

namespace {

class Zoom_Test : public Window_Test {
protected:
    // One notch of the wheel over the grid at (X, Y), away (Notches > 0) or
    // towards the user, with Modifiers held.
    void Wheel(int X, int Y, int Notches, Qt::KeyboardModifiers Modifiers = {}) {
        const QPointF At(X, Y);
        QWheelEvent Event(At, Form->Img_Sprite->mapToGlobal(At), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                          Modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form->Img_Sprite, &Event);
    }
    QPoint Scroll() const { return Form->Editor_View().Scroll(); }
};

TEST_F(Zoom_Test, Menu_Entries_And_Keys_Step_Through_Whole_Pixels_And_Fit_Shows_The_Sprite) {
    EXPECT_EQ(Form->Act_Zoom_In->shortcuts().value(0), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(Form->Act_Zoom_Out->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(Form->Act_Zoom_Fit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_TRUE(Form->Shortcuts_Text().contains(QStringLiteral("Zoom Out: Ctrl+-")))
        << Form->Shortcuts_Text().toStdString();
    EXPECT_TRUE(Form->Shortcuts_Text().contains(QStringLiteral("Fit: Ctrl+0")));
    Form->Act_Zoom_In->trigger();
    EXPECT_EQ(State->Case_Size, 24);
    EXPECT_TRUE(Form->Editor_View().Vertical_Bar()->isVisible());
    QTest::keyClick(Form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(Form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(State->Case_Size, 16);
    EXPECT_FALSE(Form->Editor_View().Vertical_Bar()->isVisible());
    QTest::keyClick(Form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(State->Case_Size, 20);  // 320 / 16
    for (int K = 0; K < 30; ++K) Form->Act_Zoom_Out->trigger();
    EXPECT_EQ(State->Case_Size, 2);
    for (int K = 0; K < 30; ++K) Form->Act_Zoom_In->trigger();
    EXPECT_EQ(State->Case_Size, 64);
    EXPECT_EQ(Form->Document().History().count(), 0);  // the zoom is no edit
}

TEST_F(Zoom_Test, Is_Kept_For_The_Next_Window) {
    Form->Editor_View().Set_Zoom(40);
    EXPECT_EQ(Editor_Settings().value(QStringLiteral("Zoom")).toInt(), 40);
    Form = std::make_unique<TForm1>(*State);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    EXPECT_EQ(State->Case_Size, 40);
}

TEST_F(Zoom_Test, Ctrl_And_The_Wheel_Zoom_About_The_Pointer_The_Wheel_Scrolls) {
    // The cell under the pointer, (12, 12) at (250, 250), stays under it.
    Wheel(250, 250, 1, Qt::ControlModifier);
    EXPECT_EQ(State->Case_Size, 24);
    EXPECT_EQ((Scroll().x() + 250) / 24, 12);
    EXPECT_EQ((Scroll().y() + 250) / 24, 12);
    Form->Editor_View().Set_Zoom(40);
    Form->Editor_View().Scroll_To(QPoint(0, 0));
    Wheel(100, 100, -1);
    EXPECT_EQ(Scroll(), QPoint(0, 120));
    Wheel(100, 100, -1, Qt::ShiftModifier);
    EXPECT_EQ(Scroll(), QPoint(120, 120));
    Wheel(100, 100, 5);
    EXPECT_EQ(Scroll(), QPoint(120, 0));
}

TEST_F(Zoom_Test, The_Column_And_Row_Follow_The_View_Moving_Under_A_Still_Pointer) {
    Form->Editor_View().Set_Zoom(40);
    QTest::mouseMove(Form->Img_Sprite, QPoint(100, 100));
    const auto Readout = [&] { return (Form->Lbl_CaseX->Caption() + u',' + Form->Lbl_CaseY->Caption()).toStdString(); };
    EXPECT_EQ(Readout(), "2,2");
    Wheel(100, 100, -1);  // down by 3 cells: 120 pixels
    EXPECT_EQ(Readout(), "2,5");
    Wheel(100, 100, -1, Qt::ShiftModifier);
    EXPECT_EQ(Readout(), "5,5");
    QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier);  // 48 pixels, the scroll kept
    ASSERT_EQ(State->Case_Size, 48);
    ASSERT_EQ(Scroll(), QPoint(120, 120));
    EXPECT_EQ(Readout(), "4,4");  // 220 / 48
    Form->Editor_View().Vertical_Bar()->setValue(0);
    EXPECT_EQ(Readout(), "4,2");
    // Once the pointer left the grid, a scroll names no cell of its own.
    QTest::mouseMove(Form->Pan_col0, QPoint(5, 5));
    Form->Editor_View().Vertical_Bar()->setValue(240);
    EXPECT_EQ(Readout(), "4,2");
}

TEST_F(Zoom_Test, Middle_Button_And_Space_With_The_Left_Button_Pan_A_Sprite_Larger_Than_The_Grid) {
    Form->Editor_View().Set_Zoom(40);
    QTest::mousePress(Form->Img_Sprite, Qt::MiddleButton, {}, QPoint(100, 100));
    QTest::mouseMove(Form->Img_Sprite, QPoint(50, 60));
    QTest::mouseRelease(Form->Img_Sprite, Qt::MiddleButton, {}, QPoint(50, 60));
    EXPECT_EQ(Scroll(), QPoint(50, 40));
    EXPECT_EQ(Form->Document().History().count(), 0);

    Click(Form->Pan_col4);
    QTest::mouseMove(Form->Img_Sprite, QPoint(150, 150));
    QTest::keyPress(Form.get(), Qt::Key_Space);
    Press(Qt::LeftButton, 150, 150);
    Move(100, 150);
    Release(Qt::LeftButton, 100, 150);
    QTest::keyRelease(Form.get(), Qt::Key_Space);
    EXPECT_EQ(Scroll(), QPoint(100, 40));
    EXPECT_EQ(Form->Document().History().count(), 0);
    // Space up, the left button paints again, at the cell the scroll puts under it.
    Press(Qt::LeftButton, 10, 10);
    Release(Qt::LeftButton, 10, 10);
    EXPECT_EQ(Cell(1, (100 + 10) / 40, (40 + 10) / 40), clRed);
    // A field with the keyboard focus still takes its Space.
    Form->Txt_Anim_From->setFocus();
    QTest::mouseMove(Form->Img_Sprite, QPoint(150, 150));
    QTest::keyClick(Form->Txt_Anim_From, Qt::Key_Space);
    EXPECT_TRUE(Form->Txt_Anim_From->Text().contains(' '));
    Form->Txt_Anim_From->Set_Text(QStringLiteral("1"));
}

TEST_F(Zoom_Test, Grid_Every_8_Cells_Draws_Every_Eighth_Line_Lighter) {
    const QRgb Silver = qRgb(192, 192, 192);
    Form->Act_Grid_8->trigger();
    EXPECT_TRUE(Form->Act_Grid_8->isChecked());
    EXPECT_EQ(Pixel(Form->Img_Sprite, 160, 5), Silver);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 0, 5), Silver);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 140, 5), Gray);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 5, 160), Silver);
    // At 2 pixels a cell only the heavier lines and the sprite's edges stay.
    Form->Editor_View().Set_Zoom(2);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 16, 5), Silver);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 0, 5), Silver);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 32, 5), Silver);  // the right edge, line 16
    EXPECT_NE(Pixel(Form->Img_Sprite, 2, 5), Gray);
    EXPECT_NE(Pixel(Form->Img_Sprite, 2, 5), Silver);
    Form->Editor_View().Set_Zoom(20);
    Form->Act_Grid_8->trigger();
    EXPECT_FALSE(Form->Act_Grid_8->isChecked());
    EXPECT_EQ(Pixel(Form->Img_Sprite, 160, 5), Gray);
}

}  // namespace

namespace {

class Layout_Test : public Window_Test {
protected:
    // Where Control stands in the client area.
    QRect In_Client(const QWidget* Control) const {
        return QRect(Control->mapTo(Form->Client(), QPoint(0, 0)), Control->size());
    }
    void Resize_Client(QSize Size) {
        Form->resize(Form->size() + Size - Form->Client()->size());
        QCoreApplication::processEvents();
        ASSERT_EQ(Form->Client()->size(), Size);
    }
};

// The room a larger window gains goes to the grid's area: the palette column,
// the pointer labels and the active colour move with its right edge, the
// preview and Clear this Sprite with its bottom, the right-hand column with
// the window's right edge; back at the default size every control is where
// the layout puts it. The larger preview of a 64 x 64 set grows the window by
// its 32 pixels and gives them back.
TEST_F(Layout_Test, The_Grid_Takes_The_Room_The_Window_Gains_And_The_Controls_Keep_Their_Places) {
    const auto Places = [&] {
        return std::vector<QRect>{In_Client(Form->Img_Sprite), In_Client(Form->Panel1),
                                  In_Client(Form->Lbl_CaseX),  In_Client(Form->Img_ActColor),
                                  In_Client(Form->Panel4),     In_Client(Form->Btn_Clear_This_Sprite),
                                  In_Client(Form->Panel3),     In_Client(Form->Btn_Load)};
    };
    const std::vector<QRect> Default = Places();
    EXPECT_EQ(Default[0], QRect(24, 72, 320, 320));
    Resize_Client(QSize(808, 564));
    const std::vector<QRect> Grown = Places();
    EXPECT_EQ(Grown[0], QRect(24, 72, 520, 420));
    EXPECT_EQ(Grown[1], Default[1].translated(200, 0));
    EXPECT_EQ(Grown[2], Default[2].translated(200, 0));
    EXPECT_EQ(Grown[3], Default[3].translated(200, 0));
    EXPECT_EQ(Grown[4], Default[4].translated(0, 100));
    EXPECT_EQ(Grown[5], Default[5].translated(0, 100));
    EXPECT_EQ(Grown[6], Default[6].translated(200, 0));
    EXPECT_EQ(Grown[7], Default[7]);
    EXPECT_EQ(State->Case_Size, 26);  // 420 / 16
    Resize_Client(QSize(608, 464));
    EXPECT_EQ(Places(), Default);
    EXPECT_EQ(State->Case_Size, 20);

    Set_Size_Answerer([](const QString&, TSprite_Size) { return std::optional<TSprite_Size>(TSprite_Size{64, 64}); });
    Form->Act_Set_Size->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->Client()->size(), QSize(608, 496));
    EXPECT_EQ(In_Client(Form->Img_Sprite), QRect(24, 72, 320, 320));
    Set_Size_Answerer([](const QString&, TSprite_Size) { return std::optional<TSprite_Size>(TSprite_Size{16, 16}); });
    Form->Act_Set_Size->trigger();
    Answers.clear();
    Set_Size_Answerer({});
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->Client()->size(), QSize(608, 464));
    EXPECT_EQ(Places(), Default);
}

}  // namespace
