/*
 * Turns document signals into the least redrawing that brings the slots up to date, and pointer
 * actions on slots into host calls and document edits. Pictures come from Thumbnails_ and are
 * painted by View_; First_ and the view's slot count together map sprite numbers to slots and
 * back. Framed_ and Marked_ remember which slots carry the frame and the mark, so Place_Marks
 * touches only what moved. While the dock is hidden, updates stop at Behind_, and the next Repaint
 * converts everything again.
 */
#include "window/panels/Sprites_Panel.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "model/Sprite_Operations.h"
#include "platform/Dialogs.h"
#include "platform/Run_Handler.h"

namespace {

// The slots are the sprites of the working range that lie in the store.
struct TPanel_Range {
    std::int32_t First;
    int Count;
};

// Clamps the working range to the store. With First_Sprite -3 and Last_Sprite 10 it gives First 0
// and Count 11; a range that ends before it starts gives Count 0, so no slot is made.
TPanel_Range Panel_Range_Of(const TSprite_Set& Set) {
    const std::int32_t First = std::max(Set.First_Sprite, 0);
    const std::int32_t Last = std::min(Set.Last_Sprite, Max_Sprite_Number);
    return {First, Last >= First ? Last - First + 1 : 0};
}

}  // namespace

TSprites_Panel::TSprites_Panel(QMainWindow& Window, TSprite_Document& Document, TView_Host& Host)
    : Window_(Window), Document_(Document), Host_(Host), Thumbnails_(Document.State(), Document.Looks()) {
    // The controls come first because the signal handlers use Dock_ and View_. Nothing is drawn
    // here: Behind_ starts true, so the first Repaint of a visible dock draws everything.
    Create_Controls();
    Follow_Document();
}

// The scroll area and the view go with the dock as its children. Dock_ is a plain pointer to a
// child of the window, so the panel has to be destroyed before the window.
TSprites_Panel::~TSprites_Panel() { delete Dock_; }

void TSprites_Panel::Create_Controls() {
    Dock_ = new QDockWidget(tr("Sprites"), &Window_);  // owned by the window, deleted with the panel
    Dock_->setObjectName(QStringLiteral("Dock_Sprites"));
    Dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    Scroll_ = new QScrollArea(Dock_);
    Scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    View_ = new TSprites_Panel_View(Scroll_);
    Scroll_->setWidget(View_);
    // The space below the last row of pictures shows the panel's background.
    QPalette Background = Scroll_->viewport()->palette();
    Background.setColor(QPalette::Window, QColor(Panel_Background));
    Scroll_->viewport()->setPalette(Background);
    Scroll_->viewport()->setBackgroundRole(QPalette::Window);
    Scroll_->viewport()->setAutoFillBackground(true);
    const int Bar_Width = Scroll_->verticalScrollBar()->sizeHint().width();
    // The horizontal scroll bar is off, so the fixed width must hold all columns (4 x 40 = 160
    // pixels), the vertical bar and the frame on both sides.
    Scroll_->setFixedWidth(TSprites_Panel_View::Width + Bar_Width + 2 * Scroll_->frameWidth());
    Dock_->setWidget(Scroll_);
    Window_.addDockWidget(Qt::RightDockWidgetArea, Dock_);

    View_->OnSlotClick = [this](int Slot) { Slot_Click(Slot); };
    View_->OnSlotDrop = [this](int From, int To) { Slot_Drop(From, To); };
    View_->OnSlotMenu = [this](int Slot, QPoint Global) { Slot_Menu(Slot, Global); };
    // A panel that was hidden while sprites changed catches up when shown.
    QObject::connect(Dock_, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (Visible && Behind_) Run_Handler([this] { Repaint(); });
    });
}

