// The cells of the shape tools and of the fill, for tables of ends and sizes,
// and writing them into a sprite.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/Sprite_Shapes.h"

namespace {

std::string Text(const TCell_List& Cells) {
    std::string Out;
    for (const TCell& C : Cells) {
        Out += "(" + std::to_string(C.X) + "," + std::to_string(C.Y) + ")";
    }
    return Out;
}

TCell_List Sorted(TCell_List Cells) {
    std::sort(Cells.begin(), Cells.end(), [](TCell A, TCell B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
    return Cells;
}

// The cells of the square with L <= x <= R and T <= y <= B, outline only unless Filled.
TCell_List Box(int L, int T, int R, int B, bool Filled) {
    TCell_List Cells;
    for (int X = L; X <= R; ++X) {
        for (int Y = T; Y <= B; ++Y) {
            if (Filled || X == L || X == R || Y == T || Y == B) {
                Cells.push_back({X, Y});
            }
        }
    }
    return Cells;
}

class Shapes_Test : public testing::Test {
protected:
    std::unique_ptr<TEditor_State> State = std::make_unique<TEditor_State>();
    void Size(int N) {
        State->Sprite_Width = N;
        State->Sprite_Height = N;
    }
};

TEST_F(Shapes_Test, LineCellsIncludeBothEndsAndStepByWholeCells) {
    struct Case {
        int Size, X0, Y0, X1, Y1;
        TCell_List Expected;
    };
    const Case Cases[] = {
        {16, 3, 3, 3, 3, {{3, 3}}},
        {16, 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {16, 6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 5}}},
        {16, 1, 4, 1, 1, {{1, 4}, {1, 3}, {1, 2}, {1, 1}}},
        {16, 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        // A gentle slope: one row step halfway, a half rounding away from the start.
        {16, 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {16, 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {16, 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        // Ends off the grid: the line keeps its course, only its cells on the grid count.
        {16, 13, 2, 19, 2, {{13, 2}, {14, 2}, {15, 2}}},
        {16, 2, 2, -3, -3, {{2, 2}, {1, 1}, {0, 0}}},
        {16, -4, 0, 20, 0, Box(0, 0, 15, 0, true)},
        {16, 20, 20, 30, 30, {}},
        // A size of 8: column 8 on is off the square.
        {8, 5, 1, 10, 1, {{5, 1}, {6, 1}, {7, 1}}},
        {8, 1, 1, 12, 12, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
        {0, 0, 0, 3, 0, {}},
    };
    for (const Case& C : Cases) {
        Size(C.Size);
        const TCell_List Got = Line_Cells(*State, C.X0, C.Y0, C.X1, C.Y1);
        EXPECT_EQ(Text(Got), Text(C.Expected))
            << "size " << C.Size << " from (" << C.X0 << "," << C.Y0 << ") to (" << C.X1 << "," << C.Y1 << ")";
    }
}

TEST_F(Shapes_Test, LineThroughFarEndsStaysBoundedAndOnTheSquare) {
    const TCell_List Cells = Line_Cells(*State, 2, 2, 2000000000, 2);
    EXPECT_EQ(Text(Cells), Text(Box(2, 2, 15, 2, true)));
    for (const TCell& C : Line_Cells(*State, -2000000000, -7, 2000000000, 9)) {
        EXPECT_TRUE(In_Square(*State, C.X, C.Y)) << C.X << "," << C.Y;
    }
}

TEST_F(Shapes_Test, RectangleCellsOutlineAndFilledInAnyCornerOrder) {
    struct Case {
        int Size, X0, Y0, X1, Y1;
        bool Filled;
        TCell_List Expected;
    };
    const Case Cases[] = {
        {16, 2, 3, 5, 7, false, Box(2, 3, 5, 7, false)},
        {16, 5, 7, 2, 3, false, Box(2, 3, 5, 7, false)},
        {16, 2, 7, 5, 3, true, Box(2, 3, 5, 7, true)},
        {16, 4, 4, 4, 4, false, {{4, 4}}},
        {16, 1, 6, 9, 6, false, Box(1, 6, 9, 6, true)},
        // Corners off the grid: the sides beyond it are not drawn.
        {16, 12, 12, 20, 22, false, {{12, 12}, {12, 13}, {12, 14}, {12, 15}, {13, 12}, {14, 12}, {15, 12}}},
        {16, -3, -3, 2, 2, false, {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {16, -3, -3, 40, 40, true, Box(0, 0, 15, 15, true)},
        {16, -3, -3, 40, 40, false, {}},
        {8, 4, 4, 11, 11, true, Box(4, 4, 7, 7, true)},
        {8, 4, 4, 11, 11, false, {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {5, 4}, {6, 4}, {7, 4}}},
    };
    for (const Case& C : Cases) {
        Size(C.Size);
        const TCell_List Got = Rectangle_Cells(*State, C.X0, C.Y0, C.X1, C.Y1, C.Filled);
        EXPECT_EQ(Text(Sorted(Got)), Text(Sorted(C.Expected)))
            << "size " << C.Size << " (" << C.X0 << "," << C.Y0 << ")-(" << C.X1 << "," << C.Y1 << ")"
            << (C.Filled ? " filled" : "");
    }
}

TEST_F(Shapes_Test, FillTakesTheFourConnectedRegionWithinTheSquare) {
    // A red wall in column 5 from row 0 to row 11, with arms at (4, 10) and
    // (6, 10). With the size 12 it reaches the square's bottom edge and closes
    // off the left part; with 16 the region goes round its foot, through rows
    // 12 to 15, to every transparent cell. A blue cell at (13, 2) lies beyond
    // the 12 x 12 square.
    for (int Y = 0; Y < 12; ++Y) {
        State->Sprites[1][5][Y] = clRed;
    }
    State->Sprites[1][4][10] = clRed;
    State->Sprites[1][6][10] = clRed;
    State->Sprites[1][13][2] = clBlue;
    Size(12);
    const TCell_List Left = Fill_Cells(*State, 1, 0, 0);
    EXPECT_EQ(Text(Sorted(Left)), Text(Sorted([] {
                  TCell_List L = Box(0, 0, 4, 11, true);
                  L.erase(std::find(L.begin(), L.end(), TCell{4, 10}));
                  return L;
              }())));
    EXPECT_EQ(Fill_Cells(*State, 1, 11, 11).size(), std::size_t(6 * 12 - 1));
    Size(16);
    const TCell_List All = Fill_Cells(*State, 1, 0, 0);
    EXPECT_EQ(All.size(), std::size_t(256 - 14 - 1));
    for (const TCell& C : All) {
        EXPECT_EQ(State->Sprites[1][C.X][C.Y], clBackground) << C.X << "," << C.Y;
    }

    const TCell_List Wall = Fill_Cells(*State, 1, 5, 3);
    EXPECT_EQ(Text(Sorted(Wall)), Text(Sorted([] {
                  TCell_List W = Box(5, 0, 5, 11, true);
                  W.push_back({4, 10});
                  W.push_back({6, 10});
                  return W;
              }())));
}

TEST_F(Shapes_Test, FillRegionsTouchingTheSquaresEdgeStopAtIt) {
    struct Case {
        int Size, X, Y;
        std::size_t Count;
    };
    // A blue column at x 3, rows 0..15 (all 16): left of it 3 columns, right the rest.
    for (int Y = 0; Y < 16; ++Y) {
        State->Sprites[2][3][Y] = clBlue;
    }
    const Case Cases[] = {{16, 0, 15, 3 * 16}, {16, 15, 0, 12 * 16}, {16, 3, 15, 16},
                          {8, 7, 7, 4 * 8},    {8, 0, 0, 3 * 8},     {8, 3, 0, 8},
                          {8, 8, 0, 0},        {16, -1, 0, 0},       {16, 0, 16, 0}};
    for (const Case& C : Cases) {
        Size(C.Size);
        const TCell_List Region = Fill_Cells(*State, 2, C.X, C.Y);
        EXPECT_EQ(Region.size(), C.Count) << "size " << C.Size << " at " << C.X << "," << C.Y;
        for (const TCell& Cell : Region) {
            EXPECT_TRUE(In_Square(*State, Cell.X, Cell.Y));
        }
    }
    EXPECT_TRUE(Fill_Cells(*State, 256, 0, 0).empty());
    EXPECT_TRUE(Fill_Cells(*State, -1, 0, 0).empty());
}

TEST_F(Shapes_Test, PaintCellsWritesOnlyListedCellsOfTheSquare) {
    Size(8);
    State->Sprites[3][10][10] = clBlue;
    const TEditor_State Before = *State;
    EXPECT_TRUE(Paint_Cells(*State, State->Sprites[3], {{0, 0}, {7, 7}, {8, 0}, {-1, 2}, {10, 10}}, clRed));
    for (int N = 0; N < 256; ++N) {
        for (int X = 0; X < 16; ++X) {
            for (int Y = 0; Y < 16; ++Y) {
                const bool Listed = N == 3 && ((X == 0 && Y == 0) || (X == 7 && Y == 7));
                EXPECT_EQ(State->Sprites[N][X][Y], Listed ? clRed : Before.Sprites[N][X][Y])
                    << N << ":" << X << "," << Y;
            }
        }
    }
    EXPECT_FALSE(Paint_Cells(*State, State->Sprites[3], {{0, 0}}, clRed));
}

}  // namespace
