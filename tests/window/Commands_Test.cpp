// The fifteen command buttons: Clear this Sprite, Copy to Prev and Copy to
// Next, and the twelve moves, flips, mirrors and rotations.

#include <limits>

#include "Window_Fixture.h"

namespace {
const QRgb Blue = qRgb(0, 0, 255);

using TCells = std::vector<std::tuple<int, int, TColor>>;
}  // namespace

// Fills sprites with Give, selects one with Show, then compares the store through Holds and the
// drawing through Shown. A TCells lists the coloured cells alone, so a cell left out of it is
// expected to be clBackground, not ignored.
class Commands_Test : public Window_Test {
protected:
    // Makes Sprite hold exactly Cells, then shows it with the scroll bar.
    void Give(int Sprite, const TCells& Cells) {
        // Clears all 16 x 16 cells whatever the sprite size is, so that the cells outside a
        // smaller square start from a known colour too.
        for (int X = 0; X < 16; ++X)
            for (int Y = 0; Y < 16; ++Y) Set_Cell(Sprite, X, Y, clBackground);
        for (auto [X, Y, Color] : Cells) Set_Cell(Sprite, X, Y, Color);
    }
    void Show(int Sprite) {
        Form->Scroll_Actual_Sprite->setValue(Sprite);
        // A failing ASSERT_EQ leaves Show only; the test that called it runs on.
        ASSERT_EQ(State->Actual_Sprite, Sprite);
    }
    // All 16 x 16 cells of Sprite hold Cells and are transparent elsewhere.
    testing::AssertionResult Holds(int Sprite, const TCells& Cells) const {
        for (int X = 0; X < 16; ++X)
            for (int Y = 0; Y < 16; ++Y) {
                TColor Want = clBackground;
                // The loop does not stop at a match: if Cells named a cell twice, the later entry
                // would count, just as the later Set_Cell does in Give.
                for (auto [Cx, Cy, Color] : Cells)
                    if (Cx == X && Cy == Y) Want = Color;
                if (Cell(Sprite, X, Y) != Want)
                    return testing::AssertionFailure() << "sprite " << Sprite << " cell (" << X << ", " << Y
                                                       << ") holds " << std::hex << Cell(Sprite, X, Y);
            }
        return testing::AssertionSuccess();
    }
    // Lists the same cells in the form Views_Show takes, so that one TCells serves to check both
    // the store and the drawing.
    static std::vector<TShown_Cell> Shown(const TCells& Cells) {
        std::vector<TShown_Cell> Result;
        for (auto [X, Y, Color] : Cells) Result.push_back({X, Y, To_Rgb(Color)});
        return Result;
    }
    // The number of the actual sprite stands in three places, the state, the scroll bar and the
    // label; checking them together catches a command that updates only some of them.
    void Expect_Actual(int Sprite) {
        EXPECT_EQ(State->Actual_Sprite, Sprite);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), Sprite);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), QString::number(Sprite));
    }
    TButton* Copy_Button(int Step) const { return Step > 0 ? Form->Butt_CopyNext : Form->Butt_CopyPrev; }
    static QString Copy_Question(int Step) {
        return Step > 0 ? "The next Sprite is not empty , do you want to rewrite"
                        : "The previous Sprite is not empty , do you want to rewrite";
    }
};

namespace {
// The cells are placed so that each move, flip, mirror and rotation gives a result of its own. Two
// colours are needed for that: a horizontal flip and a right rotation both fill (3, 10) and (10,
// 3), and only the colours tell them apart. It has to stay above Command_Cases, which copies it
// during start-up, as objects of one source file are initialised in the order of their
// definitions.
const TCells Picture = {{3, 5, clRed}, {10, 12, clBlue}};
const TCells Other_Picture = {{7, 7, clYellow}};
}  // namespace

