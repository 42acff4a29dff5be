// The scroll bar: Qt would quietly move the other bound of a reversed range,
// so the range rule and the change handler of the program's writes are checked
// on the real control. The user's moves go through Qt's own input handling,
// whose Left and Right keys would move a horizontal bar the wrong way.
#include "Platform_Test_Support.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// Checks the range rule, the clamping and the change notifications of a horizontal TScrollBar.
// Make builds a bar whose OnChange appends the position to Seen, so a test can tell how often the
// handler ran and what it saw. The table tests make a new bar for each case, apply one write or
// key, compare and delete it. Writes by the program are expected to notify before they return and
// to pass errors to the caller. The last test sends keys and then pointer input, where the parts
// to hit are located through the style.
class Platform_Scroll_Bar : public testing::Test {
protected:
    TScrollBar& Make(int Min, int Max, int Position) {
        Bar = new TScrollBar(Form.get(), {8, 31, 177, 17}, Min, Max, Position, 10);
        // Assigned after construction, so Seen holds nothing from the initial values. It reads the
        // member Bar when it runs, which is the bar made last.
        Bar->OnChange = [this] { Seen.push_back(Bar->Position()); };
        Bar->show();
        return *Bar;
    }

    std::unique_ptr<TForm> Form = Shown_Form();
    TScrollBar* Bar = nullptr;  // owned by Form
    std::vector<int> Seen;      // the position as each run of OnChange saw it
};

// The range and position a bar starts with, and the one write made on it. The tests put the
// expected outcome beside it where it differs from the start.
struct TWrite_Case {
    const char* Name;
    int Min, Max, Position;
    std::function<void(TScrollBar&)> Write;
};

TEST_F(Platform_Scroll_Bar, A_Range_With_Max_Below_Min_Or_Below_0_Is_Refused_And_Nothing_Changes) {
    // In the last case -1 is still above the Min of -5, so the range is in order and is refused
    // only because Max is below 0.
    const TWrite_Case Cases[] = {
        {"Max below Min", 40, 100, 50, [](TScrollBar& B) { B.Set_Max(10); }},
        {"Min above Max", 10, 20, 15, [](TScrollBar& B) { B.Set_Min(30); }},
        {"Max below 0", -5, 5, 0, [](TScrollBar& B) { B.Set_Max(-1); }},
    };
    for (const TWrite_Case& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TScrollBar& Bar = Make(Case.Min, Case.Max, Case.Position);
        EXPECT_EQ(Message_Of<EInvalidOperation>([&] { Case.Write(Bar); }), "Scroll bar property out of range");
        EXPECT_EQ(Bar.Min(), Case.Min);
        EXPECT_EQ(Bar.Max(), Case.Max);
        EXPECT_EQ(Bar.Position(), Case.Position);
        EXPECT_TRUE(Seen.empty());
        // Deleting a child takes it out of its parent, so Form will not delete it again. Without
        // this the bars of earlier cases would stay in the form at the same place.
        delete &Bar;
    }
    // The constructor refuses a reversed range too, here 40 to 10.
    EXPECT_EQ(Message_Of<EInvalidOperation>([&] {
                  TScrollBar(Form.get(), {0, 0, 100, 17}, 40, 10, 20, 10);
              }),
              "Scroll bar property out of range");
}

TEST_F(Platform_Scroll_Bar, An_Accepted_Write_That_Moves_The_Position_Runs_OnChange_Once_Before_Returning) {
    struct TCase {
        TWrite_Case Write;
        int Min, Max, Position;
    };
    // A position outside the new range moves to the nearest bound: at 100 in 1 to 255, Set_Max(30)
    // gives 30. With Set_Max(1) the range shrinks to 1 to 1 and takes the position 5 along to 1.
    const TCase Cases[] = {
        {{"Max below the position", 1, 255, 100, [](TScrollBar& B) { B.Set_Max(30); }}, 1, 30, 30},
        {{"Min above the position", 1, 30, 5, [](TScrollBar& B) { B.Set_Min(10); }}, 10, 30, 10},
        {{"Min equal to Max", 1, 30, 5, [](TScrollBar& B) { B.Set_Max(1); }}, 1, 1, 1},
        {{"Position above Max", 1, 30, 5, [](TScrollBar& B) { B.Set_Position(99); }}, 1, 30, 30},
        {{"Position below Min", 1, 30, 5, [](TScrollBar& B) { B.Set_Position(-3); }}, 1, 30, 1},
        {{"Position inside", 1, 30, 5, [](TScrollBar& B) { B.Set_Position(17); }}, 1, 30, 17},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Write.Name);
        TScrollBar& Bar = Make(Case.Write.Min, Case.Write.Max, Case.Write.Position);
        Case.Write.Write(Bar);
        // One entry means one run, and its value shows that the handler already saw the clamped
        // position. No event loop runs between the write and this check, so a deferred
        // notification would fail here.
        EXPECT_EQ(Seen, std::vector<int>{Case.Position});
        EXPECT_EQ(Bar.Min(), Case.Min);
        EXPECT_EQ(Bar.Max(), Case.Max);
        EXPECT_EQ(Bar.Position(), Case.Position);
        // Seen belongs to the fixture and outlives the bar, so it is emptied for the next case.
        Seen.clear();
        delete &Bar;
    }
}