void TSprites_Panel::Follow_Document() {
    TSprite_Document* const D = &Document_;
    QObject::connect(D, &TSprite_Document::Sprite_Changed, this, [this](std::int32_t N) { Sprite_Changed(N); });
    QObject::connect(D, &TSprite_Document::Cell_Changed, this,
                     [this](std::int32_t N, std::int32_t X, std::int32_t Y) { Cell_Changed(N, X, Y); });
    QObject::connect(D, &TSprite_Document::Set_Changed, this, [this] { Redraw(); });
    // Within a change of the whole set, its Set_Changed draws every thumbnail.
    QObject::connect(D, &TSprite_Document::Range_Changed, this, [this] {
        if (!Document_.Set_Changing()) Repaint();
    });
    QObject::connect(D, &TSprite_Document::Target_Changed, this, [this](const TTarget_Setting& Setting) {
        // The cache takes the new target even when the panel is hidden or the whole set is
        // changing, so whichever repaint follows converts with the right looks.
        Thumbnails_.Show_Target(Setting, Document_.Looks());
        if (!Document_.Set_Changing()) Repaint();
    });
}

// Asks whether the dock would show if the window did, so the panel is also kept up to date before
// the window itself is on screen.
bool TSprites_Panel::Live() const { return Dock_->isVisibleTo(&Window_); }

bool TSprites_Panel::Range_Moved() const {
    const TPanel_Range Range = Panel_Range_Of(Document_.State());
    return Range.First != First_ || Range.Count != View_->Slot_Count();
}

int TSprites_Panel::Slot_Of(std::int32_t N) const {
    // The difference is taken in 64 bits so that no sprite number can overflow it. With First_ 10
    // and 20 slots, sprite 12 is slot 2 and sprite 30 gives -1.
    const std::int64_t Slot = std::int64_t{N} - First_;
    return Slot >= 0 && Slot < View_->Slot_Count() ? static_cast<int>(Slot) : -1;
}

void TSprites_Panel::Redraw() {
    Thumbnails_.Show_Target(Document_.Target(), Document_.Looks());
    // Show_Target drops the pictures only when the target differs, but here the cells themselves
    // may have changed under the same target.
    Thumbnails_.Forget_All();
    Repaint();
}

void TSprites_Panel::Repaint() {
    if (!Live()) {
        Behind_ = true;
        return;
    }
    // A hidden panel kept no account of the store.
    if (Behind_) Thumbnails_.Forget_All();
    const auto [First, Count] = Panel_Range_Of(Document_.State());
    First_ = First;
    // Set_Slots has to run before Set_Scale, since it works out the view's scale from the screen,
    // and both before Picture, which converts at that scale.
    View_->Set_Slots(Count, First);
    Thumbnails_.Set_Scale(View_->Scale());
    // Set_Slots has wiped the old frame and mark from the bitmap. Forgetting their slots makes
    // Place_Marks draw them again and scroll to the framed slot.
    Framed_ = -1;
    Marked_ = -1;
    for (int Slot = 0; Slot < Count; ++Slot) View_->Draw_Thumbnail(Slot, Thumbnails_.Picture(First + Slot));
    Behind_ = false;
    Place_Marks();
}

void TSprites_Panel::Sprite_Changed(std::int32_t N) {
    // The picture is dropped before the panel's visibility is tested, so a change to a sprite that
    // has no slot now is not lost when the range later reaches it.
    Thumbnails_.Forget(N);
    if (!Live() || Behind_ || Range_Moved()) {
        Repaint();
        return;
    }
    const int Slot = Slot_Of(N);
    if (Slot >= 0) View_->Draw_Thumbnail(Slot, Thumbnails_.Picture(N));
    Place_Marks();
}

void TSprites_Panel::Cell_Changed(std::int32_t N, int X, int Y) {
    if (!Live() || Behind_) {
        Sprite_Changed(N);
        return;
    }
    const QRect Area = Thumbnails_.Cell_Changed(N, X, Y);
    const int Slot = Slot_Of(N);
    // An empty area must not reach Draw_Thumbnail, which takes a null rectangle to mean the whole
    // picture. When the picture was not ready, Area is the whole of it and Picture converts it
    // here.
    if (Slot >= 0 && !Area.isEmpty()) View_->Draw_Thumbnail(Slot, Thumbnails_.Picture(N), Area);
}

