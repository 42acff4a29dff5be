// The drawing tools of the tool bar: Pencil (painting as the grid always
// did), Line, Rectangle, Filled Rectangle, Fill and Colour Picker, with Alt
// held picking under any tool; and the onion skin of the View menu.
//
// A shape shows on the grid while it is dragged and reaches the store only
// when its button goes up; the left button draws in the active colour, the
// right button in transparent. Each shape or fill is one undo step.

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "model/Sprite_Shapes.h"
#include "window/Main.h"
#include "window/tools/Fill_Tool.h"
#include "window/tools/Pencil_Tool.h"
#include "window/tools/Picker_Tool.h"
#include "window/tools/Shape_Tool.h"

namespace {

// The cell of a pointer position, also off the grid: the division rounds
// toward minus infinity, so a position left of or above the grid names a
// column or row before the first.
int Cell_Of(int Position, int Case_Size) {
    const int Quotient = Position / Case_Size;
    return Position % Case_Size < 0 ? Quotient - 1 : Quotient;
}

bool Alt_Held() { return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier); }

static_assert(static_cast<int>(TTool_Button::Left) == mbLeft && static_cast<int>(TTool_Button::Right) == mbRight &&
              static_cast<int>(TTool_Button::Middle) == mbMiddle);

}  // namespace

void TForm1::Create_Tools() {
    Tool_Context_ = std::make_unique<TTool_Context>(
        TTool_Context{*Document_, [this] { return State.Actual_Sprite; }, [this] { return State.Act_Color; },
                      [this](TColor Value) {
                          // The cell's value becomes the active colour, as a click on its
                          // palette entry would make it.
                          if (Value == clBackground) {
                              Img_TransparentClick();
                              return;
                          }
                          State.Act_Color = Value;
                          Fill_Img_ActColor();
                      },
                      [this](const TCell_List& Cells, TColor Color) { Show_Overlay(Cells, Color); }});
    const TTool_Context& Context = *Tool_Context_;
    Tools_.push_back(std::make_unique<TPencil_Tool>(Context));
    Tools_.push_back(std::make_unique<TLine_Tool>(Context));
    Tools_.push_back(std::make_unique<TRectangle_Tool>(Context));
    Tools_.push_back(std::make_unique<TFilled_Rectangle_Tool>(Context));
    Tools_.push_back(std::make_unique<TFill_Tool>(Context));
    Tools_.push_back(std::make_unique<TPicker_Tool>(Context));

    Tool_Bar = new QToolBar(tr("Tool Bar"), this);  // owned by the window
    Tool_Bar->setObjectName(QStringLiteral("Tool_Bar"));
    Tool_Bar->setMovable(false);
    auto* const Group = new QActionGroup(Tool_Bar);  // owned by the tool bar
    const auto Add_Tool = [&](const QString& Text, const QKeySequence& Key, TTool Tool) {
        QAction* Action = Tool_Bar->addAction(Text);
        Action->setCheckable(true);
        Action->setShortcut(Key);
        Action->setToolTip(QStringLiteral("%1 (%2)").arg(Text, Key.toString(QKeySequence::NativeText)));
        Group->addAction(Action);
        QObject::connect(Action, &QAction::triggered, this, [this, Tool] { Run_Handler([&] { Set_Tool(Tool); }); });
        return Action;
    };
    Act_Pencil = Add_Tool(tr("Pencil"), QKeySequence(Qt::Key_B), TTool::Pencil);
    Act_Line = Add_Tool(tr("Line"), QKeySequence(Qt::Key_L), TTool::Line);
    Act_Rectangle = Add_Tool(tr("Rectangle"), QKeySequence(Qt::Key_U), TTool::Rectangle);
    Act_Filled_Rectangle = Add_Tool(tr("Filled Rectangle"), QKeySequence(Qt::SHIFT | Qt::Key_U),
                                    TTool::Filled_Rectangle);
    Act_Fill = Add_Tool(tr("Fill"), QKeySequence(Qt::Key_G), TTool::Fill);
    Act_Picker = Add_Tool(tr("Colour Picker"), QKeySequence(Qt::Key_I), TTool::Picker);
    Act_Pencil->setChecked(true);
    addToolBar(Qt::TopToolBarArea, Tool_Bar);
    Menu_Tools = new QMenu(tr("&Tools"), this);  // owned by the window
    Menu_Tools->addActions(Group->actions());

    Act_Onion_Skin = new QAction(tr("&Onion Skin"), this);  // owned by the window
    Act_Onion_Skin->setCheckable(true);
    QObject::connect(Act_Onion_Skin, &QAction::toggled, this,
                     [this](bool On) { Run_Handler([&] { Set_Onion_Skin(On); }); });
    Act_Show_Sprites_Panel = Sprites_Panel_->Dock()->toggleViewAction();
    Act_Show_Sprites_Panel->setText(tr("&Sprites Panel"));
    Tool_Bar->toggleViewAction()->setText(tr("&Tool Bar"));
    Menu_View = new QMenu(tr("&View"), this);  // owned by the window
    Menu_View->addAction(Act_Show_Sprites_Panel);
    Menu_View->addAction(Tool_Bar->toggleViewAction());
    Menu_View->addSeparator();
    Menu_View->addAction(Act_Onion_Skin);
    // Between Sprite and Animation: Tools, then View.
    menuBar()->insertMenu(Menu_Animation->menuAction(), Menu_Tools);
    menuBar()->insertMenu(Menu_Animation->menuAction(), Menu_View);
}

