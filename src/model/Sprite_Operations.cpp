#include "model/Sprite_Operations.h"

#include <algorithm>

namespace {

// True when (X, Y) lies in the cells in use, the set's width and height
// bounded to the store.
bool Is_Cell(const TSprite_Set& State, std::int32_t X, std::int32_t Y) {
    return X >= 0 && X < Square_Width(State) && Y >= 0 && Y < Square_Height(State);
}

// The cells in use, bounded to the store: W columns, H rows, each 0..64.
struct TSquare {
    int W;
    int H;
};

TSquare Square_Of(const TSprite_Set& State) { return {Square_Width(State), Square_Height(State)}; }

// What a transformation writes into one cell of the square: nothing (the cell
// keeps its value), transparent, or the old cell (X, Y) from Temp_Sprite.
struct TSource {
    enum TKind { Keep, Blank, Old } Kind;
    int X = 0;
    int Y = 0;
};

constexpr TSource Keep{TSource::Keep};
constexpr TSource Blank{TSource::Blank};
constexpr TSource Old(int X, int Y) { return {TSource::Old, X, Y}; }

// A transformation: for each cell (X, Y) of the square, where its new value
// comes from.
using TRule = TSource (*)(TSquare S, int X, int Y);

// Copies the square of sprite N into Temp_Sprite, then rebuilds the square from
// that copy by Rule. An old cell outside the square (only a rotation with W and
// H apart could name one) leaves the cell as it is, so nothing is read that the
// copy did not fill.
void Transform(TEditor_State& State, std::int32_t N, TRule Rule) {
    if (!Is_Store_Sprite(N)) {
        return;
    }
    Sprite_To_Temp(State, N);
    const TSquare S = Square_Of(State);
    TSprite& Sprite = Sprite_To_Write(State, N);
    const TSprite& Temp = State.Temp_Sprite;
    for (int X = 0; X < S.W; ++X) {
        for (int Y = 0; Y < S.H; ++Y) {
            const TSource Source = Rule(S, X, Y);
            if (Source.Kind == TSource::Blank) {
                Sprite[X][Y] = clBackground;
            } else if (Source.Kind == TSource::Old && Source.X >= 0 && Source.X < S.W && Source.Y >= 0 &&
                       Source.Y < S.H) {
                Sprite[X][Y] = Temp.Cell(Source.X, Source.Y);
            }
        }
    }
}

}  // namespace

void Paint_Cell(TEditor_State& State, std::int32_t N, std::int32_t X, std::int32_t Y) {
    if (Is_Store_Sprite(N) && Is_Cell(State, X, Y)) {
        Sprite_To_Write(State, N)[X][Y] = State.Act_Color;
    }
}

void Erase_Cell(TEditor_State& State, std::int32_t N, std::int32_t X, std::int32_t Y) {
    if (Is_Store_Sprite(N) && Is_Cell(State, X, Y)) {
        Sprite_To_Write(State, N)[X][Y] = clBackground;
    }
}

void Clear_Sprite(TEditor_State& State, std::int32_t N) {
    if (!Is_Store_Sprite(N)) {
        return;
    }
    State.Sprites[static_cast<std::size_t>(N)] = TSprite(clBackground);
}

bool Check_Sprite_Pixels(const TSprite_Set& State, std::int32_t SpriteNum) {
    if (!Is_Store_Sprite(SpriteNum)) {
        return false;
    }
    // The cells in use, and never fewer than the top-left 16 x 16 that every
    // set of up to 16 x 16 has always been looked at by.
    const int W = std::max(Square_Width(State), 16);
    const int H = std::max(Square_Height(State), 16);
    const TSprite& Sprite = State.Sprites[static_cast<std::size_t>(SpriteNum)];
    // Only the cells the sprite holds are looked at; those it does not hold
    // all have its rest.
    const int Held_W = std::min(W, Sprite.Columns());
    const int Held_H = std::min(H, Sprite.Rows());
    if (Sprite.Rest() != clBackground && (Held_W < W || Held_H < H)) return true;
    for (int X = 0; X < Held_W; ++X) {
        const TColor* const Column = Sprite.Column_Cells(X);
        if (std::any_of(Column, Column + Held_H, [](TColor Cell) { return Cell != clBackground; })) return true;
    }
    return false;
}

