// The editing surface that grows: for sprites of 16 x 16, 24 x 12 and 64 x 64
// cells, at the window's default size, maximised, at five zooms and scrolled
// to the bottom-right corner, the grid's pixels follow its geometry (the cell
// size, the scroll position, the raised look from 10 pixels a cell, the flat
// one below, without a line of their own below 4) and every tool paints the
// cell under the pointer. Run once
// more by CTest on a screen of twice the density, where the grid's picture
// holds the screen's pixels.

#include <QAction>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Window_Fixture.h"
#include "platform/Size_Dialog.h"
#include "window/panels/Sprites_Panel_View.h"

namespace {

enum class TSurface_Place { Default, Maximised, Zoom_2, Zoom_3, Zoom_4, Zoom_12, Zoom_40, Bottom_Right };

struct TSurface_Size {
    int Width, Height;
};

std::string Surface_Place_Name(TSurface_Place Place) {
    switch (Place) {
    case TSurface_Place::Default: return "Default";
    case TSurface_Place::Maximised: return "Maximised";
    case TSurface_Place::Zoom_2: return "Zoom_2";
    case TSurface_Place::Zoom_3: return "Zoom_3";
    case TSurface_Place::Zoom_4: return "Zoom_4";
    case TSurface_Place::Zoom_12: return "Zoom_12";
    case TSurface_Place::Zoom_40: return "Zoom_40";
    case TSurface_Place::Bottom_Right: return "Bottom_Right";
    }
    return "";
}

// The colours the test paints, as the grid shows them.
QRgb Surface_Rgb(TColor Value) {
    switch (Value) {
    case clRed: return Red;
    case clBlue: return qRgb(0, 0, 255);
    case clWhite: return White;
    default: return Teal;
    }
}

class Surface_Test : public Window_Test, public testing::WithParamInterface<std::tuple<TSurface_Size, TSurface_Place>> {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        if (HasFatalFailure()) return;
        const auto [Size, Place] = GetParam();
        Set_Size_Answerer([Size](const QString&, TSprite_Size) -> std::optional<TSprite_Size> {
            return TSprite_Size{Size.Width, Size.Height};
        });
        if (Size.Width != 16 || Size.Height != 16) Form->Act_Set_Size->trigger();
        Set_Size_Answerer({});
        ASSERT_EQ(State->Sprite_Width, Size.Width);
        Set_Cell(1, 1, 0, clBlue);
        Set_Cell(1, Size.Width - 1, Size.Height - 1, clWhite);
        Set_Cell(1, Size.Width / 2, Size.Height / 2, clWhite);
        Form->Redraw_Grid();
        Form->Redraw_Act_Sprite();
        switch (Place) {
        case TSurface_Place::Default: break;
        case TSurface_Place::Maximised:
            Form->showMaximized();
            QTest::qWait(50);
            QCoreApplication::processEvents();
            break;
        case TSurface_Place::Zoom_2: Form->Editor_View().Set_Zoom(2); break;
        case TSurface_Place::Zoom_3: Form->Editor_View().Set_Zoom(3); break;
        case TSurface_Place::Zoom_4: Form->Editor_View().Set_Zoom(4); break;
        case TSurface_Place::Zoom_12: Form->Editor_View().Set_Zoom(12); break;
        case TSurface_Place::Zoom_40: Form->Editor_View().Set_Zoom(40); break;
        case TSurface_Place::Bottom_Right:
            Form->Editor_View().Set_Zoom(40);
            Form->Editor_View().Scroll_To(QPoint(1 << 20, 1 << 20));
            break;
        }
        QCoreApplication::processEvents();
    }

    // The grid's bitmap pixels to each of its own.
    int Scale() const { return Form->Editor_View().Scale(); }

    // The pixel (X, Y) of the grid's bitmap as its geometry gives it.
    QRgb Expected_Pixel(int X, int Y) const {
        const int S = Scale();
        const int C = State->Case_Size * S;
        const QPoint Scroll = Form->Editor_View().Scroll() * S;
        const int W = State->Sprite_Width, H = State->Sprite_Height;
        const int Cx = X + Scroll.x(), Cy = Y + Scroll.y();
        if (Cx >= W * C || Cy >= H * C)
            return (Cx == W * C && Cy < H * C) || (Cy == H * C && Cx < W * C) ? Gray : Black;
        const int Lx = Cx % C, Ly = Cy % C;
        const TColor Value = Cell(1, Cx / C, Cy / C);
        // Cells of fewer than 4 pixels have no line of their own; the
        // sprite's left and top edges keep theirs.
        if ((Lx == 0 && (C >= 4 || Cx < C)) || (Ly == 0 && (C >= 4 || Cy < C))) return Gray;
        if (C < TSprite_Editor_View::Raised_Cell_Pixels)
            return Value == clBackground ? Pattern_Pixel(Cx / S, Cy / S) : Surface_Rgb(Value);
        if (Value == clBackground) {
            if (Lx == C - 1 && Ly == 1) return White;
            if (Lx == C - 1 || Ly == C - 1) return Black;
            if (Lx == Ly || Lx + Ly == C) return White;
            return Teal;
        }
        if (Lx == C - 1 || Ly == C - 1) return Black;
        return Surface_Rgb(Value);
    }

