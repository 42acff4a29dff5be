// The one boundary at which errors stop: an error escaping the handler of a
// click or a tick is shown in the error box and the program goes on.
#include "Platform_Test_Support.h"

#include <stdexcept>

namespace {

// Throws from the handlers of a button, a timer and a scroll bar and checks that the error box
// gets the text while the control keeps working. TError_Recorder takes the place of the box, so
// nothing modal blocks the tests. Each source is triggered more than once, because only a later
// run proves that the first error did not stop it. The last test covers an empty handler, passed
// directly and left unset on a button.
TEST(Platform_Run_Handler, An_Error_From_A_Button_Click_Is_Shown_And_The_Next_Click_Runs_Again) {
    struct TCase {
        const char* Name;
        std::function<void()> Raise;
        std::string Shown;
    };
    // The shown text gets a full stop only where the message lacks one: "disk full" becomes "disk
    // full.", while "Fichier introuvable." stays as it is.
    const TCase Cases[] = {
        {"refused range", [] { throw EInvalidOperation("Propriété scrollbar hors limites"); },
         "Propriété scrollbar hors limites."},
        {"not an integer", [] { throw EConvertError("''x'' n'est pas une valeur entière valide"); },
         "''x'' n'est pas une valeur entière valide."},
        {"file error ending in a full stop", [] { throw EInOutError("Fichier introuvable."); }, "Fichier introuvable."},
        {"standard error", [] { throw std::runtime_error("disk full"); }, "disk full."},
    };
    auto Form = Shown_Form();
    auto* Button = new TButton(Form.get(), {16, 9, 113, 25}, QStringLiteral("Load Sprites"));  // owned by Form
    Button->show();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TError_Recorder Errors;
        int Runs = 0;
        // Refers to the Runs and Case of this round, so a later round has to assign its own
        // handler before it clicks.
        Button->OnClick = [&] {
            ++Runs;
            Case.Raise();
        };
        QTest::mouseClick(Button, Qt::LeftButton);
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_EQ(Runs, 2);
        EXPECT_EQ(Errors.Texts, (std::vector<std::string>{Case.Shown, Case.Shown}));
    }
}

TEST(Platform_Run_Handler, An_Error_From_A_Timer_Tick_Is_Shown_And_The_Timer_Goes_On) {
    TError_Recorder Errors;
    TTimer Timer(nullptr, 10, true);
    Timer.OnTimer = [] { throw EInOutError("Erreur d'E/S 103"); };
    // Waits for three errors at an interval of 10 ms, since a single one would not show that the
    // timer survives a throwing tick. The wait gives up after 5 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Errors.Texts.size() >= 3; }, 5000));
    EXPECT_EQ(Errors.Texts.front(), "Erreur d'E/S 103.");
    EXPECT_TRUE(Timer.Is_Ticking());
}

TEST(Platform_Run_Handler, An_Error_From_A_User_Move_Of_A_Scroll_Bar_Is_Shown_And_The_Move_Stays) {
    TError_Recorder Errors;
    auto Form = Shown_Form();
    auto* Bar = new TScrollBar(Form.get(), {8, 31, 177, 17}, 1, 30, 5, 10);  // owned by Form
    Bar->OnChange = [] { throw EInvalidOperation("Propriété scrollbar hors limites"); };
    QTest::keyClick(Bar, Qt::Key_Right);
    QTest::keyClick(Bar, Qt::Key_Right);
    // Two steps of 1 from 5: the error leaves the position where the key moved it.
    EXPECT_EQ(Bar->Position(), 7);
    EXPECT_EQ(Errors.Texts, (std::vector<std::string>(2, "Propriété scrollbar hors limites.")));
}

TEST(Platform_Run_Handler, No_Handler_Runs_Nothing) {
    TError_Recorder Errors;
    Run_Handler({});
    auto Form = Shown_Form();
    auto* Button = new TButton(Form.get(), {16, 9, 113, 25}, QStringLiteral("Play"));  // owned by Form
    Button->show();
    QTest::mouseClick(Button, Qt::LeftButton);
    EXPECT_TRUE(Errors.Texts.empty());
}

}  // namespace
