// The real size dialog refuses a side out of range where it is typed, with
// the range in the field's tool tip and a line that says so, and holds OK
// back; a size the target cannot load (the Colour Maximite loads 16 x 16
// only) is warned of in the dialog and on the status line, and may be taken.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "Window_Fixture.h"
#include "platform/Platform_Test_Support.h"

namespace {

class Size_Fields_Test : public Window_Test {
protected:
    static void Type_Into(QLineEdit* Box, const QString& Text) {
        Box->setFocus();
        Box->selectAll();
        QTest::keyClicks(Box, Text);
    }
    struct TSeen {
        QString Tip, Refused, Warned;
        bool Ok_Refused = false, Ok_After = false;
    };
};

TEST_F(Size_Fields_Test, New_Refuses_Sides_Out_Of_Range_And_Warns_Of_A_Size_The_Target_Cannot_Load) {
    TSeen Seen;
    Answer_Next_Box<QDialog>([&](QDialog& Dialog) {
        const QList<QLineEdit*> Sides = Dialog.findChildren<QLineEdit*>();
        ASSERT_EQ(Sides.size(), 2);
        QLabel* const Line = Dialog.findChild<QLabel*>(QStringLiteral("Refusal"));
        QPushButton* const Ok = Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        Seen.Tip = Sides[0]->toolTip();
        Type_Into(Sides[0], "100");
        Type_Into(Sides[1], "0");
        EXPECT_EQ(Sides[0]->text(), "100");  // not cut as it is typed
        Seen.Refused = Line->isVisible() ? Line->text() : QString();
        Seen.Ok_Refused = Ok->isEnabled();
        Type_Into(Sides[0], "64");
        Type_Into(Sides[1], "64");
        Seen.Warned = Line->isVisible() ? Line->text() : QString();
        Seen.Ok_After = Ok->isEnabled();
        QTest::mouseClick(Ok, Qt::LeftButton);
    });
    Form->Act_New->trigger();

    EXPECT_EQ(Seen.Tip, "1 to 64 cells");
    EXPECT_EQ(Seen.Refused, "The width takes 1 to 64 cells, not \"100\". The height takes 1 to 64 cells, not \"0\".");
    EXPECT_FALSE(Seen.Ok_Refused);
    const QString Warning =
        "The Colour Maximite loads sprites of 16 \u00D7 16 cells only: a set of 64 \u00D7 64 will not load there";
    EXPECT_EQ(Seen.Warned, Warning);
    EXPECT_TRUE(Seen.Ok_After);
    EXPECT_EQ(State->Sprite_Width, 64);
    EXPECT_EQ(State->Sprite_Height, 64);
    EXPECT_EQ(Form->statusBar()->currentMessage(), Warning);
}

}  // namespace
