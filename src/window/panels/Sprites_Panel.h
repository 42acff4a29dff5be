#pragma once
// The Sprites panel "Sprites": a dock panel of the window with a thumbnail of
// each sprite of the working range, the actual sprite framed and the frame on
// show marked while the animation plays; a click makes a sprite the actual
// one, a drag copies one sprite onto another, a context menu offers Copy,
// Paste and Clear.
//
// It follows the document's signals itself: a painted cell changes its own
// pixels, a changed sprite its thumbnail, a new set (a load, Clear All, their
// undo) or another target converts every picture anew, and a range change
// writes the kept pictures (TThumbnails) into the new slots. While it is hidden
// it only notes that it is behind, and is drawn whole from the store when it
// shows again. It reaches the window only through its host (TView_Host).

#include <QCoreApplication>
#include <QObject>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>

#include "document/Sprite_Document.h"
#include "model/Variables.h"
#include "window/panels/Sprites_Panel_View.h"
#include "window/panels/Thumbnails.h"
#include "window/views/View_Host.h"

class QDockWidget;
class QMainWindow;
class QScrollArea;

class TSprites_Panel : public QObject {
    // The panel's texts are translated in the context "TSprites_Panel".
    Q_DECLARE_TR_FUNCTIONS(TSprites_Panel)

public:
    // The panel, docked at the right of Window, shows the set of Document.
    TSprites_Panel(QMainWindow& Window, TSprite_Document& Document, TView_Host& Host);
    // The dock goes with the panel.
    ~TSprites_Panel() override;

    QDockWidget* Dock() const { return Dock_; }
    QScrollArea* Scroll() const { return Scroll_; }
    TSprites_Panel_View* View() const { return View_; }

    // As the scroll bar does: the sprite of Slot becomes the actual sprite.
    void Slot_Click(int Slot);
    // Copies the sprite of slot From onto that of slot To: the question when
    // the target is not empty, then one undo step; the target becomes actual.
    void Slot_Drop(int From, int To);
    void Slot_Menu(int Slot, QPoint Global);
    // The context menu's entries for the sprite of Slot: it becomes the actual
    // sprite, then Copy Sprite, Paste Sprite or Clear this Sprite runs.
    void Copy(int Slot);
    void Paste(int Slot);
    void Clear(int Slot);

    // Every thumbnail anew from the store and the target: after a reset or a
    // load has changed them, and what the document's new set costs.
    void Redraw();
    // Every thumbnail of the working range from its kept picture, converting
    // only those that are not ready: what a range change costs.
    void Repaint();
    // The frame and the mark where the actual sprite and the animation now
    // put them; the thumbnails catch up first when they are behind.
    void Show_Marks();

private:
    // The sprite number of a slot and the slot of a sprite (-1 outside the range).
    std::int32_t Sprite_Of(int Slot) const { return First_ + Slot; }
    int Slot_Of(std::int32_t N) const;
    void Create_Controls();
    void Follow_Document();
    void Sprite_Changed(std::int32_t N);
    void Cell_Changed(std::int32_t N, int X, int Y);
    // The thumbnails are drawn while the panel can be seen.
    bool Live() const;
    // The slots shown are no longer the working range's.
    bool Range_Moved() const;
    void Place_Marks();

    QMainWindow& Window_;
    TSprite_Document& Document_;
    TView_Host& Host_;
    TThumbnails Thumbnails_;
    QDockWidget* Dock_ = nullptr;
    QScrollArea* Scroll_ = nullptr;
    TSprites_Panel_View* View_ = nullptr;
    std::int32_t First_ = 0;
    int Framed_ = -1;
    int Marked_ = -1;
    bool Behind_ = true;
};