void TForm1::Set_Tool(TTool Tool) {
    Tool_ = Tool;
    QAction* const Actions[] = {Act_Pencil, Act_Line, Act_Rectangle, Act_Filled_Rectangle, Act_Fill, Act_Picker};
    Actions[static_cast<int>(Tool)]->setChecked(true);
}

void TForm1::Set_Onion_Skin(bool On) {
    if (On == Onion_Skin_) return;
    Onion_Skin_ = On;
    Act_Onion_Skin->setChecked(On);
    Redraw_Act_Sprite();
}

bool TForm1::Tool_MouseDown(TMouseButton Button, int X, int Y) {
    const bool Alt = Alt_Held();
    if (Tool_ == TTool::Pencil && !Alt) return false;
    // A press during a shape's drag belongs to the shape: it is ignored.
    if (Dragging_Tool_ != nullptr) return true;
    if (!Pointer_To_Cell(X, Y) || !In_Square(State, State.Case_X, State.Case_Y)) return true;
    const TTool_Event Event = Tool_Event(Button, X, Y, true);
    if (Alt) {
        static_cast<TPicker_Tool&>(Tool_Object(TTool::Picker)).Pick(Event.Under);
        return true;
    }
    TDrawing_Tool& Tool = Tool_Object(Tool_);
    Tool.Press(Event);
    if (Tool.Dragging()) Dragging_Tool_ = &Tool;
    return true;
}

bool TForm1::Tool_MouseMove(int X, int Y) {
    if (Dragging_Tool_ == nullptr) return false;
    const bool Inside = Pointer_To_Cell(X, Y);
    Dragging_Tool_->Move(Tool_Event(mbLeft, X, Y, Inside));
    return true;
}

void TForm1::Tool_MouseUp(TMouseButton Button, int X, int Y) {
    if (Dragging_Tool_ == nullptr) return;
    Dragging_Tool_->Release(Tool_Event(Button, X, Y, true));
    // A release of another button than the shape's leaves the drag going on.
    if (!Dragging_Tool_->Dragging()) Dragging_Tool_ = nullptr;
}

TTool_Event TForm1::Tool_Event(TMouseButton Button, int X, int Y, bool Inside) const {
    return {{State.Case_X, State.Case_Y},
            {Cell_Of(X, State.Case_Size), Cell_Of(Y, State.Case_Size)},
            Inside,
            static_cast<TTool_Button>(Button)};
}

void TForm1::Show_Overlay(const TCell_List& Cells, TColor Color) {
    if (!Is_Store_Sprite(State.Actual_Sprite)) return;
    const TSprite* const Onion = Onion_Sprite();
    for (const TCell& C : Overlay_Shown_) Draw_Cell(C.X, C.Y, Onion);
    for (const TCell& C : Cells) Draw_Grid_Cell(C.X, C.Y, Color, nullptr);
    Overlay_Shown_ = Cells;
}
