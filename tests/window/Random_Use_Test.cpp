// A few thousand user actions drawn at random: keys and pastes into the four
// fields, moves of the sprite scroll bar, the buttons, strokes with each
// pointer button, animation ticks, palette clicks and loads of small files,
// with random answers to the questions. After every step the sprite scroll
// bar spans exactly First_Sprite..Last_Sprite, stands on Actual_Sprite
// whenever that lies in the range, its label shows its position, and a range
// field without the keyboard focus shows the value in force.
//
// The seed is fixed so a failure repeats; CELLWRIGHT_RANDOM_SEED picks
// another one and CELLWRIGHT_RANDOM_STEPS another length.

#include <QApplication>

#include <cstdlib>
#include <deque>
#include <random>
#include <string>

#include "Window_Fixture.h"

namespace {

unsigned Seed() {
    if (const char* Text = std::getenv("CELLWRIGHT_RANDOM_SEED"); Text != nullptr)
        return std::strtoul(Text, nullptr, 10);
    return 20261221u;
}

int Step_Count() {
    if (const char* Text = std::getenv("CELLWRIGHT_RANDOM_STEPS"); Text != nullptr && std::atoi(Text) > 0)
        return std::atoi(Text);
    return 4000;  // about 2 s, under the sanitizers as well
}

const char* const Fixtures[] = {"range_1_to_40.spr", "size_8_last_5.spr", "last_300.spr", "three_sprites.spr",
                                "bad_header.spr"};

class Random_Use_Test : public Window_Test {
protected:
    std::mt19937 Random{Seed()};

