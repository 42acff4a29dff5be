// The drawing tools on a document, without a window: what each press, move
// and release writes into the set, the steps they make, and the overlay a
// dragged shape shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "window/tools/Fill_Tool.h"
#include "window/tools/Pencil_Tool.h"
#include "window/tools/Picker_Tool.h"
#include "window/tools/Shape_Tool.h"

namespace {

class Drawing_Tool_Test : public testing::Test {
protected:
    TEditor_State State;
    TSprite_Document Document{State};
    std::int32_t Sprite = 1;
    TColor Color = clRed;
    std::optional<TColor> Picked;
    TCell_List Overlay;
    TColor Overlay_Color = clBackground;
    TTool_Context Context{Document, [this] { return Sprite; }, [this] { return Color; },
                          [this](TColor Value) { Picked = Value; },
                          [this](const TCell_List& Cells, TColor C) {
                              Overlay = Cells;
                              Overlay_Color = C;
                          }};

    static TTool_Event At(int X, int Y, TTool_Button Button = TTool_Button::Left) {
        return {{std::clamp(X, 0, 15), std::clamp(Y, 0, 15)}, {X, Y}, X >= 0 && Y >= 0 && X < 16 && Y < 16, Button};
    }
    TColor Cell(int X, int Y) const { return State.Sprites[static_cast<std::size_t>(Sprite)][X][Y]; }
    // The cells of the sprite that are not transparent.
    TCell_List Painted() const {
        TCell_List Cells;
        for (int X = 0; X < Sprite_Cells; ++X)
            for (int Y = 0; Y < Sprite_Cells; ++Y)
                if (Cell(X, Y) != clBackground) Cells.push_back({X, Y});
        return Cells;
    }
    int Steps() const { return Document.History().count(); }
};

TEST_F(Drawing_Tool_Test, Pencil_Paints_A_Gapless_Stroke_As_One_Step_And_Erases_With_The_Right_Button) {
    TPencil_Tool Pencil(Context);
    Pencil.Press(At(0, 0));
    Pencil.Move(At(4, 0));   // a fast move: cells 1 to 3 in between too
    Pencil.Move(At(20, 2));  // beyond the grid: painted up to the edge
    Pencil.Release(At(20, 2));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Document.History().text(0), QStringLiteral("Paint"));
    for (int X = 0; X <= 4; ++X) EXPECT_EQ(Cell(X, 0), clRed) << X;
    EXPECT_EQ(Cell(15, 1), clRed);  // the line toward (20, 2), cut at the right edge
    EXPECT_EQ(Cell(15, 2), clBackground);
    EXPECT_FALSE(Document.Stroke_Open());

    Pencil.Press(At(2, 0, TTool_Button::Right));
    Pencil.Move(At(3, 0, TTool_Button::Right));
    Pencil.Release(At(3, 0, TTool_Button::Right));
    EXPECT_EQ(Document.History().text(1), QStringLiteral("Erase"));
    EXPECT_EQ(Cell(2, 0), clBackground);
    EXPECT_EQ(Cell(3, 0), clBackground);
    EXPECT_EQ(Cell(4, 0), clRed);

    // The middle button paints nothing, yet its press is an edit.
    const TEditor_State Before = State;
    Pencil.Press(At(8, 8, TTool_Button::Middle));
    Pencil.Move(At(9, 9, TTool_Button::Middle));
    Pencil.Release(At(9, 9, TTool_Button::Middle));
    EXPECT_EQ(Steps(), 3);
    EXPECT_TRUE(State.Sprites == Before.Sprites);
    Document.History().undo();
    Document.History().undo();
    Document.History().undo();
    EXPECT_TRUE(Painted().empty());
}

