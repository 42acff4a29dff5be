// The cell operations and the twelve transformations, checked against a
// forward reference (where each old cell goes) written independently of the
// operations' own source-cell rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/Sprite_Operations.h"

namespace {

using TOperation = void (*)(TEditor_State&, std::int32_t);

constexpr std::int32_t Int32_Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32_Max = std::numeric_limits<std::int32_t>::max();

// A value for every cell that differs from every other cell of sprites 0..255
// and from clBackground, so a misplaced or lost cell shows.
TColor Pattern(int N, int X, int Y) { return 0x01000000u | TColor(N) << 8 | TColor(X) << 4 | TColor(Y); }

// Fills all 16 x 16 cells whatever size the state has. The first index is the column: cell (3, 9)
// of sprite 5 holds 0x01000539.
TSprite Pattern_Sprite(int N) {
    TSprite Sprite{};
    for (int X = 0; X < 16; ++X) {
        for (int Y = 0; Y < 16; ++Y) {
            Sprite[X][Y] = Pattern(N, X, Y);
        }
    }
    return Sprite;
}

TSprite Blank_Sprite() {
    TSprite Sprite{};
    for (auto& Column : Sprite) {
        Column.fill(clBackground);
    }
    return Sprite;
}

// Equal sprites, or the differing cells (at most eight of them) with both values.
testing::AssertionResult Same_Cells(const TSprite& Actual, const TSprite& Expected) {
    std::ostringstream Out;
    int Differences = 0;
    for (int X = 0; X < 16; ++X) {
        for (int Y = 0; Y < 16; ++Y) {
            if (Actual[X][Y] != Expected[X][Y]) {
                // All differences are counted but only the first eight are written out, so a
                // wholly wrong sprite does not flood the log.
                if (Differences < 8) {
                    Out << " (" << X << ", " << Y << ") holds 0x" << std::hex << Actual[X][Y] << ", expected 0x"
                        << Expected[X][Y] << std::dec << ";";
                }
                ++Differences;
            }
        }
    }
    if (Differences == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Differences << " cells differ:" << Out.str();
}

struct TCell {
    int X;
    int Y;
};

// Where a transformation of an S x S square sends each old cell, and which
// cells it makes transparent. h stands for S / 2.
struct TReference {
    const char* Name;
    TOperation Operation;
    // Asked about a cell of the new square: true if the operation leaves it transparent.
    bool (*Blanked)(int S, int X, int Y);
    // Asked about a cell of the old square: where its value is written, or nullopt if it is
    // written nowhere. A mirror gives nullopt for the half it overwrites and for an odd middle
    // line, which keeps its own value.
    std::optional<TCell> (*Destination)(int S, int X, int Y);
};

// For flips and rotations, which fill every cell of the square from another, and for mirrors,
// which leave uncopied cells as they were.
bool None_Blanked(int, int, int) { return false; }

// Column 0 is at the left and row 0 at the top. In each move the line that falls off has no
// destination, and the line opposite is blanked because nothing arrives there.
const TReference References[] = {
    {"Move_Up", Move_Up, [](int S, int, int Y) { return Y == S - 1; },
     [](int, int X, int Y) {
         return Y >= 1 ? std::optional<TCell>({X, Y - 1}) : std::nullopt;
     }},
    {"Move_Down", Move_Down, [](int, int, int Y) { return Y == 0; },
     [](int S, int X, int Y) {
         return Y <= S - 2 ? std::optional<TCell>({X, Y + 1}) : std::nullopt;
     }},
    {"Move_Left", Move_Left, [](int S, int X, int) { return X == S - 1; },
     [](int, int X, int Y) {
         return X >= 1 ? std::optional<TCell>({X - 1, Y}) : std::nullopt;
     }},
    {"Move_Right", Move_Right, [](int, int X, int) { return X == 0; },
     [](int S, int X, int Y) {
         return X <= S - 2 ? std::optional<TCell>({X + 1, Y}) : std::nullopt;
     }},
    {"Flip_Horizontal", Flip_Horizontal, None_Blanked,
     [](int S, int X, int Y) {
         // Flip_Horizontal reverses the rows and keeps the columns: at size 16, (15, 0) goes to
         // (15, 15). Flip_Vertical is the one that reverses the columns.
         return std::optional<TCell>({X, S - 1 - Y});
     }},
    {"Flip_Vertical", Flip_Vertical, None_Blanked,
     [](int S, int X, int Y) {
         return std::optional<TCell>({S - 1 - X, Y});
     }},
    {"Mirror_Up_Down", Mirror_Up_Down, None_Blanked,
     [](int S, int X, int Y) {
         // At size 15 S / 2 is 7, so rows 0 to 6 go to rows 14 to 8 and the middle row 7 stays.
         return Y < S / 2 ? std::optional<TCell>({X, S - 1 - Y}) : std::nullopt;
     }},
    {"Mirror_Down_Up", Mirror_Down_Up, None_Blanked,
     [](int S, int X, int Y) {
         // S - S / 2 rather than S / 2 keeps the middle row of an odd size out: at 15 the source
         // starts at row 8, at 16 also at row 8.
         return Y >= S - S / 2 ? std::optional<TCell>({X, S - 1 - Y}) : std::nullopt;
     }},
    {"Mirror_Left_Right", Mirror_Left_Right, None_Blanked,
     [](int S, int X, int Y) {
         return X < S / 2 ? std::optional<TCell>({S - 1 - X, Y}) : std::nullopt;
     }},
    {"Mirror_Right_Left", Mirror_Right_Left, None_Blanked,
     [](int S, int X, int Y) {
         return X >= S - S / 2 ? std::optional<TCell>({S - 1 - X, Y}) : std::nullopt;
     }},
    {"Rotate_Left", Rotate_Left, None_Blanked,
     [](int S, int X, int Y) {
         // The top right cell (S - 1, 0) goes to (0, 0), a quarter turn to the left. Rotate_Right
         // sends it to (S - 1, S - 1).
         return std::optional<TCell>({Y, S - 1 - X});
     }},
    {"Rotate_Right", Rotate_Right, None_Blanked,
     [](int S, int X, int Y) {
         return std::optional<TCell>({S - 1 - Y, X});
     }},
};

// Starts from a copy of Old so that cells past the square, and cells neither blanked nor written
// to, keep their values. The second pass reads from Old, not New, so a cell already overwritten is
// never taken as a source.
TSprite Reference_Result(const TReference& Reference, const TSprite& Old, int S) {
    TSprite New = Old;
    for (int X = 0; X < S; ++X) {
        for (int Y = 0; Y < S; ++Y) {
            if (Reference.Blanked(S, X, Y)) {
                New[X][Y] = clBackground;
            }
        }
    }
    for (int X = 0; X < S; ++X) {
        for (int Y = 0; Y < S; ++Y) {
            if (std::optional<TCell> To = Reference.Destination(S, X, Y)) {
                New[To->X][To->Y] = Old[X][Y];
            }
        }
    }
    return New;
}

// 16 is the whole sprite, 15 has a middle line, 8 leaves cells outside the square, and at 1 the
// first and last line are the same.
const int Sizes[] = {16, 15, 8, 1};

// Sprites 4, 5 and 6 hold distinct patterns; Temp_Sprite holds a pattern of
// its own, so that writes into the wrong sprite or past the square show.
class Sprite_Operations : public testing::Test {
protected:
    std::unique_ptr<TEditor_State> State = std::make_unique<TEditor_State>();
    // The neighbours N - 1 and N + 1 exist as well, so a write that strays into either one can be
    // seen.
    static constexpr int N = 5;
    // Above 255, so no cell of Temp_Sprite can equal a pattern cell of a numbered sprite.
    static constexpr int Temp_Mark = 300;  // pattern number of Temp_Sprite

    // Tests also call this inside their loops to restore the patterns. It leaves the size and
    // Act_Color alone, so those must be set separately.
    void SetUp() override {
        for (int Sprite : {N - 1, N, N + 1}) {
            State->Sprites[Sprite] = Pattern_Sprite(Sprite);
        }
        State->Temp_Sprite = Pattern_Sprite(Temp_Mark);
    }

    void Set_Size(int Size) {
        State->Sprite_Width = Size;
        State->Sprite_Height = Size;
    }

    TSprite& Sprite(int Number = N) { return State->Sprites[Number]; }
};

TEST_F(Sprite_Operations, Each_Transformation_Matches_The_Reference_At_Every_Size) {
    for (int Size : Sizes) {
        for (const TReference& Reference : References) {
            SCOPED_TRACE(std::string(Reference.Name) + " at size " + std::to_string(Size));
            // The previous transformation changed sprite N and Temp_Sprite, so both are refilled
            // before each run.
            SetUp();
            Set_Size(Size);
            // A copy, not a reference: the operation works in place and would change the expected
            // source too.
            const TSprite Old = Sprite();

            Reference.Operation(*State, N);

            EXPECT_TRUE(Same_Cells(Sprite(), Reference_Result(Reference, Old, Size)));
            EXPECT_TRUE(Same_Cells(Sprite(N - 1), Pattern_Sprite(N - 1)));
            EXPECT_TRUE(Same_Cells(Sprite(N + 1), Pattern_Sprite(N + 1)));
            // Temp_Sprite holds the old square and nothing else changed in it.
            TSprite Temp = Pattern_Sprite(Temp_Mark);
            // At size 8 this replaces 64 cells, and the other 192 must still show pattern 300.
            for (int X = 0; X < Size; ++X) {
                for (int Y = 0; Y < Size; ++Y) {
                    Temp[X][Y] = Old[X][Y];
                }
            }
            EXPECT_TRUE(Same_Cells(State->Temp_Sprite, Temp));
        }
    }
}

// The places are written out as numbers instead of being taken from References, so a direction
// wrong in both the operation and the reference table would still be caught. One red cell on a
// blank sprite also shows any duplicate it leaves behind.
TEST_F(Sprite_Operations, Top_Right_Cell_Under_Rotations_And_Flips) {
    const struct {
        int Size;
        TOperation Operation;
        const char* Name;
        int X;
        int Y;
    } Cases[] = {
        {16, Rotate_Left, "Rotate_Left", 0, 0},
        {16, Rotate_Right, "Rotate_Right", 15, 15},
        {16, Flip_Horizontal, "Flip_Horizontal", 15, 15},
        {16, Flip_Vertical, "Flip_Vertical", 0, 0},
        {15, Rotate_Left, "Rotate_Left", 0, 0},
        {15, Rotate_Right, "Rotate_Right", 14, 14},
        {15, Flip_Horizontal, "Flip_Horizontal", 14, 14},
        {15, Flip_Vertical, "Flip_Vertical", 0, 0},
        {8, Rotate_Left, "Rotate_Left", 0, 0},
        {8, Rotate_Right, "Rotate_Right", 7, 7},
        {8, Flip_Horizontal, "Flip_Horizontal", 7, 7},
        {8, Flip_Vertical, "Flip_Vertical", 0, 0},
        {1, Rotate_Left, "Rotate_Left", 0, 0},
        {1, Rotate_Right, "Rotate_Right", 0, 0},
        {1, Flip_Horizontal, "Flip_Horizontal", 0, 0},
        {1, Flip_Vertical, "Flip_Vertical", 0, 0},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Name) + " at size " + std::to_string(Case.Size));
        Set_Size(Case.Size);
        Sprite() = Blank_Sprite();
        Sprite()[Case.Size - 1][0] = clRed;

        Case.Operation(*State, N);

        TSprite Expected = Blank_Sprite();
        Expected[Case.X][Case.Y] = clRed;
        EXPECT_TRUE(Same_Cells(Sprite(), Expected));
    }
}

