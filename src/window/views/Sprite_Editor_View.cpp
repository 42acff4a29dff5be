#include "window/views/Sprite_Editor_View.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>

#include "model/Cell_Values.h"
#include "platform/System_Colors.h"
#include "window/tools/Fill_Tool.h"
#include "window/tools/Pencil_Tool.h"
#include "window/tools/Picker_Tool.h"
#include "window/tools/Shape_Tool.h"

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

// A position's cell, rounding toward minus infinity, so that a position left
// of or above the grid names a column or row before the first.
int Cell_Of(int Position, int Case_Size) {
    const int Quotient = Position / Case_Size;
    return Position % Case_Size < 0 ? Quotient - 1 : Quotient;
}

bool Alt_Held() { return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier); }

static_assert(static_cast<int>(TTool_Button::Left) == mbLeft && static_cast<int>(TTool_Button::Right) == mbRight &&
              static_cast<int>(TTool_Button::Middle) == mbMiddle);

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

void Draw_X_Mark(TCanvas& Canvas, int L, int T, int R, int B) {
    Canvas.Line(L, T, R, B, clWhite);
    Canvas.Line(R, T, L, B, clWhite);
}

TSprite_Editor_View::TSprite_Editor_View(TSprite_Document& Document, TView_Host& Host, TSprite_Editor_Controls Controls)
    : Document_(Document), Host_(Host), View_(Host.View), Controls_(Controls), Mini_(Controls.Mini_Small) {
    Controls_.Mini_Large->hide();
    Tool_Context_ = std::make_unique<TTool_Context>(
        TTool_Context{Document_, [this] { return View_.Actual_Sprite; }, [this] { return View_.Act_Color; },
                      [this](TColor Value) { Host_.Choose_Colour(Value); },
                      [this](const TCell_List& Cells, TColor Color) { Show_Overlay(Cells, Color); }});
    const TTool_Context& Context = *Tool_Context_;
    Tools_.push_back(std::make_unique<TPencil_Tool>(Context));
    Tools_.push_back(std::make_unique<TLine_Tool>(Context));
    Tools_.push_back(std::make_unique<TRectangle_Tool>(Context));
    Tools_.push_back(std::make_unique<TFilled_Rectangle_Tool>(Context));
    Tools_.push_back(std::make_unique<TFill_Tool>(Context));
    Tools_.push_back(std::make_unique<TPicker_Tool>(Context));
    Follow_Document();
}

TSprite_Editor_View::~TSprite_Editor_View() = default;

// The view is made after the window has connected its own handlers of the
// same signals, which set the actual sprite and the range first. Within a
// change of the whole set, its Set_Changed draws the views whole.
void TSprite_Editor_View::Follow_Document() {
    TSprite_Document* const D = &Document_;
    QObject::connect(D, &TSprite_Document::Sprite_Changed, this, [this](std::int32_t N) {
        if (N == View_.Actual_Sprite || (Onion_Skin_ && N == View_.Actual_Sprite - 1)) Redraw_Sprite();
    });
    QObject::connect(D, &TSprite_Document::Cell_Changed, this, [this](std::int32_t N, std::int32_t X, std::int32_t Y) {
        if (N == View_.Actual_Sprite) Draw_Cell(X, Y);
    });
    QObject::connect(D, &TSprite_Document::Set_Changed, this, [this] { Redraw(); });
    QObject::connect(D, &TSprite_Document::Range_Changed, this, [this] {
        if (!Document_.Set_Changing()) Redraw();
    });
    QObject::connect(D, &TSprite_Document::Target_Changed, this, [this] {
        if (!Document_.Set_Changing()) Redraw_Sprite();
    });
    // An undo or redo during a stroke ends it: the moves paint no more.
    QObject::connect(D, &TSprite_Document::Stroke_Ended, this, [this] {
        View_.Mouse_State = Mouse_Idle;
        if (Dragging_Tool_ == &Tool_Object(TEditor_Tool::Pencil)) {
            Dragging_Tool_->Cancel();
            Dragging_Tool_ = nullptr;
        }
    });
}

