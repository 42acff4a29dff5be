// The animation preview: the frames the ticks show, the From and To fields,
// Play and Stop, and the speed scroll bar with the real timer.

#include <QStatusBar>

#include "Window_Fixture.h"

class Animation_Test : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // Every sprite N gets one red cell of its own, (N mod 16, N div 16).
        for (int N = 0; N < Sprite_Count; ++N) Set_Cell(N, N % 16, N / 16, clRed);
    }
    static TShown_Cell Mark_Of(int N) { return {N % 16, N / 16, Red}; }

    void Play(const QString& From, const QString& To) {
        Paste(Form->Txt_Anim_From, From);
        Paste(Form->Txt_Anim_To, To);
        Click(Form->Butt_Play);
    }
    // Runs Count ticks and gives the actual sprite after each.
    std::vector<int> Ticks(int Count) {
        std::vector<int> Shown;
        for (int I = 0; I < Count; ++I) {
            Form->Anim_TimerTimer();
            Shown.push_back(State->Actual_Sprite);
        }
        return Shown;
    }
};

using TFrames = std::vector<int>;

TEST_F(Animation_Test, Plays_The_Run_One_Frame_Per_Tick) {
    struct Case {
        const char *From, *To;
        TFrames Shown;
    };
    const Case Cases[] = {
        {"1", "4", {1, 2, 3, 4, 1, 2}}, {"5", "2", {5, 5, 5}}, {"9", "9", {9, 9}},
        {"0", "1", {0, 1, 0}},       // sprite 0 plays like any other
        {"40", "41", {40, 41, 40}},  // beyond the working range
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.From << " to " << C.To);
        Form->Scroll_Actual_Sprite->setValue(20);
        Play(C.From, C.To);
        // Play draws nothing itself.
        EXPECT_EQ(State->Actual_Sprite, 20);
        EXPECT_TRUE(Form->Anim_Timer->Enabled());
        EXPECT_EQ(Ticks(static_cast<int>(C.Shown.size())), C.Shown);
        EXPECT_TRUE(Views_Show({Mark_Of(C.Shown.back())}));
        // The scroll bar and its label follow the frames in the working range
        // 1..30 and stay on the last of them while a frame lies outside.
        int Followed = 20;
        for (const int Frame : C.Shown)
            if (Frame >= 1 && Frame <= 30) Followed = Frame;
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), Followed);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), QString::number(Followed));
        Click(Form->Butt_Stop);
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Animation_Test, New_To_Bounds_The_Running_Sequence_From_The_Next_Tick) {
    Play("1", "10");
    EXPECT_EQ(Ticks(7), (TFrames{1, 2, 3, 4, 5, 6, 7}));
    Paste(Form->Txt_Anim_To, "5");
    EXPECT_EQ(State->Anim_To, 5);
    EXPECT_EQ(Ticks(7), (TFrames{8, 1, 2, 3, 4, 5, 1}));
}

TEST_F(Animation_Test, New_From_Is_Where_The_Next_Wrap_Leads) {
    Play("1", "3");
    EXPECT_EQ(Ticks(2), (TFrames{1, 2}));
    Paste(Form->Txt_Anim_From, "7");
    EXPECT_EQ(Ticks(4), (TFrames{3, 7, 7, 7}));
}

TEST_F(Animation_Test, Play_Pressed_Again_Restarts_At_From) {
    Play("1", "4");
    EXPECT_EQ(Ticks(3), (TFrames{1, 2, 3}));
    Click(Form->Butt_Play);
    EXPECT_EQ(Ticks(2), (TFrames{1, 2}));
    EXPECT_TRUE(Form->Anim_Timer->Enabled());
}

TEST_F(Animation_Test, Stop_Leaves_The_Editor_On_The_From_Sprite) {
    Play("3", "6");
    EXPECT_EQ(Ticks(3), (TFrames{3, 4, 5}));
    Click(Form->Butt_Stop);
    EXPECT_FALSE(Form->Anim_Timer->Enabled());
    EXPECT_EQ(State->Actual_Sprite, 3);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 3);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "3");
    EXPECT_TRUE(Views_Show({Mark_Of(3)}));

    Click(Form->Pan_col7);
    Press(Qt::LeftButton, 105, 105);
    Release(Qt::LeftButton, 105, 105);
    EXPECT_EQ(Cell(3, 5, 5), clWhite);
    EXPECT_EQ(Cell(5, 5, 5), clBackground);
    EXPECT_TRUE(Views_Show({Mark_Of(3), {5, 5, White}}));
}

TEST_F(Animation_Test, Stop_With_From_Outside_The_Range_Goes_Back_To_The_Scroll_Bar_Sprite) {
    // No From text: Stop before any Play, with Anim_From still at its start value 0.
    for (const char* From : {static_cast<const char*>(nullptr), "0", "40", "-5", "300"}) {
        SCOPED_TRACE(From != nullptr ? From : "never played");
        Form->Scroll_Actual_Sprite->setValue(7);
        if (From != nullptr) {
            Play(From, From);
            Ticks(2);
        } else {
            ASSERT_EQ(State->Anim_From, 0);
        }
        Click(Form->Butt_Stop);
        EXPECT_FALSE(Form->Anim_Timer->Enabled());
        EXPECT_EQ(State->Actual_Sprite, 7);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 7);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "7");
        EXPECT_TRUE(Views_Show({Mark_Of(7)}));
        Form->Scroll_Actual_Sprite->setValue(1);
    }
}