TEST_F(Sprite_Operations, Rotations_And_Flips_Undo_Themselves_And_Mirrors_Are_Idempotent) {
    const std::pair<const char*, std::vector<TOperation>> Identities[] = {
        {"left then right", {Rotate_Left, Rotate_Right}},
        {"right then left", {Rotate_Right, Rotate_Left}},
        {"four left", {Rotate_Left, Rotate_Left, Rotate_Left, Rotate_Left}},
        {"four right", {Rotate_Right, Rotate_Right, Rotate_Right, Rotate_Right}},
        {"flip horizontal twice", {Flip_Horizontal, Flip_Horizontal}},
        {"flip vertical twice", {Flip_Vertical, Flip_Vertical}},
    };
    for (int Size : Sizes) {
        Set_Size(Size);
        for (const auto& [Name, Operations] : Identities) {
            SCOPED_TRACE(std::string(Name) + " at size " + std::to_string(Size));
            Sprite() = Pattern_Sprite(N);
            // Applied in the order listed. All pattern cells differ, so the final comparison holds
            // only if each cell is back in its own place.
            for (TOperation Operation : Operations) {
                Operation(*State, N);
            }
            EXPECT_TRUE(Same_Cells(Sprite(), Pattern_Sprite(N)));
        }
        // A mirror overwrites half the square and cannot be undone, but its source half is
        // untouched, so a second pass writes the same values again.
        for (TOperation Mirror : {Mirror_Up_Down, Mirror_Down_Up, Mirror_Left_Right, Mirror_Right_Left}) {
            SCOPED_TRACE("mirror twice at size " + std::to_string(Size));
            Sprite() = Pattern_Sprite(N);
            Mirror(*State, N);
            const TSprite Once = Sprite();
            Mirror(*State, N);
            EXPECT_TRUE(Same_Cells(Sprite(), Once));
        }
    }
}

