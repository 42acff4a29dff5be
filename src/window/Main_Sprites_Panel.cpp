// The Sprites panel in the window, which sees it through the views' host (the
// view state, the animation, Make_Current and the actual sprite's Copy, Paste
// and Clear), and the place of the panel and the tool bar kept between
// sessions.

#include <QSettings>

#include "window/Main.h"

namespace {

const QString Window_Layout_Key = QStringLiteral("Window_Layout");

}  // namespace

void TForm1::Create_Sprites_Panel() {
    Sprites_Panel_ = std::make_unique<TSprites_Panel>(*this, *Document_, View_Host_);
}

void TForm1::Save_Window_Layout() { Editor_Settings().setValue(Window_Layout_Key, saveState()); }

void TForm1::Restore_Window_Layout() { restoreState(Editor_Settings().value(Window_Layout_Key).toByteArray()); }
