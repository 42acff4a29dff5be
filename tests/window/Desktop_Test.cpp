// What a desktop program owes its user beyond the editing: the window's icon,
// boxes that show texts as typed, and Return on the focused button.

#include <QAbstractButton>
#include <QIcon>

#include "Window_Fixture.h"
#include "platform/Platform_Test_Support.h"

namespace {
// Colours of the Maximite's digits in the icon's sprite file.
constexpr QRgb Icon_Black = qRgb(0, 0, 0);        // '0'
constexpr QRgb Icon_Blue = qRgb(0, 0, 255);       // '1'
constexpr QRgb Icon_Magenta = qRgb(255, 0, 255);  // '5'
}  // namespace

// The icon is sprite 1 of packaging/Cellwright_Icon.spr, whose first rows read
//   "  000000000000  "
//   " 01111111111110 "
//   "0111111111000110"
//   "0111111110555010"
// A size of 16 has one pixel per cell, 32 a block of two.
TEST_F(Window_Test, Window_Carries_The_Program_Icon_From_Its_Resource) {
    const QIcon Icon = Form->windowIcon();
    ASSERT_FALSE(Icon.isNull());
    for (const int Size : {16, 32, 48, 256}) EXPECT_TRUE(Icon.availableSizes().contains(QSize(Size, Size))) << Size;
    struct Cell {
        int X, Y;
        std::optional<QRgb> Rgb;  // none: transparent
    };
    const Cell Cells[] = {{0, 0, std::nullopt},  {2, 0, Icon_Black},    {13, 0, Icon_Black}, {15, 0, std::nullopt},
                          {1, 1, Icon_Black},    {2, 1, Icon_Blue},     {10, 2, Icon_Black}, {9, 3, Icon_Black},
                          {10, 3, Icon_Magenta}, {12, 3, Icon_Magenta}, {13, 3, Icon_Black}, {14, 3, Icon_Blue}};
    for (const int Scale : {1, 2}) {
        const QImage Image = Icon.pixmap(QSize(16 * Scale, 16 * Scale)).toImage();
        ASSERT_EQ(Image.size(), QSize(16 * Scale, 16 * Scale));
        for (const Cell& C : Cells) {
            const QRgb Got = Image.pixel(C.X * Scale + Scale - 1, C.Y * Scale);
            if (C.Rgb)
                EXPECT_EQ(Got, *C.Rgb | 0xFF000000u) << Scale << ": " << C.X << "," << C.Y;
            else
                EXPECT_EQ(qAlpha(Got), 0) << Scale << ": " << C.X << "," << C.Y;
        }
    }
}

// "<b>7" typed into Last Sprite, then Return: the real error box names the
// text with its tag, shown as plain text. Before, "<b>" was read as markup
// and vanished from the message.
TEST_F(Window_Test, Boxes_Show_Markup_As_Typed) {
    Set_Error_Listener({});
    QString Shown;
    Qt::TextFormat Format = Qt::AutoText;
    Answer_Next_Box([&](QMessageBox& Box) {
        Shown = Box.text();
        Format = Box.textFormat();
        Box.button(QMessageBox::Ok)->click();
    });
    Type(Form->Txt_Last_Sprite, "<b>7");
    QTest::keyClick(Form->Txt_Last_Sprite, Qt::Key_Return);
    EXPECT_EQ(Shown, "\"<b>7\" is not a valid integer value.");
    EXPECT_EQ(Format, Qt::PlainText);
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "30");
}

// Tab to "Move Right", then Return: the sprite moves, as with Space or a
// click. Before, Return on a button did nothing.
TEST_F(Window_Test, Return_Presses_The_Focused_Button) {
    Set_Cell(1, 0, 0, clRed);
    Form->Butt_MoveLeft->setFocus();
    QTest::keyClick(Form->Butt_MoveLeft, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form->Butt_MoveRight);
    QTest::keyClick(Form->Butt_MoveRight, Qt::Key_Return);
    EXPECT_EQ(Cell(1, 1, 0), clRed);
    QTest::keyClick(Form->Butt_MoveRight, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Cell(1, 2, 0), clRed);
    QTest::keyClick(Form->Butt_MoveRight, Qt::Key_Space);
    EXPECT_EQ(Cell(1, 3, 0), clRed);
    EXPECT_EQ(Cell(1, 0, 0), clBackground);
    EXPECT_FALSE(State->Sprites_Saved);

    // Return on "Copy to Next" copies sprite 1 onto the empty sprite 2.
    Form->Butt_CopyNext->setFocus();
    QTest::keyClick(Form->Butt_CopyNext, Qt::Key_Return);
    EXPECT_EQ(State->Actual_Sprite, 2);
    EXPECT_EQ(Cell(2, 3, 0), clRed);
    EXPECT_TRUE(Errors.empty());
}
