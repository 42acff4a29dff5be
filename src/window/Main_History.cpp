// The window follows the sprite document: each of its signals brings the views
// it concerns up to date, and undo and redo show the sprite a step names. The
// set counts as saved exactly when the document's stack stands at its clean
// point, which a save or a load sets (Clear All too: an empty set is saved as
// it was).

#include "window/Main.h"

void TForm1::Connect_Document() {
    TSprite_Document* const D = Document_.get();
    QObject::connect(D, &TSprite_Document::Range_Changed, this,
                     [this](std::int32_t, std::int32_t Last) { Document_Range_Changed(Last); });
    QObject::connect(D, &TSprite_Document::Set_Changed, this,
                     [this](std::int32_t Shown) { Document_Set_Changed(Shown); });
    QObject::connect(D, &TSprite_Document::Step_Shows, this, [this](std::int32_t N) {
        if (Is_Store_Sprite(N) && N >= State.First_Sprite && N <= State.Last_Sprite) Make_Current(N);
    });
    QObject::connect(D, &TSprite_Document::File_Changed, this, [this] { Update_Title(); });
    QObject::connect(D, &TSprite_Document::Target_Changed, this,
                     [this](const TTarget_Setting& Setting) { Document_Target_Changed(Setting); });
    QObject::connect(D, &TSprite_Document::Clean_Changed, this, [this] { History_Changed(); });
    QObject::connect(D, &TSprite_Document::Step_Done, this, [this] { History_Changed(); });
}

void TForm1::History_Changed() {
    // Any step done or undone is an edit: the next range change asks again.
    if (!Document_->Is_Saved()) State.Range_Question_Answered = false;
    Update_Title();
}

void TForm1::Make_Current(std::int32_t N) {
    const bool Moved = State.Actual_Sprite != N;
    State.Actual_Sprite = N;
    const bool In_Range = N >= State.First_Sprite && N <= State.Last_Sprite;
    if (In_Range && Scroll_Actual_Sprite->Position() != N) {
        Scroll_Actual_Sprite->Set_Position(N);  // its change handler shows the sprite and its number
        return;
    }
    if (In_Range) Range_View_->Show_Actual_Number();
    if (Moved)
        Redraw_Act_Sprite();
    else
        Sprites_Panel_->Show_Marks();
}

void TForm1::Document_Set_Changed(std::int32_t Shown) {
    Range_View_->Show(Shown, false);
    // The panel has drawn itself from this signal already: it follows the
    // document from before the window does, the views (made after the
    // window's handlers) once the actual sprite is set here.
    Sprites_Panel_->Show_Marks();
    Update_Title();
}
