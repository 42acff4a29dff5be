// The working range typed into First Sprite and Last Sprite, the sprite scroll
// bar, and Clear All.

#include "Window_Fixture.h"

class Range_Test : public Window_Test {
protected:
    // Gives every sprite N one red cell of its own, (N mod 16, N div 16), so
    // that the views tell which sprite they show.
    void Mark_Every_Sprite() {
        for (int N = 0; N < Sprite_Count; ++N) Set_Cell(N, N % 16, N / 16, clRed);
    }
    static TShown_Cell Mark_Of(int N) { return {N % 16, N / 16, Red}; }

    // Types Keys at the start of the field, before the text it holds.
    void Type_At_Start(TEdit* Field, const QString& Keys) {
        Field->setFocus();
        QTest::keyClick(Field, Qt::Key_Home);
        QTest::keyClicks(Field, Keys);
    }

    void Paint_A_Cell() {
        Click(Form->Pan_col4);
        Press(Qt::LeftButton, 5, 5);
        Release(Qt::LeftButton, 5, 5);
        ASSERT_FALSE(State->Sprites_Saved);
    }

    // The range that New_Settings applied last, as the state, the fields, the
    // scroll bar and the label show it, with the last sprite actual.
    void Expect_Applied_Range(int First, int Last) {
        EXPECT_EQ(State->First_Sprite, First);
        EXPECT_EQ(State->Last_Sprite, Last);
        EXPECT_EQ(State->Actual_Sprite, Last);
        EXPECT_EQ(Form->Txt_First_Sprite->Text(), QString::number(First));
        EXPECT_EQ(Form->Txt_Last_Sprite->Text(), QString::number(Last));
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), First);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), Last);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), Last);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), QString::number(Last));
    }
};

namespace {
enum class TField { First, Last };
struct TKeys {
    TField Field;
    bool At_Start;  // typed before the field's text, else over the whole text
    const char* Keys;
};
struct TRange_Case {
    const char* Name;
    std::vector<TKeys> Typing;
    const char* Shown;  // the text of the field typed last, until its editing finishes
    int First, Last;
};
const TRange_Case Range_Cases[] = {
    // From 4..30, as "0" over the range in force (1..30) changes nothing.
    {"Zero_Becomes_One", {{TField::First, false, "4"}, {TField::First, false, "0"}}, "0", 1, 30},
    {"First_Above_The_Thumb", {{TField::First, false, "4"}}, "4", 4, 30},
    {"Negative_Becomes_One", {{TField::First, false, "3"}, {TField::First, true, "-"}}, "-3", 1, 30},
    {"Leading_Zero_Is_Dropped", {{TField::First, false, "7"}, {TField::First, true, "0"}}, "07", 7, 30},
    {"First_Inside_The_Range", {{TField::First, false, "12"}}, "12", 12, 30},
    {"Last_Above_255_Becomes_255", {{TField::Last, false, "300"}}, "300", 1, 255},
    {"Last_Below_First_Becomes_255", {{TField::First, false, "20"}, {TField::Last, false, "5"}}, "5", 20, 255},
    {"Last_Grows", {{TField::Last, false, "40"}}, "40", 1, 40},
    // Case 1 of the faults found in use: "5" then "0" with the range 1..10.
    {"First_Above_The_Applied_Last", {{TField::Last, false, "10"}, {TField::First, false, "50"}}, "50", 50, 255},
};
}  // namespace

class Range_Case_Test : public Range_Test, public testing::WithParamInterface<TRange_Case> {};

