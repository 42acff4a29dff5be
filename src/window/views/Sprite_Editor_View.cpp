#include "window/views/Sprite_Editor_View.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/Cell_Values.h"
#include "platform/Run_Handler.h"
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

}  // namespace

void Draw_X_Mark(TCanvas& Canvas, int L, int T, int R, int B) {
    Canvas.Line(L, T, R, B, clWhite);
    Canvas.Line(R, T, L, B, clWhite);
}

TSprite_Editor_View::TSprite_Editor_View(TSprite_Document& Document, TView_Host& Host, TSprite_Editor_Controls Controls)
    : Document_(Document), Host_(Host), View_(Host.View), Controls_(Controls), Mini_(Controls.Mini_Small) {
    Controls_.Mini_Large->hide();
    QWidget* const Parent = Controls_.Grid->parentWidget();
    Horizontal_ = new QScrollBar(Qt::Horizontal, Parent);  // owned by the grid's parent
    Vertical_ = new QScrollBar(Qt::Vertical, Parent);      // owned by the grid's parent
    Horizontal_->hide();
    Vertical_->hide();
    for (QScrollBar* const Bar : {Horizontal_, Vertical_})
        QObject::connect(Bar, &QScrollBar::valueChanged, this, [this] { Run_Handler([this] { Scrolled(); }); });
    Controls_.Grid->installEventFilter(this);
    // Space over the grid is seen before the control with the keyboard focus.
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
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
    const int C = Cell();
    Controls_.Grid->Canvas().Fill(Left_Of(X) + 1, Top_Of(Y) + 1, Left_Of(X) + C - 1, Top_Of(Y) + C - 1, Color);
}

void TSprite_Editor_View::Draw_Cell_X_Mark(int X, int Y) {
    const int C = Cell();
    Draw_X_Mark(Controls_.Grid->Canvas(), Left_Of(X) + 1, Top_Of(Y) + 1, Left_Of(X) + C - 1, Top_Of(Y) + C - 1);
}

void TSprite_Editor_View::Fill_Mini_Box(int X, int Y, TColor Color) {
    const int M = View_.Mini_Case_Size * Mini_->Canvas().Scale();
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
    if (Cell() < Raised_Cell_Pixels) {
        Draw_Flat_Cell(X, Y, Value, Onion);
        return;
    }
    Fill_Cell_Box(X, Y, !Look.Transparent ? Look.Colour : Onion != nullptr ? Onion_Color(Under()) : clBackground);
    if (!Look.Transparent && !Look.Misread) return;
    const int C = Cell();
    const int L = Left_Of(X);
    const int T = Top_Of(Y);
    TCanvas& Canvas = Controls_.Grid->Canvas();
    if (Look.Transparent) {
        Draw_Cell_X_Mark(X, Y);
        if (Value != clBackground) Canvas.Fill(L + C / 2 - 2, T + C / 2 - 2, L + C / 2 + 2, T + C / 2 + 2, clBlack);
    }
    if (Look.Misread) {
        Canvas.Fill(L + 1, T + 1, L + 6, T + 6, clWhite);
        Canvas.Fill(L + 2, T + 2, L + 5, T + 5, clRed);
    }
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
    View_.Mini_Case_Size = Mini_Case_Size_For(Set);
    const int Mini_Pixels = std::max(Square_Width(Set), Square_Height(Set)) * View_.Mini_Case_Size;
    TImage* const Wanted = Mini_Pixels > 32 ? Controls_.Mini_Large : Controls_.Mini_Small;
    const bool Changed = Wanted != Mini_;
    if (Changed) {
        Mini_->setVisible(false);
        Wanted->setVisible(true);
        Mini_ = Wanted;
    }
    Place_Grid();
    if (OnFitted) OnFitted(Changed);
}

int TSprite_Editor_View::Automatic_Case_Size() const {
    // 16, 32, 53 or 64: the step of the sprite's largest side.
    const int Step = Grid_Pixels / Grid_Case_Size(Document_.State());
    return std::clamp(std::min(Area_.width(), Area_.height()) / Step, Min_Zoom, Max_Zoom);
}

