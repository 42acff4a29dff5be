// The cells of a straight stroke between two cells, cut to the area.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "model/Cell_Line.h"

namespace {

using TCells = std::vector<TCell>;

// Joins the cells in the order given, so comparing two texts checks the order as well as the set
// of cells, and a failure prints readable coordinates. An empty list gives an empty string.
std::string Text(const TCells& Cells) {
    std::string Result;
    for (const TCell& C : Cells) Result += "(" + std::to_string(C.X) + "," + std::to_string(C.Y) + ")";
    return Result;
}

// Each step moves one cell on the longer axis and rounds the other one. From (0, 0) to (6, 2) the
// row at column 2 is 2/3, rounded to 1, and at column 5 it is 5/3, rounded to 2. Exact halves
// round away from the start, so a stroke and its reverse may differ: between (0, 0) and (2, 1) the
// middle cell is (1, 1) one way and (1, 0) the other.
TEST(Cell_Line, Steps_One_Cell_Along_The_Longer_Axis_Both_Ends_Included) {
    struct TCase {
        const char* Name;
        int X0, Y0, X1, Y1;
        TCells Cells;
    };
    const TCase Cases[] = {
        {"one cell", 3, 4, 3, 4, {{3, 4}}},
        {"neighbours", 3, 4, 4, 4, {{3, 4}, {4, 4}}},
        {"across", 0, 2, 4, 2, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"down", 5, 0, 5, 3, {{5, 0}, {5, 1}, {5, 2}, {5, 3}}},
        {"diagonal", 0, 4, 4, 0, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}},
        {"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
        {"shallow backwards", 6, 2, 0, 0, {{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {"steep", 1, 1, 2, 5, {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {"a half rounds away from the start", 0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
        {"a half backwards", 2, 1, 0, 0, {{2, 1}, {1, 0}, {0, 0}}},
    };
    // Every end in the table lies inside 16 x 16, so cutting to the area plays no part in these
    // results.
    for (const TCase& Case : Cases)
        EXPECT_EQ(Text(Cells_On_Line(Case.X0, Case.Y0, Case.X1, Case.Y1, 16, 16)), Text(Case.Cells)) << Case.Name;
}

TEST(Cell_Line, Gives_Only_The_Cells_Inside_The_Area) {
    // From (13, 0) out to (17, 0), and back in from (17, 5) to (15, 5).
    EXPECT_EQ(Text(Cells_On_Line(13, 0, 17, 0, 16, 16)), Text({{13, 0}, {14, 0}, {15, 0}}));
    // The stroke visits columns 17, 16 and 15, and only the last is within 0 to 15. The cell that
    // enters the area must not be lost because the start is outside.
    EXPECT_EQ(Text(Cells_On_Line(17, 5, 15, 5, 16, 16)), Text({{15, 5}}));
    // Wholly outside, and an empty area.
    EXPECT_TRUE(Cells_On_Line(16, 0, 20, 10, 16, 16).empty());
    EXPECT_TRUE(Cells_On_Line(-3, -1, -1, -5, 16, 16).empty());
    // With width and height 0 even the start cell (0, 0) is outside.
    EXPECT_TRUE(Cells_On_Line(0, 0, 3, 3, 0, 0).empty());
    // A smaller square: the size 8 a file may set.
    EXPECT_EQ(Text(Cells_On_Line(5, 7, 9, 7, 8, 8)), Text({{5, 7}, {6, 7}, {7, 7}}));
}

TEST(Cell_Line, Ends_Anywhere_In_The_Int_Range_Take_No_Longer_Than_The_Area) {
    const auto Start = std::chrono::steady_clock::now();
    // The ends lie 4294967295 columns apart, a difference that does not fit in an int and far too
    // many cells to visit one by one.
    const TCells Across = Cells_On_Line(INT_MIN, 3, INT_MAX, 3, 16, 16);
    // An assertion that ends the test, because the loop below indexes 16 entries.
    ASSERT_EQ(Across.size(), 16u);
    for (int X = 0; X < 16; ++X) EXPECT_EQ(Across[static_cast<std::size_t>(X)], (TCell{X, 3}));
    // The order still runs from the start of the stroke, so the cell nearest to the far end, (15,
    // 15), comes first.
    EXPECT_EQ(Text(Cells_On_Line(INT_MAX, INT_MAX, 0, 0, 16, 16)), Text({{15, 15},
                                                                         {14, 14},
                                                                         {13, 13},
                                                                         {12, 12},
                                                                         {11, 11},
                                                                         {10, 10},
                                                                         {9, 9},
                                                                         {8, 8},
                                                                         {7, 7},
                                                                         {6, 6},
                                                                         {5, 5},
                                                                         {4, 4},
                                                                         {3, 3},
                                                                         {2, 2},
                                                                         {1, 1},
                                                                         {0, 0}}));
    // The columns cross the area here but the row never does.
    EXPECT_TRUE(Cells_On_Line(INT_MIN, INT_MIN, INT_MAX, INT_MIN, 16, 16).empty());
    // The limit covers all three calls together, as Start is taken before the first.
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(1));
}

}  // namespace