// The range applies at each keystroke; the field being typed in keeps the
// text typed, and shows the value in force once Return finishes its editing.
TEST_P(Range_Case_Test, Applies_The_Typed_Range_And_Shows_Its_Last_Sprite) {
    Mark_Every_Sprite();
    TEdit* Field = nullptr;
    for (const TKeys& K : GetParam().Typing) {
        Field = K.Field == TField::First ? Form->Txt_First_Sprite : Form->Txt_Last_Sprite;
        if (K.At_Start)
            Type_At_Start(Field, K.Keys);
        else
            Type(Field, K.Keys);
    }
    EXPECT_EQ(Field->Text(), GetParam().Shown);
    EXPECT_EQ(State->First_Sprite, GetParam().First);
    EXPECT_EQ(State->Last_Sprite, GetParam().Last);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), GetParam().First);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), GetParam().Last);
    QTest::keyClick(Field, Qt::Key_Return);
    Expect_Applied_Range(GetParam().First, GetParam().Last);
    // Redrawn whole after Clear_Screen, so the coloured cell's seam is black.
    EXPECT_TRUE(Views_Show({Mark_Of(GetParam().Last)}, TSeam::Black));
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Typing, Range_Case_Test, testing::ValuesIn(Range_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Range_Test, Accepted_Range_Question_Keeps_The_Edits_Unsaved_And_Asks_Once_Per_Edit) {
    Paint_A_Cell();
    Answers = {IDYES};
    Type(Form->Txt_Last_Sprite, "40");  // "4" asks, "40" does not
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0], "The actual Sprites are not saved , are you sure you want change the number of Sprites ?");
    EXPECT_EQ(Captions[0], "WARNING");
    Expect_Applied_Range(1, 40);
    EXPECT_FALSE(State->Sprites_Saved);

    Type(Form->Txt_First_Sprite, "2");
    EXPECT_EQ(Questions.size(), 1u);
    Expect_Applied_Range(2, 40);

    // A new edit of a cell brings the question back.
    Paint_A_Cell();
    Answers = {IDYES};
    Type(Form->Txt_First_Sprite, "3");
    EXPECT_EQ(Questions.size(), 2u);
    Expect_Applied_Range(3, 40);
    EXPECT_FALSE(State->Sprites_Saved);
}

// Backspace on "5" then "12": the emptied field asks nothing and shows no
// box; "1" asks once, "12" goes on without asking.
TEST_F(Range_Test, Accepted_Range_Question_Holds_While_The_Field_Is_Retyped) {
    Paint_A_Cell();
    Answers = {IDYES};
    Type(Form->Txt_Last_Sprite, "");
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Errors.empty());
    QTest::keyClicks(Form->Txt_Last_Sprite, "12");
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_TRUE(Errors.empty());
    Expect_Applied_Range(1, 12);
    EXPECT_FALSE(State->Sprites_Saved);
}

// After No the typed text stays while the field has the focus, and the next
// keystroke asks again; once editing finishes the field shows the range in
// force again, the one Save writes.
TEST_F(Range_Test, Refused_Range_Question_Leaves_The_Typed_Text_Until_Editing_Finishes) {
    Mark_Every_Sprite();
    Paint_A_Cell();
    Answers = {IDNO, IDNO};
    Type(Form->Txt_Last_Sprite, "4");
    QTest::keyClicks(Form->Txt_Last_Sprite, "5");
    EXPECT_EQ(Questions.size(), 2u);
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "45");
    EXPECT_EQ(State->First_Sprite, 1);
    EXPECT_EQ(State->Last_Sprite, 30);
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 30);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 1);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "1");
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_FALSE(State->Range_Question_Answered);
    EXPECT_TRUE(Views_Show({{0, 0, Red}}));  // still sprite 1 as painted, not redrawn

    Form->Butt_MoveUP->setFocus();  // the focus leaves the field
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "30");
    EXPECT_EQ(Questions.size(), 2u);
    EXPECT_TRUE(Errors.empty());
}

// With First at 5, "1" then "2" typed into Last Sprite: 5..255 after "1"
// (below First), 5..12 after "2", and the field shows what was typed. Before,
// the "1" was rewritten to "255" at once and "12" could not be typed.
TEST_F(Range_Test, Numbers_Of_Several_Digits_Can_Be_Typed) {
    Mark_Every_Sprite();
    Type(Form->Txt_First_Sprite, "5");
    Type(Form->Txt_Last_Sprite, "1");
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "1");
    EXPECT_EQ(State->Last_Sprite, 255);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 255);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "255");
    QTest::keyClicks(Form->Txt_Last_Sprite, "2");
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "12");
    Expect_Applied_Range(5, 12);
    EXPECT_TRUE(Views_Show({Mark_Of(12)}, TSeam::Black));
    EXPECT_TRUE(Errors.empty());
}