void TSprite_Editor_View::Place_Grid() {
    const QScopedValueRollback Hold(Placing_, true);
    View_.Case_Size = Zoom_.value_or(Automatic_Case_Size());
    Scale_ = std::max(1, qRound(Controls_.Grid->devicePixelRatioF()));
    const int C = View_.Case_Size;
    const QSize Content(Square_Width(Document_.State()) * C, Square_Height(Document_.State()) * C);
    const int Bar_Height = Horizontal_->sizeHint().height();
    const int Bar_Width = Vertical_->sizeHint().width();
    // A bar takes room from the other direction, which may then need one too.
    bool Across = Content.width() > Area_.width();
    bool Down = Content.height() > Area_.height();
    if (Across && !Down) Down = Content.height() > Area_.height() - Bar_Height;
    if (Down && !Across) Across = Content.width() > Area_.width() - Bar_Width;
    const QSize Shown(std::max(Area_.width() - (Down ? Bar_Width : 0), 1),
                      std::max(Area_.height() - (Across ? Bar_Height : 0), 1));
    TImage* const Grid = Controls_.Grid;
    const TBounds Bounds{Area_.x(), Area_.y(), Shown.width(), Shown.height()};
    if (Grid->size() != Shown || Grid->Canvas().Scale() != Scale_) {
        Grid->Resize(Bounds, Scale_);
        Fresh_ = true;
    } else
        Fix_Bounds(Grid, Bounds);
    for (TImage* const Mini : {Controls_.Mini_Small, Controls_.Mini_Large})
        if (Mini->Canvas().Scale() != Scale_)
            Mini->Resize({Mini->x(), Mini->y(), Mini->width(), Mini->height()}, Scale_);
    Horizontal_->setGeometry(Area_.x(), Area_.y() + Shown.height(), Shown.width(), Bar_Height);
    Horizontal_->setRange(0, Across ? Content.width() - Shown.width() : 0);
    Horizontal_->setPageStep(Shown.width());
    Horizontal_->setSingleStep(C);
    Horizontal_->setVisible(Across);
    Vertical_->setGeometry(Area_.x() + Shown.width(), Area_.y(), Bar_Width, Shown.height());
    Vertical_->setRange(0, Down ? Content.height() - Shown.height() : 0);
    Vertical_->setPageStep(Shown.height());
    Vertical_->setSingleStep(C);
    Vertical_->setVisible(Down);
    Offset_ = Scroll() * Scale_;
    Follow_Pointer();
}

QPoint TSprite_Editor_View::Scroll() const {
    return {Horizontal_->isVisibleTo(Horizontal_->parentWidget()) ? Horizontal_->value() : 0,
            Vertical_->isVisibleTo(Vertical_->parentWidget()) ? Vertical_->value() : 0};
}

void TSprite_Editor_View::Scroll_To(QPoint Content) {
    {
        const QScopedValueRollback Hold(Placing_, true);
        Horizontal_->setValue(Content.x());
        Vertical_->setValue(Content.y());
    }
    Scrolled();
}

// A new scroll position draws the grid anew; the preview stays.
void TSprite_Editor_View::Scrolled() {
    if (Placing_) return;
    const QPoint Offset = Scroll() * Scale_;
    if (Offset == Offset_) return;
    Offset_ = Offset;
    Controls_.Grid->Canvas().Fill(0, 0, Controls_.Grid->Canvas().Bitmap().width(),
                                  Controls_.Grid->Canvas().Bitmap().height(), clBlack);
    Draw_Grid_Lines();
    Redraw_Sprite();
    Follow_Pointer();
}

void TSprite_Editor_View::Set_Area(const QRect& Area) {
    if (Area == Area_) return;
    Area_ = Area;
    Redraw();
}

