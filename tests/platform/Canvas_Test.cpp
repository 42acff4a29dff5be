// The drawing surface: Fill and Line set exactly the pixels their rules name
// (right column, bottom row and line end excluded, clipped to the surface),
// and the image control shows the surface 1:1.
#include "Platform_Test_Support.h"

#include <QPaintEvent>
#include <QRegion>

#include <climits>
#include <set>
#include <utility>

namespace {

using TPixels = std::set<std::pair<int, int>>;

// qRgb sets the alpha to 255, so a pixel compared with these two has to be opaque as well as of
// the right colour.
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);

// Canvas is Size pixels large, and every pixel is Inked where listed and Black
// elsewhere; the first few differences are reported with what the pixel held.
void Expect_Pixels(const TCanvas& Canvas, QSize Size, const TPixels& Inked, QRgb Ink) {
    // A failed ASSERT leaves this helper but not the test that called it. The size is checked
    // first because the loops below run over the bitmap's own extent, and a surface of the wrong
    // size could otherwise pass.
    ASSERT_EQ(Canvas.Bitmap().width(), Size.width());
    ASSERT_EQ(Canvas.Bitmap().height(), Size.height());
    int Reported = 0;
    for (int Y = 0; Y < Canvas.Bitmap().height(); ++Y)
        for (int X = 0; X < Canvas.Bitmap().width(); ++X) {
            const QRgb Expected = Inked.count({X, Y}) != 0 ? Ink : Black;
            // The counter goes up just for pixels that differ, as && stops at the first false
            // operand. After five messages the rest are passed over; the test has failed by then
            // anyway.
            if (Canvas.Pixel(X, Y) != Expected && Reported++ < 5)
                ADD_FAILURE() << "pixel (" << X << ", " << Y << ") holds " << std::hex << Canvas.Pixel(X, Y)
                              << " instead of " << Expected;
        }
}

// Both ends are included here, unlike in Fill, so the expected box for Fill(2, 3, 5, 6) is Box(2,
// 3, 4, 5). An end below its start gives the empty set.
TPixels Box(int X0, int Y0, int X1, int Y1) {  // the pixels X0 <= x <= X1, Y0 <= y <= Y1
    TPixels Result;
    for (int X = X0; X <= X1; ++X)
        for (int Y = Y0; Y <= Y1; ++Y) Result.insert({X, Y});
    return Result;
}

// The start counts as the first pixel, so the last one is Count - 1 steps away: Steps(5, 2, -1, 0,
// 4) holds x = 5, 4, 3 and 2 in row 2. Nothing is clipped, so the caller lists pixels on the
// surface only.
TPixels Steps(int X, int Y, int Dx, int Dy, int Count) {  // Count pixels from (X, Y) by (Dx, Dy)
    TPixels Result;
    for (int I = 0; I < Count; ++I) Result.insert({X + I * Dx, Y + I * Dy});
    return Result;
}

TEST(Platform_Canvas, A_New_Surface_Has_The_Controls_Size_And_Is_Black) {
    QWidget Parent;
    TImage Image(&Parent, {0, 0, 25, 17});
    // With no inked pixels listed, the ink colour plays no part and all 25 x 17 pixels have to be
    // Black.
    Expect_Pixels(Image.Canvas(), QSize(25, 17), {}, Red);
}