// Moving up drops row 0 and blanks the last row. Moving down then pushes that blank row off,
// returns the others to their places and blanks row 0, so only row 0 is lost.
TEST_F(Sprite_Operations, Move_Up_Then_Down_Loses_The_Top_Row) {
    for (int Size : {16, 8}) {
        SCOPED_TRACE("size " + std::to_string(Size));
        Set_Size(Size);
        Sprite() = Pattern_Sprite(N);
        Move_Up(*State, N);
        Move_Down(*State, N);

        TSprite Expected = Pattern_Sprite(N);
        for (int X = 0; X < Size; ++X) {
            Expected[X][0] = clBackground;
        }
        EXPECT_TRUE(Same_Cells(Sprite(), Expected));
    }
}

TEST_F(Sprite_Operations, Sixteen_Move_Up_Empty_The_Square) {
    for (int Size : {16, 8}) {
        SCOPED_TRACE("size " + std::to_string(Size));
        Set_Size(Size);
        Sprite() = Pattern_Sprite(N);
        // A square of S rows is empty after S moves. At size 16 the last move is needed; at 8 the
        // last eight shift rows that are already blank.
        for (int Step = 0; Step < 16; ++Step) {
            Move_Up(*State, N);
        }
        TSprite Expected = Pattern_Sprite(N);
        for (int X = 0; X < Size; ++X) {
            for (int Y = 0; Y < Size; ++Y) {
                Expected[X][Y] = clBackground;
            }
        }
        EXPECT_TRUE(Same_Cells(Sprite(), Expected));
        // The check looks at all 256 cells, not just the square. At size 8 the pattern outside it
        // remains, so the sprite still counts as having pixels.
        EXPECT_EQ(Check_Sprite_Pixels(*State, N), Size < 16);
    }
}