TEST_F(Commands_Test, Copy_Buttons_Do_Nothing_At_The_Ends_Of_The_Range) {
    struct Case {
        int Sprite, Step;
    };
    // The neighbours, 31 and 0, exist in the store and are coloured below, so a copy would either
    // ask or change them. It is the range 1..30 that stops the buttons here, not the end of the
    // store.
    for (const Case C : {Case{30, +1}, Case{1, -1}}) {
        SCOPED_TRACE(C.Sprite);
        Give(C.Sprite, Picture);
        Give(C.Sprite + C.Step, Other_Picture);
        Show(C.Sprite);
        Click(Copy_Button(C.Step));
        EXPECT_TRUE(Holds(C.Sprite + C.Step, Other_Picture));
        Expect_Actual(C.Sprite);
        EXPECT_TRUE(Views_Show(Shown(Picture)));
        EXPECT_TRUE(State->Sprites_Saved);
    }
    EXPECT_TRUE(Questions.empty());
}

TEST_F(Commands_Test, Copy_Onto_An_Empty_Neighbour_Asks_Nothing) {
    for (const int Step : {+1, -1}) {
        SCOPED_TRACE(Step);
        Give(10, Picture);
        Give(10 + Step, {});
        Show(10);
        // The first round's copy leaves the flag false. Without setting it again, the check below
        // would pass in the second round even if that copy never touched it.
        State->Sprites_Saved = true;
        Click(Copy_Button(Step));
        EXPECT_TRUE(Holds(10 + Step, Picture));
        EXPECT_TRUE(Holds(10, Picture));
        Expect_Actual(10 + Step);
        EXPECT_TRUE(Views_Show(Shown(Picture)));
        EXPECT_FALSE(State->Sprites_Saved);
    }
    EXPECT_TRUE(Questions.empty());
}

TEST_F(Commands_Test, Copy_Onto_A_Neighbour_That_Is_Not_Empty_Asks_First) {
    struct Case {
        int Step, Answer;
    };
    for (const Case C : {Case{+1, IDYES}, Case{+1, IDNO}, Case{-1, IDYES}, Case{-1, IDNO}}) {
        SCOPED_TRACE(testing::Message() << C.Step << " " << C.Answer);
        Give(10, Picture);
        Give(10 + C.Step, Other_Picture);
        Show(10);
        State->Sprites_Saved = true;
        // The records grow from round to round; emptied here, their size and their entry 0 belong
        // to this round's click.
        Questions.clear();
        Captions.clear();
        Answers = {C.Answer};
        Click(Copy_Button(C.Step));
        ASSERT_EQ(Questions.size(), 1u);
        EXPECT_EQ(Questions[0], Copy_Question(C.Step));
        EXPECT_EQ(Captions[0], "WARNING");
        if (C.Answer == IDYES) {
            // The copy covers the square only: the yellow cell lies inside it.
            EXPECT_TRUE(Holds(10 + C.Step, Picture));
            Expect_Actual(10 + C.Step);
            EXPECT_FALSE(State->Sprites_Saved);
        } else {
            EXPECT_TRUE(Holds(10 + C.Step, Other_Picture));
            Expect_Actual(10);
            EXPECT_TRUE(State->Sprites_Saved);
        }
        EXPECT_TRUE(Holds(10, Picture));
    }
}

// The question depends on all 16 x 16 cells of the neighbour, while the copy writes only the 8 x 8
// square. Sprite 2 is coloured at (12, 12) alone, outside the square, and still raises the
// question.
TEST_F(Commands_Test, Neighbour_Coloured_Only_Outside_A_Smaller_Square_Asks) {
    State->Sprite_Width = State->Sprite_Height = 8;
    Form->Redraw_Grid();
    Give(1, {{3, 3, clRed}});
    Give(2, {{12, 12, clWhite}});
    Form->Redraw_Act_Sprite();

    Answers = {IDNO};
    Click(Form->Butt_CopyNext);
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_TRUE(Holds(2, {{12, 12, clWhite}}));
    Expect_Actual(1);

    Answers = {IDYES};
    Click(Form->Butt_CopyNext);
    EXPECT_EQ(Questions.size(), 2u);
    // (12, 12) outlives the Yes, since the copy reaches only columns and rows 0 to 7.
    EXPECT_TRUE(Holds(2, {{3, 3, clRed}, {12, 12, clWhite}}));
    Expect_Actual(2);
    // Drawn coloured right after the grid was redrawn, so its seam is black.
    EXPECT_TRUE(Views_Show({{3, 3, Red}}, TSeam::Black, 8));
}

