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

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "document/Sprite_Document.h"
#include "model/Cell_Looks.h"
#include "model/Sprite_Shapes.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "window/tools/Drawing_Tool.h"
#include "window/views/View_Host.h"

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

private:
    // The cell under a pointer position: Reach divides rounding toward minus
    // infinity, Under is Reach clamped into the sprite's size, Inside whether
    // the position lies on the grid (with no lower bound: left of or above the
    // grid counts as inside, at column or row 0). Case_X, Case_Y and the two
    // labels follow ("0" outside).
    TTool_Event Pointer_Event(TMouseButton Button, int X, int Y);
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
    // The W x H cells of the actual sprite on the grid and in the preview, in
    // one pass over each surface's rows, where the cells are too small for
    // the dot and the corner mark; false, with nothing drawn, otherwise.
    bool Draw_Small_Cells(int W, int H, const TSprite* Onion);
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
};

// The white X mark of the box (L, T, R, B) on Canvas: a line from (L, T) to
// (R, B), then one from (R, T) to (L, B).
void Draw_X_Mark(TCanvas& Canvas, int L, int T, int R, int B);
