// The sprite sheet panel "Sprites": a thumbnail of each sprite of the working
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
struct TSheet_Range {
    std::int32_t First;
    int Count;
};

TSheet_Range Sheet_Range_Of(const TEditor_State& State) {
    const std::int32_t First = std::max(State.First_Sprite, 0);
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    return {First, Last >= First ? Last - First + 1 : 0};
}

}  // namespace

void TForm1::Create_Sheet() {
    Dock_Sheet = new QDockWidget(tr("Sprites"), this);  // owned by the window
    Dock_Sheet->setObjectName(QStringLiteral("Dock_Sheet"));
    Dock_Sheet->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Sheet_Scroll = new QScrollArea(Dock_Sheet);
    Sheet_Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sheet_Scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Sheet_View = new TSheet_View(Sheet_Scroll);
    Sheet_Scroll->setWidget(Sheet_View);
    // The space below the last row of pictures shows the sheet's background.
    QPalette Background = Sheet_Scroll->viewport()->palette();
    Background.setColor(QPalette::Window, QColor(Sheet_Background));
    Sheet_Scroll->viewport()->setPalette(Background);
    Sheet_Scroll->viewport()->setBackgroundRole(QPalette::Window);
    Sheet_Scroll->viewport()->setAutoFillBackground(true);
    const int Bar_Width = Sheet_Scroll->verticalScrollBar()->sizeHint().width();
    Sheet_Scroll->setFixedWidth(Sheet_Columns * Sheet_Slot_Width + Bar_Width + 2 * Sheet_Scroll->frameWidth());
    Dock_Sheet->setWidget(Sheet_Scroll);
    addDockWidget(Qt::RightDockWidgetArea, Dock_Sheet);

    Sheet_View->OnSlotClick = [this](int Slot) { Sheet_SlotClick(Slot); };
    Sheet_View->OnSlotDrop = [this](int From, int To) { Sheet_SlotDrop(From, To); };
    Sheet_View->OnSlotMenu = [this](int Slot, QPoint Global) { Sheet_SlotMenu(Slot, Global); };
    // A panel that was hidden while sprites changed catches up when shown.
    QObject::connect(Dock_Sheet, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (Visible && Sheet_Behind_) Run_Handler([this] { Redraw_Sheet(); });
    });
}

void TForm1::Save_Window_Layout() { Editor_Settings().setValue(Window_Layout_Key, saveState()); }

void TForm1::Restore_Window_Layout() { restoreState(Editor_Settings().value(Window_Layout_Key).toByteArray()); }

// The thumbnails are drawn while the panel can be seen; a hidden panel only
// notes that it is behind and is drawn whole when it shows again.
bool TForm1::Sheet_Live() const { return Sheet_View != nullptr && Dock_Sheet->isVisibleTo(this); }

int TForm1::Sheet_Slot(std::int32_t N) const {
    if (Sheet_View == nullptr) return -1;
    const std::int64_t Slot = std::int64_t{N} - Sheet_First_;
    return Slot >= 0 && Slot < Sheet_View->Slot_Count() ? static_cast<int>(Slot) : -1;
}

void TForm1::Draw_Sheet_Thumbnail(int Slot) {
    const std::int32_t N = Sheet_Sprite(Slot);
    if (!Is_Store_Sprite(N)) return;
    const bool Empty = !::Check_Sprite_Pixels(State, N);
    Sheet_View->Draw_Thumbnail(Slot, State.Sprites[static_cast<std::size_t>(N)], Square_Width(State),
                               Square_Height(State), Empty);
    Sheet_Dimmed_[static_cast<std::size_t>(Slot)] = Empty;
}

void TForm1::Redraw_Sheet() {
    if (!Sheet_Live()) {
        Sheet_Behind_ = true;
        return;
    }
    const auto [First, Count] = Sheet_Range_Of(State);
    Sheet_First_ = First;
    Sheet_View->Set_Slots(Count, First);
    Sheet_Dimmed_.assign(static_cast<std::size_t>(Count), false);
    Sheet_Framed_ = -1;
    Sheet_Marked_ = -1;
    for (int Slot = 0; Slot < Count; ++Slot) Draw_Sheet_Thumbnail(Slot);
    Sheet_Behind_ = false;
    Show_Sheet_Marks();
}

void TForm1::Redraw_Sheet_Sprite(std::int32_t N) {
    if (!Sheet_Live()) {
        Sheet_Behind_ = true;
        return;
    }
    const TSheet_Range Range = Sheet_Range_Of(State);
    if (Sheet_Behind_ || Range.First != Sheet_First_ || Range.Count != Sheet_View->Slot_Count()) {
        Redraw_Sheet();
        return;
    }
    const int Slot = Sheet_Slot(N);
    if (Slot >= 0) Draw_Sheet_Thumbnail(Slot);
    Show_Sheet_Marks();
}

