// Closing the window: at once when everything is saved, after a question when
// there are unsaved edits.

#include <QMessageBox>
#include <QTimer>

#include "Window_Fixture.h"

// Closes the window through Form->close(), whose result tells whether the close went through, and
// compares the question, the answer given and the window's visibility. The first two tests rely on
// the fixture's recorded Questions and queued Answers. The last takes the answerer away, so that a
// real modal box opens and has to be clicked.
TEST_F(Window_Test, Closes_At_Once_When_Saved) {
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(Questions.empty());
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(Window_Test, Asks_Before_Closing_With_Unsaved_Edits) {
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    ASSERT_FALSE(State->Sprites_Saved);

    Answers = {IDNO};
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0], "The actual Sprites are not saved , are you sure you want to quit ?");
    EXPECT_EQ(Captions[0], "WARNING");

    Answers = {IDYES};
    EXPECT_TRUE(Form->close());
    EXPECT_FALSE(Form->isVisible());
}

// The close question through the real message box, answered by clicking.
TEST_F(Window_Test, Close_Question_Is_A_Real_Yes_No_Box) {
    Set_Question_Answerer({});
    State->Sprites_Saved = false;
    QString Seen_Text;
    // Starts true so that the check at the end fails if the timer's callback never got to look at
    // the box.
    bool Had_Icon = true;
    // close() does not return while the modal box is open, so the click has to be arranged
    // beforehand; the timer fires in the box's own event loop.
    QTimer::singleShot(50, [&] {
        auto Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Seen_Text = Box->text();
        Had_Icon = Box->icon() != QMessageBox::NoIcon;
        EXPECT_EQ(Box->windowTitle(), "WARNING");
        EXPECT_EQ(Box->defaultButton(), Box->button(QMessageBox::Yes));
        Box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(Seen_Text, "The actual Sprites are not saved , are you sure you want to quit ?");
    EXPECT_FALSE(Had_Icon);
    EXPECT_TRUE(Form->isVisible());
}