    int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Random); }
    int Between(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }

    // What went wrong after the last step, or nothing.
    std::string Broken_Invariant() const {
        const TScrollBar* Bar = Form->Scroll_Actual_Sprite;
        std::string Broken;
        if (Bar->Min() != State->First_Sprite || Bar->Max() != State->Last_Sprite)
            Broken += " scroll bar spans " + std::to_string(Bar->Min()) + ".." + std::to_string(Bar->Max()) +
                      ", range " + std::to_string(State->First_Sprite) + ".." + std::to_string(State->Last_Sprite) +
                      ";";
        const bool In_Range = State->Actual_Sprite >= State->First_Sprite && State->Actual_Sprite <= State->Last_Sprite;
        if (In_Range && Bar->Position() != State->Actual_Sprite)
            Broken += " scroll bar at " + std::to_string(Bar->Position()) + ", actual sprite " +
                      std::to_string(State->Actual_Sprite) + ";";
        if (Form->Lbl_Actual_Sprite->Caption() != Decimal(Bar->Position()))
            Broken += " label shows " + Form->Lbl_Actual_Sprite->Caption().toStdString() + ";";
        const QWidget* Focused = Form->focusWidget();
        if (Focused != Form->Txt_First_Sprite && Form->Txt_First_Sprite->Text() != Decimal(State->First_Sprite))
            Broken += " First Sprite shows \"" + Form->Txt_First_Sprite->Text().toStdString() + "\";";
        if (Focused != Form->Txt_Last_Sprite && Form->Txt_Last_Sprite->Text() != Decimal(State->Last_Sprite))
            Broken += " Last Sprite shows \"" + Form->Txt_Last_Sprite->Text().toStdString() + "\";";
        for (const std::string& Error : Errors)
            if (Error.find("is not a valid integer value") == std::string::npos &&
                Error.find("bad_header") == std::string::npos)
                Broken += " error \"" + Error + "\";";
        return Broken;
    }

    TEdit* Random_Field() {
        TEdit* const Fields[] = {Form->Txt_First_Sprite, Form->Txt_Last_Sprite, Form->Txt_Anim_From, Form->Txt_Anim_To};
        return Fields[Pick(4)];
    }

    std::string Key_Into_Field() {
        TEdit* Field = Random_Field();
        if (Form->focusWidget() != Field) Field->setFocus();
        static const char Characters[] = "0123456789000111222-+$x a";
        const int Choice = Pick(40);
        if (Choice < 25) {
            const char Key = Characters[Choice];
            QTest::keyClicks(Field, QString(QChar(Key)));
            return std::string("key '") + Key + "'";
        }
        const Qt::Key Keys[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
                                Qt::Key_Home,      Qt::Key_End,       Qt::Key_Return,    Qt::Key_Return,
                                Qt::Key_Enter,     Qt::Key_Tab,       Qt::Key_Backtab,   Qt::Key_Left,
                                Qt::Key_Right,     Qt::Key_Backspace, Qt::Key_Return};
        const Qt::Key Key = Keys[Choice - 25];
        QTest::keyClick(Field, Key);
        return "key " + std::to_string(Key);
    }

    std::string Paste_Into_Field() {
        static const char* const Texts[] = {"1",  "5",  "10",  "30", "40", "50", "255", "300",        "0",
                                            "-3", "07", "$10", "",   "-",  "x",  "1a",  "99999999999"};
        const char* Text = Texts[Pick(static_cast<int>(std::size(Texts)))];
        Paste(Random_Field(), Text);
        return std::string("paste \"") + Text + "\"";
    }

    std::string Move_Scroll_Bar() {
        const QAbstractSlider::SliderAction Actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        const auto Action = Actions[Pick(6)];
        Form->Scroll_Actual_Sprite->triggerAction(Action);
        return "scroll " + std::to_string(Action);
    }

    std::string Click_Button() {
        TButton* const Buttons[] = {
            Form->Butt_CopyPrev, Form->Butt_CopyNext, Form->Butt_MoveUP,   Form->Butt_MoveLeft,
            Form->Butt_FlipH,    Form->Butt_RotateR,  Form->Butt_MirrorLR, Form->Btn_Clear_This_Sprite,
            Form->Btn_Clear_All, Form->Butt_Play,     Form->Butt_Play,     Form->Butt_Stop,
            Form->Butt_Stop,     Form->Btn_Save};
        TButton* Button = Buttons[Pick(static_cast<int>(std::size(Buttons)))];
        if (Button == Form->Btn_Save) Dialog_Answers.push_back(std::nullopt);  // the save dialog is cancelled
        if (Pick(4) == 0) {
            Button->setFocus();
            QTest::keyClick(Button, Qt::Key_Return);
        } else {
            Click(Button);
        }
        Dialog_Answers.clear();
        return "button " + Button->text().toStdString();
    }

    std::string Stroke() {
        const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton Button = Buttons[Pick(4)];
        // The press lands on the grid (beyond it, it would reach the control
        // there); the moves may leave it, the grid keeps the pointer.
        int X = Between(0, 319), Y = Between(0, 319);
        Press(Button, X, Y);
        const int Moves = Between(0, 4);
        std::string Done = "stroke " + std::to_string(Button) + " from " + std::to_string(X) + "," + std::to_string(Y);
        for (int I = 0; I < Moves; ++I) {
            X = Between(-40, 360);
            Y = Between(-40, 360);
            Move(X, Y);
            // Ticks may come in the middle of a stroke.
            if (Pick(2) == 0) Run_Handler([this] { Form->Anim_TimerTimer(); });
        }
        Release(Button, X, Y);
        return Done;
    }

    std::string Load() {
        const char* Name = Fixtures[Pick(static_cast<int>(std::size(Fixtures)))];
        Dialog_Answers.push_back(QStringLiteral(CELLWRIGHT_FIXTURES "/window/") + Name);
        Click(Form->Btn_Load);
        Dialog_Answers.clear();  // left over when the question was answered No
        return std::string("load ") + Name;
    }

    std::string Act() {
        const int Choice = Pick(100);
        if (Choice < 40) return Key_Into_Field();
        if (Choice < 50) return Paste_Into_Field();
        if (Choice < 62) return Move_Scroll_Bar();
        if (Choice < 77) return Click_Button();
        if (Choice < 87) return Stroke();
        if (Choice < 94) {
            Run_Handler([this] { Form->Anim_TimerTimer(); });
            return "tick";
        }
        if (Choice < 97) {
            Click(Form->Pan_col4);
            return "palette";
        }
        return Load();
    }
};

TEST_F(Random_Use_Test, Scroll_Bar_And_Label_Always_Agree_With_The_Range) {
    // Questions get random answers; ticks come only as the steps below, at
    // the speed's end the timer gives none of its own.
    Set_Question_Answerer([this](const QString&, const QString&) { return Pick(2) == 0 ? IDYES : IDNO; });
    Form->Scroll_Anim_Speed->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(Form->Anim_Timer->Interval(), 0);

    const unsigned Used_Seed = Seed();
    const int Steps = Step_Count();
    std::deque<std::string> Last_Steps;
    for (int Step = 0; Step < Steps; ++Step) {
        const std::string Done = Act();
        Last_Steps.push_back(Done);
        if (Last_Steps.size() > 15) Last_Steps.pop_front();
        const std::string Broken = Broken_Invariant();
        if (!Broken.empty() || HasFailure()) {
            std::string Trail;
            for (const std::string& Earlier : Last_Steps) Trail += "\n  " + Earlier;
            ADD_FAILURE() << "seed " << Used_Seed << " (CELLWRIGHT_RANDOM_SEED), step " << Step << " (" << Done
                          << "):" << Broken << "\nthe last steps:" << Trail;
            return;
        }
        Take_Errors();  // each was checked by Broken_Invariant
    }
    // A box still due from the last step (a field left with a text that is no
    // number) comes now and is checked as the others.
    QCoreApplication::processEvents();
    EXPECT_EQ(Broken_Invariant(), "");
    Take_Errors();
    Set_Question_Answerer({});
}

}  // namespace