TEST_F(Drawing_Tool_Test, Shapes_Show_While_Dragged_And_Reach_The_Set_As_One_Step_On_Release) {
    // The cells of the rectangle (1, 1) to (4, 3), or of its outline.
    const auto Rectangle = [](bool Filled) {
        TCell_List Cells;
        for (int X = 1; X <= 4; ++X)
            for (int Y = 1; Y <= 3; ++Y)
                if (Filled || X == 1 || X == 4 || Y == 1 || Y == 3) Cells.push_back({X, Y});
        return Cells;
    };
    struct TCase {
        const char* Name;
        std::unique_ptr<TShape_Tool> Tool;
        TCell End;
        TCell_List Cells;  // from (1, 1) to End, column by column
    };
    std::vector<TCase> Cases;
    Cases.push_back({"Line", std::make_unique<TLine_Tool>(Context), {3, 2}, {{1, 1}, {2, 2}, {3, 2}}});
    Cases.push_back({"Rectangle", std::make_unique<TRectangle_Tool>(Context), {4, 3}, Rectangle(false)});
    Cases.push_back({"Filled Rectangle", std::make_unique<TFilled_Rectangle_Tool>(Context), {4, 3}, Rectangle(true)});
    for (TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Document.History().clear();
        for (auto& Column : State.Sprites[1]) Column.fill(clBackground);
        C.Tool->Press(At(1, 1));
        EXPECT_TRUE(C.Tool->Dragging());
        C.Tool->Move(At(C.End.X, C.End.Y));
        TCell_List Shown = Overlay;
        std::sort(Shown.begin(), Shown.end(), [](TCell A, TCell B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
        EXPECT_EQ(Shown, C.Cells);
        EXPECT_EQ(Overlay_Color, clRed);
        EXPECT_TRUE(Painted().empty()) << "the set changes only on release";
        C.Tool->Release(At(C.End.X, C.End.Y, TTool_Button::Right));  // another button: the drag goes on
        EXPECT_TRUE(C.Tool->Dragging());
        C.Tool->Release(At(C.End.X, C.End.Y));
        EXPECT_FALSE(C.Tool->Dragging());
        EXPECT_TRUE(Overlay.empty());
        EXPECT_EQ(Painted(), C.Cells);
        EXPECT_EQ(Steps(), 1);
        EXPECT_EQ(Document.History().text(0), QString::fromLatin1(C.Name));
    }
}

TEST_F(Drawing_Tool_Test, A_Shape_That_Changes_No_Cell_Or_Is_Cancelled_Is_No_Step) {
    TLine_Tool Line(Context);
    Line.Press(At(2, 2, TTool_Button::Right));  // transparent over transparent cells
    Line.Release(At(5, 2, TTool_Button::Right));
    EXPECT_EQ(Steps(), 0);
    Line.Press(At(2, 2));
    Line.Move(At(5, 5));
    Line.Cancel();
    EXPECT_FALSE(Line.Dragging());
    EXPECT_TRUE(Overlay.empty());
    EXPECT_EQ(Steps(), 0);
    // A shape started on one sprite lands there, wherever the view went since.
    Line.Press(At(0, 0));
    Sprite = 7;
    Line.Release(At(0, 3));
    EXPECT_EQ(State.Sprites[1][0][3], clRed);
    EXPECT_TRUE(Painted().empty());
}

TEST_F(Drawing_Tool_Test, Fill_Replaces_The_Region_Of_The_Cells_Value_As_One_Step) {
    for (int Y = 0; Y < 16; ++Y) State.Sprites[1][4][Y] = clBlue;  // a wall at column 4
    TFill_Tool Fill(Context);
    Fill.Press(At(1, 1));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(Document.History().text(0), QStringLiteral("Fill"));
    EXPECT_EQ(Painted().size(), 16u * 5u);
    EXPECT_EQ(Cell(0, 15), clRed);
    EXPECT_EQ(Cell(5, 0), clBackground);
    Fill.Press(At(0, 0, TTool_Button::Middle));
    Fill.Press(At(1, 1));  // red over red: nothing changes
    EXPECT_EQ(Steps(), 1);
    Fill.Press(At(1, 1, TTool_Button::Right));
    EXPECT_EQ(Painted().size(), 16u);
}

TEST_F(Drawing_Tool_Test, Picker_Takes_The_Cells_Value_With_The_Left_Button) {
    State.Sprites[1][3][3] = clYellow;
    TPicker_Tool Picker(Context);
    Picker.Press(At(3, 3, TTool_Button::Right));
    EXPECT_FALSE(Picked);
    Picker.Press(At(3, 3));
    EXPECT_EQ(Picked, clYellow);
    Picker.Pick({0, 0});
    EXPECT_EQ(Picked, clBackground);
    EXPECT_EQ(Steps(), 0);
}

}  // namespace
