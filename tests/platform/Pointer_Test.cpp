// The pointer on images and panels, sent through the window system layer so
// that Qt's implicit grab and double-click detection are the real ones.
#include "Platform_Test_Support.h"

namespace {

using TLog = std::vector<std::string>;

// Drives TImage and TPanel with synthetic mouse events and compares what their handlers report.
// The image fixture turns presses, releases and clicks into strings in one log and moves into
// another, so a test can compare the order of the former exactly. The panel fixture only counts
// clicks. Both fixtures show a real window first and then create the control inside it. The image
// tests also cover a held button, double clicks and a handler that throws.
class Platform_Image : public testing::Test {
protected:
    Platform_Image() {
        Image->show();
        Image->OnMouseDown = [this](TMouseButton B, int X, int Y) { Log("down", B, X, Y); };
        Image->OnMouseUp = [this](TMouseButton B, int X, int Y) { Log("up", B, X, Y); };
        Image->OnMouseMove = [this](int X, int Y) { Moves.push_back(std::to_string(X) + " " + std::to_string(Y)); };
        Image->OnClick = [this] { Events.push_back("click"); };
    }
    void Log(const char* What, TMouseButton Button, int X, int Y) {
        Events.push_back(std::string(What) + " " + std::to_string(Button) + " " + std::to_string(X) + " " +
                         std::to_string(Y));
    }

