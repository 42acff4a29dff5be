// Painting and erasing with the pointer on the editing grid, the cell labels,
// and the choice of the active colour.

#include "Window_Fixture.h"

namespace {
// The picture of a coloured cell block: the 18 x 18 box in Rgb, the grid lines
// gray, the seams black, and the white seam pixel at (19, 1) left over from
// the X mark the cell had while it was transparent.
QRgb Painted_Block_Pixel(int Lx, int Ly, QRgb Rgb) {
    if (Lx == 0 || Ly == 0) return Gray;
    if (Lx == 19 && Ly == 1) return White;
    if (Lx == 19 || Ly == 19) return Black;
    return Rgb;
}
}  // namespace

class Pointer_Test : public Window_Test {
protected:
    // Every pixel of the grid as after start-up, but for the listed cells in Rgb.
    testing::AssertionResult Grid_Shows(std::initializer_list<std::pair<int, int>> Cells, QRgb Rgb) {
        return Pixels_Match(Form->Img_Sprite, Grid_Size, [&](int X, int Y) {
            for (auto [Cx, Cy] : Cells)
                if (X / 20 == Cx && Y / 20 == Cy) return Painted_Block_Pixel(X % 20, Y % 20, Rgb);
            return Transparent_Block_Pixel(X % 20, Y % 20);
        });
    }
    std::pair<QString, QString> Labels() const { return {Form->Lbl_CaseX->Caption(), Form->Lbl_CaseY->Caption()}; }
    using Labels_Pair = std::pair<QString, QString>;
    int Painted_Cells(int Sprite = 1) const {
        int Count = 0;
        for (int X = 0; X < 16; ++X)
            for (int Y = 0; Y < 16; ++Y) Count += Cell(Sprite, X, Y) != clBackground;
        return Count;
    }
};

TEST_F(Pointer_Test, Maps_Positions_To_Cells_By_Truncation) {
    struct Case {
        int X, Y;
        const char *Column, *Row;
    };
    // QTest takes the point (0, 0) for the widget's centre, so the first
    // pixel's row and column are reached as (0, 1) and (1, 0).
    const Case Cases[] = {{0, 1, "0", "0"},       {1, 0, "0", "0"},     {19, 19, "0", "0"}, {20, 39, "1", "1"},
                          {319, 319, "15", "15"}, {45, 301, "2", "15"}, {160, 1, "8", "0"}};
    for (const Case& C : Cases) {
        Move(C.X, C.Y);
        EXPECT_EQ(Labels(), Labels_Pair(C.Column, C.Row)) << C.X << "," << C.Y;
    }
    EXPECT_EQ(Painted_Cells(), 0);
    EXPECT_TRUE(State->Sprites_Saved);
}

TEST_F(Pointer_Test, Paints_A_Red_Cell_And_Erases_It_Again) {
    Click(Form->Pan_col4);
    EXPECT_EQ(State->Act_Color, clRed);
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Pixels_Match(Form->Img_ActColor, Act_Color_Size, [](int, int) { return Red; }));

    Press(Qt::LeftButton, 65, 45);
    Release(Qt::LeftButton, 65, 45);
    EXPECT_EQ(Cell(1, 3, 2), clRed);
    EXPECT_EQ(Painted_Cells(), 1);
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_EQ(Labels(), Labels_Pair("3", "2"));
    EXPECT_TRUE(Grid_Shows({{3, 2}}, Red));
    EXPECT_TRUE(
        Pixels_Match(Form->Img_Mini, Mini_Size, [](int X, int Y) { return X / 2 == 3 && Y / 2 == 2 ? Red : Teal; }));

    Press(Qt::RightButton, 65, 45);
    Release(Qt::RightButton, 65, 45);
    EXPECT_EQ(Cell(1, 3, 2), clBackground);
    EXPECT_EQ(State->Act_Color, clRed);
    EXPECT_TRUE(Grid_Shows({}, Red));
    EXPECT_TRUE(Pixels_Match(Form->Img_Mini, Mini_Size, [](int, int) { return Teal; }));
}

