// The Sprites panel: a thumbnail of each sprite of the working
// range, the actual sprite framed and the frame on show marked while the
// animation plays; a click selects, a drag copies, a context menu offers Copy,
// Paste and Clear.

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>

#include "model/Sprite_Operations.h"
#include "window/Main.h"

namespace {

const QString Window_Layout_Key = QStringLiteral("Window_Layout");

// The slots are the sprites of the working range that lie in the store.
struct TPanel_Range {
    std::int32_t First;
    int Count;
};

TPanel_Range Panel_Range_Of(const TEditor_State& State) {
    const std::int32_t First = std::max(State.First_Sprite, 0);
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    return {First, Last >= First ? Last - First + 1 : 0};
}

}  // namespace

void TForm1::Create_Sprites_Panel() {
    Dock_Sprites = new QDockWidget(tr("Sprites"), this);  // owned by the window
    Dock_Sprites->setObjectName(QStringLiteral("Dock_Sprites"));
    Dock_Sprites->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Sprites_Scroll = new QScrollArea(Dock_Sprites);
    Sprites_Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sprites_Scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Sprites_View = new TSprites_Panel_View(Sprites_Scroll);
    Sprites_Scroll->setWidget(Sprites_View);
    // The space below the last row of pictures shows the panel's background.
    QPalette Background = Sprites_Scroll->viewport()->palette();
    Background.setColor(QPalette::Window, QColor(Panel_Background));
    Sprites_Scroll->viewport()->setPalette(Background);
    Sprites_Scroll->viewport()->setBackgroundRole(QPalette::Window);
    Sprites_Scroll->viewport()->setAutoFillBackground(true);
    const int Bar_Width = Sprites_Scroll->verticalScrollBar()->sizeHint().width();
    Sprites_Scroll->setFixedWidth(Panel_Columns * Panel_Slot_Width + Bar_Width + 2 * Sprites_Scroll->frameWidth());
    Dock_Sprites->setWidget(Sprites_Scroll);
    addDockWidget(Qt::RightDockWidgetArea, Dock_Sprites);

    Sprites_View->OnSlotClick = [this](int Slot) { Panel_SlotClick(Slot); };
    Sprites_View->OnSlotDrop = [this](int From, int To) { Panel_SlotDrop(From, To); };
    Sprites_View->OnSlotMenu = [this](int Slot, QPoint Global) { Panel_SlotMenu(Slot, Global); };
    // A panel that was hidden while sprites changed catches up when shown.
    QObject::connect(Dock_Sprites, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (Visible && Panel_Behind_) Run_Handler([this] { Redraw_Sprites_Panel(); });
    });
}

void TForm1::Save_Window_Layout() { Editor_Settings().setValue(Window_Layout_Key, saveState()); }

void TForm1::Restore_Window_Layout() { restoreState(Editor_Settings().value(Window_Layout_Key).toByteArray()); }

// The thumbnails are drawn while the panel can be seen; a hidden panel only
// notes that it is behind and is drawn whole when it shows again.
bool TForm1::Panel_Live() const { return Sprites_View != nullptr && Dock_Sprites->isVisibleTo(this); }

int TForm1::Panel_Slot(std::int32_t N) const {
    if (Sprites_View == nullptr) return -1;
    const std::int64_t Slot = std::int64_t{N} - Panel_First_;
    return Slot >= 0 && Slot < Sprites_View->Slot_Count() ? static_cast<int>(Slot) : -1;
}

void TForm1::Draw_Panel_Thumbnail(int Slot) {
    const std::int32_t N = Panel_Sprite(Slot);
    if (!Is_Store_Sprite(N)) return;
    const bool Empty = !::Check_Sprite_Pixels(State, N);
    Sprites_View->Draw_Thumbnail(Slot, State.Sprites[static_cast<std::size_t>(N)], Square_Width(State),
                                 Square_Height(State), Empty);
    Panel_Dimmed_[static_cast<std::size_t>(Slot)] = Empty;
}

void TForm1::Redraw_Sprites_Panel() {
    if (!Panel_Live()) {
        Panel_Behind_ = true;
        return;
    }
    const auto [First, Count] = Panel_Range_Of(State);
    Panel_First_ = First;
    Sprites_View->Set_Slots(Count, First);
    Panel_Dimmed_.assign(static_cast<std::size_t>(Count), false);
    Panel_Framed_ = -1;
    Panel_Marked_ = -1;
    for (int Slot = 0; Slot < Count; ++Slot) Draw_Panel_Thumbnail(Slot);
    Panel_Behind_ = false;
    Show_Panel_Marks();
}