// While a range field has the focus, a text that is not yet a whole number
// changes nothing and shows no box (before: Backspace on "5" raised the
// conversion box, and the next keys went into it). When editing finishes the
// box comes once, and the field shows the value in force again.
TEST_F(Range_Test, Text_That_Is_No_Number_Yet_Waits_For_The_End_Of_Editing) {
    Mark_Every_Sprite();
    Type(Form->Txt_First_Sprite, "5");
    QTest::keyClick(Form->Txt_First_Sprite, Qt::Key_Return);
    Expect_Applied_Range(5, 30);
    struct TEnding {
        const char* Name;
        std::function<void(TEdit*)> Finish;
    };
    const TEnding Endings[] = {
        {"Return", [](TEdit* Field) { QTest::keyClick(Field, Qt::Key_Return); }},
        {"Enter", [](TEdit* Field) { QTest::keyClick(Field, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Tab", [](TEdit* Field) { QTest::keyClick(Field, Qt::Key_Tab); }},
        {"Focus elsewhere", [this](TEdit*) { Form->Butt_FlipH->setFocus(); }},
    };
    for (TEdit* Field : {Form->Txt_First_Sprite, Form->Txt_Last_Sprite})
        for (const char* Text : {"", "-", "+", "$", "0x", "1a", "99999999999"})
            for (const TEnding& Ending : Endings) {
                SCOPED_TRACE(testing::Message() << (Field == Form->Txt_First_Sprite ? "First" : "Last") << " \"" << Text
                                                << "\" " << Ending.Name);
                Paste(Field, Text);  // in one change: typed key by key, "0x" would apply "0" first
                EXPECT_EQ(Field->Text(), Text);
                EXPECT_TRUE(Errors.empty());
                Ending.Finish(Field);
                // Leaving the field shows the box once the event that moved
                // the focus is through.
                QCoreApplication::processEvents();
                EXPECT_EQ(Take_Errors(),
                          std::vector<std::string>{"\"" + std::string(Text) + "\" is not a valid integer value."});
                Expect_Applied_Range(5, 30);
            }
    // Nothing was redrawn since the range 5..30 was applied.
    EXPECT_TRUE(Views_Show({Mark_Of(30)}, TSeam::Black));
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Questions.empty());
}

// With the range 1..10, "5" then "0" typed into First Sprite: the scroll bar
// takes 50..255 (its maximum first), and a cell painted next lands in sprite
// 255 as the label says. Before, "Propriété scrollbar hors limites" was shown,
// the scroll bar kept 1..10 and the stroke went into sprite 255 under "10".
TEST_F(Range_Test, First_Above_The_Applied_Last_Always_Applies) {
    Mark_Every_Sprite();
    Type(Form->Txt_Last_Sprite, "10");
    Type(Form->Txt_First_Sprite, "50");
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "255");
    QTest::keyClick(Form->Txt_First_Sprite, Qt::Key_Return);
    Expect_Applied_Range(50, 255);
    Paint_A_Cell();
    EXPECT_EQ(Cell(255, 0, 0), clRed);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "255");

    // And back down: "1" into First Sprite gives 1..255.
    Answers = {IDYES};
    Type(Form->Txt_First_Sprite, "1");
    Expect_Applied_Range(1, 255);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Range_Test, Moving_The_Scroll_Bar_Shows_The_Chosen_Sprite) {
    Mark_Every_Sprite();
    State->Sprites_Saved = false;
    struct Step {
        QAbstractSlider::SliderAction Action;
        int Sprite;
    };
    const Step Steps[] = {{QAbstractSlider::SliderSingleStepAdd, 2},
                          {QAbstractSlider::SliderPageStepAdd, 12},
                          {QAbstractSlider::SliderToMaximum, 30},
                          {QAbstractSlider::SliderSingleStepSub, 29},
                          {QAbstractSlider::SliderToMinimum, 1}};
    for (const Step& S : Steps) {
        Form->Scroll_Actual_Sprite->triggerAction(S.Action);
        EXPECT_EQ(State->Actual_Sprite, S.Sprite);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), QString::number(S.Sprite));
        // Every cell was drawn transparent at some point, so every seam keeps its mark.
        EXPECT_TRUE(Views_Show({Mark_Of(S.Sprite)})) << S.Sprite;
    }
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_EQ(State->First_Sprite, 1);
    EXPECT_EQ(State->Last_Sprite, 30);
}

