// Drawing of the four surfaces: the editing grid, the mini preview, the
// active-colour box and the transparent palette entry. Drawing reads the editor
// state and writes only pixels.

#include <algorithm>
#include <array>
#include <cstdint>

#include "window/Main.h"

namespace {

// Half the colour of the look and half the transparent colour: how a cell of
// the sprite before shows in a transparent cell of the actual one.
TColor Onion_Color(const TCell_Look& Look) {
    if (Look.Transparent || Look.Colour == clBackground) return clBackground;
    const TColor Value = Look.Colour;
    const QRgb Under = To_Rgb(clBackground);
    const QRgb Over = To_Rgb(Value);
    const auto Mix = [](int A, int B) { return static_cast<TColor>((A + B) / 2); };
    return Mix(qRed(Over), qRed(Under)) | Mix(qGreen(Over), qGreen(Under)) << 8 | Mix(qBlue(Over), qBlue(Under)) << 16;
}

}  // namespace

void TForm1::Draw_X_Mark(TCanvas& Canvas, int L, int T, int R, int B) {
    Canvas.Line(L, T, R, B, clWhite);
    Canvas.Line(R, T, L, B, clWhite);
}

void TForm1::Fill_Cell_Box(int X, int Y, TColor Color) {
    const int C = State.Case_Size;
    Img_Sprite->Canvas().Fill(X * C + 1, Y * C + 1, X * C + C - 1, Y * C + C - 1, Color);
}

void TForm1::Draw_Cell_X_Mark(int X, int Y) {
    const int C = State.Case_Size;
    Draw_X_Mark(Img_Sprite->Canvas(), X * C + 1, Y * C + 1, X * C + C - 1, Y * C + C - 1);
}

void TForm1::Fill_Mini_Box(int X, int Y, TColor Color) {
    const int M = State.Mini_Case_Size;
    Img_Mini->Canvas().Fill(X * M, Y * M, X * M + M, Y * M + M, Color);
}

const TSprite* TForm1::Onion_Sprite() const {
    if (!Onion_Skin_ || Anim_Timer->Enabled()) return nullptr;
    if (!Is_Store_Sprite(State.Actual_Sprite) || !Is_Store_Sprite(State.Actual_Sprite - 1)) return nullptr;
    return &State.Sprites[static_cast<std::size_t>(State.Actual_Sprite - 1)];
}

// A cell as its target shows it: its colour, or the transparent colour with the
// X mark (and a dot in the middle for a cell that is not a space, such as a 0
// on the PicoMite); a character the target reads wrongly or not at all gets a
// mark in its top left corner.
void TForm1::Draw_Grid_Cell(int X, int Y, TColor Value, const TSprite* Onion) {
    const TCell_Look& Look = Look_Of(Looks_, Value);
    const auto Under = [&] {
        return Look_Of(Looks_, (*Onion)[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]);
    };
    Fill_Cell_Box(X, Y, !Look.Transparent ? Look.Colour : Onion != nullptr ? Onion_Color(Under()) : clBackground);
    if (!Look.Transparent && !Look.Misread) return;
    const int C = State.Case_Size;
    TCanvas& Canvas = Img_Sprite->Canvas();
    if (Look.Transparent) {
        Draw_Cell_X_Mark(X, Y);
        if (Value != clBackground && C >= 8)
            Canvas.Fill(X * C + C / 2 - 2, Y * C + C / 2 - 2, X * C + C / 2 + 2, Y * C + C / 2 + 2, clBlack);
    }
    if (Look.Misread && C >= 8) {
        Canvas.Fill(X * C + 1, Y * C + 1, X * C + 6, Y * C + 6, clWhite);
        Canvas.Fill(X * C + 2, Y * C + 2, X * C + 5, Y * C + 5, clRed);
    }
}