namespace {

// The cell sizes the zoom steps through.
constexpr std::array Zoom_Steps{2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64};

}  // namespace

void TSprite_Editor_View::Set_Zoom(std::optional<int> Cell_Pixels) {
    if (Cell_Pixels) Cell_Pixels = std::clamp(*Cell_Pixels, Min_Zoom, Max_Zoom);
    if (Cell_Pixels == Zoom_) return;
    Zoom_ = Cell_Pixels;
    Redraw();
    if (OnZoomed) OnZoomed(View_.Case_Size);
}

void TSprite_Editor_View::Zoom_In() {
    const auto* Next = std::upper_bound(Zoom_Steps.begin(), Zoom_Steps.end(), View_.Case_Size);
    Set_Zoom(Next != Zoom_Steps.end() ? *Next : Max_Zoom);
}

void TSprite_Editor_View::Zoom_Out() {
    const auto* Below = std::lower_bound(Zoom_Steps.begin(), Zoom_Steps.end(), View_.Case_Size);
    Set_Zoom(Below != Zoom_Steps.begin() ? *(Below - 1) : Min_Zoom);
}

void TSprite_Editor_View::Zoom_To_Fit() {
    const int W = std::max(Square_Width(Document_.State()), 1);
    const int H = std::max(Square_Height(Document_.State()), 1);
    Set_Zoom(std::min(Area_.width() / W, Area_.height() / H));
}

void TSprite_Editor_View::Set_Major_Grid(int Every) {
    if (Every == Major_Grid_) return;
    Major_Grid_ = Every;
    Redraw();
}

