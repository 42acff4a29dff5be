// The window's controls and layout, its creation handler, the full reset and
// the question before closing with unsaved edits.

#include <QCloseEvent>

#include <cfenv>

#include "platform/Application.h"
#include "window/Main.h"
#include "window/Program_Icon.h"

// Builds the main window step by step, wires it up and takes it down again. The constructor makes
// the controls first, then the objects that hold pointers to them, then the document connections
// and the views; only after that does it reset the model, because the reset works through the
// document and the palette view. User input enters through the callbacks set in Connect_Handlers,
// which pass it to the window's handler methods. The control rectangles describe a client area of
// 608 x 464, and Place_Controls shifts them when the window gains room.
TForm1* Form1 = nullptr;

// The order of the calls in the body matters: each step uses pointers that earlier steps filled
// in. The host's callbacks capture only this and look up the controls and views when they run, so
// they can be built here before any control exists, but must not be called until Create_Controls
// and Create_Views are done.
TForm1::TForm1(TEditor_State& State)
    : TForm(608, 464, tr("Cellwright for Colour Maximite")),
      State(State),
      View_Host_{State,
                 [this]() -> std::optional<std::int32_t> {
                     // No value while the timer is stopped. While it runs, State.Actual_Sprite
                     // moves from frame to frame, so the host is given the scroll bar's position
                     // instead.
                     if (!Anim_Timer->Enabled()) return std::nullopt;
                     return Scroll_Actual_Sprite->Position();
                 },
                 [this](std::int32_t N) { Make_Current(N); },
                 [this](TColor Value) { Palette_View_->Pick(Value); },
                 [this] { Copy_Sprite_Click(); },
                 [this] { Paste_Sprite_Click(); },
                 [this] { Btn_Clear_This_SpriteClick(); }},
      Document_(std::make_unique<TSprite_Document>(State)) {
    Form1 = this;
    setWindowIcon(Program_Icon());
    Create_Controls();
    // The four controls are handed over as pointers, so Create_Controls must have run.
    Range_View_ = std::make_unique<TRange_View>(
        State, State, *this,
        TRange_Controls{Txt_First_Sprite, Txt_Last_Sprite, Scroll_Actual_Sprite, Lbl_Actual_Sprite});
    Create_Sprites_Panel();
    Connect_Handlers();
    Set_Tab_Order();
    Accept_File_Drops();
    Connect_Document();
    Create_Views();
    FormCreate();
    Create_Menus();
    Create_Tools();
    Create_Target_Controls();
    Load_Status_ = std::make_unique<TLoad_Status_Line>(*this, *Document_);
    Create_Disk_Watch();
    Create_Recovery();
    Restore_Window_Layout();
    Update_Title();
    // Place_Controls works on the editor view and the panels, so resizing is allowed once they all
    // exist.
    Allow_Resizing([this] { Place_Controls(); });
}

// The body releases the views and the panel before the document. The controls outlive all of them
// here, because Qt deletes child widgets in the base class destructor, after this body.
TForm1::~TForm1() {
    // The document's last signals, sent while its stack deletes its steps,
    // find neither the window nor the panel.
    QObject::disconnect(Document_.get(), nullptr, this, nullptr);
    // Both views were built on *Document_ and must go while it still exists. The explicit resets
    // fix that order, whatever order the class declares its members in.
    Editor_View_.reset();
    Palette_View_.reset();
    Sprites_Panel_.reset();
    Document_.reset();
    // Cleared only if it still points here, so that another window that has since set Form1 keeps
    // it.
    if (Form1 == this) Form1 = nullptr;
}