TEST_F(Platform_Scroll_Bar, A_Write_That_Leaves_The_Position_Runs_Nothing) {
    struct TCase {
        TWrite_Case Write;
        int Min, Max;
    };
    // What counts is the position after clamping: at 30 in 1 to 30, Set_Position(31) ends at 30
    // again and notifies nobody.
    const TCase Cases[] = {
        {{"same position", 1, 30, 5, [](TScrollBar& B) { B.Set_Position(5); }}, 1, 30},
        {{"wider Max", 1, 30, 5, [](TScrollBar& B) { B.Set_Max(40); }}, 1, 40},
        {{"lower Min", 1, 30, 5, [](TScrollBar& B) { B.Set_Min(0); }}, 0, 30},
        {{"position clamped to where it stands", 1, 30, 30, [](TScrollBar& B) { B.Set_Position(31); }}, 1, 30},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Write.Name);
        TScrollBar& Bar = Make(Case.Write.Min, Case.Write.Max, Case.Write.Position);
        Case.Write.Write(Bar);
        EXPECT_TRUE(Seen.empty());
        EXPECT_EQ(Bar.Min(), Case.Min);
        EXPECT_EQ(Bar.Max(), Case.Max);
        EXPECT_EQ(Bar.Position(), Case.Write.Position);
        delete &Bar;
    }
}

TEST_F(Platform_Scroll_Bar, An_Error_In_OnChange_Of_A_Program_Write_Reaches_The_Writer) {
    TError_Recorder Errors;
    TScrollBar& Bar = Make(1, 30, 5);
    Bar.OnChange = [] { throw EConvertError("''x'' n'est pas une valeur entière valide"); };
    // The message arrives without an added full stop, because it comes from the exception itself
    // and not through the error box. The new position stays although the handler threw.
    EXPECT_EQ(Message_Of<EConvertError>([&] { Bar.Set_Position(7); }), "''x'' n'est pas une valeur entière valide");
    EXPECT_EQ(Bar.Position(), 7);
    EXPECT_TRUE(Errors.Texts.empty());
}

TEST_F(Platform_Scroll_Bar, Every_Move_Of_The_User_Runs_OnChange) {
    struct TCase {
        const char* Name;
        Qt::Key Key;
        int Position;
    };
    // Each key starts from 50 in a range of 1 to 255: arrows move by 1, pages by the LargeChange
    // of 10, and Home and End go to the bounds. Down and Page Down raise the position, Up and Page
    // Up lower it.
    const TCase Keys[] = {
        {"arrow right", Qt::Key_Right, 51}, {"arrow left", Qt::Key_Left, 49}, {"page down", Qt::Key_PageDown, 60},
        {"page up", Qt::Key_PageUp, 40},    {"home", Qt::Key_Home, 1},        {"end", Qt::Key_End, 255},
        {"arrow down", Qt::Key_Down, 51},   {"arrow up", Qt::Key_Up, 49},
    };
    for (const TCase& Case : Keys) {
        SCOPED_TRACE(Case.Name);
        TScrollBar& Bar = Make(1, 255, 50);
        QTest::keyClick(&Bar, Case.Key);
        EXPECT_EQ(Seen, std::vector<int>{Case.Position});
        Seen.clear();
        delete &Bar;
    }

    // The pointer: the right arrow steps by 1, the trough right of the thumb by
    // LargeChange, dragging the thumb moves it continuously.
    TScrollBar& Bar = Make(1, 255, 50);
    // Where the style draws each part for the bar's present position.
    const auto Rect_Of = [&](QStyle::SubControl Part) {
        // The style computes the rectangles from this option, so it has to carry the bar's current
        // range, value and steps.
        QStyleOptionSlider Option;
        Option.initFrom(&Bar);
        Option.orientation = Qt::Horizontal;
        Option.state |= QStyle::State_Horizontal;
        Option.minimum = Bar.minimum();
        Option.maximum = Bar.maximum();
        Option.sliderPosition = Option.sliderValue = Bar.value();
        Option.singleStep = Bar.singleStep();
        Option.pageStep = Bar.pageStep();
        Option.subControls = QStyle::SC_All;
        return Bar.style()->subControlRect(QStyle::CC_ScrollBar, &Option, Part, &Bar);
    };
    const QRect Add_Line = Rect_Of(QStyle::SC_ScrollBarAddLine);
    // A style may draw no such part; its empty rectangle would give a meaningless point to click.
    ASSERT_FALSE(Add_Line.isEmpty());
    QTest::mouseClick(&Bar, Qt::LeftButton, {}, Add_Line.center());
    EXPECT_EQ(Seen, std::vector<int>{51});
    Seen.clear();

    // Located afresh after the click, since the thumb and the trough beside it shift with the
    // position.
    const QRect Add_Page = Rect_Of(QStyle::SC_ScrollBarAddPage);
    ASSERT_FALSE(Add_Page.isEmpty());
    QTest::mouseClick(&Bar, Qt::LeftButton, {}, Add_Page.center());
    // The arrow click left the bar at 51, and a page adds 10.
    EXPECT_EQ(Seen, std::vector<int>{61});
    Seen.clear();

    const QRect Thumb = Rect_Of(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&Bar, Qt::LeftButton, {}, Thumb.center());
    // Three moves of 10 pixels each. How far a pixel carries the position depends on the style's
    // geometry, so the checks below only ask for a position above 61 and at least three
    // notifications.
    for (int Step = 1; Step <= 3; ++Step) QTest::mouseMove(&Bar, Thumb.center() + QPoint(10 * Step, 0));
    QTest::mouseRelease(&Bar, Qt::LeftButton, {}, Thumb.center() + QPoint(30, 0));
    EXPECT_GT(Bar.Position(), 61);
    EXPECT_GE(Seen.size(), 3u);
    // The size check above lets the test go on when it fails, and back() on an empty vector is
    // undefined, so the test has to stop here.
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.back(), Bar.Position());
}

}  // namespace
