// The push button: a click, Space, and also Return or Enter with the focus on
// it run OnClick once.
#include "Platform_Test_Support.h"

namespace {

TEST(Platform_Button, Return_Enter_And_Space_Press_The_Focused_Button) {
    const std::unique_ptr<TForm> Form = Shown_Form();
    auto* Button = new TButton(Form.get(), {8, 8, 90, 17}, QStringLiteral("Play"));  // owned by Form
    int Clicks = 0;
    Button->OnClick = [&] { ++Clicks; };
    Button->setFocus();
    QTest::keyClick(Button, Qt::Key_Return);
    EXPECT_EQ(Clicks, 1);
    QTest::keyClick(Button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Clicks, 2);
    QTest::keyClick(Button, Qt::Key_Space);
    EXPECT_EQ(Clicks, 3);
    // With a modifier Return is left to the window, as are other keys.
    QTest::keyClick(Button, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(Button, Qt::Key_A);
    EXPECT_EQ(Clicks, 3);
}

TEST(Platform_Button, An_Error_In_OnClick_From_Return_Goes_To_The_Error_Box) {
    const std::unique_ptr<TForm> Form = Shown_Form();
    auto* Button = new TButton(Form.get(), {8, 8, 90, 17}, QStringLiteral("Play"));  // owned by Form
    TError_Recorder Errors;
    Button->OnClick = [] { throw EOutOfResources("Pas assez de timers disponibles"); };
    Button->setFocus();
    QTest::keyClick(Button, Qt::Key_Return);
    EXPECT_EQ(Errors.Texts, std::vector<std::string>{"Pas assez de timers disponibles."});
}

}  // namespace