// Each rectangle is left, top, width and height within the parent named first, so a panel must be
// made before what stands in it. The parent owns the control, which is why nothing here is deleted
// by hand.
void TForm1::Create_Controls() {
    Panel5 = new TPanel(Client(), {8, 8, 593, 449});
    Panel2 = new TPanel(Panel5, {8, 56, 369, 385}, clSilver, true);
    // Place_Controls repeats the positions of the controls it moves, such as 334 and 262 here;
    // change a number in both places or the control jumps at the first layout.
    Lbl_CaseY = new TLabel(Panel2, {334, 262, 25, 17}, QStringLiteral("0"));
    Lbl_CaseX = new TLabel(Panel2, {334, 239, 25, 17}, QStringLiteral("0"));
    Img_Sprite = new TImage(Panel2, {8, 8, 320, 320});
    Img_ActColor = new TImage(Panel2, {334, 296, 32, 32});
    Panel1 = new TPanel(Panel2, {334, 8, 32, 225});
    Img_Transparent = new TImage(Panel1, {3, 0, 25, 25});
    // Addresses of the members, so that the loop can fill in the pointers themselves.
    TPanel** Colour_Panels[] = {&Pan_col0, &Pan_col1, &Pan_col2, &Pan_col3, &Pan_col4, &Pan_col5, &Pan_col6, &Pan_col7};
    // The entries stand below Img_Transparent, which takes the top 25 pixels: number 0 starts at
    // 25 and number 7 at 25 + 25 * 7 = 200, ending at 225, the height of Panel1.
    for (int Number = 0; Number < 8; ++Number)
        *Colour_Panels[Number] = new TPanel(Panel1, {3, 25 + 25 * Number, 25, 25}, Palette_Color(Number), true);
    Panel4 = new TPanel(Panel2, {143, 334, 41, 41}, clBlack, true);
    Img_Mini_Small_ = new TImage(Panel4, {4, 4, 32, 32});
    Img_Mini_Large_ = new TImage(
        Panel4, {4, 4, TSprite_Editor_View::Mini_Large_Pixels, TSprite_Editor_View::Mini_Large_Pixels});
    // Not a third image but a pointer to the preview on show. Both previews share one corner of
    // Panel4, and Views_Fitted points this at the other when the preview changes.
    Img_Mini = Img_Mini_Small_;
    Btn_Clear_This_Sprite = new TButton(Panel2, {208, 338, 129, 25}, tr("Clear this Sprite"));
    Btn_Clear_All = new TButton(Panel5, {254, 10, 113, 24}, tr("Clear All"));
    Btn_Save = new TButton(Panel5, {135, 9, 113, 25}, tr("Save Sprites"));
    Btn_Load = new TButton(Panel5, {16, 9, 113, 25}, tr("Load Sprites"));
    Panel3 = new TPanel(Panel5, {383, 25, 202, 416});
    Label1 = new TLabel(Panel3, {32, 8, 105, 17}, tr("Sprite Number"));
    Lbl_Actual_Sprite = new TLabel(Panel3, {64, 48, 33, 17}, QStringLiteral("0"));
    Label2 = new TLabel(Panel3, {8, 71, 73, 17}, tr("First Sprite"));
    Label3 = new TLabel(Panel3, {8, 94, 73, 17}, tr("Last Sprite"));
    Label4 = new TLabel(Panel3, {8, 328, 73, 17}, tr("Animate from"));
    Label5 = new TLabel(Panel3, {8, 351, 73, 17}, tr("Animate to"));
    Label6 = new TLabel(Panel3, {64, 374, 73, 17}, tr("Anime Speed"));
    Scroll_Actual_Sprite = new TScrollBar(Panel3, {8, 31, 177, 17}, 1, 255, 1, 10);
    Txt_First_Sprite = new TEdit(Panel3, {87, 71, 33, 17}, QStringLiteral("1"));
    Txt_Last_Sprite = new TEdit(Panel3, {87, 94, 33, 17}, QStringLiteral("30"));
    Butt_CopyPrev = new TButton(Panel3, {8, 124, 90, 17}, tr("Copy to Prev"));
    Butt_CopyNext = new TButton(Panel3, {104, 124, 90, 17}, tr("Copy to Next"));
    Butt_MoveUP = new TButton(Panel3, {55, 147, 90, 17}, tr("Move Up"));
    Butt_MoveLeft = new TButton(Panel3, {7, 170, 90, 17}, tr("Move Left"));
    Butt_MoveRight = new TButton(Panel3, {103, 170, 90, 17}, tr("Move Right"));
    Butt_MoveDown = new TButton(Panel3, {55, 193, 90, 17}, tr("Move Down"));
    Butt_FlipH = new TButton(Panel3, {7, 213, 90, 17}, tr("Flip Horizontal"));
    Butt_FlipV = new TButton(Panel3, {103, 213, 90, 17}, tr("Flip Vertical"));
    Butt_Mirror_UD = new TButton(Panel3, {55, 236, 90, 17}, tr("Mirror Up Down"));
    Butt_MirrorLR = new TButton(Panel3, {7, 259, 90, 17}, tr("Mirror Left Right"));
    Butt_MirrorRL = new TButton(Panel3, {103, 259, 90, 17}, tr("Mirror Right Left"));
    Butt_MirrorDU = new TButton(Panel3, {55, 282, 90, 17}, tr("Mirror Down Up"));
    Butt_RotateL = new TButton(Panel3, {7, 305, 90, 17}, tr("Rotate Left"));
    Butt_RotateR = new TButton(Panel3, {103, 305, 90, 17}, tr("Rotate Right"));
    Txt_Anim_From = new TEdit(Panel3, {87, 328, 34, 17}, QStringLiteral("1"));
    Txt_Anim_To = new TEdit(Panel3, {87, 351, 34, 17}, QStringLiteral("1"));
    // The two field objects refer to the edits and to the state's frame numbers. They must exist
    // before the handlers are connected, since the change handlers call them without a null check.
    Anim_From_Field_ = std::make_unique<TAnim_Field>(*Txt_Anim_From, State.Anim_From, *this);
    Anim_To_Field_ = std::make_unique<TAnim_Field>(*Txt_Anim_To, State.Anim_To, *this);
    Butt_Play = new TButton(Panel3, {128, 328, 65, 17}, tr("Play"));
    Butt_Stop = new TButton(Panel3, {128, 351, 65, 17}, tr("Stop"));
    Scroll_Anim_Speed = new TScrollBar(Panel3, {8, 392, 185, 17}, 10, 500, 250, 10);
    // The 250 holds only until Initialize_All sets the interval from the model; Butt_PlayClick
    // starts the ticks.
    Anim_Timer = new TTimer(this, 250, false);
}