namespace {

// One row of cells of the grid as its pixels show them: the box's colour, the
// colour of the box's pixels under the X mark (white on a transparent cell,
// the box's colour on any other) and whether the cell is marked.
struct TSmall_Cell_Row {
    std::array<QRgb, Sprite_Cells> Box{};
    std::array<QRgb, Sprite_Cells> Mark{};
    std::array<bool, Sprite_Cells> Marked{};
};

// The box rows of W cells of C pixels whose top pixel row is Top: the box
// covers pixels 1 to C - 2 of the cell each way, and row R of it holds the X
// mark's pixels R and C - R (for R = 1 the latter is the cell's pixel C - 1,
// beside the box). The cell size is a constant and the loops over a cell's
// rows and pixels are unrolled, so that each cell's row is a few plain stores.
template <int C>
void Write_Small_Box_Rows(const TCanvas::TRows& Rows, int Top, int W, const TSmall_Cell_Row& Cells, QRgb White) {
#pragma GCC unroll 8
    for (int R = 1; R <= C - 2; ++R) {
        QRgb* Cell = Rows[Top + R];
        for (std::size_t X = 0; X < static_cast<std::size_t>(W); ++X, Cell += C) {
            const QRgb Box = Cells.Box[X];
            const QRgb Mark = Cells.Mark[X];
            const QRgb Beside = R == 1 && Cells.Marked[X] ? White : Cell[C - 1];
#pragma GCC unroll 8
            for (int K = 1; K <= C - 2; ++K) Cell[K] = K == R || K == C - R ? Mark : Box;
            if (R == 1) Cell[C - 1] = Beside;
        }
    }
}

}  // namespace

// Cells of fewer than 8 pixels carry neither the dot nor the corner mark: a
// box and the X mark on a transparent cell, and one box in the preview. The
// W x H cells are then written row of pixels by row of pixels, with the same
// pixels as Draw_Cell. False, with nothing drawn, for any other cell size.
bool TForm1::Draw_Small_Cells(int W, int H, const TSprite* Onion) {
    const int C = State.Case_Size;
    const int M = State.Mini_Case_Size;
    TCanvas& Grid = Img_Sprite->Canvas();
    TCanvas& Mini = Img_Mini->Canvas();
    if (C < 3 || C >= 8 || M < 1 || W > Sprite_Cells || H > Sprite_Cells || W * C > Grid.Bitmap().width() ||
        H * C > Grid.Bitmap().height() || W * M > Mini.Bitmap().width() || H * M > Mini.Bitmap().height())
        return false;
    const TSprite& Sprite = State.Sprites[static_cast<std::size_t>(State.Actual_Sprite)];
    const QRgb White = To_Rgb(clWhite);
    // The pixel of each look, converted once: a transparent cell's box and
    // preview show the transparent colour, the onion skin aside.
    std::array<QRgb, Cell_Value_Count> Look_Rgbs{};
    std::array<bool, Cell_Value_Count> Look_Marked{};
    for (std::size_t Index = 0; Index < Looks_.size(); ++Index) {
        Look_Rgbs[Index] = To_Rgb(Looks_[Index].Transparent ? clBackground : Looks_[Index].Colour);
        Look_Marked[Index] = Looks_[Index].Transparent;
    }
    const auto Write_Box_Rows = [&] {
        switch (C) {
        case 3: return Write_Small_Box_Rows<3>;
        case 4: return Write_Small_Box_Rows<4>;
        case 5: return Write_Small_Box_Rows<5>;
        case 6: return Write_Small_Box_Rows<6>;
        default: return Write_Small_Box_Rows<7>;
        }
    }();
    const TCanvas::TRows Grid_Rows = Grid.Rows();
    const TCanvas::TRows Mini_Rows = Mini.Rows();
    const auto Mini_Step = static_cast<std::size_t>(M);
    TSmall_Cell_Row Cells;
    for (int Y = 0; Y < H; ++Y) {
        const auto Cy = static_cast<std::size_t>(Y);
        // The preview's first row of pixels for this row of cells, the others
        // copied from it.
        QRgb* const Preview = Mini_Rows[Y * M];
        for (std::size_t Cx = 0; Cx < static_cast<std::size_t>(W); ++Cx) {
            const int Found = Cell_Index(Sprite[Cx][Cy]);
            const auto Index = static_cast<std::size_t>(Found < 0 ? Transparent_Cell : Found);
            const QRgb Rgb = Look_Rgbs[Index];
            const bool Marked = Look_Marked[Index];
            std::fill_n(Preview + Cx * Mini_Step, Mini_Step, Rgb);
            Cells.Box[Cx] = Marked && Onion != nullptr ? To_Rgb(Onion_Color(Look_Of(Looks_, (*Onion)[Cx][Cy]))) : Rgb;
            Cells.Mark[Cx] = Marked ? White : Cells.Box[Cx];
            Cells.Marked[Cx] = Marked;
        }
        for (int R = 1; R < M; ++R) std::copy_n(Preview, W * M, Mini_Rows[Y * M + R]);
        Write_Box_Rows(Grid_Rows, Y * C, W, Cells, White);
    }
    return true;
}

