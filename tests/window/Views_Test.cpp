// The editor view and the palette view each on a document and a host of
// their own, without the window: what they draw, the one pointer mapping at
// two zooms and a scroll position, the tools and the pick through the host,
// the active colour and the palette laid out for the target; the range view
// with its fields, scroll bar and label.

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>

#include "Window_Fixture.h"
#include "window/views/Palette_View.h"
#include "window/views/Range_View.h"
#include "window/views/Sprite_Editor_View.h"

namespace {

class Views_Test : public testing::Test {
protected:
    TEditor_State State;
    TSprite_Document Document{State};
    std::optional<TColor> Picked;
    std::optional<std::int32_t> Made_Current;
    TView_Host Host{State,
                    [] { return std::optional<std::int32_t>(); },
                    [this](std::int32_t N) { Made_Current = N; },
                    [this](TColor Value) { Picked = Value; },
                    {},
                    {},
                    {}};
    QWidget Parent;
    TImage* Grid = new TImage(&Parent, {8, 8, 320, 320});  // each owned by Parent
    TImage* Mini_Small = new TImage(&Parent, {340, 340, 32, 32});
    TImage* Mini_Large = new TImage(&Parent, {340, 340, 64, 64});
    TLabel* Column = new TLabel(&Parent, {340, 240, 25, 17}, QStringLiteral("0"));
    TLabel* Row = new TLabel(&Parent, {340, 260, 25, 17}, QStringLiteral("0"));

    void Click_Grid(int X, int Y, TMouseButton Button = mbLeft) {
        View().Mouse_Down(Button, X, Y);
        View().Mouse_Up(Button, X, Y);
    }
    TSprite_Editor_View& View() {
        if (!View_)
            View_ = std::make_unique<TSprite_Editor_View>(
                Document, Host, TSprite_Editor_Controls{Grid, Mini_Small, Mini_Large, Column, Row});
        return *View_;
    }

private:
    std::unique_ptr<TSprite_Editor_View> View_;
};

TEST_F(Views_Test, Editor_View_Draws_Maps_The_Pointer_And_Runs_The_Tools) {
    Parent.resize(420, 420);
    View().Redraw();
    EXPECT_TRUE(
        Pixels_Match(Grid, QSize(320, 320), [](int X, int Y) { return Transparent_Block_Pixel(X % 20, Y % 20); }));
    // The pencil paints the cell under the pointer as one step; the labels follow.
    State.Act_Color = clRed;
    Click_Grid(25, 5);
    EXPECT_EQ(State.Sprites[1][1][0], clRed);
    EXPECT_EQ(Document.History().count(), 1);
    EXPECT_EQ(Column->Caption(), "1");
    EXPECT_EQ(Grid->Canvas().Pixel(30, 10) | 0xFF000000, Red);
    EXPECT_EQ(Mini_Small->Canvas().Pixel(2, 0) | 0xFF000000, Red);
    // At 40 pixels a cell the same position is column 0; scrolled to the
    // bottom-right corner, the top-left pixel is the cell the scroll reaches.
    View().Set_Zoom(40);
    EXPECT_EQ(State.Case_Size, 40);
    EXPECT_TRUE(View().Horizontal_Bar()->isVisibleTo(&Parent));
    Click_Grid(25, 5);
    EXPECT_EQ(State.Sprites[1][0][0], clRed);
    View().Scroll_To(QPoint(1 << 20, 1 << 20));
    const QPoint Scroll = View().Scroll();
    EXPECT_EQ(Scroll.x() + Grid->width(), 16 * 40);
    Click_Grid(0, 0);
    EXPECT_EQ(State.Sprites[1][static_cast<std::size_t>(Scroll.x() / 40)][static_cast<std::size_t>(Scroll.y() / 40)],
              clRed);
    // The picker hands the cell's value to the host.
    View().Set_Tool(TEditor_Tool::Picker);
    Click_Grid(0, 0);
    EXPECT_EQ(Picked, clRed);
    // The fill, at the size the area gives again.
    View().Set_Zoom(std::nullopt);
    View().Set_Tool(TEditor_Tool::Fill);
    State.Act_Color = clBlue;
    Click_Grid(300, 300);
    EXPECT_EQ(State.Sprites[1][15][15], clBlue);
}

TEST_F(Views_Test, Editor_View_Follows_The_Document_Itself) {
    View().Redraw();
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set& Set) { Set.Sprites[1][2][3] = clRed; });
    EXPECT_EQ(Grid->Canvas().Pixel(2 * 20 + 5, 3 * 20 + 8) | 0xFF000000, Red);
    Document.History().undo();
    EXPECT_EQ(Grid->Canvas().Pixel(2 * 20 + 5, 3 * 20 + 8) | 0xFF000000, Teal);
}

