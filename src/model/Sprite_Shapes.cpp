/*
 * Lists the cells that a line, a rectangle or a fill covers, and writes one colour into such a
 * list. The listing functions leave the set as it is, so a caller can list cells first and hand
 * them to Paint_Cells after. Each list is cut to the square in use.
 */
#include "model/Sprite_Shapes.h"

#include <algorithm>
#include <array>

bool In_Square(const TSprite_Set& State, int X, int Y) {
    return X >= 0 && Y >= 0 && X < Square_Width(State) && Y < Square_Height(State);
}

TCell_List Line_Cells(const TSprite_Set& State, int X0, int Y0, int X1, int Y1) {
    return Cells_On_Line(X0, Y0, X1, Y1, Square_Width(State), Square_Height(State));
}

TCell_List Rectangle_Cells(const TSprite_Set& State, int X0, int Y0, int X1, int Y1, bool Filled) {
    // Only the part of the rectangle over the square can list cells, so the
    // walk is bounded by the square whatever the corners.
    const int L = std::min(X0, X1), R = std::max(X0, X1);
    const int T = std::min(Y0, Y1), B = std::max(Y0, Y1);
    TCell_List Cells;
    // The loops are clipped but the edge test uses the unclipped corners, so an edge off the
    // square is not drawn along its border: in a 16 x 16 square, corners (-3, 2) and (5, 6) list
    // only rows 2 and 6 in column 0.
    for (int X = std::max(L, 0); X <= std::min(R, Square_Width(State) - 1); ++X) {
        for (int Y = std::max(T, 0); Y <= std::min(B, Square_Height(State) - 1); ++Y) {
            if (Filled || X == L || X == R || Y == T || Y == B) {
                Cells.push_back({X, Y});
            }
        }
    }
    return Cells;
}

TCell_List Fill_Cells(const TSprite_Set& State, std::int32_t N, int X, int Y) {
    TCell_List Region;
    if (!Is_Store_Sprite(N) || !In_Square(State, X, Y)) {
        return Region;
    }
    const TSprite& Sprite = State.Sprites[static_cast<std::size_t>(N)];
    const TColor Value = Sprite[X][Y];
    std::array<std::array<bool, Sprite_Cells>, Sprite_Cells> Seen{};
    TCell_List Pending{{X, Y}};
    Seen[X][Y] = true;
    while (!Pending.empty()) {
        const TCell C = Pending.back();
        Pending.pop_back();
        Region.push_back(C);
        const TCell Next[] = {{C.X - 1, C.Y}, {C.X + 1, C.Y}, {C.X, C.Y - 1}, {C.X, C.Y + 1}};
        for (const TCell& M : Next) {
            // The bounds test comes first because it guards both indexes. Marking a cell when it
            // is pushed, not when it is popped, lets it enter Pending only once, so Region holds
            // no duplicates.
            if (In_Square(State, M.X, M.Y) && !Seen[M.X][M.Y] && Sprite[M.X][M.Y] == Value) {
                Seen[M.X][M.Y] = true;
                Pending.push_back(M);
            }
        }
    }
    return Region;
}

bool Paint_Cells(const TSprite_Set& State, TSprite& Sprite, const TCell_List& Cells, TColor Color) {
    bool Changed = false;
    for (const TCell& C : Cells) {
        // A cell already of Color is skipped, so a list that alters nothing returns false without
        // calling Fit.
        if (In_Square(State, C.X, C.Y) && Sprite.Cell(C.X, C.Y) != Color) {
            Sprite.Fit(Square_Width(State), Square_Height(State));
            Sprite.Cell_Ref(C.X, C.Y) = Color;
            Changed = true;
        }
    }
    return Changed;
}