void TForm1::Draw_Cell(int X, int Y) { Draw_Cell(X, Y, Onion_Sprite()); }

void TForm1::Draw_Cell(int X, int Y, const TSprite* Onion) {
    const TSprite& Sprite = State.Sprites[static_cast<std::size_t>(State.Actual_Sprite)];
    const TColor Value = Sprite[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
    Draw_Grid_Cell(X, Y, Value, Onion);
    const TCell_Look& Look = Look_Of(Looks_, Value);
    Fill_Mini_Box(X, Y, Look.Transparent ? clBackground : Look.Colour);
}

void TForm1::Fit_Views_To_Size() {
    State.Case_Size = Grid_Case_Size(State);
    State.Mini_Case_Size = Mini_Case_Size_For(State);
    Enable_Rotations();
    const int Mini_Pixels = std::max(Square_Width(State), Square_Height(State)) * State.Mini_Case_Size;
    const bool Large = Mini_Pixels > 32;
    if (Large == (Img_Mini == Img_Mini_Large_)) return;
    // The larger preview grows its box to the left and the window downwards,
    // into space no other control holds.
    const int Extra = Large ? Mini_Large_Pixels - 32 : 0;
    Img_Mini_Small_->setVisible(!Large);
    Img_Mini_Large_->setVisible(Large);
    Img_Mini = Large ? Img_Mini_Large_ : Img_Mini_Small_;
    Fix_Bounds(Panel4, {143 - Extra, 334, 41 + Extra, 41 + Extra});
    Fix_Bounds(Panel2, {8, 56, 369, 385 + Extra});
    Fix_Bounds(Panel5, {8, 8, 593, 449 + Extra});
    Client()->setFixedSize(608, 464 + Extra);
}

void TForm1::Clear_Screen() {
    Img_Sprite->Canvas().Fill(0, 0, Grid_Pixels, Grid_Pixels, clBlack);
    Img_Mini->Canvas().Fill(0, 0, Img_Mini->width(), Img_Mini->height(), clBlack);
    Img_Transparent->Canvas().Fill(0, 0, 25, 25, clBackground);
    Draw_X_Mark(Img_Transparent->Canvas(), 1, 1, 24, 24);
    Fill_Img_ActColor();
}

void TForm1::Redraw_Grid() {
    Fit_Views_To_Size();
    Clear_Screen();
    const int C = State.Case_Size;
    const int Width = Square_Width(State) * C;
    const int Height = Square_Height(State) * C;
    TCanvas& Canvas = Img_Sprite->Canvas();
    for (int K = 0; K * C <= Width; ++K) Canvas.Line(K * C, 0, K * C, Height, clGrayText);
    for (int K = 0; K * C <= Height; ++K) Canvas.Line(0, K * C, Width, K * C, clGrayText);
}

// Repaints every cell of the square in use, changed or not, with the onion
// skin where it is on. A sprite number outside the store has no cells, and
// then nothing is drawn. The Sprites panel's frame follows.
void TForm1::Redraw_Act_Sprite() {
    if (!Is_Store_Sprite(State.Actual_Sprite)) return;
    const int W = Square_Width(State);
    const int H = Square_Height(State);
    const TSprite* const Onion = Onion_Sprite();
    // One repaint request for each view, not one for every cell drawn.
    Img_Sprite->Canvas().Changing(QRect(0, 0, W * State.Case_Size, H * State.Case_Size));
    Img_Mini->Canvas().Changing(QRect(0, 0, W * State.Mini_Case_Size, H * State.Mini_Case_Size));
    if (!Draw_Small_Cells(W, H, Onion))
        for (int X = 0; X < W; ++X)
            for (int Y = 0; Y < H; ++Y) Draw_Cell(X, Y, Onion);
    Sprites_Panel_->Show_Marks();
}

void TForm1::Fill_Img_ActColor() {
    const TCell_Look& Look = Look_Of(Looks_, State.Act_Color);
    Img_ActColor->Canvas().Fill(0, 0, 32, 32, Look.Transparent ? clBackground : Look.Colour);
    if (Look.Transparent) Draw_X_Mark(Img_ActColor->Canvas(), 1, 1, 32, 32);
}