TEST_F(Commands_Test, Three_Copies_To_Next_Spread_The_Picture) {
    Give(1, Picture);
    // Each copy makes its target the actual sprite, so the next click starts from there: 1 onto 2,
    // 2 onto 3, 3 onto 4.
    for (int I = 0; I < 3; ++I) Click(Form->Butt_CopyNext);
    for (int N = 1; N <= 4; ++N) EXPECT_TRUE(Holds(N, Picture));
    EXPECT_TRUE(Holds(5, {}));
    Expect_Actual(4);
    EXPECT_TRUE(Views_Show(Shown(Picture)));
    EXPECT_TRUE(Questions.empty());
}

TEST_F(Commands_Test, Copying_An_Empty_Sprite_Empties_The_Neighbour) {
    // Sprite 1, the source, stays empty as at start-up. An empty source is no reason to skip the
    // copy: it asks because sprite 2 is coloured, and Yes then wipes sprite 2.
    Give(2, Picture);
    Answers = {IDYES};
    Click(Form->Butt_CopyNext);
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_TRUE(Holds(2, {}));
    Expect_Actual(2);
    EXPECT_TRUE(Views_Show({}));
    EXPECT_FALSE(State->Sprites_Saved);
}

namespace {
struct TCommand_Case {
    const char* Name;
    // Points to a member of TForm1, not to a button, because the table is built before any form
    // exists; each test applies it to its own form.
    TButton* TForm1::*Button;
    TCells Before, After;
};
// The picture of sprite 7 before and after each button, size 16: a red cell
// in the upper left quarter and a blue one in the lower right.
const TCommand_Case Command_Cases[] = {
    {"Clear_This_Sprite", &TForm1::Btn_Clear_This_Sprite, Picture, {}},
    {"Clear_This_Sprite_When_Empty", &TForm1::Btn_Clear_This_Sprite, {}, {}},
    {"Move_Up", &TForm1::Butt_MoveUP, Picture, {{3, 4, clRed}, {10, 11, clBlue}}},
    {"Move_Up_Loses_The_Top_Row", &TForm1::Butt_MoveUP, {{4, 0, clRed}, {4, 15, clBlue}}, {{4, 14, clBlue}}},
    {"Move_Left", &TForm1::Butt_MoveLeft, Picture, {{2, 5, clRed}, {9, 12, clBlue}}},
    {"Move_Right", &TForm1::Butt_MoveRight, Picture, {{4, 5, clRed}, {11, 12, clBlue}}},
    {"Move_Down", &TForm1::Butt_MoveDown, Picture, {{3, 6, clRed}, {10, 13, clBlue}}},
    {"Flip_Horizontal_Turns_Upside_Down", &TForm1::Butt_FlipH, Picture, {{3, 10, clRed}, {10, 3, clBlue}}},
    {"Flip_Vertical_Reverses_Left_To_Right", &TForm1::Butt_FlipV, Picture, {{12, 5, clRed}, {5, 12, clBlue}}},
    {"Mirror_Up_Down", &TForm1::Butt_Mirror_UD, Picture, {{3, 5, clRed}, {3, 10, clRed}}},
    {"Mirror_Down_Up", &TForm1::Butt_MirrorDU, Picture, {{10, 12, clBlue}, {10, 3, clBlue}}},
    {"Mirror_Left_Right", &TForm1::Butt_MirrorLR, Picture, {{3, 5, clRed}, {12, 5, clRed}}},
    {"Mirror_Right_Left", &TForm1::Butt_MirrorRL, Picture, {{10, 12, clBlue}, {5, 12, clBlue}}},
    {"Rotate_Left", &TForm1::Butt_RotateL, Picture, {{5, 12, clRed}, {12, 5, clBlue}}},
    {"Rotate_Right", &TForm1::Butt_RotateR, Picture, {{10, 3, clRed}, {3, 10, clBlue}}},
    {"Rotate_Left_Top_Right_Corner", &TForm1::Butt_RotateL, {{15, 0, clRed}}, {{0, 0, clRed}}},
    {"Rotate_Right_Top_Right_Corner", &TForm1::Butt_RotateR, {{15, 0, clRed}}, {{15, 15, clRed}}},
};
}  // namespace

