// The tool bar and the Tools menu: Pencil (painting as the grid always did),
// Line, Rectangle, Filled Rectangle, Fill and Colour Picker; and the onion
// skin of the View menu. The editor view (views/Sprite_Editor_View) runs the
// tools (tools/) with the pointer.

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "window/Main.h"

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
    Act_Show_Sprites_Panel = Sprites_Panel_->Dock()->toggleViewAction();
    Act_Show_Sprites_Panel->setText(tr("&Sprites Panel"));
    Tool_Bar->toggleViewAction()->setText(tr("&Tool Bar"));
    Menu_View = new QMenu(tr("&View"), this);  // owned by the window
    Menu_View->addAction(Act_Show_Sprites_Panel);
    Menu_View->addAction(Tool_Bar->toggleViewAction());
    Menu_View->addSeparator();
    Menu_View->addAction(Act_Onion_Skin);
    Create_Zoom_Actions();
    // Between Sprite and Animation: Tools, then View.
    menuBar()->insertMenu(Menu_Animation->menuAction(), Menu_Tools);
    menuBar()->insertMenu(Menu_Animation->menuAction(), Menu_View);
}

void TForm1::Set_Tool(TTool Tool) {
    Editor_View_->Set_Tool(Tool);
    QAction* const Actions[] = {Act_Pencil, Act_Line, Act_Rectangle, Act_Filled_Rectangle, Act_Fill, Act_Picker};
    Actions[static_cast<int>(Tool)]->setChecked(true);
}

void TForm1::Set_Onion_Skin(bool On) {
    Act_Onion_Skin->setChecked(On);
    Editor_View_->Set_Onion_Skin(On);
}