// Runs after the controls are made, so the texts and positions they start with reach none of these
// handlers.
void TForm1::Connect_Handlers() {
    Img_Sprite->OnMouseDown = [this](TMouseButton B, int X, int Y) { Img_SpriteMouseDown(B, X, Y); };
    Img_Sprite->OnMouseMove = [this](int X, int Y) { Img_SpriteMouseMove(X, Y); };
    Img_Sprite->OnMouseUp = [this](TMouseButton B, int X, int Y) { Img_SpriteMouseUp(B, X, Y); };
    Img_Transparent->OnClick = [this] { Img_TransparentClick(); };
    Pan_col0->OnClick = [this] { Pan_col0Click(); };
    Pan_col1->OnClick = [this] { Pan_col1Click(); };
    Pan_col2->OnClick = [this] { Pan_col2Click(); };
    Pan_col3->OnClick = [this] { Pan_col3Click(); };
    Pan_col4->OnClick = [this] { Pan_col4Click(); };
    Pan_col5->OnClick = [this] { Pan_col5Click(); };
    Pan_col6->OnClick = [this] { Pan_col6Click(); };
    Pan_col7->OnClick = [this] { Pan_col7Click(); };
    Btn_Clear_This_Sprite->OnClick = [this] { Btn_Clear_This_SpriteClick(); };
    Btn_Clear_All->OnClick = [this] { Btn_Clear_AllClick(); };
    Btn_Save->OnClick = [this] { Btn_SaveClick(); };
    Btn_Load->OnClick = [this] { Btn_LoadClick(); };
    Scroll_Actual_Sprite->OnChange = [this] { Scroll_Actual_SpriteChange(); };
    Txt_First_Sprite->OnChange = [this] { Txt_First_SpriteChange(); };
    Txt_Last_Sprite->OnChange = [this] { Txt_Last_SpriteChange(); };
    Txt_First_Sprite->OnEditing_Finished = [this] { Txt_First_SpriteEditingFinished(); };
    Txt_Last_Sprite->OnEditing_Finished = [this] { Txt_Last_SpriteEditingFinished(); };
    Butt_CopyPrev->OnClick = [this] { Butt_CopyPrevClick(); };
    Butt_CopyNext->OnClick = [this] { Butt_CopyNextClick(); };
    Butt_MoveUP->OnClick = [this] { Butt_MoveUPClick(); };
    Butt_MoveLeft->OnClick = [this] { Butt_MoveLeftClick(); };
    Butt_MoveRight->OnClick = [this] { Butt_MoveRightClick(); };
    Butt_MoveDown->OnClick = [this] { Butt_MoveDownClick(); };
    Butt_FlipH->OnClick = [this] { Butt_FlipHClick(); };
    Butt_FlipV->OnClick = [this] { Butt_FlipVClick(); };
    Butt_Mirror_UD->OnClick = [this] { Butt_Mirror_UDClick(); };
    Butt_MirrorLR->OnClick = [this] { Butt_MirrorLRClick(); };
    Butt_MirrorRL->OnClick = [this] { Butt_MirrorRLClick(); };
    Butt_MirrorDU->OnClick = [this] { Butt_MirrorDUClick(); };
    Butt_RotateL->OnClick = [this] { Butt_RotateLClick(); };
    Butt_RotateR->OnClick = [this] { Butt_RotateRClick(); };
    Txt_Anim_From->OnChange = [this] { Txt_Anim_FromChange(); };
    Txt_Anim_To->OnChange = [this] { Txt_Anim_ToChange(); };
    Txt_Anim_From->OnEditing_Finished = [this] { Txt_Anim_FromEditingFinished(); };
    Txt_Anim_To->OnEditing_Finished = [this] { Txt_Anim_ToEditingFinished(); };
    Butt_Play->OnClick = [this] { Butt_PlayClick(); };
    Butt_Stop->OnClick = [this] { Butt_StopClick(); };
    Scroll_Anim_Speed->OnChange = [this] { Scroll_Anim_SpeedChange(); };
    Anim_Timer->OnTimer = [this] { Anim_TimerTimer(); };
}

