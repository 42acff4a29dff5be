// The edit field: the program's writes run OnChange directly and only for a
// new text; each change the user types runs it once through the error box.
#include "Platform_Test_Support.h"

#include <QClipboard>

namespace {

// Each test gets its own form, field and record. Typed characters are added to the starting text
// "1", which is why the expected texts begin with it.
class Platform_Edit : public testing::Test {
protected:
    Platform_Edit() {
        // The handler is set after the field was built with its text, so the starting "1" does not
        // appear in Seen.
        Edit->OnChange = [this] { Seen.push_back(Edit->Text().toStdString()); };
    }

    // Members are initialised in the order they are declared, so the form has to stand before the
    // field that takes it as parent.
    std::unique_ptr<TForm> Form = Shown_Form();
    TEdit* Edit = new TEdit(Form.get(), {87, 71, 33, 17}, QStringLiteral("1"));  // owned by Form
    std::vector<std::string> Seen;  // the text as each run of OnChange saw it
};

TEST_F(Platform_Edit, The_Same_Text_Does_Nothing_And_A_New_One_Runs_OnChange_Once_Before_Returning) {
    Edit->Set_Text(QStringLiteral("1"));
    EXPECT_TRUE(Seen.empty());
    Edit->Set_Text(QStringLiteral("30"));
    // No events are processed between the write and this check, so OnChange has to run inside
    // Set_Text.
    EXPECT_EQ(Seen, std::vector<std::string>{"30"});
    EXPECT_EQ(Edit->Text(), QStringLiteral("30"));
    Edit->Set_Text(QStringLiteral("30"));
    EXPECT_EQ(Seen.size(), 1u);
}

TEST_F(Platform_Edit, An_Error_In_OnChange_Of_A_Program_Write_Reaches_The_Writer) {
    TError_Recorder Errors;
    Edit->OnChange = [] { throw EConvertError("''x'' n'est pas une valeur entière valide"); };
    // The exception passes through Set_Text to the caller, and its message has no added full stop
    // because the error box is not involved.
    EXPECT_EQ(Message_Of<EConvertError>([&] { Edit->Set_Text(QStringLiteral("x")); }),
              "''x'' n'est pas une valeur entière valide");
    // The new text stays in the field although the handler threw.
    EXPECT_EQ(Edit->Text(), QStringLiteral("x"));
    EXPECT_TRUE(Errors.Texts.empty());
}

TEST_F(Platform_Edit, Every_Change_The_User_Makes_Runs_OnChange_Once) {
    QTest::keyClicks(Edit, QStringLiteral("23"));
    EXPECT_EQ(Seen, (std::vector<std::string>{"12", "123"}));
    QTest::keyClick(Edit, Qt::Key_Backspace);
    EXPECT_EQ(Seen.back(), "12");
    QGuiApplication::clipboard()->setText(QStringLiteral("45"));
    // Pasting two characters is one change, so "12" becomes "1245" with a single new entry.
    QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Seen, (std::vector<std::string>{"12", "123", "12", "1245"}));
    // A key that changes nothing reports nothing.
    QTest::keyClick(Edit, Qt::Key_Home);
    // Home has put the cursor before the first character, so Backspace finds nothing to delete and
    // the count stays at four.
    QTest::keyClick(Edit, Qt::Key_Backspace);
    EXPECT_EQ(Seen.size(), 4u);
}

TEST_F(Platform_Edit, An_Error_In_A_Typed_Change_Goes_To_The_Error_Box_And_Typing_Goes_On) {
    TError_Recorder Errors;
    // The message quotes the field's text at the time of the call, so "1a" and then "1ab" show
    // that the text is already changed when the handler runs, and that the first error did not
    // undo it.
    Edit->OnChange = [this] {
        throw EConvertError("''" + Edit->Text().toStdString() + "'' n'est pas une valeur entière valide");
    };
    QTest::keyClicks(Edit, QStringLiteral("ab"));
    EXPECT_EQ(Errors.Texts, (std::vector<std::string>{"''1a'' n'est pas une valeur entière valide.",
                                                      "''1ab'' n'est pas une valeur entière valide."}));
    EXPECT_EQ(Edit->Text(), QStringLiteral("1ab"));
}