// Emptying the From field while playing shows no box at the keystroke; the
// box comes once when editing finishes, and the field shows "1" again.
TEST_F(Animation_Test, Emptied_From_Field_Keeps_Its_Value_And_The_Preview_Plays_On) {
    Play("1", "4");
    EXPECT_EQ(Ticks(2), (TFrames{1, 2}));
    Type(Form->Txt_Anim_From, "");
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(State->Anim_From, 1);
    EXPECT_TRUE(Form->Anim_Timer->Enabled());
    EXPECT_EQ(Ticks(4), (TFrames{3, 4, 1, 2}));
    QTest::keyClick(Form->Txt_Anim_From, Qt::Key_Return);
    EXPECT_EQ(Take_Errors(), std::vector<std::string>{"\"\" is not a valid integer value."});
    EXPECT_EQ(Form->Txt_Anim_From->Text(), "1");
    EXPECT_EQ(State->Anim_From, 1);
}

// Clicking Play takes the focus from a field holding "x": its editing
// finishes first (one box, the last number back), then Play reads the fields.
TEST_F(Animation_Test, Play_After_A_Bad_Text_Plays_From_The_Last_Number) {
    Paste(Form->Txt_Anim_From, "3");
    Paste(Form->Txt_Anim_To, "5");
    Paste(Form->Txt_Anim_From, "x");
    Click(Form->Butt_Play);
    EXPECT_EQ(Take_Errors(), std::vector<std::string>{"\"x\" is not a valid integer value."});
    EXPECT_EQ(Form->Txt_Anim_From->Text(), "3");
    EXPECT_TRUE(Form->Anim_Timer->Enabled());
    EXPECT_EQ(Ticks(4), (TFrames{3, 4, 5, 3}));
    // Play itself still reads the fields as they stand.
    Form->Txt_Anim_To->Set_Text("y");
    Run_Handler([this] { Form->Butt_PlayClick(); });
    EXPECT_EQ(Take_Errors(), std::vector<std::string>{"\"y\" is not a valid integer value."});
    EXPECT_EQ(State->Anim_To, 5);
}

TEST_F(Animation_Test, Field_Texts_Go_Through_The_Integer_Conversion) {
    struct Case {
        const char* Text;
        int Value;
        const char* Error;  // null: accepted
    };
    const Case Cases[] = {
        {"$10", 16, nullptr},
        {" 7", 7, nullptr},
        {"0x1F", 31, nullptr},
        {"-12", 3, nullptr},  // a number outside 0 to 255: refused, told on the status line
        {"7 ", 3, "\"7 \" is not a valid integer value."},
        {"-", 3, "\"-\" is not a valid integer value."},
        {"9x", 3, "\"9x\" is not a valid integer value."},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        Paste(Form->Txt_Anim_To, "3");
        Paste(Form->Txt_Anim_To, C.Text);
        EXPECT_EQ(State->Anim_To, C.Value);
        EXPECT_TRUE(Errors.empty());
        // A text that is no number is reported once editing finishes, and the
        // field goes back to its last number.
        QTest::keyClick(Form->Txt_Anim_To, Qt::Key_Return);
        if (C.Error != nullptr) {
            EXPECT_EQ(Take_Errors(), std::vector<std::string>{C.Error});
            EXPECT_EQ(Form->Txt_Anim_To->Text(), "3");
        } else {
            EXPECT_TRUE(Errors.empty());
            EXPECT_EQ(Form->Txt_Anim_To->Text(), C.Value == 3 ? QString("3") : QString(C.Text));
        }
        EXPECT_EQ(State->Anim_To, C.Value);
    }
    // Each keystroke counts: typing 12 sets 1, then 12; the empty field between
    // changes nothing and shows no box.
    Paste(Form->Txt_Anim_From, "5");
    QTest::keyClick(Form->Txt_Anim_From, Qt::Key_Backspace);
    EXPECT_EQ(State->Anim_From, 5);
    EXPECT_TRUE(Errors.empty());
    QTest::keyClick(Form->Txt_Anim_From, '1');
    EXPECT_EQ(State->Anim_From, 1);
    QTest::keyClick(Form->Txt_Anim_From, '2');
    EXPECT_EQ(State->Anim_From, 12);
}

