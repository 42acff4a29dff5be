// The commands on sets of other sizes than 16 x 16: at 1 x 1, 8 x 12, 12 x 8,
// 24 x 12 and 64 x 64 each move, flip and mirror takes its cells from where a
// table of corner and edge cells says, works on the w x h cells only and
// leaves every other cell of the store as it was; a copy copies the w x h
// cells and a clear clears the sprite.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Sprite_Operations.h"

namespace {

struct TSize {
    int W, H;
};

// A value no cell of another place holds: the cell's own place.
TColor Mark(int X, int Y) { return static_cast<TColor>(0x01000000 + X * 256 + Y); }

struct TCell_At {
    int X, Y;
};

struct TExpect {
    const char* Command;
    void (*Operation)(TEditor_State&, std::int32_t);
    int X, Y;                      // the cell looked at
    std::optional<TCell_At> From;  // where its new value comes from; none for transparent
};

std::vector<TExpect> Table(int W, int H) {
    using O = std::optional<TCell_At>;
    return {
        {"Move Up", Move_Up, 0, 0, H > 1 ? O{{0, 1}} : std::nullopt},
        {"Move Up", Move_Up, W - 1, H - 1, std::nullopt},
        {"Move Down", Move_Down, 0, 0, std::nullopt},
        {"Move Down", Move_Down, W - 1, H - 1, H > 1 ? O{{W - 1, H - 2}} : std::nullopt},
        {"Move Left", Move_Left, 0, H - 1, W > 1 ? O{{1, H - 1}} : std::nullopt},
        {"Move Left", Move_Left, W - 1, 0, std::nullopt},
        {"Move Right", Move_Right, 0, 0, std::nullopt},
        {"Move Right", Move_Right, W - 1, H - 1, W > 1 ? O{{W - 2, H - 1}} : std::nullopt},
        {"Flip Horizontal", Flip_Horizontal, 0, 0, O{{0, H - 1}}},
        {"Flip Horizontal", Flip_Horizontal, W - 1, H - 1, O{{W - 1, 0}}},
        {"Flip Vertical", Flip_Vertical, 0, 0, O{{W - 1, 0}}},
        {"Flip Vertical", Flip_Vertical, W - 1, H - 1, O{{0, H - 1}}},
        {"Mirror Left Right", Mirror_Left_Right, W - 1, H - 1, O{{0, H - 1}}},
        {"Mirror Left Right", Mirror_Left_Right, 0, 0, O{{0, 0}}},
        {"Mirror Right Left", Mirror_Right_Left, 0, H - 1, W > 1 ? O{{W - 1, H - 1}} : O{{0, H - 1}}},
        {"Mirror Right Left", Mirror_Right_Left, W - 1, 0, O{{W - 1, 0}}},
        {"Mirror Up Down", Mirror_Up_Down, W - 1, H - 1, O{{W - 1, 0}}},
        {"Mirror Up Down", Mirror_Up_Down, 0, 0, O{{0, 0}}},
        {"Mirror Down Up", Mirror_Down_Up, 0, 0, H > 1 ? O{{0, H - 1}} : O{{0, 0}}},
        {"Mirror Down Up", Mirror_Down_Up, W - 1, H - 1, O{{W - 1, H - 1}}},
    };
}

class Sprite_Sizes : public testing::TestWithParam<TSize> {
protected:
    std::unique_ptr<TEditor_State> State = std::make_unique<TEditor_State>();
    static constexpr std::int32_t N = 7;

    void Fill_Marks() {
        for (int X = 0; X < Sprite_Cells; ++X)
            for (int Y = 0; Y < Sprite_Cells; ++Y) State->Sprites[N][X][Y] = Mark(X, Y);
    }
    // Every cell outside the w x h cells still holds its mark.
    testing::AssertionResult Outside_Unchanged() const {
        const TSize S = GetParam();
        for (int X = 0; X < Sprite_Cells; ++X)
            for (int Y = 0; Y < Sprite_Cells; ++Y)
                if ((X >= S.W || Y >= S.H) && State->Sprites[N][X][Y] != Mark(X, Y))
                    return testing::AssertionFailure() << "cell (" << X << ", " << Y << ") outside changed";
        return testing::AssertionSuccess();
    }
};

TEST_P(Sprite_Sizes, Moves_Flips_And_Mirrors_Take_Their_Cells_From_The_Table) {
    const TSize S = GetParam();
    State->Sprite_Width = S.W;
    State->Sprite_Height = S.H;
    for (const TExpect& E : Table(S.W, S.H)) {
        SCOPED_TRACE(std::string(E.Command) + " cell (" + std::to_string(E.X) + ", " + std::to_string(E.Y) + ")");
        Fill_Marks();
        E.Operation(*State, N);
        EXPECT_EQ(State->Sprites[N][E.X][E.Y], E.From ? Mark(E.From->X, E.From->Y) : clBackground);
        EXPECT_TRUE(Outside_Unchanged());
    }
}

TEST_P(Sprite_Sizes, Copy_Takes_The_Cells_In_Use_And_Clear_Empties_The_Sprite) {
    const TSize S = GetParam();
    State->Sprite_Width = S.W;
    State->Sprite_Height = S.H;
    Fill_Marks();
    for (auto& Column : State->Sprites[N + 1]) Column.fill(clRed);
    Copy_Sprite(*State, N, N + 1);
    for (int X = 0; X < Sprite_Cells; ++X)
        for (int Y = 0; Y < Sprite_Cells; ++Y)
            ASSERT_EQ(State->Sprites[N + 1][X][Y], X < S.W && Y < S.H ? Mark(X, Y) : clRed) << X << ", " << Y;
    EXPECT_TRUE(Check_Sprite_Pixels(*State, N));
    Clear_Sprite(*State, N);
    EXPECT_FALSE(Check_Sprite_Pixels(*State, N));
    // A cell painted in the corner of the cells in use, and none past it.
    State->Act_Color = clBlue;
    Paint_Cell(*State, N, S.W - 1, S.H - 1);
    Paint_Cell(*State, N, S.W, 0);
    Paint_Cell(*State, N, 0, S.H);
    int Painted = 0;
    for (const auto& Column : State->Sprites[N])
        for (TColor Cell : Column) Painted += Cell != clBackground;
    EXPECT_EQ(Painted, 1);
    EXPECT_EQ(State->Sprites[N][S.W - 1][S.H - 1], clBlue);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Sprite_Sizes,
                         testing::Values(TSize{1, 1}, TSize{8, 12}, TSize{12, 8}, TSize{24, 12}, TSize{64, 64}),
                         [](const testing::TestParamInfo<TSize>& Info) {
                             return std::to_string(Info.param.W) + "x" + std::to_string(Info.param.H);
                         });

}  // namespace