    // Has to stay above Image: members are initialised in order of declaration, and Image is
    // constructed with this form as its parent.
    std::unique_ptr<TForm> Form = Shown_Form(200, 150);
    TImage* Image = new TImage(Form.get(), {20, 30, 100, 80});  // owned by Form
    TLog Events;                                                // presses, releases and clicks
    TLog Moves;
};

TEST_F(Platform_Image, Reports_Presses_Moves_And_Releases_With_Their_Button_And_Pixel) {
    QTest::mousePress(Image, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(Image, QPoint(7, 8));
    QTest::mouseRelease(Image, Qt::LeftButton, {}, QPoint(7, 8));
    QTest::mouseClick(Image, Qt::RightButton, {}, QPoint(99, 79));
    QTest::mouseClick(Image, Qt::MiddleButton, {}, QPoint(0, 1));
    // The number after the word is the button: 0 left, 1 right, 2 middle. Only the left button's
    // release is followed by a click.
    EXPECT_EQ(Events,
              (TLog{"down 0 5 6", "up 0 7 8", "click", "down 1 99 79", "up 1 99 79", "down 2 0 1", "up 2 0 1"}));
    ASSERT_FALSE(Moves.empty());
    // Searched for instead of compared as a whole, so additional moves do not fail the test.
    EXPECT_NE(std::find(Moves.begin(), Moves.end(), "7 8"), Moves.end());
}

TEST_F(Platform_Image, Reports_Every_Move_Without_A_Button) {
    for (int X = 10; X < 15; ++X) QTest::mouseMove(Image, QPoint(X, 20));
    ASSERT_GE(Moves.size(), 5u);
    EXPECT_EQ(TLog(Moves.end() - 5, Moves.end()), (TLog{"10 20", "11 20", "12 20", "13 20", "14 20"}));
    EXPECT_TRUE(Events.empty());
}

TEST_F(Platform_Image, Keeps_The_Pointer_While_A_Button_Is_Held_With_Positions_Beyond_Its_Edges) {
    QTest::mousePress(Image, Qt::LeftButton, {}, QPoint(5, 6));
    // Drops moves that came with the press, so the exact comparison below covers just the three
    // that follow.
    Moves.clear();
    // Positions are relative to the image, which sits at (20, 30) in a window of 200 x 150. So
    // (-15, -4) is (5, 26) in the window, (150, 90) is (170, 120), and (-25, -40) is (-5, -10),
    // beyond its corner.
    QTest::mouseMove(Image, QPoint(-15, -4));   // over the window, left of and above the image
    QTest::mouseMove(Image, QPoint(150, 90));   // right of and below the image
    QTest::mouseMove(Image, QPoint(-25, -40));  // outside the window
    QTest::mousePress(Image, Qt::RightButton, {}, QPoint(-25, -40));
    QTest::mouseRelease(Image, Qt::RightButton, {}, QPoint(-25, -40));
    QTest::mouseRelease(Image, Qt::LeftButton, {}, QPoint(-25, -40));
    EXPECT_EQ(Moves, (TLog{"-15 -4", "150 90", "-25 -40"}));
    // A left release off the image is no click.
    EXPECT_EQ(Events, (TLog{"down 0 5 6", "down 1 -25 -40", "up 1 -25 -40", "up 0 -25 -40"}));
}

TEST_F(Platform_Image, A_Left_Press_Made_Off_The_Image_During_A_Hold_Starts_No_Click) {
    QTest::mousePress(Image, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mousePress(Image, Qt::LeftButton, {}, QPoint(-10, 6));
    QTest::mouseMove(Image, QPoint(5, 6));
    QTest::mouseRelease(Image, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(Image, Qt::RightButton, {}, QPoint(5, 6));
    // The left release at (5, 6) is over the image, yet no click follows, because its press was at
    // x = -10.
    EXPECT_EQ(Events, (TLog{"down 1 5 6", "down 0 -10 6", "up 0 5 6", "up 1 5 6"}));
}

TEST_F(Platform_Image, A_Double_Click_Reports_A_Second_Press) {
    QTest::mouseDClick(Image, Qt::LeftButton, {}, QPoint(5, 6));
    // Qt delivers the second press as a double-click event; the log must show it as an ordinary
    // "down" with its own "up" and click.
    EXPECT_EQ(Events, (TLog{"down 0 5 6", "up 0 5 6", "click", "down 0 5 6", "up 0 5 6", "click"}));
}

TEST_F(Platform_Image, Other_Buttons_Are_Not_Reported) {
    QTest::mouseClick(Image, Qt::BackButton, {}, QPoint(5, 6));
    QTest::mouseClick(Image, Qt::ForwardButton, {}, QPoint(5, 6));
    EXPECT_TRUE(Events.empty());
}

TEST_F(Platform_Image, An_Error_In_A_Pointer_Handler_Is_Shown_And_The_Next_Event_Is_Reported) {
    TError_Recorder Errors;
    // Replaces the fixture's logging handler, so no "down" reaches Events and the log starts with
    // "up".
    Image->OnMouseDown = [](TMouseButton, int, int) { throw EInvalidOperation("Propriété scrollbar hors limites"); };
    QTest::mousePress(Image, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(Image, Qt::LeftButton, {}, QPoint(5, 6));
    // The recorded text ends in a full stop that the thrown message lacks.
    EXPECT_EQ(Errors.Texts, TLog{"Propriété scrollbar hors limites."});
    EXPECT_EQ(Events, (TLog{"up 0 5 6", "click"}));
}

// Counts the clicks of a blue panel of 25 x 25 at (3, 25).
class Platform_Panel : public testing::Test {
protected:
    Platform_Panel() {
        Panel->show();
        Panel->OnClick = [this] { ++Clicks; };
    }

    std::unique_ptr<TForm> Form = Shown_Form(200, 150);
    TPanel* Panel = new TPanel(Form.get(), {3, 25, 25, 25}, clBlue, true);  // owned by Form
    int Clicks = 0;
};

TEST_F(Platform_Panel, A_Left_Press_And_Release_Over_It_Is_A_Click) {
    QTest::mouseClick(Panel, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(Clicks, 1);
    // The bottom left pixel: with a height of 25 the last row is 24.
    QTest::mouseClick(Panel, Qt::LeftButton, {}, QPoint(0, 24));
    EXPECT_EQ(Clicks, 2);
}

TEST_F(Platform_Panel, No_Click_Without_Both_Halves_Over_It_Or_With_Another_Button) {
    QTest::mousePress(Panel, Qt::LeftButton, {}, QPoint(12, 12));
    // The panel is 25 wide, so x = 60 lies off it and the left press stays without its second
    // half.
    QTest::mouseRelease(Panel, Qt::LeftButton, {}, QPoint(60, 12));
    QTest::mouseClick(Panel, Qt::RightButton, {}, QPoint(12, 12));
    QTest::mouseClick(Panel, Qt::MiddleButton, {}, QPoint(12, 12));
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Platform_Panel, Own_Background_Fills_It_With_Its_Colour) {
    const QImage Shown = Panel->grab().toImage();
    EXPECT_EQ(Shown.pixel(12, 12), qRgb(0, 0, 255));
    // Destroyed at the end of the test, before Form; a Qt child leaves its parent's list when it
    // is destroyed, so Form does not delete it again.
    TPanel Plain(Form.get(), {60, 25, 25, 25});
    EXPECT_FALSE(Plain.autoFillBackground());
    EXPECT_EQ(Plain.focusPolicy(), Qt::NoFocus);
}

}  // namespace
