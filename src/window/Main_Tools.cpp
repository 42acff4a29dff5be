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

namespace {

// The cell of a pointer position, also off the grid: the division rounds
// toward minus infinity, so a position left of or above the grid names a
// column or row before the first.
int Cell_Of(int Position, int Case_Size) {
    const int Quotient = Position / Case_Size;
    return Position % Case_Size < 0 ? Quotient - 1 : Quotient;
}

bool Alt_Held() { return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier); }

}  // namespace

void TForm1::Create_Tools() {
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
    Act_Show_Sheet = Dock_Sheet->toggleViewAction();
    Act_Show_Sheet->setText(tr("&Sprites Panel"));
    Tool_Bar->toggleViewAction()->setText(tr("&Tool Bar"));
    Menu_View = new QMenu(tr("&View"), this);  // owned by the window
    Menu_View->addAction(Act_Show_Sheet);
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
    if (Shape_Active_) return true;
    if (!Pointer_To_Cell(X, Y) || !In_Square(State, State.Case_X, State.Case_Y)) return true;
    if (Alt || Tool_ == TTool::Picker) {
        if (Button == mbLeft || Alt) Pick_Color();
        return true;
    }
    if (Button == mbMiddle) return true;
    const TColor Color = Button == mbLeft ? State.Act_Color : clBackground;
    if (Tool_ == TTool::Fill) {
        Apply_Cells(State.Actual_Sprite, Fill_Cells(State, State.Actual_Sprite, State.Case_X, State.Case_Y), Color,
                    tr("Fill"));
        return true;
    }
    Shape_Active_ = true;
    Shape_Tool_ = Tool_;
    Shape_Button_ = Button;
    Shape_Sprite_ = State.Actual_Sprite;
    Shape_Start_ = {State.Case_X, State.Case_Y};
    Show_Shape(Shape_Cells(X, Y));
    return true;
}

bool TForm1::Tool_MouseMove(int X, int Y) {
    if (!Shape_Active_) return false;
    Pointer_To_Cell(X, Y);
    Show_Shape(Shape_Cells(X, Y));
    return true;
}

void TForm1::Tool_MouseUp(TMouseButton Button, int X, int Y) {
    if (!Shape_Active_ || Button != Shape_Button_) return;
    const TCell_List Cells = Shape_Cells(X, Y);
    Show_Shape({});
    Shape_Active_ = false;
    const QString Text = Shape_Tool_ == TTool::Line        ? tr("Line")
                         : Shape_Tool_ == TTool::Rectangle ? tr("Rectangle")
                                                           : tr("Filled Rectangle");
    Apply_Cells(Shape_Sprite_, Cells, Shape_Button_ == mbLeft ? State.Act_Color : clBackground, Text);
}

TCell_List TForm1::Shape_Cells(int X, int Y) const {
    const int End_X = Cell_Of(X, State.Case_Size);
    const int End_Y = Cell_Of(Y, State.Case_Size);
    if (Shape_Tool_ == TTool::Line) return Line_Cells(State, Shape_Start_.X, Shape_Start_.Y, End_X, End_Y);
    return Rectangle_Cells(State, Shape_Start_.X, Shape_Start_.Y, End_X, End_Y, Shape_Tool_ == TTool::Filled_Rectangle);
}

// The shape is drawn on the grid only; the cells of the last shape shown get
// back the picture of the sprite as the store holds it.
void TForm1::Show_Shape(const TCell_List& Cells) {
    if (!Is_Store_Sprite(State.Actual_Sprite)) return;
    const TSprite* const Onion = Onion_Sprite();
    for (const TCell& C : Shape_Shown_) Draw_Cell(C.X, C.Y, Onion);
    const TColor Color = Shape_Button_ == mbLeft ? State.Act_Color : clBackground;
    for (const TCell& C : Cells) Draw_Grid_Cell(C.X, C.Y, Color, nullptr);
    Shape_Shown_ = Cells;
}

void TForm1::Apply_Cells(std::int32_t N, const TCell_List& Cells, TColor Color, const QString& Text) {
    if (!Is_Store_Sprite(N)) return;
    TSprite After = State.Sprites[static_cast<std::size_t>(N)];
    // A shape or fill that changes no cell is no edit and no step.
    if (!Paint_Cells(State, After, Cells, Color)) return;
    Apply_Sprite_Cells(N, After, Text);
    // The animation may have moved on from the sprite the shape was started on.
    if (N != State.Actual_Sprite) Redraw_Sheet_Sprite(N);
}

// The cell's value becomes the active colour, as a click on its palette entry
// would make it.
void TForm1::Pick_Color() {
    if (!Is_Store_Sprite(State.Actual_Sprite)) return;
    const TColor Value = State.Sprites[static_cast<std::size_t>(State.Actual_Sprite)]
                                      [static_cast<std::size_t>(State.Case_X)][static_cast<std::size_t>(State.Case_Y)];
    if (Value == clBackground) {
        Img_TransparentClick();
        return;
    }
    State.Act_Color = Value;
    Fill_Img_ActColor();
}
