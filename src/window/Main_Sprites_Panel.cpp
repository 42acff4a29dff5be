// The Sprites panel in the window: what it sees of the window (the view
// state, the animation, Make_Current and the actual sprite's Copy, Paste and
// Clear), and the place of the panel and the tool bar kept between sessions.

#include <QSettings>

#include "window/Main.h"

namespace {

const QString Window_Layout_Key = QStringLiteral("Window_Layout");

}  // namespace

void TForm1::Create_Sprites_Panel() {
    TSprites_Panel_Host Host{
        State,
        [this]() -> std::optional<std::int32_t> {
            if (!Anim_Timer->Enabled()) return std::nullopt;
            return Scroll_Actual_Sprite->Position();
        },
        [this](std::int32_t N) { Make_Current(N); },
        [this] { Copy_Sprite_Click(); },
        [this] { Paste_Sprite_Click(); },
        [this] { Btn_Clear_This_SpriteClick(); },
    };
    Sprites_Panel_ = std::make_unique<TSprites_Panel>(*this, *Document_, std::move(Host));
}

void TForm1::Save_Window_Layout() { Editor_Settings().setValue(Window_Layout_Key, saveState()); }

void TForm1::Restore_Window_Layout() { restoreState(Editor_Settings().value(Window_Layout_Key).toByteArray()); }