    // The cell nearest the middle of the grid's visible part, and the
    // position on the grid of that cell's middle.
    std::pair<TCell, QPoint> Middle_Cell() const {
        const int C = State->Case_Size;
        const QPoint Scroll = Form->Editor_View().Scroll();
        const QPoint End(std::min(Scroll.x() + Form->Img_Sprite->width(), State->Sprite_Width * C),
                         std::min(Scroll.y() + Form->Img_Sprite->height(), State->Sprite_Height * C));
        const QPoint Middle = (Scroll + End) / 2;
        const TCell Cell{Middle.x() / C, Middle.y() / C};
        return {Cell, QPoint(Cell.X * C + C / 2, Cell.Y * C + C / 2) - Form->Editor_View().Scroll()};
    }
};

TEST_P(Surface_Test, Grid_Pixels_Follow_Its_Geometry) {
    const auto [Size, Place] = GetParam();
    const int S = Scale();
    // CTest's run on the screen of twice the density says so.
    if (const char* Expected = std::getenv("CELLWRIGHT_EXPECT_DPR")) {
        EXPECT_EQ(S, std::atoi(Expected));
    }
    const QSize Shown = Form->Img_Sprite->size();
    EXPECT_EQ(Form->Img_Sprite->Canvas().Bitmap().size(), Shown * S);
    const int C = State->Case_Size;
    switch (Place) {
    case TSurface_Place::Default:
        EXPECT_EQ(Shown, QSize(320, 320));
        EXPECT_EQ(C, Grid_Case_Size(*State));
        break;
    case TSurface_Place::Maximised:
        EXPECT_TRUE(Form->isMaximized());
        EXPECT_GE(Shown.width(), 320);
        EXPECT_GE(Shown.height(), 320);
        EXPECT_GE(C, Grid_Case_Size(*State));
        break;
    case TSurface_Place::Zoom_2: EXPECT_EQ(C, 2); break;
    case TSurface_Place::Zoom_3: EXPECT_EQ(C, 3); break;
    case TSurface_Place::Zoom_4: EXPECT_EQ(C, 4); break;
    case TSurface_Place::Zoom_12: EXPECT_EQ(C, 12); break;
    case TSurface_Place::Zoom_40: EXPECT_EQ(C, 40); break;
    case TSurface_Place::Bottom_Right: {
        EXPECT_EQ(C, 40);
        // The last cell's right and bottom edges meet the grid's.
        const QPoint Scroll = Form->Editor_View().Scroll();
        EXPECT_EQ(Scroll.x() + Shown.width(), Size.Width * C);
        EXPECT_EQ(Scroll.y() + Shown.height(), Size.Height * C);
        EXPECT_TRUE(Form->Editor_View().Horizontal_Bar()->isVisible());
        EXPECT_TRUE(Form->Editor_View().Vertical_Bar()->isVisible());
        break;
    }
    }
    // The area's scroll bars show exactly when the sprite is larger than it.
    const bool Wider = Size.Width * C > Shown.width();
    EXPECT_EQ(Form->Editor_View().Horizontal_Bar()->isVisible(), Wider);
    EXPECT_TRUE(Pixels_Match(Form->Img_Sprite, Shown * S, [&](int X, int Y) { return Expected_Pixel(X, Y); }));
}

TEST_P(Surface_Test, Every_Tool_Paints_The_Cell_Under_The_Pointer) {
    const auto [Cell_Under, At] = Middle_Cell();
    Click(Form->Pan_col4);
    for (const TForm1::TTool Tool : {TForm1::TTool::Pencil, TForm1::TTool::Line, TForm1::TTool::Rectangle,
                                     TForm1::TTool::Filled_Rectangle, TForm1::TTool::Fill}) {
        SCOPED_TRACE("tool " + std::to_string(static_cast<int>(Tool)));
        Form->Set_Tool(Tool);
        Press(Qt::LeftButton, At.x(), At.y());
        Release(Qt::LeftButton, At.x(), At.y());
        EXPECT_EQ(Cell(1, Cell_Under.X, Cell_Under.Y), clRed);
        EXPECT_EQ(Form->Lbl_CaseX->Caption(), QString::number(Cell_Under.X));
        EXPECT_EQ(Form->Lbl_CaseY->Caption(), QString::number(Cell_Under.Y));
        Form->Act_Undo->trigger();
        EXPECT_NE(Cell(1, Cell_Under.X, Cell_Under.Y), clRed);
    }
    // The picker takes the colour of that cell.
    Set_Cell(1, Cell_Under.X, Cell_Under.Y, clRed);
    Click(Form->Pan_col1);
    Form->Set_Tool(TForm1::TTool::Picker);
    Press(Qt::LeftButton, At.x(), At.y());
    Release(Qt::LeftButton, At.x(), At.y());
    EXPECT_EQ(State->Act_Color, clRed);
}