// Each row of the table runs as a test of its own with a fresh fixture, so no row sees what
// another one changed.
class Command_Button_Test : public Commands_Test, public testing::WithParamInterface<TCommand_Case> {};

TEST_P(Command_Button_Test, Changes_The_Actual_Sprite_And_Shows_It) {
    const TCommand_Case& C = GetParam();
    // Coloured sprites on both sides of 7 reveal a command that writes into a neighbour.
    Give(6, Other_Picture);
    Give(7, C.Before);
    Give(8, Other_Picture);
    Show(7);
    State->Sprites_Saved = true;

    // The get() is needed because std::unique_ptr has no ->* operator.
    Click(Form.get()->*C.Button);

    EXPECT_TRUE(Holds(7, C.After));
    EXPECT_TRUE(Holds(6, Other_Picture));
    EXPECT_TRUE(Holds(8, Other_Picture));
    EXPECT_TRUE(Views_Show(Shown(C.After)));
    Expect_Actual(7);
    // Holds for every row, even for clearing a sprite that was already empty: the command counts
    // as an edit though no cell changes.
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_TRUE(Questions.empty());
}

// The row's Name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Buttons, Command_Button_Test, testing::ValuesIn(Command_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Commands_Test, Transformations_Keep_The_Cells_Outside_A_Smaller_Square) {
    State->Sprite_Width = State->Sprite_Height = 8;
    // The white cells lie to the right of the 8 x 8 square and below it. A move over the full 16 x
    // 16 would carry (12, 3) to (13, 3), which Holds would report.
    Give(1, {{0, 0, clRed}, {12, 3, clWhite}, {3, 12, clWhite}});
    Click(Form->Butt_MoveRight);
    EXPECT_TRUE(Holds(1, {{1, 0, clRed}, {12, 3, clWhite}, {3, 12, clWhite}}));
    Click(Form->Butt_RotateR);  // (1, 0) turns to (7, 1) in the 8 x 8 square
    EXPECT_TRUE(Holds(1, {{7, 1, clRed}, {12, 3, clWhite}, {3, 12, clWhite}}));
}

namespace {
// Every one of the fifteen buttons.
TButton* TForm1::*const All_Buttons[] = {
    &TForm1::Btn_Clear_This_Sprite, &TForm1::Butt_CopyPrev, &TForm1::Butt_CopyNext,
    &TForm1::Butt_MoveUP,           &TForm1::Butt_MoveLeft, &TForm1::Butt_MoveRight,
    &TForm1::Butt_MoveDown,         &TForm1::Butt_FlipH,    &TForm1::Butt_FlipV,
    &TForm1::Butt_Mirror_UD,        &TForm1::Butt_MirrorLR, &TForm1::Butt_MirrorRL,
    &TForm1::Butt_MirrorDU,         &TForm1::Butt_RotateL,  &TForm1::Butt_RotateR};
}  // namespace