void TSprites_Panel::Show_Marks() {
    if (!Live())
        Behind_ = true;
    else if (Behind_ || Range_Moved())
        Repaint();
    else
        Place_Marks();
}

// The frame goes to the sprite the user works on: the scroll bar's while the
// animation plays (the frames on show pass through the actual sprite), the
// actual sprite otherwise; the mark to the frame on show.
void TSprites_Panel::Place_Marks() {
    const std::optional<std::int32_t> Worked_On = Host_.Worked_On_While_Playing();
    const int Framed = Slot_Of(Worked_On.value_or(Host_.View.Actual_Sprite));
    const int Marked = Worked_On ? Slot_Of(Host_.View.Actual_Sprite) : -1;
    // Scrolling happens only when the framed slot changes, so a repainted sprite does not pull the
    // view back from where the user scrolled. A slot of -1 is passed on freely, as the view
    // ignores it.
    if (Framed != Framed_) {
        View_->Set_Frame(Framed_, false);
        View_->Set_Frame(Framed, true);
        Framed_ = Framed;
        // The panel scrolls to the sprite the user works on.
        if (Framed >= 0) {
            const QRect Area = View_->Slot_Rect(Framed);
            // The vertical margin is half a slot, 54 / 2 = 27 pixels around the centre, which
            // brings the slot's full height into view.
            Scroll_->ensureVisible(Area.center().x(), Area.center().y(), 0, Area.height() / 2);
        }
    }
    if (Marked != Marked_) {
        View_->Set_Mark(Marked_, false);
        View_->Set_Mark(Marked, true);
        Marked_ = Marked;
    }
}

void TSprites_Panel::Slot_Click(int Slot) {
    const std::int32_t N = Sprite_Of(Slot);
    // Going to the sprite number and back through Slot_Of rejects any slot outside the range, -1
    // included.
    if (Slot_Of(N) < 0) return;
    Host_.Make_Current(N);
}

void TSprites_Panel::Slot_Drop(int From, int To) {
    const std::int32_t Source = Sprite_Of(From);
    const std::int32_t Target = Sprite_Of(To);
    // Both slots were turned into sprite numbers before the question below is asked, so the answer
    // applies to the sprites that were dropped even if the slots change meanwhile.
    if (Slot_Of(Source) < 0 || Slot_Of(Target) < 0 || Source == Target) return;
    if (!Is_Store_Sprite(Source) || !Is_Store_Sprite(Target)) return;
    if (Check_Sprite_Pixels(Document_.State(), Target) &&
        MessageBox(&Window_, tr("The target Sprite is not empty , do you want to rewrite"), Warning_Caption) != IDYES)
        return;
    // Make_Current follows the copy, so the sprite handed over here is the one that was actual
    // before the drop.
    Document_.Copy_Sprite(Source, Target, tr("Copy Sprite %1 to %2").arg(Source).arg(Target), Host_.View.Actual_Sprite);
    Host_.Make_Current(Target);
}

void TSprites_Panel::Slot_Menu(int Slot, QPoint Global) {
    QMenu Menu(&Window_);
    const QAction* Copy_Entry = Menu.addAction(tr("Copy"));
    const QAction* Paste_Entry = Menu.addAction(tr("Paste"));
    const QAction* Clear_Entry = Menu.addAction(tr("Clear"));
    // A menu closed without a choice gives null, which matches none of the entries.
    const QAction* Chosen = Menu.exec(Global);
    if (Chosen == Copy_Entry) Copy(Slot);
    if (Chosen == Paste_Entry) Paste(Slot);
    if (Chosen == Clear_Entry) Clear(Slot);
}

// The host's copy takes no sprite number, so the click before it is what aims it. Paste and Clear
// depend on the same order.
void TSprites_Panel::Copy(int Slot) {
    Slot_Click(Slot);
    Host_.Copy_Sprite();
}

void TSprites_Panel::Paste(int Slot) {
    Slot_Click(Slot);
    Host_.Paste_Sprite();
}

void TSprites_Panel::Clear(int Slot) {
    Slot_Click(Slot);
    Host_.Clear_Sprite();
}
