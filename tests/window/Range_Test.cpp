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
    int First, Last;
};
const TRange_Case Range_Cases[] = {
    {"Zero_Becomes_One", {{TField::First, false, "0"}}, 1, 30},
    {"First_Above_The_Thumb", {{TField::First, false, "4"}}, 4, 30},
    {"Negative_Becomes_One", {{TField::First, false, "3"}, {TField::First, true, "-"}}, 1, 30},
    {"Leading_Zero_Is_Dropped", {{TField::First, false, "7"}, {TField::First, true, "0"}}, 7, 30},
    {"First_Inside_The_Range", {{TField::First, false, "12"}}, 12, 30},
    {"Last_Above_255_Becomes_255", {{TField::Last, false, "300"}}, 1, 255},
    {"Last_Below_First_Becomes_255", {{TField::First, false, "20"}, {TField::Last, false, "5"}}, 20, 255},
    {"Last_Grows", {{TField::Last, false, "40"}}, 1, 40},
};
}  // namespace

class Range_Case_Test : public Range_Test, public testing::WithParamInterface<TRange_Case> {};

TEST_P(Range_Case_Test, Applies_The_Typed_Range_And_Shows_Its_Last_Sprite) {
    Mark_Every_Sprite();
    for (const TKeys& K : GetParam().Typing) {
        TEdit* Field = K.Field == TField::First ? Form->Txt_First_Sprite : Form->Txt_Last_Sprite;
        if (K.At_Start)
            Type_At_Start(Field, K.Keys);
        else
            Type(Field, K.Keys);
    }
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

TEST_F(Range_Test, Accepted_Range_Question_Holds_While_The_Field_Is_Retyped) {
    Paint_A_Cell();
    Answers = {IDYES};
    Type(Form->Txt_Last_Sprite, "");  // asks, then the empty field is no number
    ASSERT_EQ(Questions.size(), 1u);
    ASSERT_EQ(Errors.size(), 1u);
    QTest::keyClicks(Form->Txt_Last_Sprite, "12");
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Errors.size(), 1u);
    Expect_Applied_Range(1, 12);
    EXPECT_FALSE(State->Sprites_Saved);
}

TEST_F(Range_Test, Refused_Range_Question_Leaves_The_Typed_Text_And_Asks_Again) {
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
}

TEST_F(Range_Test, Field_That_Is_No_Number_Stops_At_The_Conversion) {
    Mark_Every_Sprite();
    Type(Form->Txt_Last_Sprite, "");
    EXPECT_EQ(Errors, std::vector<std::string>{"'''' n'est pas une valeur entière valide."});
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "");

    // The first field is read, bounded and written back before the empty one fails.
    Type(Form->Txt_First_Sprite, "5");
    EXPECT_EQ(Errors.size(), 2u);
    EXPECT_EQ(State->First_Sprite, 5);
    EXPECT_EQ(State->Last_Sprite, 30);
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_EQ(Form->Txt_First_Sprite->Text(), "5");
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), 1);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 1);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "1");

    Type(Form->Txt_First_Sprite, "abc");
    EXPECT_EQ(Errors.back(), "''abc'' n'est pas une valeur entière valide.");
    EXPECT_EQ(Form->Txt_First_Sprite->Text(), "abc");
    EXPECT_EQ(State->First_Sprite, 5);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), 1);
    // Nothing was redrawn: the views still show sprite 1 as it was at start-up.
    EXPECT_TRUE(Views_Show({}));
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Questions.empty());
}

TEST_F(Range_Test, First_Above_The_Applied_Last_Is_Refused_By_The_Scroll_Bar) {
    Mark_Every_Sprite();
    Type(Form->Txt_First_Sprite, "40");  // "4" gives 4..30, "40" is refused
    EXPECT_EQ(Errors, std::vector<std::string>{"Propriété scrollbar hors limites."});
    EXPECT_EQ(State->First_Sprite, 40);
    EXPECT_EQ(State->Last_Sprite, 255);
    EXPECT_EQ(State->Actual_Sprite, 255);
    EXPECT_EQ(Form->Txt_First_Sprite->Text(), "40");
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "255");
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), 4);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 30);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 30);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "30");
    EXPECT_TRUE(Views_Show({Mark_Of(30)}, TSeam::Black));
    EXPECT_TRUE(State->Sprites_Saved);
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
