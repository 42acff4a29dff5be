// The drawing tools: their keys and tool bar, the cells each shape and the
// fill change for a table of drags, the shape shown while dragging, the
// colour picker and Alt, and the onion skin on the grid.

#include <QAction>
#include <QToolBar>
#include <QUndoStack>

#include <set>

#include "Window_Fixture.h"

namespace {
using TCell_Set = std::set<std::pair<int, int>>;
constexpr QRgb Blue = qRgb(0, 0, 255);
}  // namespace

// Adds whole-sprite comparisons to the window fixture. Expected results are sets of cells, so one
// comparison catches a missing cell and a stray one alike. Pointer positions are pixels on
// Img_Sprite, where a cell is 20 pixels wide: pixel 45 lies in cell 2.
class Tools_Test : public Window_Test {
protected:
    // The cells of sprite N that hold Color.
    TCell_Set Cells_Holding(int N, TColor Color) const {
        // Scans all 16 x 16 cells whatever the sprite's size, so that with a size of 8 a cell
        // painted outside the square still turns up.
        TCell_Set Cells;
        for (int X = 0; X < 16; ++X)
            for (int Y = 0; Y < 16; ++Y)
                if (Cell(N, X, Y) == Color) Cells.insert({X, Y});
        return Cells;
    }
    // All four bounds are inclusive, and an unfilled box keeps just its border. Box(2, 3, 5, 7,
    // false) covers 4 x 5 = 20 cells less the 2 x 3 inside, which leaves 14.
    static TCell_Set Box(int L, int T, int R, int B, bool Filled) {
        TCell_Set Cells;
        for (int X = L; X <= R; ++X)
            for (int Y = T; Y <= B; ++Y)
                if (Filled || X == L || X == R || Y == T || Y == B) Cells.insert({X, Y});
        return Cells;
    }
    static std::vector<TShown_Cell> Shown(const TCell_Set& Cells, QRgb Rgb) {
        std::vector<TShown_Cell> List;
        for (auto [X, Y] : Cells) List.push_back({X, Y, Rgb});
        return List;
    }
    // The stop halfway makes the window show a smaller shape first, so a tool that left cells of
    // that shape behind would fail the comparison after the release.
    void Drag(Qt::MouseButton Button, QPoint From, QPoint To) {
        Press(Button, From.x(), From.y());
        Move((From.x() + To.x()) / 2, (From.y() + To.y()) / 2);
        Move(To.x(), To.y());
        Release(Button, To.x(), To.y());
    }
    // Writes straight to the store, past the window and its undo history. The views are stale
    // until the caller redraws them.
    void Fill_Sprite(int N, TColor Color) {
        for (int X = 0; X < 16; ++X)
            for (int Y = 0; Y < 16; ++Y) Set_Cell(N, X, Y, Color);
    }
    // The centre pixel of the grid's cell box (X, Y).
    QRgb Box_Centre(int X, int Y) const { return Pixel(Form->Img_Sprite, X * 20 + 10, Y * 20 + 5); }
};

TEST_F(Tools_Test, Keys_And_The_Tool_Bar_Choose_The_Tool) {
    EXPECT_EQ(Form->Tool(), TForm1::TTool::Pencil);
    EXPECT_TRUE(Form->Act_Pencil->isChecked());
    struct Case {
        QKeyCombination Key;
        TForm1::TTool Tool;
        QAction* Action;
    };
    // The pencil comes last because the window starts with it: by then another tool is chosen, so
    // key B has to make a real change.
    const Case Cases[] = {{Qt::Key_L, TForm1::TTool::Line, Form->Act_Line},
                          {Qt::Key_U, TForm1::TTool::Rectangle, Form->Act_Rectangle},
                          {Qt::SHIFT | Qt::Key_U, TForm1::TTool::Filled_Rectangle, Form->Act_Filled_Rectangle},
                          {Qt::Key_G, TForm1::TTool::Fill, Form->Act_Fill},
                          {Qt::Key_I, TForm1::TTool::Picker, Form->Act_Picker},
                          {Qt::Key_B, TForm1::TTool::Pencil, Form->Act_Pencil}};
    for (const Case& C : Cases) {
        QTest::keyClick(Form.get(), C.Key.key(), C.Key.keyboardModifiers());
        EXPECT_EQ(Form->Tool(), C.Tool) << C.Action->text().toStdString();
        EXPECT_TRUE(C.Action->isChecked());
    }
    // The loop ended on the pencil, so finding the fill tool here proves that the action works
    // without its key.
    Form->Act_Fill->trigger();
    EXPECT_EQ(Form->Tool(), TForm1::TTool::Fill);
    // The six tools, then a separator and the target's combo box.
    EXPECT_EQ(Form->Tool_Bar->actions().size(), 8);
}