bool TSprite_Editor_View::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Controls_.Grid && Event->type() == QEvent::Wheel) {
        Run_Handler([&] { Wheel(static_cast<QWheelEvent*>(Event)); });
        return true;
    }
    if (Watched == Controls_.Grid && Event->type() == QEvent::Leave) Pointer_.reset();
    // On a screen of another density the pictures are made anew at its pixels.
    if (Watched == Controls_.Grid && Event->type() == QEvent::ScreenChangeInternal &&
        qRound(Controls_.Grid->devicePixelRatioF()) != Scale_)
        Run_Handler([this] { Redraw(); });
    // Space held while the pointer is over the grid makes the left button
    // pan; the key goes to no other control meanwhile, unless one takes text.
    if (Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease) {
        const auto* const Key = static_cast<const QKeyEvent*>(Event);
        const QWidget* const Focus = QApplication::focusWidget();
        const bool Typing = Focus != nullptr && Focus->testAttribute(Qt::WA_InputMethodEnabled);
        if (Key->key() == Qt::Key_Space && Key->modifiers() == Qt::NoModifier && !Typing &&
            (Controls_.Grid->underMouse() || Space_Held_)) {
            if (!Key->isAutoRepeat()) Space_Held_ = Event->type() == QEvent::KeyPress;
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

// Ctrl and the wheel zoom, keeping the cell under the pointer where it is;
// the wheel alone scrolls down and up, with Shift across.
void TSprite_Editor_View::Wheel(QWheelEvent* Event) {
    const QPoint Delta = Event->angleDelta();
    const int Notches = (Delta.y() != 0 ? Delta.y() : Delta.x()) / 120;
    if (Notches == 0) return;
    Pointer_ = Event->position().toPoint();
    if (Event->modifiers().testFlag(Qt::ControlModifier)) {
        const QPoint At = Event->position().toPoint();
        const QPointF Under = QPointF(Scroll() + At) / View_.Case_Size;
        for (int K = 0; K < std::abs(Notches); ++K) Notches > 0 ? Zoom_In() : Zoom_Out();
        Scroll_To((Under * View_.Case_Size).toPoint() - At);
        return;
    }
    const int Step = -Notches * 3 * View_.Case_Size;
    const bool Across = Event->modifiers().testFlag(Qt::ShiftModifier) || Delta.y() == 0;
    Scroll_To(Scroll() + (Across ? QPoint(Step, 0) : QPoint(0, Step)));
}

QRect TSprite_Editor_View::Visible_Cells() const {
    const QSize Pixels = Controls_.Grid->Canvas().Bitmap().size();
    const int C = Cell();
    const int First_X = Offset_.x() / C;
    const int First_Y = Offset_.y() / C;
    const int Past_X = std::min(Square_Width(Document_.State()), (Offset_.x() + Pixels.width() + C - 1) / C);
    const int Past_Y = std::min(Square_Height(Document_.State()), (Offset_.y() + Pixels.height() + C - 1) / C);
    return {QPoint(First_X, First_Y), QPoint(Past_X - 1, Past_Y - 1)};
}

// A picture just made anew is black already: a resize fills it once.
void TSprite_Editor_View::Clear() {
    TCanvas& Grid = Controls_.Grid->Canvas();
    if (!std::exchange(Fresh_, false)) Grid.Fill(0, 0, Grid.Bitmap().width(), Grid.Bitmap().height(), clBlack);
    TCanvas& Mini = Mini_->Canvas();
    Mini.Fill(0, 0, Mini.Bitmap().width(), Mini.Bitmap().height(), clBlack);
}

void TSprite_Editor_View::Redraw_Grid() {
    Fit_To_Size();
    Clear();
    Draw_Grid_Lines();
}

// The lines at every multiple of the cell size up to the sprite's size, each
// as long as the sprite: at the window's default size with 16 x 16 cells the
// last ones lie just past the surface. With a major grid, every Major_Grid_'th
// line is lighter.
int TSprite_Editor_View::Line_Before(int K, int Count) const {
    return Cell() >= Lined_Cell_Pixels || K == 0 || K == Count || (Major_Grid_ > 0 && K % Major_Grid_ == 0) ? 1 : 0;
}

void TSprite_Editor_View::Draw_Grid_Lines() {
    const int W = Square_Width(Document_.State());
    const int H = Square_Height(Document_.State());
    const QRect Cells = Visible_Cells();
    TCanvas& Canvas = Controls_.Grid->Canvas();
    const auto Colour = [&](int K) { return Major_Grid_ > 0 && K % Major_Grid_ == 0 ? clSilver : clGrayText; };
    const int Top = Top_Of(std::max(Cells.top(), 0));
    const int Bottom = Top_Of(std::min(Cells.bottom() + 1, H));
    const int Left = Left_Of(std::max(Cells.left(), 0));
    const int Right = Left_Of(std::min(Cells.right() + 1, W));
    for (int K = Cells.left(); K <= std::min(Cells.right() + 1, W); ++K)
        if (Line_Before(K, W) != 0) Canvas.Line(Left_Of(K), Top, Left_Of(K), Bottom, Colour(K));
    for (int K = Cells.top(); K <= std::min(Cells.bottom() + 1, H); ++K)
        if (Line_Before(K, H) != 0) Canvas.Line(Left, Top_Of(K), Right, Top_Of(K), Colour(K));
}

// Repaints every visible cell of the square in use and the whole preview,
// changed or not, with the onion skin where it is on. A sprite number outside
// the store has no cells, and then nothing is drawn.
void TSprite_Editor_View::Redraw_Sprite() {
    if (!Is_Store_Sprite(View_.Actual_Sprite)) return;
    const int W = Square_Width(Document_.State());
    const int H = Square_Height(Document_.State());
    const TSprite* const Onion = Onion_Sprite();
    // One repaint request for each view, not one for every cell drawn.
    TCanvas& Grid = Controls_.Grid->Canvas();
    Grid.Changing(QRect(-Offset_, QSize(W, H) * Cell()));
    const int M = View_.Mini_Case_Size * Mini_->Canvas().Scale();
    Mini_->Canvas().Changing(QRect(0, 0, W * M, H * M));
    const QRect Cells = Visible_Cells();
    if (Cell() < Raised_Cell_Pixels) {
        Draw_Flat_Cells(Onion);
    } else {
        for (int X = Cells.left(); X <= Cells.right(); ++X)
            for (int Y = Cells.top(); Y <= Cells.bottom(); ++Y)
                Draw_Grid_Cell(
                    X, Y,
                    Document_.Sprite(View_.Actual_Sprite)[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)],
                    Onion);
    }
    Draw_Mini();
}

void TSprite_Editor_View::Redraw() {
    Redraw_Grid();
    Redraw_Sprite();
}

namespace {

// The pixels of the looks, converted once per drawing: a transparent cell
// shows the transparent colour.
std::array<QRgb, Cell_Value_Count> Look_Rgbs(const TCell_Looks& Looks) {
    std::array<QRgb, Cell_Value_Count> Rgbs{};
    for (std::size_t Index = 0; Index < Looks.size(); ++Index)
        Rgbs[Index] = To_Rgb(Looks[Index].Transparent ? clBackground : Looks[Index].Colour);
    return Rgbs;
}

std::size_t Look_Index(TColor Value) {
    const int Found = Cell_Index(Value);
    return static_cast<std::size_t>(Found < 0 ? Transparent_Cell : Found);
}

// The checked pattern of a flat transparent cell: the transparent colour and
// a light one in turn, each square one of the grid's own pixels, so that no
// colour of any target can be taken for it.
QRgb Pattern_Rgb(int Parity) {
    const QRgb Under = To_Rgb(clBackground);
    if ((Parity & 1) == 0) return Under;
    return qRgb((qRed(Under) + 3 * 255) / 4, (qGreen(Under) + 3 * 255) / 4, (qBlue(Under) + 3 * 255) / 4);
}

}  // namespace

// The preview row of pixels by row of pixels: each cell's mini box in its look.
void TSprite_Editor_View::Draw_Mini() {
    TCanvas& Mini = Mini_->Canvas();
    const int M = View_.Mini_Case_Size * Mini.Scale();
    const int W = Square_Width(Document_.State());
    const int H = Square_Height(Document_.State());
    if (M < 1 || W * M > Mini.Bitmap().width() || H * M > Mini.Bitmap().height()) return;
    const std::array<QRgb, Cell_Value_Count> Rgbs = Look_Rgbs(Looks());
    const TSprite& Sprite = Document_.Sprite(View_.Actual_Sprite);
    const TCanvas::TRows Rows = Mini.Rows();
    for (int Y = 0; Y < H; ++Y) {
        QRgb* const Row = Rows[Y * M];
        const auto Cy = static_cast<std::size_t>(Y);
        if (M == 1)
            for (int X = 0; X < W; ++X) Row[X] = Rgbs[Look_Index(Sprite[static_cast<std::size_t>(X)][Cy])];
        else
            for (int X = 0; X < W; ++X)
                std::fill_n(Row + X * M, M, Rgbs[Look_Index(Sprite[static_cast<std::size_t>(X)][Cy])]);
        for (int R = 1; R < M; ++R) std::copy_n(Row, W * M, Rows[Y * M + R]);
    }
}

// The visible flat cells, one row of pixels of each row of cells built for
// each of the pattern's two phases and copied into the rows below its grid
// line; the vertical grid lines are part of the row.
void TSprite_Editor_View::Draw_Flat_Cells(const TSprite* Onion) {
    TCanvas& Grid = Controls_.Grid->Canvas();
    const QSize Pixels = Grid.Bitmap().size();
    const int C = Cell();
    const int W = Square_Width(Document_.State());
    const int Past = std::min(Pixels.width(), W * C - Offset_.x());
    if (Past <= 0) return;
    const std::array<QRgb, Cell_Value_Count> Rgbs = Look_Rgbs(Looks());
    const TCell_Looks& Table = Looks();
    const TSprite& Sprite = Document_.Sprite(View_.Actual_Sprite);
    const QRgb Line_Rgb = To_Rgb(clGrayText);
    const QRgb Major_Rgb = To_Rgb(clSilver);
    std::array<std::vector<QRgb>, 2> Line{std::vector<QRgb>(static_cast<std::size_t>(Past)),
                                          std::vector<QRgb>(static_cast<std::size_t>(Past))};
    const QRect Cells = Visible_Cells();
    const TCanvas::TRows Rows = Grid.Rows();
    // The colour of each look at each phase of the pattern: a transparent
    // cell's two colours, any other's one colour twice; and the phase of each
    // column of the grid's pixels.
    std::array<std::array<QRgb, 2>, Cell_Value_Count> Phased{};
    for (std::size_t Index = 0; Index < Phased.size(); ++Index)
        Phased[Index] = Table[Index].Transparent ? std::array<QRgb, 2>{Pattern_Rgb(0), Pattern_Rgb(1)}
                                                 : std::array<QRgb, 2>{Rgbs[Index], Rgbs[Index]};
    std::vector<std::uint8_t> Column_Phase(static_cast<std::size_t>(Past));
    for (int Px = 0; Px < Past; ++Px)
        Column_Phase[static_cast<std::size_t>(Px)] = static_cast<std::uint8_t>((Px + Offset_.x()) / Scale_ & 1);
    for (int Y = Cells.top(); Y <= Cells.bottom(); ++Y) {
        const auto Cy = static_cast<std::size_t>(Y);
        // Cell by cell: its grid line, then its pixels, cut at the row's ends.
        for (int X = Cells.left(); X <= Cells.right(); ++X) {
            const auto Cx = static_cast<std::size_t>(X);
            const int Left = Left_Of(X);
            const std::size_t Index = Look_Index(Sprite[Cx][Cy]);
            std::array<QRgb, 2> Colours = Phased[Index];
            if (Onion != nullptr && Table[Index].Transparent) {
                const TColor Under = Onion_Color(Look_Of(Table, (*Onion)[Cx][Cy]));
                if (Under != clBackground) Colours = {To_Rgb(Under), To_Rgb(Under)};
            }
            const int Lined = Line_Before(X, W);
            if (Left >= 0 && Lined != 0)
                Line[0][static_cast<std::size_t>(Left)] = Line[1][static_cast<std::size_t>(Left)] =
                    Major_Grid_ > 0 && X % Major_Grid_ == 0 ? Major_Rgb : Line_Rgb;
            const int End = std::min(Left + C, Past);
            for (int Px = std::max(Left + Lined, 0); Px < End; ++Px) {
                const auto At = static_cast<std::size_t>(Px);
                const std::uint8_t Phase = Column_Phase[At];
                Line[0][At] = Colours[Phase];
                Line[1][At] = Colours[Phase ^ 1U];
            }
        }
        const int Top = Top_Of(Y);
        for (int Py = std::max(Top + Line_Before(Y, Square_Height(Document_.State())), 0);
             Py < std::min(Top + C, Pixels.height()); ++Py)
            std::copy_n(Line[static_cast<std::size_t>(((Py + Offset_.y()) / Scale_) & 1)].data(), Past, Rows[Py]);
    }
}

void TSprite_Editor_View::Draw_Flat_Cell(int X, int Y, TColor Value, const TSprite* Onion) {
    TCanvas& Grid = Controls_.Grid->Canvas();
    const int C = Cell();
    const int Left_Line = Line_Before(X, Square_Width(Document_.State()));
    const int Top_Line = Line_Before(Y, Square_Height(Document_.State()));
    const QRect Box = QRect(Left_Of(X) + Left_Line, Top_Of(Y) + Top_Line, C - Left_Line, C - Top_Line) &
                      Grid.Bitmap().rect();
    if (Box.isEmpty()) return;
    const TCell_Look& Look = Look_Of(Looks(), Value);
    // Under the onion skin a transparent cell shows the cell before it,
    // unless that one is transparent too.
    const TColor Shown = !Look.Transparent ? Look.Colour
                         : Onion != nullptr
                             ? Onion_Color(
                                   Look_Of(Looks(), (*Onion)[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]))
                             : clBackground;
    if (Shown != clBackground || !Look.Transparent) {
        Grid.Fill(Box.left(), Box.top(), Box.right() + 1, Box.bottom() + 1, Shown);
        return;
    }
    Grid.Changing(Box);
    const TCanvas::TRows Rows = Grid.Rows();
    for (int Py = Box.top(); Py <= Box.bottom(); ++Py)
        for (int Px = Box.left(); Px <= Box.right(); ++Px)
            Rows[Py][Px] = Pattern_Rgb((Px + Offset_.x()) / Scale_ + (Py + Offset_.y()) / Scale_);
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

// The one mapping from a position on the grid to a cell, at every zoom and
// scroll position.
TCell TSprite_Editor_View::Reach_Of(int X, int Y) const {
    return {Cell_Of(X * Scale_ + Offset_.x(), Cell()), Cell_Of(Y * Scale_ + Offset_.y(), Cell())};
}

TTool_Event TSprite_Editor_View::Pointer_Event(TMouseButton Button, int X, int Y) {
    Pointer_ = QPoint(X, Y);
    const TSprite_Set& Set = Document_.State();
    const TCell Reach = Reach_Of(X, Y);
    View_.Case_X = std::max(std::min(Reach.X, Set.Sprite_Width - 1), 0);
    View_.Case_Y = std::max(std::min(Reach.Y, Set.Sprite_Height - 1), 0);
    const bool Inside = Reach.X <= Set.Sprite_Width - 1 && Reach.Y <= Set.Sprite_Height - 1;
    Controls_.Column_Label->Set_Caption(Inside ? QString::number(View_.Case_X) : QStringLiteral("0"));
    Controls_.Row_Label->Set_Caption(Inside ? QString::number(View_.Case_Y) : QStringLiteral("0"));
    return {{View_.Case_X, View_.Case_Y}, Reach, Inside, static_cast<TTool_Button>(Button)};
}

void TSprite_Editor_View::Follow_Pointer() {
    if (Pointer_) Pointer_Event(static_cast<TMouseButton>(View_.Mouse_State), Pointer_->x(), Pointer_->y());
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
    // The middle button, or the left one with Space held, pans a sprite
    // larger than the grid; on one that the grid shows whole the middle
    // button is a press as the others are.
    const bool Pan_Button = Button == mbMiddle || (Button == mbLeft && Space_Held_);
    if (Pan_Button && !Pan_ && Dragging_Tool_ == nullptr && (Horizontal_->maximum() > 0 || Vertical_->maximum() > 0)) {
        Pan_ = {QPoint(X, Y), Scroll()};
        Pan_Button_ = Button;
        return;
    }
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
    if (Pan_) {
        Pointer_ = QPoint(X, Y);
        Scroll_To(Pan_->second - (QPoint(X, Y) - Pan_->first));
        return;
    }
    const TTool_Event Event = Pointer_Event(static_cast<TMouseButton>(View_.Mouse_State), X, Y);
    if (Dragging_Tool_ != nullptr) Dragging_Tool_->Move(Event);
}

// Any button up ends the pencil's stroke; a shape ends with the release of
// its own button.
void TSprite_Editor_View::Mouse_Up(TMouseButton Button, int X, int Y) {
    if (Pan_ && Button == Pan_Button_) {
        Pan_.reset();
        return;
    }
    const TTool_Event Event{{View_.Case_X, View_.Case_Y}, Reach_Of(X, Y), true, static_cast<TTool_Button>(Button)};
    View_.Mouse_State = Mouse_Idle;
    TDrawing_Tool* const Tool = Dragging_Tool_;
    if (Tool == nullptr) return;
    // The pencil's release ends its stroke, whose end clears the drag too.
    Tool->Release(Event);
    if (!Tool->Dragging()) Dragging_Tool_ = nullptr;
}
