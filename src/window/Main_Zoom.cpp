// The zoom of the editing grid: View -> Zoom In, Zoom Out and Fit (also Ctrl
// and the wheel on the grid, which the editor view takes itself), kept in the
// user's settings while the editor is not running; and the heavier grid line
// every 8 or 16 cells.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>

#include "window/Main.h"

namespace {

const QString Zoom_Key = QStringLiteral("Zoom");

}  // namespace

void TForm1::Create_Zoom_Actions() {
    Menu_View->addSeparator();
    Act_Zoom_In = Add_Action(Menu_View, tr("Zoom &In"), [this] { Editor_View_->Zoom_In(); });
    Act_Zoom_In->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Act_Zoom_Out = Add_Action(Menu_View, tr("Zoom &Out"), [this] { Editor_View_->Zoom_Out(); });
    Act_Zoom_Out->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    Act_Zoom_Fit = Add_Action(Menu_View, tr("&Fit"), [this] { Editor_View_->Zoom_To_Fit(); });
    Act_Zoom_Fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    Menu_View->addSeparator();
    auto* const Group = new QActionGroup(Menu_View);  // owned by the menu
    Group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto Add_Grid = [&](const QString& Text, int Every) {
        QAction* const Action = Add_Action(Menu_View, Text, [this, Every] {
            Editor_View_->Set_Major_Grid(Editor_View_->Major_Grid() == Every ? 0 : Every);
        });
        Action->setCheckable(true);
        Group->addAction(Action);
        return Action;
    };
    Act_Grid_8 = Add_Grid(tr("Grid Every &8 Cells"), 8);
    Act_Grid_16 = Add_Grid(tr("Grid Every 1&6 Cells"), 16);
    Editor_View_->OnZoomed = [](int Cell_Pixels) { Editor_Settings().setValue(Zoom_Key, Cell_Pixels); };
}

void TForm1::Restore_Zoom() {
    bool Number = false;
    const int Cell_Pixels = Editor_Settings().value(Zoom_Key).toInt(&Number);
    if (Number) Editor_View_->Set_Zoom(Cell_Pixels);
}