TEST(Platform_Canvas, Fill_Covers_Left_To_Right_Less_One_And_Top_To_Bottom_Less_One_Clipped) {
    struct TCase {
        const char* Name;
        int L, T, R, B;
        TPixels Inked;
    };
    // The surface is 10 x 8, so the last column is 9 and the last row 7. Clipping can leave a
    // single row: from (-3, -2) to (2, 1) the columns 0 and 1 of row 0 remain. INT_MAX - INT_MIN
    // does not fit in an int, so the case far beyond every edge covers corners whose distance
    // cannot be worked out in that type.
    const TCase Cases[] = {
        {"inside", 2, 3, 5, 6, Box(2, 3, 4, 5)},
        {"one pixel", 7, 1, 8, 2, {{7, 1}}},
        {"whole surface", 0, 0, 10, 8, Box(0, 0, 9, 7)},
        {"over the top left corner", -3, -2, 2, 1, Box(0, 0, 1, 0)},
        {"over the bottom right corner", 8, 6, 20, 20, Box(8, 6, 9, 7)},
        {"far beyond every edge", INT_MIN, INT_MIN, INT_MAX, INT_MAX, Box(0, 0, 9, 7)},
        {"zero width", 5, 2, 5, 9, {}},
        {"right left of left", 6, 2, 4, 5, {}},
        {"off the surface", 10, 0, 12, 8, {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Each case draws on a new black surface, so ink left by an earlier case cannot hide a
        // missing pixel.
        TCanvas Canvas(nullptr, 10, 8);
        Canvas.Fill(Case.L, Case.T, Case.R, Case.B, clRed);
        Expect_Pixels(Canvas, QSize(10, 8), Case.Inked, Red);
    }
}

TEST(Platform_Canvas, Line_Includes_Its_Start_Excludes_Its_End_And_Skips_Pixels_Off_The_Surface) {
    struct TCase {
        const char* Name;
        int X0, Y0, X1, Y1;
        TPixels Inked;
    };
    // Pixels off the surface are skipped, yet they still count as steps. From (12, 1) to (5, 8)
    // there are seven steps; the first three have x = 12, 11 and 10, so the ink begins at (9, 4)
    // and ends at (6, 7). In the steep case x is 3 + i * -1 / 4, which truncation keeps at 3 for i
    // = 0 to 3, where rounding down would give 2 from i = 1 on. The two cases from int limit to
    // int limit have 4294967295 steps, of which 8 and 10 land on the surface.
    const TCase Cases[] = {
        {"rightward", 1, 2, 5, 2, Steps(1, 2, 1, 0, 4)},
        {"leftward", 5, 2, 1, 2, Steps(5, 2, -1, 0, 4)},
        {"downward", 3, 1, 3, 6, Steps(3, 1, 0, 1, 5)},
        {"upward", 3, 6, 3, 1, Steps(3, 6, 0, -1, 5)},
        {"down right", 0, 0, 4, 4, Steps(0, 0, 1, 1, 4)},
        {"down left", 6, 1, 2, 5, Steps(6, 1, -1, 1, 4)},
        {"up left", 5, 5, 1, 1, Steps(5, 5, -1, -1, 4)},
        {"length 1", 4, 4, 5, 4, {{4, 4}}},
        {"length 0", 3, 3, 3, 3, {}},
        {"from above the top left", -2, -2, 3, 3, Steps(0, 0, 1, 1, 3)},
        {"from right of the surface", 12, 1, 5, 8, Steps(9, 4, -1, 1, 4)},
        {"along the bottom row to past the edge", 7, 7, 14, 7, Steps(7, 7, 1, 0, 3)},
        {"beside the surface", 10, 0, 10, 8, {}},
        {"from the far top left", INT_MIN, INT_MIN, INT_MAX, INT_MAX, Steps(0, 0, 1, 1, 8)},
        {"across the whole int range", INT_MAX, 3, INT_MIN, 3, Steps(9, 3, -1, 0, 10)},
        // Step i lies at i * d / n along the minor axis, truncated toward zero:
        // 2 * 1 / 4 gives 0 where the nearest pixel would be 1.
        {"shallow slope truncates", 0, 0, 4, 1, Steps(0, 0, 1, 0, 4)},
        {"steep slope truncates toward zero", 3, 4, 2, 0, Steps(3, 4, 0, -1, 4)},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TCanvas Canvas(nullptr, 10, 8);
        Canvas.Line(Case.X0, Case.Y0, Case.X1, Case.Y1, clRed);
        Expect_Pixels(Canvas, QSize(10, 8), Case.Inked, Red);
    }
}

TEST(Platform_Canvas, The_X_Mark_Of_The_Active_Colour_Box_Loses_Its_Off_Surface_Start) {
    // Box (1, 1, 32, 32) on a 32 x 32 surface: (1, 1) ... (31, 31), then the
    // second stroke from (32, 1), off the surface, so (31, 2) ... (2, 31).
    TCanvas Canvas(nullptr, 32, 32);
    Canvas.Line(1, 1, 32, 32, clRed);
    Canvas.Line(32, 1, 1, 32, clRed);
    TPixels Inked = Steps(1, 1, 1, 1, 31);
    // On the first stroke x equals y, and on the second x + y is 33, an odd number. The strokes
    // therefore share no pixel, and the merged set holds 31 + 30 = 61.
    Inked.merge(Steps(31, 2, -1, 1, 30));
    Expect_Pixels(Canvas, QSize(32, 32), Inked, Red);
}

// Exact rows are left open here; the test checks the properties that a line of any rounding has to
// keep.
TEST(Platform_Canvas, A_Line_Of_Another_Slope_Sets_One_Pixel_Per_Step_Between_Its_Ends) {
    TCanvas Canvas(nullptr, 10, 8);
    Canvas.Line(0, 0, 9, 3, clRed);
    int Count = 0, Last_Y = 0;
    for (int X = 0; X < 10; ++X)
        for (int Y = 0; Y < 8; ++Y)
            if (Canvas.Pixel(X, Y) == Red) {
                ++Count;
                EXPECT_LT(X, 9);
                EXPECT_LE(Y, 3);
                // Columns are scanned from left to right, so Last_Y is the row of the ink found
                // before, and a line that turned back upward would fail here.
                EXPECT_GE(Y, Last_Y);
                Last_Y = Y;
            }
    // The longer axis spans 9, which makes nine steps, x = 0 to 8, with the end (9, 3) left out.
    EXPECT_EQ(Count, 9);

    // Long shallow lines crossing the surface set its pixels and nothing else.
    TCanvas Crossed(nullptr, 10, 8);
    // Step i lies in row 3 + i * 2 / 2000000. Column 0 is step 1000000 and column 9 is step
    // 1000009, and both truncate to row 4.
    Crossed.Line(-1000000, 3, 1000000, 5, clRed);
    Expect_Pixels(Crossed, QSize(10, 8), Steps(0, 4, 1, 0, 10), Red);
    // No pixel is compared after this call; it has to return although its extent along x is
    // 4294967295, more than an int holds.
    Crossed.Line(INT_MIN, INT_MAX, INT_MAX, INT_MIN / 2, clRed);
}

TEST(Platform_Canvas, Colour_Values_Map_To_Their_RGB) {
    struct TCase {
        TColor Color;
        QRgb Rgb;
    };
    // The case 0x00332211 fixes the byte order: red is the lowest byte and blue the third, the
    // reverse of QRgb. The button face follows the application's palette, so its expected value is
    // read at run time, while the other colours are constants.
    const TCase Cases[] = {
        {clBlack, qRgb(0, 0, 0)},
        {clRed, qRgb(255, 0, 0)},
        {clBlue, qRgb(0, 0, 255)},
        {clLime, qRgb(0, 255, 0)},
        {clAqua, qRgb(0, 255, 255)},
        {clYellow, qRgb(255, 255, 0)},
        {clFuchsia, qRgb(255, 0, 255)},
        {clWhite, qRgb(255, 255, 255)},
        {0x00332211, qRgb(0x11, 0x22, 0x33)},
        {clBackground, qRgb(0, 128, 128)},
        {clGrayText, qRgb(128, 128, 128)},
        {clBtnFace, QGuiApplication::palette().color(QPalette::Button).rgb()},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(To_Rgb(Case.Color), Case.Rgb) << std::hex << Case.Color;
        TCanvas Canvas(nullptr, 2, 2);
        Canvas.Fill(0, 0, 1, 1, Case.Color);
        EXPECT_EQ(Canvas.Pixel(0, 0), Case.Rgb) << std::hex << Case.Color;
    }
}

TEST(Platform_Canvas, The_Image_Shows_Its_Surface_Pixel_For_Pixel) {
    QWidget Parent;
    TImage Image(&Parent, {0, 0, 20, 12});
    TCanvas& Canvas = Image.Canvas();
    Canvas.Fill(0, 0, 20, 12, clBackground);
    Canvas.Line(0, 0, 12, 12, clWhite);
    Canvas.Fill(15, 2, 18, 5, clYellow);
    // The excluded end in row 12 is just below the surface, so the line still covers the last
    // column from row 0 to row 11.
    Canvas.Line(19, 0, 19, 12, clGrayText);
    // grab renders the widget without showing it. The conversion to RGB32 makes the pixels opaque,
    // so that they can be compared with the canvas as plain numbers.
    const QImage Shown = Image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Shown.size(), QSize(20, 12));
    int Reported = 0;
    for (int Y = 0; Y < 12; ++Y)
        for (int X = 0; X < 20; ++X)
            if (Shown.pixel(X, Y) != Canvas.Pixel(X, Y) && Reported++ < 5)
                ADD_FAILURE() << "shown pixel (" << X << ", " << Y << ") is " << std::hex << Shown.pixel(X, Y)
                              << " instead of " << Canvas.Pixel(X, Y);
}

// Records the region of every paint of the object it watches.
class TPaint_Recorder : public QObject {
public:
    // Regions are united over several paints until a test clears this.
    QRegion Painted;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(Event)->region();
        // The base class returns false, which lets the paint event go on to the watched widget.
        return QObject::eventFilter(Watched, Event);
    }
};

