// The drawing tools on sets of other sizes than 16 x 16: a table of drags,
// each with the cells it must paint, at 1 x 1, 8 x 12, 12 x 8, 24 x 12 and
// 64 x 64. No tool paints a cell outside the set's width and height, wherever
// the drag goes, and the picker picks only inside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "window/tools/Fill_Tool.h"
#include "window/tools/Pencil_Tool.h"
#include "window/tools/Picker_Tool.h"
#include "window/tools/Shape_Tool.h"

namespace {

struct TSize {
    int W, H;
};

class Sizes_Tool_Test : public testing::TestWithParam<TSize> {
protected:
    std::unique_ptr<TEditor_State> State = std::make_unique<TEditor_State>();
    TSprite_Document Document{*State};
    std::optional<TColor> Picked;
    TTool_Context Context{Document, [] { return 1; }, [] { return clRed; }, [this](TColor Value) { Picked = Value; },
                          [](const TCell_List&, TColor) {}};

    // The event at cell (X, Y), anywhere, as the window gives it: the cell
    // under the pointer clamped into the set.
    TTool_Event At(int X, int Y, TTool_Button Button = TTool_Button::Left) const {
        const TSize S = GetParam();
        return {{std::clamp(X, 0, S.W - 1), std::clamp(Y, 0, S.H - 1)},
                {X, Y},
                X >= 0 && Y >= 0 && X < S.W && Y < S.H,
                Button};
    }
    void Drag(TDrawing_Tool& Tool, int X0, int Y0, int X1, int Y1) {
        Tool.Press(At(X0, Y0));
        Tool.Move(At(X1, Y1));
        Tool.Release(At(X1, Y1));
    }
    // Every cell of the store red exactly where Expected says.
    testing::AssertionResult Painted(const std::function<bool(int, int)>& Expected) const {
        for (int X = 0; X < Sprite_Cells; ++X)
            for (int Y = 0; Y < Sprite_Cells; ++Y)
                if ((State->Sprites[1][X][Y] == clRed) != Expected(X, Y))
                    return testing::AssertionFailure() << "cell (" << X << ", " << Y << ")";
        return testing::AssertionSuccess();
    }
};

TEST_P(Sizes_Tool_Test, Each_Drag_Paints_Its_Cells_Within_The_Set) {
    const TSize S = GetParam();
    const int W = S.W, H = S.H;
    State->Sprite_Width = W;
    State->Sprite_Height = H;
    const auto Inside = [&](int X, int Y) { return X < W && Y < H; };
    struct TDrag {
        const char* Name;
        std::unique_ptr<TDrawing_Tool> Tool;
        int X0, Y0, X1, Y1;
        std::function<bool(int, int)> Expected;
    };
    std::vector<TDrag> Drags;
    Drags.push_back({"filled rectangle past every side", std::make_unique<TFilled_Rectangle_Tool>(Context), -3, -3,
                     W + 3, H + 3, Inside});
    Drags.push_back({"rectangle on the edges", std::make_unique<TRectangle_Tool>(Context), 0, 0, W - 1, H - 1,
                     [&](int X, int Y) { return Inside(X, Y) && (X == 0 || Y == 0 || X == W - 1 || Y == H - 1); }});
    Drags.push_back({"line along the bottom row and beyond", std::make_unique<TLine_Tool>(Context), 0, H - 1, W + 5,
                     H - 1, [&](int X, int Y) { return X < W && Y == H - 1; }});
    Drags.push_back({"pencil along the top row and beyond", std::make_unique<TPencil_Tool>(Context), 0, 0, W + 10, 0,
                     [&](int X, int Y) { return X < W && Y == 0; }});
    Drags.push_back(
        {"fill of the empty sprite", std::make_unique<TFill_Tool>(Context), W - 1, H - 1, W - 1, H - 1, Inside});
    for (TDrag& D : Drags) {
        SCOPED_TRACE(D.Name);
        for (auto& Column : State->Sprites[1]) Column.fill(clBackground);
        Drag(*D.Tool, D.X0, D.Y0, D.X1, D.Y1);
        EXPECT_TRUE(Painted(D.Expected));
    }

    TPicker_Tool Picker(Context);
    State->Sprites[1][W - 1][H - 1] = clBlue;
    Picker.Press(At(W - 1, H - 1));
    EXPECT_EQ(Picked, clBlue);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Sizes_Tool_Test,
                         testing::Values(TSize{1, 1}, TSize{8, 12}, TSize{12, 8}, TSize{24, 12}, TSize{64, 64}),
                         [](const testing::TestParamInfo<TSize>& Info) {
                             return std::to_string(Info.param.W) + "x" + std::to_string(Info.param.H);
                         });

}  // namespace