namespace {
struct TClear_All_Case {
    const char* Name;
    bool Unsaved;
    int Answer;  // 0: no question expected
    bool Clears;
};
const TClear_All_Case Clear_All_Cases[] = {
    {"Saved_Clears_Without_Asking", false, 0, true},
    {"Unsaved_And_Yes_Clears", true, IDYES, true},
    {"Unsaved_And_No_Keeps_Everything", true, IDNO, false},
};
}  // namespace

class Clear_All_Test : public Range_Test, public testing::WithParamInterface<TClear_All_Case> {};

// Clear All after the range 5..40, a painted sprite 40, the speed at 100 and
// a playing animation.
TEST_P(Clear_All_Test, Resets_Everything_But_The_Speed_And_The_Playing) {
    const TClear_All_Case& C = GetParam();
    Type(Form->Txt_Last_Sprite, "40");
    Type(Form->Txt_First_Sprite, "5");
    ASSERT_EQ(State->Actual_Sprite, 40);
    Paint_A_Cell();
    if (!C.Unsaved) State->Sprites_Saved = true;
    Form->Scroll_Anim_Speed->setValue(100);
    ASSERT_EQ(Form->Anim_Timer->Interval(), 400);
    Click(Form->Butt_Play);
    ASSERT_TRUE(Form->Anim_Timer->Is_Ticking());
    if (C.Answer != 0) Answers = {C.Answer};

    Click(Form->Btn_Clear_All);

    if (C.Answer != 0) {
        ASSERT_EQ(Questions.size(), 1u);
        EXPECT_EQ(Questions[0], "Are you sure you want to clear all the Sprites without save ?");
        EXPECT_EQ(Captions[0], "WARNING");
    } else {
        EXPECT_TRUE(Questions.empty());
    }
    if (C.Clears) {
        EXPECT_EQ(State->First_Sprite, 1);
        EXPECT_EQ(State->Last_Sprite, 30);
        EXPECT_EQ(State->Actual_Sprite, 1);
        EXPECT_EQ(Form->Txt_First_Sprite->Text(), "1");
        EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "30");
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), 1);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 30);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 1);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "1");
        EXPECT_EQ(Cell(40, 0, 0), clBackground);
        EXPECT_TRUE(State->Sprites_Saved);
        EXPECT_TRUE(Views_Show({}));
    } else {
        Expect_Applied_Range(5, 40);
        EXPECT_EQ(Cell(40, 0, 0), clRed);
        EXPECT_FALSE(State->Sprites_Saved);
    }
    EXPECT_EQ(Form->Scroll_Anim_Speed->Position(), 100);
    EXPECT_EQ(Form->Anim_Timer->Interval(), 400);
    EXPECT_EQ(State->Anim_Interval, 400);
    EXPECT_TRUE(Form->Anim_Timer->Enabled());
    EXPECT_TRUE(Form->Anim_Timer->Is_Ticking());
    EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, Clear_All_Test, testing::ValuesIn(Clear_All_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Retyping the range in force (First Sprite selected, "1" typed over "1")
// runs nothing: no question, the actual sprite stays; a real change after it
// still asks and goes to its last sprite.
TEST_F(Range_Test, Retyping_The_Range_In_Force_Runs_Nothing) {
    Mark_Every_Sprite();
    Form->Scroll_Actual_Sprite->Set_Position(3);
    Paint_A_Cell();
    Type(Form->Txt_First_Sprite, "1");
    Form->Txt_Last_Sprite->setFocus();
    QTest::keyClick(Form->Txt_Last_Sprite, Qt::Key_End);
    QTest::keyClick(Form->Txt_Last_Sprite, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(Form->Txt_Last_Sprite, "0");
    Type(Form->Txt_First_Sprite, "0");  // taken as 1
    EXPECT_TRUE(Questions.empty());
    EXPECT_EQ(State->Actual_Sprite, 3);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 3);
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "30");
    EXPECT_TRUE(Views_Show({{0, 0, Red}, Mark_Of(3)}, TSeam::Any));

    Answers = {IDYES};
    Type(Form->Txt_Last_Sprite, "3");
    EXPECT_EQ(Questions.size(), 1u);
    Expect_Applied_Range(1, 3);
}