void TForm1::Redraw_Panel_Sprite(std::int32_t N) {
    if (!Panel_Live()) {
        Panel_Behind_ = true;
        return;
    }
    const TPanel_Range Range = Panel_Range_Of(State);
    if (Panel_Behind_ || Range.First != Panel_First_ || Range.Count != Sprites_View->Slot_Count()) {
        Redraw_Sprites_Panel();
        return;
    }
    const int Slot = Panel_Slot(N);
    if (Slot >= 0) Draw_Panel_Thumbnail(Slot);
    Show_Panel_Marks();
}

void TForm1::Panel_Cell_Painted(std::int32_t N, int X, int Y) {
    if (!Panel_Live() || Panel_Behind_) {
        Redraw_Panel_Sprite(N);
        return;
    }
    const int Slot = Panel_Slot(N);
    if (Slot < 0 || !Is_Store_Sprite(N)) return;
    const TSprite& Sprite = State.Sprites[static_cast<std::size_t>(N)];
    const TColor Value = Sprite[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
    const bool Was_Dimmed = Panel_Dimmed_[static_cast<std::size_t>(Slot)];
    // Only a sprite that turns empty or stops being so is drawn whole.
    if (Was_Dimmed ? Value != clBackground : Value == clBackground && !::Check_Sprite_Pixels(State, N))
        Draw_Panel_Thumbnail(Slot);
    else if (!Was_Dimmed)
        Sprites_View->Draw_Cell(Slot, X, Y, Value);
}

// The frame goes to the sprite the user works on: the scroll bar's while the
// animation plays (the frames on show pass through the actual sprite), the
// actual sprite otherwise; the mark to the frame on show.
void TForm1::Show_Panel_Marks() {
    const bool Playing = Anim_Timer->Enabled();
    const int Framed = Panel_Slot(Playing ? Scroll_Actual_Sprite->Position() : State.Actual_Sprite);
    const int Marked = Playing ? Panel_Slot(State.Actual_Sprite) : -1;
    if (Framed != Panel_Framed_) {
        Sprites_View->Set_Frame(Panel_Framed_, false);
        Sprites_View->Set_Frame(Framed, true);
        Panel_Framed_ = Framed;
        // The panel scrolls to the sprite the user works on.
        if (Framed >= 0) {
            const QRect Area = Sprites_View->Slot_Rect(Framed);
            Sprites_Scroll->ensureVisible(Area.center().x(), Area.center().y(), 0, Area.height() / 2);
        }
    }
    if (Marked != Panel_Marked_) {
        Sprites_View->Set_Mark(Panel_Marked_, false);
        Sprites_View->Set_Mark(Marked, true);
        Panel_Marked_ = Marked;
    }
}

// As the scroll bar does: the sprite becomes the actual sprite, the label
// follows and the views show it.
void TForm1::Panel_SlotClick(int Slot) {
    const std::int32_t N = Panel_Sprite(Slot);
    if (Panel_Slot(N) < 0) return;
    Make_Current(N);
}

void TForm1::Panel_SlotDrop(int From, int To) {
    const std::int32_t Source = Panel_Sprite(From);
    const std::int32_t Target = Panel_Sprite(To);
    if (Panel_Slot(Source) < 0 || Panel_Slot(Target) < 0 || Source == Target) return;
    if (!Is_Store_Sprite(Source) || !Is_Store_Sprite(Target)) return;
    if (::Check_Sprite_Pixels(State, Target) &&
        MessageBox(this, tr("The target Sprite is not empty , do you want to rewrite"), Warning_Caption) != IDYES)
        return;
    Document_->Copy_Sprite(Source, Target, tr("Copy Sprite %1 to %2").arg(Source).arg(Target), State.Actual_Sprite);
    Make_Current(Target);
}

void TForm1::Panel_SlotMenu(int Slot, QPoint Global) {
    QMenu Menu(this);
    const QAction* Copy = Menu.addAction(tr("Copy"));
    const QAction* Paste = Menu.addAction(tr("Paste"));
    const QAction* Clear = Menu.addAction(tr("Clear"));
    const QAction* Chosen = Menu.exec(Global);
    if (Chosen == Copy) Panel_Copy(Slot);
    if (Chosen == Paste) Panel_Paste(Slot);
    if (Chosen == Clear) Panel_Clear(Slot);
}

void TForm1::Panel_Copy(int Slot) {
    Panel_SlotClick(Slot);
    Copy_Sprite_Click();
}

void TForm1::Panel_Paste(int Slot) {
    Panel_SlotClick(Slot);
    Paste_Sprite_Click();
}

void TForm1::Panel_Clear(int Slot) {
    Panel_SlotClick(Slot);
    Btn_Clear_This_SpriteClick();
}