// Leaving the grid to the right, a stroke paints up to the edge; coming back
// from below, from the edge on. Beyond the grid the labels show "0".
TEST_F(Pointer_Test, Left_Drag_Across_The_Right_And_Bottom_Edges_Paints_Up_To_The_Edge) {
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 265, 5);  // cell (13, 0)
    Move(345, 5);                   // beyond the right edge: (14, 0) and (15, 0) as well
    EXPECT_EQ(Labels(), Labels_Pair("0", "0"));
    Move(345, 105);  // down beyond the grid: nothing
    Move(305, 105);  // back over the grid: (15, 5), without a new press
    EXPECT_EQ(Labels(), Labels_Pair("15", "5"));
    Move(305, 345);  // out below: (15, 6) to (15, 15)
    EXPECT_EQ(Labels(), Labels_Pair("0", "0"));
    Move(105, 345);  // along below the grid: nothing
    Move(105, 305);  // in again from below: (5, 15)
    Release(Qt::LeftButton, 105, 305);
    std::vector<std::pair<int, int>> Painted = {{13, 0}, {14, 0}, {15, 0}, {5, 15}};
    for (int Y = 5; Y <= 15; ++Y) Painted.push_back({15, Y});
    for (auto [X, Y] : Painted) EXPECT_EQ(Cell(1, X, Y), clRed) << X << "," << Y;
    EXPECT_EQ(Painted_Cells(), static_cast<int>(Painted.size()));
}

TEST_F(Pointer_Test, Left_Drag_Beyond_The_Left_And_Top_Edges_Paints_The_First_Column_And_Row) {
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 5, 45);
    Move(-5, 65);  // -5 / 20 truncates to column 0
    EXPECT_EQ(Labels(), Labels_Pair("0", "3"));
    Move(-45, 85);  // -45 / 20 is -2, clamped to column 0
    EXPECT_EQ(Labels(), Labels_Pair("0", "4"));
    Move(85, -50);  // row clamped to 0: the diagonal from (0, 4) to (4, 0)
    EXPECT_EQ(Labels(), Labels_Pair("4", "0"));
    Move(-300, -300);  // along row 0 back to (0, 0)
    Release(Qt::LeftButton, -300, -300);
    EXPECT_EQ(State->Mouse_State, Mouse_Idle);
    const std::pair<int, int> Painted[] = {{0, 2}, {0, 3}, {0, 4}, {1, 3}, {2, 2}, {3, 1},
                                           {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
    for (auto [X, Y] : Painted) EXPECT_EQ(Cell(1, X, Y), clRed) << X << "," << Y;
    EXPECT_EQ(Painted_Cells(), 11);
    Move(85, 85);  // no button held: labels only
    EXPECT_EQ(Labels(), Labels_Pair("4", "4"));
    EXPECT_EQ(Painted_Cells(), 11);
}

// A fast drag reports positions far apart; every cell on the line between
// them is painted (left button) or erased (right button), both ends included.
// Today's fault: Press (5, 5), Move (305, 105) painted (0, 0) and (15, 5) only.
TEST_F(Pointer_Test, Fast_Drag_Paints_Every_Cell_On_The_Line_Between_Two_Moves) {
    // Column X of the line from (0, 0) to (15, 5) lies in row round(X / 3).
    const int Rows[16] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 5, 5);
    Move(305, 105);
    Release(Qt::LeftButton, 305, 105);
    for (int X = 0; X < 16; ++X) EXPECT_EQ(Cell(1, X, Rows[X]), clRed) << X;
    EXPECT_EQ(Painted_Cells(), 16);
    EXPECT_TRUE(Pixels_Match(Form->Img_Sprite, Grid_Size, [&](int X, int Y) {
        return X < 320 && Y < 320 && Rows[X / 20] == Y / 20 ? Painted_Block_Pixel(X % 20, Y % 20, Red)
                                                            : Transparent_Block_Pixel(X % 20, Y % 20);
    }));

    // The right button erases the same way, along the line from (15, 0) to (0, 5).
    for (int X = 0; X < 16; ++X) Set_Cell(1, X, Rows[X], clBackground);
    for (int X = 0; X < 16; ++X) Set_Cell(1, X, Rows[15 - X], clRed);
    Press(Qt::RightButton, 305, 5);
    Move(5, 105);
    Release(Qt::RightButton, 5, 105);
    EXPECT_EQ(Painted_Cells(), 0);
}