// --- Drawing ---

void TSprite_Editor_View::Fill_Cell_Box(int X, int Y, TColor Color) {
    const int C = View_.Case_Size;
    Controls_.Grid->Canvas().Fill(X * C + 1, Y * C + 1, X * C + C - 1, Y * C + C - 1, Color);
}

void TSprite_Editor_View::Draw_Cell_X_Mark(int X, int Y) {
    const int C = View_.Case_Size;
    Draw_X_Mark(Controls_.Grid->Canvas(), X * C + 1, Y * C + 1, X * C + C - 1, Y * C + C - 1);
}

void TSprite_Editor_View::Fill_Mini_Box(int X, int Y, TColor Color) {
    const int M = View_.Mini_Case_Size;
    Mini_->Canvas().Fill(X * M, Y * M, X * M + M, Y * M + M, Color);
}

const TSprite* TSprite_Editor_View::Onion_Sprite() const {
    if (!Onion_Skin_ || Host_.Playing()) return nullptr;
    if (!Is_Store_Sprite(View_.Actual_Sprite) || !Is_Store_Sprite(View_.Actual_Sprite - 1)) return nullptr;
    return &Document_.Sprite(View_.Actual_Sprite - 1);
}

// A cell as its target shows it: its colour, or the transparent colour with the
// X mark (and a dot in the middle for a cell that is not a space, such as a 0
// on the PicoMite); a character the target reads wrongly or not at all gets a
// mark in its top left corner.
void TSprite_Editor_View::Draw_Grid_Cell(int X, int Y, TColor Value, const TSprite* Onion) {
    const TCell_Look& Look = Look_Of(Looks(), Value);
    const auto Under = [&] {
        return Look_Of(Looks(), (*Onion)[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]);
    };
    Fill_Cell_Box(X, Y, !Look.Transparent ? Look.Colour : Onion != nullptr ? Onion_Color(Under()) : clBackground);
    if (!Look.Transparent && !Look.Misread) return;
    const int C = View_.Case_Size;
    TCanvas& Canvas = Controls_.Grid->Canvas();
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

// Cells of fewer than 8 pixels carry neither the dot nor the corner mark: a
// box and the X mark on a transparent cell, and one box in the preview. The
// W x H cells are then written row of pixels by row of pixels, with the same
// pixels as Draw_Cell. False, with nothing drawn, for any other cell size.
bool TSprite_Editor_View::Draw_Small_Cells(int W, int H, const TSprite* Onion) {
    const int C = View_.Case_Size;
    const int M = View_.Mini_Case_Size;
    TCanvas& Grid = Controls_.Grid->Canvas();
    TCanvas& Mini = Mini_->Canvas();
    if (C < 3 || C >= 8 || M < 1 || W > Sprite_Cells || H > Sprite_Cells || W * C > Grid.Bitmap().width() ||
        H * C > Grid.Bitmap().height() || W * M > Mini.Bitmap().width() || H * M > Mini.Bitmap().height())
        return false;
    const TSprite& Sprite = Document_.Sprite(View_.Actual_Sprite);
    const TCell_Looks& Table = Looks();
    const QRgb White = To_Rgb(clWhite);
    // The pixel of each look, converted once: a transparent cell's box and
    // preview show the transparent colour, the onion skin aside.
    std::array<QRgb, Cell_Value_Count> Look_Rgbs{};
    std::array<bool, Cell_Value_Count> Look_Marked{};
    for (std::size_t Index = 0; Index < Table.size(); ++Index) {
        Look_Rgbs[Index] = To_Rgb(Table[Index].Transparent ? clBackground : Table[Index].Colour);
        Look_Marked[Index] = Table[Index].Transparent;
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
            Cells.Box[Cx] = Marked && Onion != nullptr ? To_Rgb(Onion_Color(Look_Of(Table, (*Onion)[Cx][Cy]))) : Rgb;
            Cells.Mark[Cx] = Marked ? White : Cells.Box[Cx];
            Cells.Marked[Cx] = Marked;
        }
        for (int R = 1; R < M; ++R) std::copy_n(Preview, W * M, Mini_Rows[Y * M + R]);
        Write_Box_Rows(Grid_Rows, Y * C, W, Cells, White);
    }
    return true;
}