TEST_F(Sprite_Operations, Size_15_Mirror_Left_Right_Writes_Columns_8_To_14_From_6_To_0) {
    Set_Size(15);
    Mirror_Left_Right(*State, N);
    for (int X = 0; X < 16; ++X) {
        for (int Y = 0; Y < 16; ++Y) {
            // 15 / 2 is 7, so columns 0 to 6 are the source and column X takes its value from 14 -
            // X. Column 7 is the middle, and column 15 and row 15 lie outside the square.
            const bool Written = X >= 8 && X <= 14 && Y <= 14;
            const TColor Expected = Written ? Pattern(N, 14 - X, Y) : Pattern(N, X, Y);
            EXPECT_EQ(Sprite()[X][Y], Expected) << "cell (" << X << ", " << Y << ")";
        }
    }
    // Literal examples from both edges of the written half and from the middle column, independent
    // of the formula in the loop.
    EXPECT_EQ(Sprite()[8][0], Pattern(N, 6, 0));
    EXPECT_EQ(Sprite()[14][3], Pattern(N, 0, 3));
    EXPECT_EQ(Sprite()[7][3], Pattern(N, 7, 3));
}

TEST_F(Sprite_Operations, Nothing_Outside_A_Smaller_Square_Is_Written) {
    const TOperation Operations[] = {Move_Up,           Move_Down,         Move_Left,      Move_Right,
                                     Flip_Horizontal,   Flip_Vertical,     Mirror_Up_Down, Mirror_Down_Up,
                                     Mirror_Left_Right, Mirror_Right_Left, Rotate_Left,    Rotate_Right};
    for (int Size : {15, 8}) {
        SetUp();
        Set_Size(Size);
        // The operations run one after another without a reset. The state of the square does not
        // matter here, only that no step touches a cell outside it.
        for (TOperation Operation : Operations) {
            Operation(*State, N);
        }
        // The source holds pattern 6, so a copied cell outside the square would differ from the
        // expected pattern 5.
        Copy_Sprite(*State, N + 1, N);
        for (int X = 0; X < 16; ++X) {
            for (int Y = 0; Y < 16; ++Y) {
                // Either coordinate past the size puts a cell outside: at 15 that is column 15 and
                // row 15, 31 cells in all.
                if (X >= Size || Y >= Size) {
                    EXPECT_EQ(Sprite()[X][Y], Pattern(N, X, Y))
                        << "size " << Size << " cell (" << X << ", " << Y << ")";
                    EXPECT_EQ(State->Temp_Sprite[X][Y], Pattern(Temp_Mark, X, Y));
                }
            }
        }
    }
}