TEST_F(Views_Test, Palette_View_Shows_The_Active_Colour_And_The_Targets_Palette) {
    auto* const Column_Panel = new TPanel(&Parent, {334, 8, 32, 225});  // owned by Parent
    auto* const Transparent = new TImage(Column_Panel, {3, 0, 25, 25});
    std::array<TPanel*, 8> Colours{};
    for (int K = 0; K < 8; ++K)
        Colours[static_cast<std::size_t>(K)] = new TPanel(Column_Panel, {3, 25 + 25 * K, 25, 25}, Palette_Color(K),
                                                          true);
    auto* const Act_Color = new TImage(&Parent, {334, 296, 32, 32});
    TPalette_View Palette(Document, Host, {Column_Panel, Transparent, Colours, Act_Color});
    Palette.Clear();
    Palette.Choose_Palette_Color(4);
    EXPECT_EQ(State.Act_Color, clRed);
    EXPECT_EQ(Act_Color->Canvas().Pixel(5, 5) | 0xFF000000, Red);
    Palette.Choose_Transparent();
    EXPECT_EQ(State.Act_Color, clBackground);
    EXPECT_EQ(Act_Color->Canvas().Pixel(31, 1) | 0xFF000000, White);  // the mark of box (1, 1, 31, 31)
    // Sixteen entries in two columns on the PicoMite, following the document.
    Parent.show();
    EXPECT_FALSE(Palette.Colour_Panel(8)->isVisible());
    Document.Set_Target({TTarget::Picomite, 0}, QStringLiteral("Target"));
    EXPECT_TRUE(Palette.Colour_Panel(8)->isVisible());
    EXPECT_EQ(Palette.Colour_Panel(0)->width(), 13);
    Palette.Choose_Cell_Colour(10);
    EXPECT_EQ(State.Act_Color, Cell_Of_Colour_Number(10));
}

}  // namespace

namespace {

// The range view on a set and controls of its own: the fields, the scroll bar
// and its label show the set's range and the actual sprite, also for a range
// past the scroll bar's former one, and a finished field that holds no number
// shows the range again and reports it.
TEST(Range_View_Test, Shows_The_Range_And_The_Actual_Sprite) {
    TEditor_State State;
    QWidget Parent;
    auto* const First = new TEdit(&Parent, {0, 0, 34, 17}, QStringLiteral("1"));  // each owned by Parent
    auto* const Last = new TEdit(&Parent, {0, 20, 34, 17}, QStringLiteral("30"));
    auto* const Scroll = new TScrollBar(&Parent, {0, 40, 185, 17}, 1, 30, 1, 1);
    auto* const Label = new TLabel(&Parent, {0, 60, 25, 17}, QStringLiteral("1"));
    TRange_View View(State, State, Parent, {First, Last, Scroll, Label});
    bool Showing_Seen = false;
    QObject::connect(Scroll, &QScrollBar::valueChanged, [&] { Showing_Seen |= View.Showing(); });
    for (const auto& [Range_First, Range_Last, Shown] : {std::tuple{3, 9, 5}, std::tuple{200, 210, 207}}) {
        State.First_Sprite = Range_First;
        State.Last_Sprite = Range_Last;
        View.Show(Shown, false);
        EXPECT_EQ(First->Text(), QString::number(Range_First));
        EXPECT_EQ(Last->Text(), QString::number(Range_Last));
        EXPECT_EQ(Scroll->Min(), Range_First);
        EXPECT_EQ(Scroll->Max(), Range_Last);
        EXPECT_EQ(Scroll->Position(), Shown);
        EXPECT_EQ(Label->Caption(), QString::number(Shown));
        EXPECT_EQ(State.Actual_Sprite, Shown);
        EXPECT_FALSE(View.Showing());
    }
    EXPECT_TRUE(Showing_Seen);  // the scroll bar's handlers see the view writing
    First->Set_Text(QStringLiteral("x"));
    EXPECT_THROW(View.Editing_Finished(First), EConvertError);
    EXPECT_EQ(First->Text(), QStringLiteral("200"));
    EXPECT_EQ(Last->Text(), QStringLiteral("210"));
}

}  // namespace