void Copy_Sprite(TSprite_Set& State, std::int32_t Source, std::int32_t Target) {
    if (!Is_Store_Sprite(Source) || !Is_Store_Sprite(Target)) {
        return;
    }
    const TSquare S = Square_Of(State);
    if (Source == Target) return;
    const TSprite& From = State.Sprites[static_cast<std::size_t>(Source)];
    TSprite& To = Sprite_To_Write(State, Target);
    for (int X = 0; X < S.W; ++X) {
        TColor* const Column = To.Column_Cells(X);
        for (int Y = 0; Y < S.H; ++Y) Column[Y] = From.Cell(X, Y);
    }
}

void Sprite_To_Temp(TEditor_State& State, std::int32_t NumSprite) {
    if (!Is_Store_Sprite(NumSprite)) {
        return;
    }
    const TSquare S = Square_Of(State);
    const TSprite& From = State.Sprites[static_cast<std::size_t>(NumSprite)];
    TSprite& Temp = State.Temp_Sprite;
    Temp.Fit(S.W, S.H);
    for (int X = 0; X < S.W; ++X) {
        TColor* const Column = Temp.Column_Cells(X);
        for (int Y = 0; Y < S.H; ++Y) Column[Y] = From.Cell(X, Y);
    }
}

// Each transformation is its rule: the source of new[X][Y] in the old square.
// The mirrors' halves S.W / 2 and S.H / 2 round toward zero, so the middle
// column or row of an odd size is neither written nor copied.

void Move_Up(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return Y < S.H - 1 ? Old(X, Y + 1) : Blank; });
}

void Move_Down(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare, int X, int Y) { return Y >= 1 ? Old(X, Y - 1) : Blank; });
}

void Move_Left(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return X < S.W - 1 ? Old(X + 1, Y) : Blank; });
}

void Move_Right(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare, int X, int Y) { return X >= 1 ? Old(X - 1, Y) : Blank; });
}

void Flip_Horizontal(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return Old(X, S.H - 1 - Y); });
}

void Flip_Vertical(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return Old(S.W - 1 - X, Y); });
}

void Mirror_Up_Down(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return Y >= S.H - S.H / 2 ? Old(X, S.H - 1 - Y) : Keep; });
}

void Mirror_Down_Up(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return Y < S.H / 2 ? Old(X, S.H - 1 - Y) : Keep; });
}

void Mirror_Left_Right(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return X >= S.W - S.W / 2 ? Old(S.W - 1 - X, Y) : Keep; });
}

void Mirror_Right_Left(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return X < S.W / 2 ? Old(S.W - 1 - X, Y) : Keep; });
}

// The rotations turn the W x W square, so both directions use W.
void Rotate_Left(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return Old(S.W - 1 - Y, X); });
}

void Rotate_Right(TEditor_State& State, std::int32_t N) {
    Transform(State, N, [](TSquare S, int X, int Y) { return Old(Y, S.W - 1 - X); });
}

bool Resize_Cuts_Cells(const TSprite_Set& State, std::int32_t Width, std::int32_t Height) {
    const int W = Square_Width(State);
    const int H = Square_Height(State);
    for (const TSprite& Sprite : State.Sprites)
        for (int X = 0; X < W; ++X)
            for (int Y = 0; Y < H; ++Y)
                if ((X >= Width || Y >= Height) && Sprite[X][Y] != clBackground) return true;
    return false;
}

void Resize_Sprites(TSprite_Set& State, std::int32_t Width, std::int32_t Height) {
    const int Kept_W = std::min(Square_Width(State), std::clamp<std::int32_t>(Width, 1, Sprite_Cells));
    const int Kept_H = std::min(Square_Height(State), std::clamp<std::int32_t>(Height, 1, Sprite_Cells));
    for (TSprite& Sprite : State.Sprites) Sprite.Clear_Outside(Kept_W, Kept_H, clBackground);
    State.Sprite_Width = std::clamp<std::int32_t>(Width, 1, Sprite_Cells);
    State.Sprite_Height = std::clamp<std::int32_t>(Height, 1, Sprite_Cells);
}