TEST_F(Sprite_Operations, Size_1_Moves_Empty_The_Cell_And_The_Rest_Keep_It) {
    Set_Size(1);
    for (const TReference& Reference : References) {
        SCOPED_TRACE(Reference.Name);
        // Set again for each operation, since a move before it leaves the cell blank.
        Sprite()[0][0] = clYellow;
        Reference.Operation(*State, N);
        // In a 1 x 1 square the only line is both the one that falls off and the one blanked, so a
        // move empties it. Flips and rotations map the cell to itself, and for mirrors 1 / 2 is 0,
        // so they have no source line.
        const bool Is_Move = std::string(Reference.Name).starts_with("Move_");
        EXPECT_EQ(Sprite()[0][0], Is_Move ? clBackground : clYellow);
    }
}

TEST_F(Sprite_Operations, Paint_And_Erase_Set_One_Cell_By_Column_And_Row) {
    State->Act_Color = clAqua;
    // Painting at (3, 9) and erasing at (9, 3) makes a swap of column and row visible. The painted
    // cell must also survive the erasing, as Expected carries on from the first step.
    Paint_Cell(*State, N, 3, 9);
    TSprite Expected = Pattern_Sprite(N);
    Expected[3][9] = clAqua;
    EXPECT_TRUE(Same_Cells(Sprite(), Expected));

    Erase_Cell(*State, N, 9, 3);
    Expected[9][3] = clBackground;
    EXPECT_TRUE(Same_Cells(Sprite(), Expected));
}

TEST_F(Sprite_Operations, Check_Sprite_Pixels_Follows_Painting_And_Erasing) {
    Sprite() = Blank_Sprite();
    EXPECT_FALSE(Check_Sprite_Pixels(*State, N));

    // Painting with the background colour counts as leaving the cell empty.
    State->Act_Color = clBackground;
    Paint_Cell(*State, N, 0, 0);
    EXPECT_FALSE(Check_Sprite_Pixels(*State, N));

    // Every one of these palette colours must count as a pixel, number 0 included. The cell used
    // is the last corner, so a scan that stops short would miss it.
    for (int Number = 0; Number < 8; ++Number) {
        State->Act_Color = Palette_Color(Number);
        Paint_Cell(*State, N, 15, 15);
        EXPECT_TRUE(Check_Sprite_Pixels(*State, N)) << "colour " << Number;
        Erase_Cell(*State, N, 15, 15);
        EXPECT_FALSE(Check_Sprite_Pixels(*State, N)) << "colour " << Number;
    }
}

