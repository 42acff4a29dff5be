#include "model/Sprite_Shapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

int Sign(int Value) { return (Value > 0) - (Value < 0); }

int Bound(int Value) { return std::clamp(Value, -Shape_Reach, Sprite_Cells + Shape_Reach); }

void Add_If_Inside(const TEditor_State& State, TCases& Cells, int X, int Y)
{
    if (In_Square(State, X, Y)) {
        Cells.push_back({X, Y});
    }
}

}  // namespace

bool In_Square(const TEditor_State& State, int X, int Y)
{
    return X >= 0 && Y >= 0 && X < Square_Width(State) && Y < Square_Height(State);
}

TCases Line_Cells(const TEditor_State& State, int X0, int Y0, int X1, int Y1)
{
    X0 = Bound(X0);
    Y0 = Bound(Y0);
    X1 = Bound(X1);
    Y1 = Bound(Y1);
    const int Dx = X1 - X0;
    const int Dy = Y1 - Y0;
    const int N = std::max(std::abs(Dx), std::abs(Dy));
    TCases Cells;
    if (N == 0) {
        Add_If_Inside(State, Cells, X0, Y0);
        return Cells;
    }
    // Step I lies I / N of the way: the minor offset is I * d / N rounded to
    // the nearest whole cell, halves away from the start, in integers only.
    const auto Nearest = [N](int I, int D) {
        const int Num = 2 * I * std::abs(D) + N;
        return Sign(D) * (Num / (2 * N));
    };
    for (int I = 0; I <= N; ++I) {
        const int X = std::abs(Dx) >= std::abs(Dy) ? X0 + Sign(Dx) * I : X0 + Nearest(I, Dx);
        const int Y = std::abs(Dx) >= std::abs(Dy) ? Y0 + Nearest(I, Dy) : Y0 + Sign(Dy) * I;
        Add_If_Inside(State, Cells, X, Y);
    }
    return Cells;
}

TCases Rectangle_Cells(const TEditor_State& State, int X0, int Y0, int X1, int Y1, bool Filled)
{
    // Only the part of the rectangle over the square can list cells, so the
    // walk is bounded by the square whatever the corners.
    const int L = std::min(X0, X1), R = std::max(X0, X1);
    const int T = std::min(Y0, Y1), B = std::max(Y0, Y1);
    TCases Cells;
    for (int X = std::max(L, 0); X <= std::min(R, Square_Width(State) - 1); ++X) {
        for (int Y = std::max(T, 0); Y <= std::min(B, Square_Height(State) - 1); ++Y) {
            if (Filled || X == L || X == R || Y == T || Y == B) {
                Cells.push_back({X, Y});
            }
        }
    }
    return Cells;
}

TCases Fill_Cells(const TEditor_State& State, std::int32_t N, int X, int Y)
{
    TCases Region;
    if (!Is_Store_Sprite(N) || !In_Square(State, X, Y)) {
        return Region;
    }
    const TSprite& Sprite = State.Sprites[static_cast<std::size_t>(N)];
    const TColor Value = Sprite[X][Y];
    std::array<std::array<bool, Sprite_Cells>, Sprite_Cells> Seen{};
    TCases Pending{{X, Y}};
    Seen[X][Y] = true;
    while (!Pending.empty()) {
        const TCase C = Pending.back();
        Pending.pop_back();
        Region.push_back(C);
        const TCase Next[] = {{C.X - 1, C.Y}, {C.X + 1, C.Y}, {C.X, C.Y - 1}, {C.X, C.Y + 1}};
        for (const TCase& M : Next) {
            if (In_Square(State, M.X, M.Y) && !Seen[M.X][M.Y] && Sprite[M.X][M.Y] == Value) {
                Seen[M.X][M.Y] = true;
                Pending.push_back(M);
            }
        }
    }
    return Region;
}

bool Paint_Cells(const TEditor_State& State, TSprite& Sprite, const TCases& Cells, TColor Color)
{
    bool Changed = false;
    for (const TCase& C : Cells) {
        if (In_Square(State, C.X, C.Y) && Sprite[C.X][C.Y] != Color) {
            Sprite[C.X][C.Y] = Color;
            Changed = true;
        }
    }
    return Changed;
}