void TForm1::Sheet_Cell_Painted(std::int32_t N, int X, int Y) {
    if (!Sheet_Live() || Sheet_Behind_) {
        Redraw_Sheet_Sprite(N);
        return;
    }
    const int Slot = Sheet_Slot(N);
    if (Slot < 0 || !Is_Store_Sprite(N)) return;
    const TSprite& Sprite = State.Sprites[static_cast<std::size_t>(N)];
    const TColor Value = Sprite[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
    const bool Was_Dimmed = Sheet_Dimmed_[static_cast<std::size_t>(Slot)];
    // Only a sprite that turns empty or stops being so is drawn whole.
    if (Was_Dimmed ? Value != clBackground : Value == clBackground && !::Check_Sprite_Pixels(State, N))
        Draw_Sheet_Thumbnail(Slot);
    else if (!Was_Dimmed)
        Sheet_View->Draw_Cell(Slot, X, Y, Value);
}

// The frame goes to the sprite the user works on: the scroll bar's while the
// animation plays (the frames on show pass through the actual sprite), the
// actual sprite otherwise; the mark to the frame on show.
void TForm1::Show_Sheet_Marks() {
    const bool Playing = Anim_Timer->Enabled();
    const int Framed = Sheet_Slot(Playing ? Scroll_Actual_Sprite->Position() : State.Actual_Sprite);
    const int Marked = Playing ? Sheet_Slot(State.Actual_Sprite) : -1;
    if (Framed != Sheet_Framed_) {
        Sheet_View->Set_Frame(Sheet_Framed_, false);
        Sheet_View->Set_Frame(Framed, true);
        Sheet_Framed_ = Framed;
        // The panel scrolls to the sprite the user works on.
        if (Framed >= 0) {
            const QRect Area = Sheet_View->Slot_Rect(Framed);
            Sheet_Scroll->ensureVisible(Area.center().x(), Area.center().y(), 0, Area.height() / 2);
        }
    }
    if (Marked != Sheet_Marked_) {
        Sheet_View->Set_Mark(Sheet_Marked_, false);
        Sheet_View->Set_Mark(Marked, true);
        Sheet_Marked_ = Marked;
    }
}

// As the scroll bar does: the sprite becomes the actual sprite, the label
// follows and the views show it.
void TForm1::Sheet_SlotClick(int Slot) {
    const std::int32_t N = Sheet_Sprite(Slot);
    if (Sheet_Slot(N) < 0) return;
    if (Scroll_Actual_Sprite->Position() != N) {
        Scroll_Actual_Sprite->Set_Position(N);
    } else {
        Scroll_Actual_SpriteChange();
    }
}

void TForm1::Sheet_SlotDrop(int From, int To) {
    const std::int32_t Source = Sheet_Sprite(From);
    const std::int32_t Target = Sheet_Sprite(To);
    if (Sheet_Slot(Source) < 0 || Sheet_Slot(Target) < 0 || Source == Target) return;
    if (!Is_Store_Sprite(Source) || !Is_Store_Sprite(Target)) return;
    if (::Check_Sprite_Pixels(State, Target) &&
        MessageBox(this, tr("The target Sprite is not empty , do you want to rewrite"), Warning_Caption) != IDYES)
        return;
    const TSprite Before = State.Sprites[static_cast<std::size_t>(Target)];
    const std::int32_t Shown_Before = State.Actual_Sprite;
    Copy_Sprite(State, Source, Target);
    State.Actual_Sprite = Target;
    Scroll_Actual_Sprite->Set_Position(Target);
    Show_Actual_Sprite_Number();
    Redraw_Act_Sprite();
    Mark_Unsaved(State);
    Record_Sprite_Change(Target, Before, tr("Copy Sprite %1 to %2").arg(Source).arg(Target), Shown_Before, Target);
}

void TForm1::Sheet_SlotMenu(int Slot, QPoint Global) {
    QMenu Menu(this);
    const QAction* Copy = Menu.addAction(tr("Copy"));
    const QAction* Paste = Menu.addAction(tr("Paste"));
    const QAction* Clear = Menu.addAction(tr("Clear"));
    const QAction* Chosen = Menu.exec(Global);
    if (Chosen == Copy) Sheet_Copy(Slot);
    if (Chosen == Paste) Sheet_Paste(Slot);
    if (Chosen == Clear) Sheet_Clear(Slot);
}

void TForm1::Sheet_Copy(int Slot) {
    Sheet_SlotClick(Slot);
    Copy_Sprite_Click();
}

void TForm1::Sheet_Paste(int Slot) {
    Sheet_SlotClick(Slot);
    Paste_Sprite_Click();
}

void TForm1::Sheet_Clear(int Slot) {
    Sheet_SlotClick(Slot);
    Btn_Clear_This_SpriteClick();
}