TEST(Platform_Canvas, Drawing_Repaints_Only_The_Changed_Rectangle) {
    auto Form = Shown_Form();
    auto* Image = new TImage(Form.get(), {8, 8, 100, 80});  // owned by Form
    Image->show();
    TPaint_Recorder Recorder;
    Image->installEventFilter(&Recorder);
    // The first paint of the whole image has to be over before anything is measured, or its region
    // would be added to that of the first drawing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Recorder.Painted.isEmpty(); }));

    // Clears the record, draws and waits up to a second for a paint. The result of the wait is
    // dropped because an empty region is a valid answer, the one expected for a fill beside the
    // surface.
    const auto Painted_After = [&](const std::function<void()>& Draw) {
        Recorder.Painted = QRegion();
        Draw();
        (void)QTest::qWaitFor([&] { return !Recorder.Painted.isEmpty(); }, 1000);
        return Recorder.Painted;
    };
    EXPECT_EQ(Painted_After([&] { Image->Canvas().Fill(10, 20, 30, 25, clRed); }), QRegion(10, 20, 20, 5));
    // The end (40, 50) is excluded, so the ink spans x = 41 to 50 and y = 40 to 49. QRegion takes
    // a width and a height, hence 10 and 10.
    EXPECT_EQ(Painted_After([&] { Image->Canvas().Line(50, 40, 40, 50, clRed); }), QRegion(41, 40, 10, 10));
    EXPECT_EQ(Painted_After([&] { Image->Canvas().Line(-5, 70, 200, 70, clRed); }), QRegion(0, 70, 100, 1));
    EXPECT_TRUE(Painted_After([&] { Image->Canvas().Fill(100, 0, 120, 80, clRed); }).isEmpty());
    // A drawing announced beforehand repaints the announced area, clipped to
    // the surface, in one piece; the next single fill repaints only itself.
    EXPECT_EQ(Painted_After([&] {
                  Image->Canvas().Changing(QRect(0, 0, 60, 200));
                  Image->Canvas().Fill(10, 10, 20, 20, clRed);
                  Image->Canvas().Line(30, 30, 40, 40, clRed);
              }),
              QRegion(0, 0, 60, 80));
    // This fill lies outside the area announced before, so an announcement still in force would
    // show up in the region.
    EXPECT_EQ(Painted_After([&] { Image->Canvas().Fill(70, 10, 80, 20, clRed); }), QRegion(70, 10, 10, 10));
}

}  // namespace