// A number outside the store's sprites 0 to 255 is refused where it is typed:
// the field keeps its last number once editing finishes, the status line says
// why, and Play with such a text starts nothing and says so too. The fields'
// tool tip gives the range.
TEST_F(Animation_Test, Numbers_Outside_The_Store_Are_Refused_Where_Typed) {
    EXPECT_EQ(Form->Txt_Anim_From->toolTip(), "A sprite number, 0 to 255");
    const auto Store = State->Sprites;
    for (const char* Text : {"-2", "256", "-2147483648", "2147483647"}) {
        SCOPED_TRACE(Text);
        Paste(Form->Txt_Anim_From, "4");
        Paste(Form->Txt_Anim_To, "5");
        Paste(Form->Txt_Anim_From, Text);
        EXPECT_EQ(State->Anim_From, 4);
        EXPECT_EQ(Form->statusBar()->currentMessage(),
                  QStringLiteral("Animate from and to take a sprite number from 0 to 255; %1 is refused").arg(Text));
        // F5 with the field still in hand reads it as it stands: nothing starts.
        Form->statusBar()->clearMessage();
        QTest::keyClick(Form->Txt_Anim_From, Qt::Key_F5);
        EXPECT_FALSE(Form->Anim_Timer->Enabled());
        EXPECT_TRUE(Form->statusBar()->currentMessage().endsWith(QStringLiteral("%1 is refused").arg(Text)));
        // The click on Play ends the editing first: the field is back at 4,
        // from which the run starts.
        Click(Form->Butt_Play);
        EXPECT_EQ(Form->Txt_Anim_From->Text(), "4");
        EXPECT_TRUE(Form->Anim_Timer->Enabled());
        EXPECT_EQ(State->Anim_From, 4);
        Click(Form->Butt_Stop);
    }
    EXPECT_TRUE(State->Sprites == Store);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Animation_Test, Interval_Is_Five_Hundred_Less_The_Speed) {
    struct Case {
        int Position, Interval;
    };
    for (const Case C : {Case{10, 490}, Case{137, 363}, Case{250, 250}, Case{499, 1}, Case{500, 0}}) {
        Form->Scroll_Anim_Speed->setValue(C.Position);
        EXPECT_EQ(State->Anim_Interval, C.Interval) << C.Position;
        EXPECT_EQ(Form->Anim_Timer->Interval(), C.Interval) << C.Position;
    }
    EXPECT_FALSE(Form->Anim_Timer->Enabled());
}

// With the real timer: at speed 500 the preview plays without ticks; one step
// down gives a 1 ms interval and the ticks come, from Anim_From.
TEST_F(Animation_Test, Speed_At_Maximum_Holds_The_Frame_Until_Moved_Down) {
    TFrames Due;
    Form->Anim_Timer->OnTimer = [&] {
        Due.push_back(State->Anim_Frame);
        Form->Anim_TimerTimer();
    };
    Form->Scroll_Anim_Speed->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(Form->Anim_Timer->Interval(), 0);
    Play("5", "8");
    QTest::qWait(100);
    EXPECT_TRUE(Form->Anim_Timer->Enabled());
    EXPECT_TRUE(Due.empty());
    EXPECT_EQ(State->Actual_Sprite, 1);

    Form->Scroll_Anim_Speed->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ASSERT_EQ(Form->Anim_Timer->Interval(), 1);
    QTest::qWait(100);
    ASSERT_FALSE(Due.empty());
    EXPECT_EQ(Due.front(), 5);
    EXPECT_GE(Due.size(), 3u);
    for (std::size_t I = 1; I < Due.size(); ++I) EXPECT_EQ(Due[I], Due[I - 1] == 8 ? 5 : Due[I - 1] + 1) << I;
    Click(Form->Butt_Stop);
    EXPECT_EQ(State->Actual_Sprite, 5);
}

// Play 1 to 4, then one left drag along row 0 while three ticks come: the
// whole stroke lands in sprite 1, the frame shown when the button went down.
// Before, the drag was split over sprites 1, 2, 3 and 4. Once the button is
// up, the run goes on with the frame that was due.
TEST_F(Animation_Test, Ticks_Wait_While_A_Stroke_Is_Painted) {
    Play("1", "4");
    EXPECT_EQ(Ticks(1), (TFrames{1}));
    Click(Form->Pan_col7);
    Press(Qt::LeftButton, 25, 5);
    for (const int X : {45, 65, 85}) {
        EXPECT_EQ(Ticks(1), (TFrames{1}));
        Move(X, 5);
    }
    Release(Qt::LeftButton, 85, 5);
    for (int X = 1; X <= 4; ++X) EXPECT_EQ(Cell(1, X, 0), clWhite) << X;
    for (int N = 2; N <= 4; ++N)
        for (int X = 1; X <= 4; ++X) EXPECT_EQ(Cell(N, X, 0), N == X ? clRed : clBackground) << N << "," << X;
    EXPECT_EQ(Ticks(4), (TFrames{2, 3, 4, 1}));

    // The right button holds the run as well; a middle-button press does not,
    // as it paints nothing.
    Press(Qt::RightButton, 25, 5);
    EXPECT_EQ(Ticks(2), (TFrames{1, 1}));
    Release(Qt::RightButton, 25, 5);
    EXPECT_EQ(Cell(1, 1, 0), clBackground);
    Press(Qt::MiddleButton, 25, 5);
    EXPECT_EQ(Ticks(1), (TFrames{2}));
    Release(Qt::MiddleButton, 25, 5);
}
