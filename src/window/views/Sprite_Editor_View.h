#pragma once
// The editing grid and the mini preview of the actual sprite: their drawing
// (the cells in the target's looks, the grid lines, the X marks, the onion
// skin and the overlay of a shape being dragged), the one mapping from a
// pointer position to a cell, and the dispatch of the pointer to the drawing
// tools, the pencil among them. It follows the document's signals itself: a
// painted cell is drawn alone, a changed sprite, a new set, a new range or a
// new target redraws what they change. It reaches the window only through
// its host.

#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "document/Sprite_Document.h"
#include "model/Cell_Looks.h"
#include "model/Sprite_Shapes.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "window/tools/Drawing_Tool.h"
#include "window/views/View_Host.h"

class QScrollBar;

// The growing surface: the grid takes the area the window gives it; its cells
// are Case_Size pixels, from the zoom the user chose (whole pixels, 2 to 64)
// or, before any, from the area as at the window's default size (320 pixels
// divided by 16, 32, 53 or 64, the step of the sprite's largest side). A
// sprite larger than the area scrolls, with scroll bars, the wheel, Shift and
// the wheel, and the middle button or Space and the left button dragged. Cells of 10 pixels and more keep
// the raised look (a box inside a grey grid line and a black seam, the X mark
// on a transparent cell); smaller cells are drawn flat in their colour beside
// a one-pixel grid line, a transparent one in a checked pattern no target
// colour shows. On a screen of a higher density every surface is drawn at the
// screen's pixels.
//
// The tools of the tool bar, in its order.
enum class TEditor_Tool { Pencil, Line, Rectangle, Filled_Rectangle, Fill, Picker };

// The controls the view draws on and reads the pointer from; the window makes
// them in its layout.
struct TSprite_Editor_Controls {
    TImage* Grid;          // Img_Sprite
    TImage* Mini_Small;    // the preview of up to 16 x 16 cells at 2 pixels, 32 x 32
    TImage* Mini_Large;    // the preview of larger sprites, Mini_Large_Pixels square
    TLabel* Column_Label;  // Lbl_CaseX
    TLabel* Row_Label;     // Lbl_CaseY
};

class TSprite_Editor_View : public QObject {
public:
    static constexpr int Mini_Large_Pixels = 64;
    // The cell sizes the zoom steps through, and below which cells are flat.
    static constexpr int Min_Zoom = 2;
    static constexpr int Max_Zoom = 64;
    static constexpr int Raised_Cell_Pixels = 10;
    // Below this many pixels a cell has no grid line of its own: a line would
    // take more than half of it. The sprite's edges and the heavier grid
    // every 8 or 16 cells stay.
    static constexpr int Lined_Cell_Pixels = 4;

    TSprite_Editor_View(TSprite_Document& Document, TView_Host& Host, TSprite_Editor_Controls Controls);
    ~TSprite_Editor_View() override;

    // The preview on show: the small one, or past 32 pixels the large one.
    TImage* Mini() const { return Mini_; }
    bool Large_Preview() const { return Mini_ == Controls_.Mini_Large; }
    // Runs after every fit of the views to the set's size, with whether the
    // preview on show changed: the window lays itself out again.
    std::function<void(bool Preview_Changed)> OnFitted;

    // The cell sizes of the grid and the preview for the set's size.
    void Fit_To_Size();
    // The grid and the preview all black.
    void Clear();
    // Fit_To_Size, Clear, then the grid lines of the cells in use.
    void Redraw_Grid();
    // Every cell of the actual sprite on the grid and in the preview.
    void Redraw_Sprite();
    // Redraw_Grid, then Redraw_Sprite: what a new set or range shows.
    void Redraw();
    // Cell (X, Y) of the actual sprite, on the grid and in the preview.
    void Draw_Cell(int X, int Y);

    // The area of the grid and its scroll bars, in the coordinates of the
    // grid's parent; the grid is drawn anew when it changes.
    void Set_Area(const QRect& Area);
    QRect Area() const { return Area_; }
    // The zoom: Case_Size a cell, or none for the size the area gives.
    std::optional<int> Zoom() const { return Zoom_; }
    void Set_Zoom(std::optional<int> Cell_Pixels);
    void Zoom_In();
    void Zoom_Out();
    // The largest cell size that shows the whole sprite in the area.
    void Zoom_To_Fit();
    // Runs after every change of the zoom, with the new cell size.
    std::function<void(int Cell_Pixels)> OnZoomed;
    // A heavier grid line every Every cells (8 or 16), or none (0).
    void Set_Major_Grid(int Every);
    int Major_Grid() const { return Major_Grid_; }
    // The scroll position: the content pixel at the grid's top-left pixel.
    QPoint Scroll() const;
    void Scroll_To(QPoint Content);
    QScrollBar* Horizontal_Bar() const { return Horizontal_; }
    QScrollBar* Vertical_Bar() const { return Vertical_; }
    // Bitmap pixels to each of the grid's own, as the screen's density asks.
    int Scale() const { return Scale_; }