TEST_F(Commands_Test, Buttons_On_A_Sprite_Outside_The_Store_Touch_Nothing) {
    for (int N = 0; N < Sprite_Count; ++N) Give(N, Picture);
    // A copy of the whole store, taken after the filling, so that it stays fixed while the buttons
    // are clicked.
    const auto Store = State->Sprites;
    // 256 is the first number past the store and -1 the last one before it. From the smallest
    // 32-bit number even the step to the previous sprite would overflow, so a check made only
    // after adding the step would come too late.
    for (const int Outside : {300, -1, 256, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(Outside);
        // Written straight into the state, past the scroll bar, which is why the bar is still
        // expected at 1 below.
        State->Actual_Sprite = Outside;
        for (auto Button : All_Buttons) Click(Form.get()->*Button);
        EXPECT_EQ(State->Actual_Sprite, Outside);
        EXPECT_TRUE(State->Sprites == Store);
        // Nothing is drawn: the views still show sprite 1 as start-up drew it.
        EXPECT_TRUE(Views_Show({}));
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 1);
    }
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Commands_Test, Copies_Never_Reach_Outside_The_Store) {
    struct Case {
        int Actual, First, Last, Step;
    };
    // Ranges that only a hostile state holds, with every sprite of the store
    // coloured so that any copy would ask first.
    const Case Cases[] = {
        {255, 1, 300, +1},  // onto 256
        {0, -5, 30, -1},    // onto -1
        {256, 1, 300, -1},  // from 256 onto 255
        {-1, -5, 30, +1},   // from -1 onto 0
        {300, 1, 400, +1}, {300, 1, 400, -1},
    };
    for (int N = 0; N < Sprite_Count; ++N) Give(N, Picture);
    const auto Store = State->Sprites;
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Actual << " " << C.Step);
        // The range is widened so that it would let the copy through: with 1..300, sprite 255 has
        // a next sprite 256 inside the range, and only the store's own limits can stop the click.
        State->First_Sprite = C.First;
        State->Last_Sprite = C.Last;
        State->Actual_Sprite = C.Actual;
        State->Sprites_Saved = true;
        Click(Copy_Button(C.Step));
        EXPECT_EQ(State->Actual_Sprite, C.Actual);
        EXPECT_TRUE(State->Sprites_Saved);
        EXPECT_TRUE(State->Sprites == Store);
    }
    EXPECT_TRUE(Questions.empty());
}

// A tick of a playing animation while the question is open changes the actual
// sprite; the copy still goes onto the neighbour that was asked about.
TEST_F(Commands_Test, Copy_Goes_Onto_The_Neighbour_Asked_About_When_A_Tick_Came_Between) {
    Give(10, Picture);
    Give(11, Other_Picture);
    Give(20, Other_Picture);
    Show(10);
    // From and To are both 20, so the tick can go to one sprite only and its effect is known in
    // advance.
    Paste(Form->Txt_Anim_From, "20");
    Paste(Form->Txt_Anim_To, "20");
    Click(Form->Butt_Play);
    // Takes the place of the fixture's answerer and therefore records the question itself. Calling
    // the timer's handler directly puts the tick exactly between question and answer, with no
    // waiting.
    Set_Question_Answerer([this](const QString& Text, const QString&) {
        Questions.push_back(Text);
        Form->Anim_TimerTimer();
        EXPECT_EQ(State->Actual_Sprite, 20);
        return IDYES;
    });
    Click(Form->Butt_CopyNext);
    EXPECT_EQ(Questions.size(), 1u);
    // Sprite 20 holds Other_Picture, as 11 did before, so finding Picture here shows that the
    // source stayed 10 as well.
    EXPECT_TRUE(Holds(11, Picture));
    // A target worked out again after the tick would be 20 + 1, and the copy would have landed
    // here.
    EXPECT_TRUE(Holds(21, {}));
    Expect_Actual(11);
    Click(Form->Butt_Stop);
}