TEST_F(Sprite_Operations, Clear_And_Check_Cover_All_Cells_Whatever_The_Size) {
    Set_Size(8);
    Sprite() = Blank_Sprite();
    // Cell (12, 12) is outside the 8 x 8 square and still makes the sprite count as used. Black is
    // a colour like any other; only clBackground is empty.
    Sprite()[12][12] = clBlack;
    EXPECT_TRUE(Check_Sprite_Pixels(*State, N));

    Sprite() = Pattern_Sprite(N);
    // Clearing also ignores the size, unlike the transformations and Copy_Sprite, which keep to
    // the square.
    Clear_Sprite(*State, N);
    EXPECT_TRUE(Same_Cells(Sprite(), Blank_Sprite()));
    EXPECT_FALSE(Check_Sprite_Pixels(*State, N));
    EXPECT_TRUE(Same_Cells(Sprite(N + 1), Pattern_Sprite(N + 1)));
}

TEST_F(Sprite_Operations, Copy_Sprite_Copies_The_Square_Only) {
    Set_Size(8);
    Copy_Sprite(*State, N - 1, N);

    TSprite Expected = Pattern_Sprite(N);
    for (int X = 0; X < 8; ++X) {
        for (int Y = 0; Y < 8; ++Y) {
            Expected[X][Y] = Pattern(N - 1, X, Y);
        }
    }
    EXPECT_TRUE(Same_Cells(Sprite(), Expected));
    EXPECT_TRUE(Same_Cells(Sprite(N - 1), Pattern_Sprite(N - 1)));
    // Copying does not go through Temp_Sprite, so what that held is still there afterwards.
    EXPECT_TRUE(Same_Cells(State->Temp_Sprite, Pattern_Sprite(Temp_Mark)));

    // Source and target may be the same sprite, which then stays as it is.
    Copy_Sprite(*State, N, N);
    EXPECT_TRUE(Same_Cells(Sprite(), Expected));
}

TEST_F(Sprite_Operations, An_Empty_Square_Changes_No_Cell) {
    // A size of zero or less means a square without cells. No refill is needed between the sizes,
    // because nothing may change.
    for (int Size : {0, -1, -16, Int32_Min}) {
        SCOPED_TRACE("size " + std::to_string(Size));
        Set_Size(Size);
        for (const TReference& Reference : References) {
            Reference.Operation(*State, N);
        }
        Copy_Sprite(*State, N + 1, N);
        Sprite_To_Temp(*State, N + 1);
        EXPECT_TRUE(Same_Cells(Sprite(), Pattern_Sprite(N)));
        EXPECT_TRUE(Same_Cells(State->Temp_Sprite, Pattern_Sprite(Temp_Mark)));
    }
    // Clearing and the emptiness test still cover the whole sprite.
    EXPECT_TRUE(Check_Sprite_Pixels(*State, N));
    Clear_Sprite(*State, N);
    EXPECT_TRUE(Same_Cells(Sprite(), Blank_Sprite()));
}

TEST_F(Sprite_Operations, A_Size_Above_64_Works_On_The_Whole_Sprite_Only) {
    // Larger sizes act as the full 16 x 16. A loop that trusted the size itself would run past the
    // sprite's arrays, and with Int32_Max almost without end.
    for (int Size : {65, 1000, Int32_Max}) {
        for (const TReference& Reference : References) {
            SCOPED_TRACE(std::string(Reference.Name) + " at size " + std::to_string(Size));
            SetUp();
            Set_Size(Size);
            Reference.Operation(*State, N);
            EXPECT_TRUE(Same_Cells(Sprite(), Reference_Result(Reference, Pattern_Sprite(N), Sprite_Cells)));
            EXPECT_TRUE(Same_Cells(Sprite(N - 1), Pattern_Sprite(N - 1)));
            EXPECT_TRUE(Same_Cells(Sprite(N + 1), Pattern_Sprite(N + 1)));
        }
    }
}