TEST_F(Platform_Edit, Takes_Texts_Longer_Than_Qts_Default_Limit) {
    // QLineEdit holds 32767 characters by default, fewer than the 40000 used here.
    const QString Long(40000, u'7');
    Edit->Set_Text(Long);
    EXPECT_EQ(Edit->Text(), Long);
    // The cursor is moved to the end explicitly, so the typed 8 is appended wherever the write
    // left the cursor.
    QTest::keyClick(Edit, Qt::Key_End);
    QTest::keyClicks(Edit, QStringLiteral("8"));
    EXPECT_EQ(Edit->Text(), Long + u'8');
}

TEST_F(Platform_Edit, Return_Enter_And_The_Focus_Leaving_Finish_Editing_Once_Each) {
    auto* Other = new TEdit(Form.get(), {87, 94, 33, 17}, QStringLiteral("2"));  // owned by Form
    Edit->show();
    Other->show();
    Form->activateWindow();
    // Keyboard focus moves between widgets only in an active window, and the Tab and setFocus
    // steps below depend on that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    int Finished = 0;
    Edit->OnEditing_Finished = [&] { ++Finished; };
    Edit->setFocus();
    QTest::keyClicks(Edit, QStringLiteral("5"));
    EXPECT_EQ(Finished, 0);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Finished, 1);
    QTest::keyClick(Edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Finished, 2);
    QTest::keyClick(Edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Other);
    EXPECT_EQ(Finished, 3);
    Edit->setFocus();
    Other->setFocus();
    // Giving the focus back to the field adds nothing; the count goes from 3 to 4 because the
    // field then loses it again.
    EXPECT_EQ(Finished, 4);
    // Finishing does not run OnChange: of all these steps, just the typed 5 changed the text.
    EXPECT_EQ(Seen, std::vector<std::string>{"15"});
}

TEST_F(Platform_Edit, The_Window_Losing_Activation_Or_A_Popup_Does_Not_Finish_Editing) {
    int Finished = 0;
    Edit->OnEditing_Finished = [&] { ++Finished; };
    Edit->setFocus();
    for (const Qt::FocusReason Reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The events are made by hand and sent straight to the field, so the reason they carry is
        // tested without another window or a real popup.
        QFocusEvent Out(QEvent::FocusOut, Reason);
        QApplication::sendEvent(Edit, &Out);
    }
    EXPECT_EQ(Finished, 0);
}

// With Return the box comes at once. When a press of a button takes the
// focus, the box waits until the click is through, so it cannot take the
// release from the button.
TEST_F(Platform_Edit, An_Error_When_Editing_Finishes_Goes_To_The_Error_Box) {
    auto* Button = new TButton(Form.get(), {8, 120, 90, 17}, QStringLiteral("Move Up"));  // owned by Form
    Edit->show();
    Button->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    std::vector<std::string> Order;
    TError_Recorder Errors;
    // Boxes and clicks go into one list, since their order is what the test compares.
    Set_Error_Listener([&](const QString& Text) { Order.push_back("box " + Text.toStdString()); });
    Edit->OnEditing_Finished = [] { throw EConvertError("''-'' n'est pas une valeur entière valide"); };
    Button->OnClick = [&] { Order.push_back("click"); };
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Order, std::vector<std::string>{"box ''-'' n'est pas une valeur entière valide."});

    Order.clear();
    // The press moves the focus from the field to the button, which finishes editing in the middle
    // of the click.
    QTest::mouseClick(Button, Qt::LeftButton);
    // The box that was put off needs a turn of the event loop to appear.
    QCoreApplication::processEvents();
    EXPECT_EQ(Order, (std::vector<std::string>{"click", "box ''-'' n'est pas une valeur entière valide."}));
    // A button that had missed its release would still be down here.
    EXPECT_FALSE(Button->isDown());
}

}  // namespace