TEST_F(Tools_Test, Keys_Typed_Into_A_Field_Go_To_The_Field) {
    Form->Txt_Anim_From->setFocus();
    // The cursor goes behind the field's "1", so the typed letter gives "1l". That letter is also
    // the line tool's key, and the tool must stay the pencil.
    QTest::keyClick(Form->Txt_Anim_From, Qt::Key_End);
    QTest::keyClick(Form->Txt_Anim_From, Qt::Key_L);
    EXPECT_EQ(Form->Txt_Anim_From->Text(), "1l");
    EXPECT_EQ(Form->Tool(), TForm1::TTool::Pencil);
}

TEST_F(Tools_Test, Each_Tool_Changes_The_Cells_Of_Its_Drag) {
    using T = TForm1::TTool;
    struct Case {
        const char* Name;
        T Tool;
        int Size;
        QPoint From, To;  // pointer positions on the grid
        TCell_Set Cells;
    };
    // Cell (5, 5) back to (2, 2), the cells of pixels 105 and 45. The order of the entries doesn't
    // matter in a set.
    const TCell_Set Diagonal = {{5, 5}, {4, 4}, {3, 3}, {2, 2}};
    // Shapes are cut at the square, not squeezed into it. The rectangle from (245, 245) to (500,
    // 500) runs from cell 12 to cell 25, so its right and bottom sides fall outside and just the
    // top row and left column remain. Squeezed to cell 15, it would also hold cells such as (15,
    // 13). The gentle line drops one row over four columns; at column 2 the exact height is 0.5,
    // and the expected cell is the lower one, (2, 1).
    const Case Cases[] = {
        {"line across", T::Line, 16, {25, 25}, {125, 25}, Box(1, 1, 6, 1, true)},
        {"line diagonal back", T::Line, 16, {105, 105}, {45, 45}, Diagonal},
        {"line gentle", T::Line, 16, {5, 5}, {85, 25}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {"line one cell", T::Line, 16, {65, 65}, {70, 70}, {{3, 3}}},
        {"line off the right", T::Line, 16, {265, 45}, {600, 45}, Box(13, 2, 15, 2, true)},
        {"line off the top left", T::Line, 16, {45, 45}, {-35, -35}, TCell_Set{{2, 2}, {1, 1}, {0, 0}}},
        {"line size 8 beyond", T::Line, 8, {105, 25}, {305, 25}, Box(5, 1, 7, 1, true)},
        {"rectangle", T::Rectangle, 16, {45, 65}, {105, 145}, Box(2, 3, 5, 7, false)},
        {"rectangle reversed", T::Rectangle, 16, {105, 145}, {45, 65}, Box(2, 3, 5, 7, false)},
        {"rectangle off the bottom right",
         T::Rectangle,
         16,
         {245, 245},
         {500, 500},
         TCell_Set{{12, 12}, {12, 13}, {12, 14}, {12, 15}, {13, 12}, {14, 12}, {15, 12}}},
        {"filled rectangle", T::Filled_Rectangle, 16, {45, 65}, {105, 145}, Box(2, 3, 5, 7, true)},
        {"filled rectangle off the grid", T::Filled_Rectangle, 16, {285, 5}, {700, -300}, Box(14, 0, 15, 0, true)},
        {"filled rectangle size 8", T::Filled_Rectangle, 8, {85, 85}, {400, 400}, Box(4, 4, 7, 7, true)},
        {"rectangle size 8",
         T::Rectangle,
         8,
         {85, 85},
         {400, 400},
         TCell_Set{{4, 4}, {5, 4}, {6, 4}, {7, 4}, {4, 5}, {4, 6}, {4, 7}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Both buttons run from a fresh state, so neither sees the other's cells. The state is
        // assigned in place because Form was built on that very object; replacing the pointer
        // would leave the window with the old one.
        for (const Qt::MouseButton Button : {Qt::LeftButton, Qt::RightButton}) {
            *State = TEditor_State();
            State->Sprite_Width = State->Sprite_Height = C.Size;
            // The right button paints transparent: it is tried on a sprite
            // all blue, beyond the square too.
            if (Button == Qt::RightButton) Fill_Sprite(1, clBlue);
            State->Act_Color = clRed;
            // The state was changed behind the window's back, so the grid for the new size is
            // drawn first and the sprite over it.
            Form->Redraw_Grid();
            Form->Redraw_Act_Sprite();
            Form->Set_Tool(C.Tool);
            Drag(Button, C.From, C.To);
            const TColor Painted = Button == Qt::LeftButton ? clRed : clBackground;
            // For the right button the sprite began all blue, so its transparent cells are exactly
            // those the drag erased, including any wrongly erased beyond a size 8 square.
            EXPECT_EQ(Cells_Holding(1, Painted), C.Cells) << (Button == Qt::LeftButton ? "left" : "right");
            // No case in the table has an empty set, so the flag must have dropped. Set_Cell
            // doesn't touch it, which leaves the drag as the cause.
            EXPECT_EQ(State->Sprites_Saved, C.Cells.empty());
            // The fresh state leaves the other 255 sprites transparent, so a cell written to the
            // wrong sprite shows up here.
            for (int N = 0; N < 256; ++N)
                if (N != 1) {
                    EXPECT_EQ(Cells_Holding(N, clBackground).size(), 256u) << N;
                }
        }
    }
}

TEST_F(Tools_Test, Shape_Shows_On_The_Grid_While_Dragging_And_Reaches_The_Store_On_Release) {
    Click(Form->Pan_col4);
    Form->Set_Tool(TForm1::TTool::Rectangle);
    Press(Qt::LeftButton, 25, 25);
    Move(85, 85);
    // The store and its saved flag stay untouched until the release; the shape so far exists on
    // the grid alone.
    EXPECT_TRUE(Cells_Holding(1, clRed).empty());
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_EQ(Box_Centre(1, 1), Red);
    EXPECT_EQ(Box_Centre(4, 1), Red);
    // Cell (2, 2) lies inside the outline from (1, 1) to (4, 4). Box_Centre reads pixel (10, 5) of
    // the block, which is off both strokes of the X mark; (10, 10) would be white instead of teal.
    EXPECT_EQ(Box_Centre(2, 2), Teal);
    EXPECT_TRUE(Pixels_Match(Form->Img_Mini, Mini_Size, [](int, int) { return Teal; }));
    // Dragged back, the cells it left show the sprite again.
    Move(45, 45);
    EXPECT_EQ(Box_Centre(4, 1), Teal);
    Release(Qt::LeftButton, 45, 45);
    // An outline two cells wide and high has no inside, so all four cells are expected and the
    // filled box describes it.
    EXPECT_EQ(Cells_Holding(1, clRed), Box(1, 1, 2, 2, true));
    EXPECT_TRUE(Views_Show(Shown(Box(1, 1, 2, 2, true), Red)));
    EXPECT_FALSE(State->Sprites_Saved);
}

TEST_F(Tools_Test, Fill_Replaces_The_Region_Within_The_Square) {
    // A blue wall down column 3 of sprite 1; size 16, then 8.
    for (int Y = 0; Y < 16; ++Y) Set_Cell(1, 3, Y, clBlue);
    Form->Redraw_Act_Sprite();
    Click(Form->Pan_col4);
    Form->Set_Tool(TForm1::TTool::Fill);
    // Pixel (5, 305) is cell (0, 15), the bottom left corner. The fill has to climb from there to
    // row 0 and stop at the wall in column 3.
    Press(Qt::LeftButton, 5, 305);
    Release(Qt::LeftButton, 5, 305);
    EXPECT_EQ(Cells_Holding(1, clRed), Box(0, 0, 2, 15, true));
    TCell_Set Wall = Box(3, 0, 3, 15, true);
    EXPECT_EQ(Cells_Holding(1, clBlue), Wall);
    TCell_Set Shown_Cells = Box(0, 0, 2, 15, true);
    std::vector<TShown_Cell> Expected = Shown(Shown_Cells, Red);
    for (auto [X, Y] : Wall) Expected.push_back({X, Y, Blue});
    // The seam pixel at (19, 1) depends on how a cell was drawn earlier, not just on its colour.
    // It is left unchecked for this mix of filled cells and cells set directly.
    EXPECT_TRUE(Views_Show(Expected, TSeam::Any));

    // The wall itself, right button: it becomes transparent and joins the right-hand region.
    Press(Qt::RightButton, 65, 5);
    Release(Qt::RightButton, 65, 5);
    EXPECT_TRUE(Cells_Holding(1, clBlue).empty());
    // Size 8: a fill right of the wall stops at the square's edge.
    State->Sprite_Width = State->Sprite_Height = 8;
    Form->Redraw_Grid();
    Form->Redraw_Act_Sprite();
    Click(Form->Pan_col0);
    // Cell (7, 7), the last one in the square. Its region now includes column 3, where the wall
    // was: columns 3 to 7 by rows 0 to 7, 40 cells.
    Press(Qt::LeftButton, 145, 145);
    Release(Qt::LeftButton, 145, 145);
    EXPECT_EQ(Cells_Holding(1, clBlack), Box(3, 0, 7, 7, true));
    // The red cells in rows 8 to 15 lie outside the smaller square and must survive both the
    // change of size and the fill.
    EXPECT_EQ(Cells_Holding(1, clRed), Box(0, 0, 2, 15, true));
    // 40 black and 48 red cells leave 168 transparent.
    EXPECT_EQ(Cells_Holding(1, clBackground).size(), std::size_t(256 - 5 * 8 - 3 * 16));
    // A press beyond the square fills nothing.
    Click(Form->Pan_col7);
    // Pixel 200 is column 10, past the last column, 7, of a size 8 sprite.
    Press(Qt::LeftButton, 200, 5);
    Release(Qt::LeftButton, 200, 5);
    EXPECT_TRUE(Cells_Holding(1, clWhite).empty());
}

TEST_F(Tools_Test, Picker_And_Alt_Take_The_Cells_Colour) {
    Set_Cell(1, 2, 3, clLime);
    Form->Redraw_Act_Sprite();
    Form->Set_Tool(TForm1::TTool::Picker);
    Press(Qt::LeftButton, 45, 65);
    Release(Qt::LeftButton, 45, 65);
    EXPECT_EQ(State->Act_Color, clLime);
    EXPECT_TRUE(Pixels_Match(Form->Img_ActColor, Act_Color_Size, [](int, int) { return qRgb(0, 255, 0); }));
    EXPECT_TRUE(State->Sprites_Saved);
    // A transparent cell: as a click on the transparent entry.
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    EXPECT_EQ(State->Act_Color, clBackground);
    // The X mark reaches the right edge at (31, 1), as it does at (19, 1) in a grid block. White
    // there with teal below tells the transparent picture from a plain teal one.
    EXPECT_EQ(Pixel(Form->Img_ActColor, 31, 1), White);
    EXPECT_EQ(Pixel(Form->Img_ActColor, 31, 2), Teal);
    // Alt with the pencil picks and paints nothing.
    Form->Set_Tool(TForm1::TTool::Pencil);
    // Press and Release send no modifiers, so Alt needs the direct calls.
    QTest::mousePress(Form->Img_Sprite, Qt::LeftButton, Qt::AltModifier, QPoint(45, 65));
    QTest::mouseRelease(Form->Img_Sprite, Qt::LeftButton, Qt::AltModifier, QPoint(45, 65));
    EXPECT_EQ(State->Act_Color, clLime);
    // The colour in hand was transparent before this press. A pencil that painted with it would
    // have erased the one lime cell and left a count of 0.
    EXPECT_EQ(Cells_Holding(1, clLime).size(), 1u);
    EXPECT_TRUE(State->Sprites_Saved);
    // Then, without Alt, the pencil paints in the colour picked.
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    EXPECT_EQ(Cell(1, 0, 0), clLime);
}

class Onion_Test : public Tools_Test {
protected:
    // The grid of sprite 2 with onion skin: Blue at (3, 3) of its own; sprite
    // 1's red (2, 2) and white (3, 3) show faintly only where sprite 2 is
    // transparent, as half red and half teal under the X mark.
    void SetUp() override {
        // The base creates Form, which Slot_Click below needs.
        Tools_Test::SetUp();
        Set_Cell(1, 2, 2, clRed);
        Set_Cell(1, 3, 3, clWhite);
        Set_Cell(2, 3, 3, clBlue);
        // Slots count from 0 and sprites from 1, so slot 1 is sprite 2. The selection comes after
        // the direct writes, so that the window draws the cells just set.
        Form->Sprites_Panel().Slot_Click(1);
        ASSERT_EQ(State->Actual_Sprite, 2);
    }
    testing::AssertionResult Grid_With_Onion() const {
        // Works out to (127, 64, 64) with whole-number division.
        const QRgb Faint_Red = qRgb((255 + 0) / 2, (0 + 128) / 2, (0 + 128) / 2);
        return Pixels_Match(Form->Img_Sprite, Grid_Size, [&](int X, int Y) -> QRgb {
            const int Lx = X % 20, Ly = Y % 20, Cx = X / 20, Cy = Y / 20;
            const QRgb Plain = Transparent_Block_Pixel(Lx, Ly);
            // Just the teal pixels of the block take the faint colour; the X mark, grid lines and
            // seams keep their own.
            if (Cx == 2 && Cy == 2) return Plain == Teal ? Faint_Red : Plain;
            // Sprite 2's own blue fills the 18 x 18 inside at full strength, with nothing of
            // sprite 1's white mixed in. The frame falls through to the plain block, white seam
            // pixel included, because the cell was drawn transparent earlier.
            if (Cx == 3 && Cy == 3 && Lx > 0 && Ly > 0 && Lx < 19 && Ly < 19) return Blue;
            return Plain;
        });
    }
};

TEST_F(Onion_Test, Shows_The_Previous_Sprite_Faintly_In_Transparent_Cells) {
    EXPECT_TRUE(Views_Show({{3, 3, Blue}}));
    Form->Act_Onion_Skin->trigger();
    EXPECT_TRUE(Form->Onion_Skin());
    EXPECT_TRUE(Grid_With_Onion());
    // The preview shows the actual sprite only; the store is as it was.
    EXPECT_TRUE(
        Pixels_Match(Form->Img_Mini, Mini_Size, [](int X, int Y) { return X / 2 == 3 && Y / 2 == 3 ? Blue : Teal; }));
    EXPECT_EQ(Cell(2, 2, 2), clBackground);
    EXPECT_TRUE(State->Sprites_Saved);
    // Erasing a cell over the onion shows the onion in it again.
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 45, 45);
    Release(Qt::LeftButton, 45, 45);
    // Full red, not the faint mix: the painted cell now covers the onion skin.
    EXPECT_EQ(Box_Centre(2, 2), Red);
    Press(Qt::RightButton, 45, 45);
    Release(Qt::RightButton, 45, 45);
    EXPECT_TRUE(Grid_With_Onion());

    Form->Act_Onion_Skin->trigger();
    EXPECT_FALSE(Form->Onion_Skin());
    EXPECT_TRUE(Views_Show({{3, 3, Blue}}));
}

TEST_F(Onion_Test, Is_Not_Shown_While_The_Animation_Plays) {
    Form->Set_Onion_Skin(true);
    // Playing from 2 to 2 shows the sprite that is already selected, so the onion skin is the one
    // thing that can differ between the two checks.
    Paste(Form->Txt_Anim_From, "2");
    Paste(Form->Txt_Anim_To, "2");
    Click(Form->Butt_Play);
    // Calling the timer's handler directly draws a frame without waiting for the clock.
    Form->Anim_TimerTimer();
    EXPECT_TRUE(Views_Show({{3, 3, Blue}}));
    Click(Form->Butt_Stop);
    EXPECT_TRUE(Grid_With_Onion());
}

TEST_F(Onion_Test, First_Sprite_Uses_Sprite_Zero_Of_The_Store) {
    // The same pattern moved down by one sprite, so Grid_With_Onion fits unchanged: sprite 0 lies
    // underneath and sprite 1 is edited. The cells SetUp left in sprites 1 and 2 are overwritten
    // or cleared.
    Set_Cell(0, 2, 2, clRed);
    Set_Cell(0, 3, 3, clWhite);
    Set_Cell(1, 3, 3, clBlue);
    Set_Cell(1, 2, 2, clBackground);
    Set_Cell(2, 3, 3, clBackground);
    Form->Set_Onion_Skin(true);
    Form->Sprites_Panel().Slot_Click(0);
    ASSERT_EQ(State->Actual_Sprite, 1);
    EXPECT_TRUE(Grid_With_Onion());
}

TEST_F(Tools_Test, Each_Shape_And_Fill_Is_One_Undo_Step) {
    Click(Form->Pan_col4);
    Form->Set_Tool(TForm1::TTool::Line);
    Drag(Qt::LeftButton, {5, 5}, {305, 5});
    Form->Set_Tool(TForm1::TTool::Filled_Rectangle);
    Drag(Qt::LeftButton, {45, 45}, {85, 85});
    Form->Set_Tool(TForm1::TTool::Fill);
    Click(Form->Pan_col1);
    Press(Qt::LeftButton, 205, 205);
    Release(Qt::LeftButton, 205, 205);
    // Drag sends two moves between press and release, yet a whole drag counts as one step.
    EXPECT_EQ(Form->Document().History().count(), 3);
    EXPECT_EQ(Form->Document().History().undoText(), "Fill");
    const TCell_Set Line = Box(0, 0, 15, 0, true), Square = Box(2, 2, 4, 4, true);
    TCell_Set Shapes = Line;
    // The line's 16 cells and the square's 9 don't overlap, which makes 25. The fill from cell
    // (10, 10) reaches the other 231, since row 1 and the columns beside the square connect them.
    Shapes.insert(Square.begin(), Square.end());
    EXPECT_EQ(Cells_Holding(1, clBlue).size(), 256 - Shapes.size());

    Form->Act_Undo->trigger();
    EXPECT_EQ(Cells_Holding(1, clRed), Shapes);
    EXPECT_EQ(Cells_Holding(1, clBackground).size(), 256 - Shapes.size());
    EXPECT_EQ(Form->Document().History().undoText(), "Filled Rectangle");
    Form->Act_Undo->trigger();
    EXPECT_EQ(Cells_Holding(1, clRed), Line);
    EXPECT_TRUE(Views_Show(Shown(Line, Red)));
    Form->Act_Undo->trigger();
    EXPECT_TRUE(Cells_Holding(1, clRed).empty());
    // Undoing the last step returns to the state that counted as saved, so the flag comes back;
    // the redo below drops it again.
    EXPECT_TRUE(State->Sprites_Saved);
    Form->Act_Redo->trigger();
    EXPECT_EQ(Cells_Holding(1, clRed), Line);
    EXPECT_FALSE(State->Sprites_Saved);
    // A fill that changes nothing is no step.
    Click(Form->Pan_col4);
    // Cell (0, 0) is already red from the redone line, and red is the colour in hand.
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    // index() counts the steps in effect: three undos and one redo leave 1, while count() still
    // includes the undone steps. A pushed step would make it 2.
    EXPECT_EQ(Form->Document().History().index(), 1);
}

TEST_F(Tools_Test, A_Tool_Chosen_During_A_Drag_Takes_The_Next_Shape) {
    Click(Form->Pan_col4);
    Form->Set_Tool(TForm1::TTool::Line);
    Press(Qt::LeftButton, 5, 5);
    Move(65, 5);
    // The key arrives with the button still down, between two moves of the line.
    QTest::keyClick(Form.get(), Qt::Key_U, Qt::ShiftModifier);
    Move(85, 65);
    Release(Qt::LeftButton, 85, 65);
    // Still the line from (0, 0) to (4, 3), with exact heights 0.75, 1.5 and 2.25 giving rows 1, 2
    // and 2. A filled rectangle would hold 20 cells.
    EXPECT_EQ(Cells_Holding(1, clRed), TCell_Set({{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}}));
    EXPECT_EQ(Form->Document().History().undoText(), "Line");
    EXPECT_EQ(Form->Tool(), TForm1::TTool::Filled_Rectangle);
}