// The keyboard focus order: siblings by their tab position, a panel's children
// where the panel stands. Panels themselves take no focus.
void TForm1::Set_Tab_Order() {
    // A control left out keeps the place Qt gives it by creation order, so a new one that takes
    // focus belongs in this list.
    QWidget* const Order[] = {
        Btn_Clear_This_Sprite, Btn_Clear_All,   Btn_Save,      Btn_Load,      Scroll_Actual_Sprite,
        Txt_First_Sprite,      Txt_Last_Sprite, Butt_CopyPrev, Butt_CopyNext, Butt_MoveUP,
        Butt_MoveLeft,         Butt_MoveRight,  Butt_MoveDown, Butt_FlipH,    Butt_FlipV,
        Butt_Mirror_UD,        Butt_MirrorLR,   Butt_MirrorRL, Butt_MirrorDU, Butt_RotateL,
        Butt_RotateR,          Txt_Anim_From,   Txt_Anim_To,   Butt_Play,     Butt_Stop,
        Scroll_Anim_Speed};
    // Qt puts the second widget right after the first, so the pairs must run from front to back:
    // 26 controls make 25 calls.
    for (std::size_t I = 1; I < std::size(Order); ++I) setTabOrder(Order[I - 1], Order[I]);
}

// Needs the document connections and the views, since the reset below uses both.
void TForm1::FormCreate() {
    DoubleBuffered = true;
    // Every rounding of a real value to an integer drops the fraction. The
    // program itself rounds nothing in floating point: the pointer-to-cell
    // mapping, the halves of the mirrors and the steps of a sloped line all use
    // integer division, which truncates toward zero as this mode does.
    std::fesetround(FE_TOWARDZERO);
    Initialize_All();
}

// The model's reset, as one change of the whole set: the range fields, the
// scroll bar, its label and the views follow the document's Set_Changed, at
// once at start-up and once the step is done for Clear All and New. The speed
// scroll bar keeps its position and the timer its enabled state, so a reset
// neither changes the speed nor stops a playing animation.
void TForm1::Initialize_All() {
    const QString App_Path = Extract_File_Path(ExeName());
    // The target is taken before the reset, so that views redrawn by the reset already find the
    // new target's colours.
    Document_->Take_Target({Last_Used_Target(), 0});
    Palette_View_->Show_Target();
    // Null during the first reset, because Create_Target_Controls runs after FormCreate.
    if (Combo_Target != nullptr) Show_Target(Document_->Target());
    // The actual sprite is passed as a callable, not a number, because Reset may change it and a
    // value read beforehand would be out of date.
    Document_->Reset_Set([&] { Reset(State, App_Path.toStdString(), Scroll_Anim_Speed->Position()); },
                         [this] { return State.Actual_Sprite; });
    Prepare_File_Dialog(F_Open);
    Prepare_File_Dialog(F_Save);

    // The animation fields are not among the controls that follow the document, so their texts are
    // put back by hand.
    Txt_Anim_From->Set_Text(QStringLiteral("1"));
    Txt_Anim_To->Set_Text(QStringLiteral("1"));

    // Must follow the reset, which receives the speed bar's position; earlier, the timer would get
    // the old interval.
    Anim_Timer->Set_Interval(State.Anim_Interval);
}

// With everything saved, the first test fails and no question appears. Any answer but Yes counts
// as no, and ignoring the event is what keeps a Qt window open.
void TForm1::closeEvent(QCloseEvent* Event) {
    if (!State.Sprites_Saved &&
        MessageBox(this, tr("The actual Sprites are not saved , are you sure you want to quit ?"), Warning_Caption) !=
            IDYES) {
        Event->ignore();
        return;
    }
    // Reached only once closing is settled, so a refused close leaves the stored layout as it was.
    Save_Window_Layout();
    Event->accept();
}