TEST_F(Pointer_Test, Middle_Button_Paints_Nothing_Yet_Counts_As_An_Edit) {
    Click(Form->Pan_col4);
    Press(Qt::MiddleButton, 45, 45);
    Move(65, 65);
    Release(Qt::MiddleButton, 65, 65);
    EXPECT_EQ(Painted_Cells(), 0);
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_TRUE(Grid_Shows({}, Red));
}

TEST_F(Pointer_Test, Right_Button_During_A_Left_Stroke_Turns_It_Into_Erasing) {
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 5, 5);
    Move(25, 5);
    Press(Qt::RightButton, 25, 5);  // erases the cell under the pointer
    Move(45, 5);
    EXPECT_EQ(State->Mouse_State, Mouse_Erase);
    Release(Qt::RightButton, 45, 5);
    EXPECT_EQ(State->Mouse_State, Mouse_Idle);
    Move(65, 5);
    Release(Qt::LeftButton, 65, 5);
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    EXPECT_EQ(Painted_Cells(), 1);
    EXPECT_TRUE(Grid_Shows({{0, 0}}, Red));
}

TEST_F(Pointer_Test, Painting_The_Same_Colour_Again_Still_Counts_As_An_Edit) {
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    State->Sprites_Saved = true;
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    EXPECT_FALSE(State->Sprites_Saved);
}

TEST_F(Pointer_Test, Double_Click_Paints_The_Cell_Like_One_Click) {
    Click(Form->Pan_col2);
    QTest::mouseDClick(Form->Img_Sprite, Qt::LeftButton, {}, QPoint(105, 105));
    EXPECT_EQ(Cell(1, 5, 5), clLime);
    EXPECT_EQ(Painted_Cells(), 1);
    EXPECT_EQ(State->Mouse_State, Mouse_Idle);
    EXPECT_TRUE(Grid_Shows({{5, 5}}, qRgb(0, 255, 0)));
}

TEST_F(Pointer_Test, Transparent_Entry_Paints_Cells_With_The_X_Mark) {
    Click(Form->Pan_col7);
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    ASSERT_EQ(Cell(1, 0, 0), clWhite);
    Click(Form->Img_Transparent);
    EXPECT_EQ(State->Act_Color, clBackground);
    EXPECT_TRUE(Pixels_Match(Form->Img_ActColor, Act_Color_Size, [](int X, int Y) {
        const bool First_Stroke = X == Y && X >= 1 && X <= 30;
        const bool Second_Stroke = X + Y == 32 && Y >= 1 && Y <= 30;
        return First_Stroke || Second_Stroke ? White : Teal;
    }));
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    EXPECT_EQ(Cell(1, 0, 0), clBackground);
    EXPECT_TRUE(Grid_Shows({}, Red));
}

TEST_F(Pointer_Test, Palette_Choice_Changes_Neither_Cells_Nor_The_Saved_Flag) {
    const std::pair<TPanel*, TColor> Panels[] = {
        {Form->Pan_col0, clBlack}, {Form->Pan_col1, clBlue},    {Form->Pan_col2, clLime},   {Form->Pan_col3, clAqua},
        {Form->Pan_col4, clRed},   {Form->Pan_col5, clFuchsia}, {Form->Pan_col6, clYellow}, {Form->Pan_col7, clWhite}};
    for (const auto& [Panel, Color] : Panels) {
        Click(Panel);
        EXPECT_EQ(State->Act_Color, Color);
        const QRgb Rgb = To_Rgb(Color);
        EXPECT_TRUE(Pixels_Match(Form->Img_ActColor, Act_Color_Size, [Rgb](int, int) { return Rgb; }));
    }
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_EQ(State->Mouse_State, Mouse_Idle);
    EXPECT_EQ(Painted_Cells(), 0);
}

TEST_F(Pointer_Test, Smaller_Size_Leaves_Presses_Beyond_It_Outside) {
    State->Sprite_Width = State->Sprite_Height = 8;
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 165, 5);
    EXPECT_EQ(Labels(), Labels_Pair("0", "0"));
    EXPECT_EQ(State->Mouse_State, Mouse_Idle);
    Move(145, 5);
    Release(Qt::LeftButton, 145, 5);
    EXPECT_EQ(Painted_Cells(), 0);
    EXPECT_EQ(Labels(), Labels_Pair("7", "0"));
}