void TSprite_Editor_View::Draw_Cell(int X, int Y) { Draw_Cell(X, Y, Onion_Sprite()); }

void TSprite_Editor_View::Draw_Cell(int X, int Y, const TSprite* Onion) {
    const TColor Value = Document_.Sprite(
        View_.Actual_Sprite)[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
    Draw_Grid_Cell(X, Y, Value, Onion);
    const TCell_Look& Look = Look_Of(Looks(), Value);
    Fill_Mini_Box(X, Y, Look.Transparent ? clBackground : Look.Colour);
}

void TSprite_Editor_View::Fit_To_Size() {
    const TSprite_Set& Set = Document_.State();
    View_.Case_Size = Grid_Case_Size(Set);
    View_.Mini_Case_Size = Mini_Case_Size_For(Set);
    const int Mini_Pixels = std::max(Square_Width(Set), Square_Height(Set)) * View_.Mini_Case_Size;
    TImage* const Wanted = Mini_Pixels > 32 ? Controls_.Mini_Large : Controls_.Mini_Small;
    const bool Changed = Wanted != Mini_;
    if (Changed) {
        Mini_->setVisible(false);
        Wanted->setVisible(true);
        Mini_ = Wanted;
    }
    if (OnFitted) OnFitted(Changed);
}

void TSprite_Editor_View::Clear() {
    Controls_.Grid->Canvas().Fill(0, 0, Controls_.Grid->width(), Controls_.Grid->height(), clBlack);
    Mini_->Canvas().Fill(0, 0, Mini_->width(), Mini_->height(), clBlack);
}

void TSprite_Editor_View::Redraw_Grid() {
    Fit_To_Size();
    Clear();
    const int C = View_.Case_Size;
    const int Width = Square_Width(Document_.State()) * C;
    const int Height = Square_Height(Document_.State()) * C;
    TCanvas& Canvas = Controls_.Grid->Canvas();
    for (int K = 0; K * C <= Width; ++K) Canvas.Line(K * C, 0, K * C, Height, clGrayText);
    for (int K = 0; K * C <= Height; ++K) Canvas.Line(0, K * C, Width, K * C, clGrayText);
}

// Repaints every cell of the square in use, changed or not, with the onion
// skin where it is on. A sprite number outside the store has no cells, and
// then nothing is drawn.
void TSprite_Editor_View::Redraw_Sprite() {
    if (!Is_Store_Sprite(View_.Actual_Sprite)) return;
    const int W = Square_Width(Document_.State());
    const int H = Square_Height(Document_.State());
    const TSprite* const Onion = Onion_Sprite();
    // One repaint request for each view, not one for every cell drawn.
    Controls_.Grid->Canvas().Changing(QRect(0, 0, W * View_.Case_Size, H * View_.Case_Size));
    Mini_->Canvas().Changing(QRect(0, 0, W * View_.Mini_Case_Size, H * View_.Mini_Case_Size));
    if (!Draw_Small_Cells(W, H, Onion))
        for (int X = 0; X < W; ++X)
            for (int Y = 0; Y < H; ++Y) Draw_Cell(X, Y, Onion);
}

void TSprite_Editor_View::Redraw() {
    Redraw_Grid();
    Redraw_Sprite();
}

void TSprite_Editor_View::Set_Onion_Skin(bool On) {
    if (On == Onion_Skin_) return;
    Onion_Skin_ = On;
    Redraw_Sprite();
}

void TSprite_Editor_View::Show_Overlay(const TCell_List& Cells, TColor Color) {
    if (!Is_Store_Sprite(View_.Actual_Sprite)) return;
    const TSprite* const Onion = Onion_Sprite();
    for (const TCell& C : Overlay_Shown_) Draw_Cell(C.X, C.Y, Onion);
    for (const TCell& C : Cells) Draw_Grid_Cell(C.X, C.Y, Color, nullptr);
    Overlay_Shown_ = Cells;
}

// --- The pointer ---

TTool_Event TSprite_Editor_View::Pointer_Event(TMouseButton Button, int X, int Y) {
    const TSprite_Set& Set = Document_.State();
    const TCell Reach{Cell_Of(X, View_.Case_Size), Cell_Of(Y, View_.Case_Size)};
    View_.Case_X = std::max(std::min(Reach.X, Set.Sprite_Width - 1), 0);
    View_.Case_Y = std::max(std::min(Reach.Y, Set.Sprite_Height - 1), 0);
    const bool Inside = Reach.X <= Set.Sprite_Width - 1 && Reach.Y <= Set.Sprite_Height - 1;
    Controls_.Column_Label->Set_Caption(Inside ? QString::number(View_.Case_X) : QStringLiteral("0"));
    Controls_.Row_Label->Set_Caption(Inside ? QString::number(View_.Case_Y) : QStringLiteral("0"));
    return {{View_.Case_X, View_.Case_Y}, Reach, Inside, static_cast<TTool_Button>(Button)};
}

bool TSprite_Editor_View::Stroke_Held() const {
    return View_.Mouse_State == Mouse_Paint || View_.Mouse_State == Mouse_Erase;
}

// A press goes to the tool being dragged, or else to the active one; with
// Alt held any tool picks. A press during a shape's drag belongs to the
// shape, which ignores it; one during the pencil's stroke goes on with the
// stroke in the new button's mode. Only the cells of the square in use take
// a press.
void TSprite_Editor_View::Mouse_Down(TMouseButton Button, int X, int Y) {
    TDrawing_Tool& Pencil = Tool_Object(TEditor_Tool::Pencil);
    if (Dragging_Tool_ != nullptr && Dragging_Tool_ != &Pencil) return;
    const TTool_Event Event = Pointer_Event(Button, X, Y);
    if (!Event.Inside || !In_Square(Document_.State(), Event.Under.X, Event.Under.Y)) return;
    if (Alt_Held()) {
        static_cast<TPicker_Tool&>(Tool_Object(TEditor_Tool::Picker)).Pick(Event.Under);
        return;
    }
    TDrawing_Tool& Tool = Dragging_Tool_ != nullptr ? *Dragging_Tool_ : Tool_Object(Tool_);
    // The button held, as the grid's state records it: what the pencil's moves do.
    if (&Tool == &Pencil) View_.Mouse_State = Button;
    Tool.Press(Event);
    if (Tool.Dragging()) Dragging_Tool_ = &Tool;
}

void TSprite_Editor_View::Mouse_Move(int X, int Y) {
    const TTool_Event Event = Pointer_Event(static_cast<TMouseButton>(View_.Mouse_State), X, Y);
    if (Dragging_Tool_ != nullptr) Dragging_Tool_->Move(Event);
}

// Any button up ends the pencil's stroke; a shape ends with the release of
// its own button.
void TSprite_Editor_View::Mouse_Up(TMouseButton Button, int X, int Y) {
    const TTool_Event Event{{View_.Case_X, View_.Case_Y},
                            {Cell_Of(X, View_.Case_Size), Cell_Of(Y, View_.Case_Size)},
                            true,
                            static_cast<TTool_Button>(Button)};
    View_.Mouse_State = Mouse_Idle;
    TDrawing_Tool* const Tool = Dragging_Tool_;
    if (Tool == nullptr) return;
    // The pencil's release ends its stroke, whose end clears the drag too.
    Tool->Release(Event);
    if (!Tool->Dragging()) Dragging_Tool_ = nullptr;
}