// The Sprites panel's picture holds the screen's pixels too: its numbers,
// frames and thumbnails are drawn at them. A thumbnail is 32 x 32 of the
// panel's pixels; it gives the cells of a sprite of up to 16 cells two of
// them each, up to 32 one, up to 64 one for each block of 2 x 2 cells, so
// that on a screen of twice the density each cell of a 64 x 64 sprite has a
// pixel of its own.
TEST_P(Surface_Test, Sprites_Panel_Is_Drawn_At_The_Screens_Pixels) {
    Form->Sprites_Panel().Redraw();  // the cells were set past the document
    const TSprites_Panel_View& Panel = *Form->Sprites_Panel().View();
    const int S = Panel.Scale();
    EXPECT_EQ(S, Scale());
    EXPECT_EQ(Panel.Bitmap().size(), Panel.size() * S);
    // Sprite 1, in the first slot, its picture at (4, 4) of the panel's pixels;
    // its cell (1, 0) is blue, cell (0, 0) transparent.
    const int Cells = std::max(State->Sprite_Width, State->Sprite_Height);
    const int Room = Cells <= 16 ? 16 : Cells <= 32 ? 32 : 64;
    const int Side = 32 * S;
    if (Side < Room) return;  // cell (1, 0) is one the picture leaves out
    const int P = Side / Room;
    for (int Y = 0; Y < P; ++Y)
        for (int X = 0; X < 2 * P; ++X)
            EXPECT_EQ(Panel.Pixel(4 * S + X, 4 * S + Y) | 0xFF000000, X < P ? Teal : qRgb(0, 0, 255)) << X << ", " << Y;
}

// The transparent entry and the active-colour box hold the screen's pixels
// too: the X mark is inset by one of them and drawn one of them wide.
TEST_P(Surface_Test, Palette_Boxes_Are_Drawn_At_The_Screens_Pixels) {
    const int S = Scale();
    // The box of Size x Size pixels of Canvas, with the X mark from (1, 1) to
    // (Last, Last) on teal, or all Fill.
    const auto Shows = [S](const TCanvas& Canvas, int Box, int Last, std::optional<QRgb> Fill) {
        const int Size = Box * S;
        EXPECT_EQ(Canvas.Scale(), S);
        EXPECT_EQ(Canvas.Bitmap().size(), QSize(Size, Size));
        for (int Y = 0; Y < Size; ++Y)
            for (int X = 0; X < Size; ++X) {
                const bool Mark = (X == Y && X >= 1 && X <= Last) || (X + Y == Last + 2 && Y >= 1 && Y <= Last);
                const QRgb Expected = Fill ? *Fill : Mark ? White : Teal;
                if ((Canvas.Pixel(X, Y) | 0xFF000000) != Expected)
                    return testing::AssertionFailure() << "pixel " << X << ", " << Y;
            }
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(Shows(Form->Img_Transparent->Canvas(), 25, 25 * S - 2, std::nullopt));
    Form->Pan_col4Click();
    EXPECT_TRUE(Shows(Form->Img_ActColor->Canvas(), 32, 0, Red));
    Form->Img_TransparentClick();
    EXPECT_TRUE(Shows(Form->Img_ActColor->Canvas(), 32, 32 * S - 2, std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes_And_Places, Surface_Test,
    testing::Combine(testing::Values(TSurface_Size{16, 16}, TSurface_Size{24, 12}, TSurface_Size{64, 64}),
                     testing::Values(TSurface_Place::Default, TSurface_Place::Maximised, TSurface_Place::Zoom_2,
                                     TSurface_Place::Zoom_3, TSurface_Place::Zoom_4, TSurface_Place::Zoom_12,
                                     TSurface_Place::Zoom_40, TSurface_Place::Bottom_Right)),
    [](const testing::TestParamInfo<std::tuple<TSurface_Size, TSurface_Place>>& Info) {
        const TSurface_Size Size = std::get<0>(Info.param);
        return std::to_string(Size.Width) + "x" + std::to_string(Size.Height) + "_" +
               Surface_Place_Name(std::get<1>(Info.param));
    });

}  // namespace