    // The pointer on the grid, positions relative to its top-left pixel.
    void Mouse_Down(TMouseButton Button, int X, int Y);
    void Mouse_Move(int X, int Y);
    void Mouse_Up(TMouseButton Button, int X, int Y);
    // True while a paint or erase stroke of the pencil is held.
    bool Stroke_Held() const;

    TEditor_Tool Tool() const { return Tool_; }
    void Set_Tool(TEditor_Tool Tool) { Tool_ = Tool; }
    bool Onion_Skin() const { return Onion_Skin_; }
    void Set_Onion_Skin(bool On);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The cell sizes and the places of the grid and its bars for the area,
    // the zoom and the set's size; the grid's picture is made anew when its
    // size changes.
    void Place_Grid();
    // The cell size the area gives without a zoom of the user's.
    int Automatic_Case_Size() const;
    // Cell pixels and scroll offsets in the grid's bitmap pixels.
    int Cell() const { return View_.Case_Size * Scale_; }
    int Left_Of(int X) const { return X * Cell() - Offset_.x(); }
    int Top_Of(int Y) const { return Y * Cell() - Offset_.y(); }
    // Whether the grid line before column or row K of Count is drawn: 1 or 0,
    // the pixels it takes from the cell after it.
    int Line_Before(int K, int Count) const;
    // The cells that show on the grid, [First, Past) in each direction.
    QRect Visible_Cells() const;
    void Scrolled();
    void Wheel(QWheelEvent* Event);
    // The flat look of cells below Raised_Cell_Pixels: the visible cells of
    // the actual sprite written row of pixels by row of pixels.
    void Draw_Flat_Cells(const TSprite* Onion);
    void Draw_Flat_Cell(int X, int Y, TColor Value, const TSprite* Onion);
    void Draw_Grid_Lines();
    void Draw_Mini();
    // The cell under a pointer position: Reach divides rounding toward minus
    // infinity, Under is Reach clamped into the sprite's size, Inside whether
    // the position lies on the grid (with no lower bound: left of or above the
    // grid counts as inside, at column or row 0). Case_X, Case_Y and the two
    // labels follow ("0" outside).
    TTool_Event Pointer_Event(TMouseButton Button, int X, int Y);
    TCell Reach_Of(int X, int Y) const;
    // After the view moved (a scroll, a zoom, a new size) under a pointer that
    // stayed over the grid: Case_X, Case_Y and the labels name the cell now
    // under it.
    void Follow_Pointer();
    TDrawing_Tool& Tool_Object(TEditor_Tool Tool) const { return *Tools_[static_cast<std::size_t>(Tool)]; }
    // The tools' overlay: Cells in Color on the grid only, over the sprite, in
    // place of the cells shown before, which get back the sprite's picture.
    void Show_Overlay(const TCell_List& Cells, TColor Color);
    void Follow_Document();

    const TCell_Looks& Looks() const { return Document_.Looks(); }
    void Draw_Cell(int X, int Y, const TSprite* Onion);
    void Fill_Cell_Box(int X, int Y, TColor Color);
    void Fill_Mini_Box(int X, int Y, TColor Color);
    void Draw_Cell_X_Mark(int X, int Y);
    // Cell (X, Y) of the grid as it shows Value: its box and, for a
    // transparent cell, its X mark, over the onion skin when Onion is given.
    void Draw_Grid_Cell(int X, int Y, TColor Value, const TSprite* Onion);
    // The sprite shown faintly under the actual one, or none: onion skin on,
    // the animation not playing, and actual - 1 in the store.
    const TSprite* Onion_Sprite() const;

    TSprite_Document& Document_;
    TView_Host& Host_;
    TView_State& View_;
    TSprite_Editor_Controls Controls_;
    TImage* Mini_;
    TEditor_Tool Tool_ = TEditor_Tool::Pencil;
    bool Onion_Skin_ = false;
    std::unique_ptr<TTool_Context> Tool_Context_;
    std::vector<std::unique_ptr<TDrawing_Tool>> Tools_;  // in the order of TEditor_Tool
    // The tool whose press is being dragged (the pencil's stroke or a shape):
    // a key pressed meanwhile changes the next tool, not this one.
    TDrawing_Tool* Dragging_Tool_ = nullptr;
    TCell_List Overlay_Shown_;
    QRect Area_{8, 8, Grid_Pixels, Grid_Pixels};
    std::optional<int> Zoom_;
    int Major_Grid_ = 0;
    int Scale_ = 1;
    QScrollBar* Horizontal_ = nullptr;
    QScrollBar* Vertical_ = nullptr;
    QPoint Offset_;  // the scroll position in bitmap pixels
    bool Placing_ = false;
    // The grid's picture was made anew, all black, and not drawn on since.
    bool Fresh_ = false;
    // The middle button's drag that pans, from the pointer position and the
    // scroll position at its press.
    std::optional<std::pair<QPoint, QPoint>> Pan_;
    TMouseButton Pan_Button_ = mbMiddle;
    bool Space_Held_ = false;
    // The pointer's last position over the grid; none once it left.
    std::optional<QPoint> Pointer_;
};

// The white X mark of the box (L, T, R, B) on Canvas: a line from (L, T) to
// (R, B), then one from (R, T) to (L, B).
void Draw_X_Mark(TCanvas& Canvas, int L, int T, int R, int B);
