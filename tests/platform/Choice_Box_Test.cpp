// The question box of several answers, the real Qt box driven as a user
// would: the button clicked is the answer, Escape gives the last one.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "Platform_Test_Support.h"
#include "support/Modal_Widgets.h"

// Choice_Box does not return until its box is closed, so each case sets up the driver first; the
// driver copies what the box shows into locals, which are checked after the call.
TEST(Platform_Choice_Box, Answers_The_Button_Clicked_And_The_Last_One_For_Escape) {
    const QStringList Buttons{QStringLiteral("Overwrite"), QStringLiteral("Save As\u2026"), QStringLiteral("Cancel")};
    struct TCase {
        const char* Name;
        QString Clicked;  // empty: Escape
        int Answer;
    };
    // Answer is the index in Buttons: "Save As…" gives 1, and Escape gives 2, the index of
    // "Cancel".
    const TCase Cases[] = {{"first", Buttons[0], 0}, {"second", Buttons[1], 1}, {"Escape", QString(), 2}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QString Text, Caption;
        QStringList Shown_Buttons;
        Drive_Modal_Widgets([&](QWidget& Shown) {
            auto* Box = qobject_cast<QMessageBox*>(&Shown);
            EXPECT_NE(Box, nullptr);
            // EXPECT_NE only records the failure and goes on, so this return keeps a null Box from
            // being used below.
            if (Box == nullptr) return false;
            Text = Box->text();
            Caption = Box->windowTitle();
            for (QAbstractButton* Button : Box->buttons()) Shown_Buttons.push_back(Button->text());
            if (Case.Clicked.isEmpty()) {
                QTest::keyClick(Box, Qt::Key_Escape);
            } else {
                for (QAbstractButton* Button : Box->buttons())
                    if (Button->text() == Case.Clicked) Button->click();
            }
            return false;
        });
        EXPECT_EQ(Choice_Box(nullptr, QStringLiteral("<b>a.spr</b> changed"), QStringLiteral("WARNING"), Buttons),
                  Case.Answer);
        EXPECT_EQ(Text, QStringLiteral("<b>a.spr</b> changed"));
        EXPECT_EQ(Caption, QStringLiteral("WARNING"));
        // The box may list its buttons in another order than Buttons, so both lists are sorted; a
        // missing, extra or renamed button still shows.
        Shown_Buttons.sort();
        QStringList Sorted = Buttons;
        Sorted.sort();
        EXPECT_EQ(Shown_Buttons, Sorted);
    }
}