TEST_F(Sprite_Operations, Rotations_With_Width_And_Height_Apart_Stay_In_The_Store) {
    // A rotation swaps the axes, so with unequal sides an index made from the width can land
    // outside the height. The exact picture is not fixed here; only the neighbours and the origin
    // of each value are checked.
    for (std::pair<int, int> Size : {std::pair{16, 3}, std::pair{3, 16}, std::pair{40, 2}}) {
        SetUp();
        State->Sprite_Width = Size.first;
        State->Sprite_Height = Size.second;
        Rotate_Left(*State, N);
        Rotate_Right(*State, N);
        EXPECT_TRUE(Same_Cells(Sprite(N - 1), Pattern_Sprite(N - 1)));
        EXPECT_TRUE(Same_Cells(Sprite(N + 1), Pattern_Sprite(N + 1)));
        // Only cells of the square that was copied are read from Temp_Sprite.
        for (int X = 0; X < 16; ++X) {
            for (int Y = 0; Y < 16; ++Y) {
                // The shift and mask take out the pattern number: 0x01000539 gives 5, while a cell
                // of Temp_Sprite's own pattern would give 300. Finding 300 would mean a cell was
                // read that had not been copied there first.
                EXPECT_NE(Sprite()[X][Y] >> 8 & 0xFFFF, TColor(Temp_Mark)) << "cell (" << X << ", " << Y << ")";
            }
        }
    }
}

TEST_F(Sprite_Operations, Sprite_Numbers_Outside_The_Store_Do_Nothing) {
    // SetUp fills only sprites 4 to 6. The first and last sprites get patterns too, as they are
    // nearest to the bad numbers -1 and 256 and serve as the valid side of the copies below.
    State->Sprites[0] = Pattern_Sprite(0);
    State->Sprites[255] = Pattern_Sprite(255);
    State->Act_Color = clWhite;
    // A full copy of the state, so a stray write to any sprite shows, not just one to those filled
    // here.
    const auto Before = std::make_unique<TEditor_State>(*State);

    for (std::int32_t Bad : {-1, 256, Int32_Min, Int32_Max}) {
        SCOPED_TRACE("sprite " + std::to_string(Bad));
        for (const TReference& Reference : References) {
            Reference.Operation(*State, Bad);
        }
        Paint_Cell(*State, Bad, 0, 0);
        Erase_Cell(*State, Bad, 0, 0);
        Clear_Sprite(*State, Bad);
        Sprite_To_Temp(*State, Bad);
        // One call has a bad source and the next a bad target; either alone must be enough to stop
        // the copy.
        Copy_Sprite(*State, Bad, 255);
        Copy_Sprite(*State, 0, Bad);
        // A number outside the store is answered like an empty sprite.
        EXPECT_FALSE(Check_Sprite_Pixels(*State, Bad));
    }
    EXPECT_TRUE(State->Sprites == Before->Sprites);
    EXPECT_TRUE(Same_Cells(State->Temp_Sprite, Before->Temp_Sprite));
}

TEST_F(Sprite_Operations, Cells_Outside_The_Sprite_Are_Not_Painted_Or_Erased) {
    State->Act_Color = clWhite;
    const auto Before = std::make_unique<TEditor_State>(*State);
    // In each pair at least one coordinate is outside 0 to 15, including pairs where the other is
    // valid, so both must be checked.
    const std::pair<std::int32_t, std::int32_t> Bad_Cells[] = {
        {-1, 0}, {0, -1}, {16, 0}, {0, 16}, {16, 16}, {Int32_Min, 0}, {0, Int32_Max},
    };
    for (auto [X, Y] : Bad_Cells) {
        Paint_Cell(*State, N, X, Y);
        Erase_Cell(*State, N, X, Y);
    }
    // Compares the whole store, since a row or column past the end could otherwise spill unnoticed
    // into another column or sprite.
    EXPECT_TRUE(State->Sprites == Before->Sprites);
}

}  // namespace
