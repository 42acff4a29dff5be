#pragma once
// Unit Main: the editor's one window, TForm1, one section per concern, each
// following the Main_*.cpp file of that concern (docs/architecture.md lists
// them). The window holds the layout, the controls, the actions, the menus
// and the wiring, and keeps the described names of the controls and handlers
// as members and one-line forwards. The set and its history are the
// document's (Document()); the grid, the preview and the palette are views
// of their own (views/), the Sprites panel too (panels/), each following the
// document and seeing the window through one host (TView_Host). The view
// state is the window's, in the editor state it was given.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

#include "document/Sprite_Document.h"
#include "model/Variables.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "window/Anim_Field.h"
#include "window/Editor_Settings.h"
#include "window/Export_Commands.h"
#include "window/Load_Status_Line.h"
#include "window/Recent_Files.h"
#include "window/panels/Sprites_Panel.h"
#include "sysutils/SysUtils.h"
#include "window/views/Palette_View.h"
#include "window/views/Range_View.h"
#include "window/views/Sprite_Editor_View.h"
#include "window/views/View_Host.h"

class QAction;
class TFile_Watch;
class TRecovery_Copy;
struct TRecovery_Found;
class QActionGroup;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QToolBar;
struct TRead_Result;

class TForm1 : public TForm {
    // The window's texts are translated in the context "TForm1".
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(TEditor_State& State);
    // Form1 no longer names a window once it is destroyed.
    ~TForm1() override;

    // Controls, in the order the layout creates them. Each is owned by its
    // Qt parent.
    TPanel *Panel5, *Panel2;
    TLabel *Lbl_CaseY, *Lbl_CaseX;
    TImage *Img_Sprite, *Img_ActColor;
    TPanel* Panel1;
    TImage* Img_Transparent;
    TPanel *Pan_col0, *Pan_col1, *Pan_col2, *Pan_col3, *Pan_col4, *Pan_col5, *Pan_col6, *Pan_col7, *Panel4;
    TImage* Img_Mini;  // the preview on show: Img_Mini_Small_ or, past 32 cells, Img_Mini_Large_
    TButton *Btn_Clear_This_Sprite, *Btn_Clear_All, *Btn_Save, *Btn_Load;
    TPanel* Panel3;
    TLabel *Label1, *Lbl_Actual_Sprite, *Label2, *Label3, *Label4, *Label5, *Label6;
    TScrollBar* Scroll_Actual_Sprite;
    TEdit *Txt_First_Sprite, *Txt_Last_Sprite;
    TButton *Butt_CopyPrev, *Butt_CopyNext, *Butt_MoveUP, *Butt_MoveLeft, *Butt_MoveRight, *Butt_MoveDown, *Butt_FlipH;
    TButton *Butt_FlipV, *Butt_Mirror_UD, *Butt_MirrorLR, *Butt_MirrorRL, *Butt_MirrorDU, *Butt_RotateL, *Butt_RotateR;
    TEdit *Txt_Anim_From, *Txt_Anim_To;
    TButton *Butt_Play, *Butt_Stop;
    TScrollBar* Scroll_Anim_Speed;
    TFile_Dialog F_Open{TDialog_Kind::Open};
    TFile_Dialog F_Save{TDialog_Kind::Save};
    TTimer* Anim_Timer;

    TEditor_State& State;
    // The set, its settings and its history; the views follow its signals.
    TSprite_Document& Document() { return *Document_; }
    const TSprite_Document& Document() const { return *Document_; }

    // --- Start-up and layout (Main_Create.cpp) ---
    void FormCreate();
    void Initialize_All();

protected:
    // Closing with unsaved edits asks first; only Yes closes.
    void closeEvent(QCloseEvent* Event) override;

private:
    void Create_Controls();
    void Connect_Handlers();
    void Set_Tab_Order();

public:
    // --- Drawing (Main_Draw.cpp): the grid and the preview are the editor
    // view's, the transparent entry and the active colour the palette's ---
    void Clear_Screen();
    void Redraw_Grid();
    void Redraw_Act_Sprite();
    void Fill_Img_ActColor();
    TSprite_Editor_View& Editor_View() { return *Editor_View_; }
    TPalette_View& Palette_View() { return *Palette_View_; }

private:
    void Create_Views();
    // The window's part of fitting the views to the set's size: the
    // rotations, and the space the preview on show takes.
    void Views_Fitted(bool Preview_Changed);
    // The controls' places for the client area's size (Main_Draw.cpp).
    void Place_Controls();
    // The height the larger preview adds to the window, or 0.
    int Preview_Extra() const;
    static constexpr int Mini_Large_Extra = TSprite_Editor_View::Mini_Large_Pixels - 32;
    // View -> Zoom In, Zoom Out, Fit and the grid every 8 or 16 cells; the
    // zoom kept in the user's settings (Main_Zoom.cpp).
    void Create_Zoom_Actions();
    void Restore_Zoom();
    TView_Host View_Host_;
    std::unique_ptr<TSprite_Editor_View> Editor_View_;
    std::unique_ptr<TPalette_View> Palette_View_;
    TImage *Img_Mini_Small_ = nullptr, *Img_Mini_Large_ = nullptr;

public:
    // --- Pointer painting and colour choice (Main_Pointer.cpp) ---
    void Img_SpriteMouseDown(TMouseButton Button, int X, int Y);
    void Img_SpriteMouseMove(int X, int Y);
    void Img_SpriteMouseUp(TMouseButton Button, int X, int Y);
    void Pan_col0Click();
    void Pan_col1Click();
    void Pan_col2Click();
    void Pan_col3Click();
    void Pan_col4Click();
    void Pan_col5Click();
    void Pan_col6Click();
    void Pan_col7Click();
    void Img_TransparentClick();

public:
    // --- Sprite range and navigation (Main_Range.cpp) ---
    void New_Settings();
    void Txt_First_SpriteChange();
    void Txt_Last_SpriteChange();
    void Txt_First_SpriteEditingFinished();
    void Txt_Last_SpriteEditingFinished();
    void Scroll_Actual_SpriteChange();
    void Btn_Clear_AllClick();

private:
    // A range typed into the fields (Range_Changed outside a change of the
    // whole set): the range shown with Last actual, and the views drawn anew.
    void Document_Range_Changed(std::int32_t Last);
    // The fields, the scroll bar and its label (views/Range_View.h).
    std::unique_ptr<TRange_View> Range_View_;

public:
    // --- Sprite command buttons (Main_Commands.cpp) ---
    bool Check_Sprite_Pixels(std::int32_t SpriteNum) const;
    void Btn_Clear_This_SpriteClick();
    void Butt_CopyNextClick();
    void Butt_CopyPrevClick();
    void Butt_MoveUPClick();
    void Butt_MoveLeftClick();
    void Butt_MoveRightClick();
    void Butt_MoveDownClick();
    void Butt_FlipHClick();
    void Butt_FlipVClick();
    void Butt_Mirror_UDClick();
    void Butt_MirrorLRClick();
    void Butt_MirrorRLClick();
    void Butt_MirrorDUClick();
    void Butt_RotateLClick();
    void Butt_RotateRClick();
    // The rotations turn a square: their buttons and menu entries are enabled
    // for square sprites only, a tool tip saying why otherwise.
    bool Rotations_Allowed() const;
    void Enable_Rotations();

private:
    // Applies one command button's operation to the actual sprite, as one
    // undo step named after the button.
    void Run_Sprite_Command(void (*Operation)(TEditor_State&, std::int32_t), const TButton* Button);
    // Copy to Next (Step 1) and Copy to Prev (Step -1).
    void Copy_To_Neighbour(int Step, const QString& Question);

public:
    // --- Load and save (Main_Files.cpp) ---
    // The document writes the working range to Path (a FIFO's bytes through
    // the window's wait for its reader); false when the user cancelled that
    // wait, with nothing written.
    bool Save_File(const QString& Path);
    void Btn_LoadClick();
    void Btn_SaveClick();

private:
    // The folder, filters and proposed name a file dialog opens with.
    void Prepare_File_Dialog(TFile_Dialog& Dialog) const;
    // The question before a load when there are unsaved edits; true when the
    // load may go on (nothing asked with the set saved, or the answer Yes).
    bool Load_May_Go_On();
    void Report_Load(const QString& Path, const TRead_Result& Result);

    // The status line after a load (Load_Status_Line.h).
    std::unique_ptr<TLoad_Status_Line> Load_Status_;

public:
    // --- Files handed over by the desktop (Main_Open.cpp) ---
    // Loads Path as Load Sprites does once its dialog has given a path.
    void Open_Path(const QString& Path);
    // The file named on the command line: loaded as Open_Path loads it, or,
    // when no such file exists yet in a folder that does, the name of the new
    // set, which Save then writes without a dialog. A file that can't be read
    // and a folder that doesn't exist end in the error box.
    void Open_Command_Line_File(const QString& Path);

protected:
    // One local file dropped from a file manager loads, after the load
    // question when there are unsaved edits.
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void Accept_File_Drops();

public:
    // --- Animation preview (Main_Animation.cpp) ---
    void Txt_Anim_FromChange();
    void Txt_Anim_ToChange();
    void Txt_Anim_FromEditingFinished();
    void Txt_Anim_ToEditingFinished();
    void Scroll_Anim_SpeedChange();
    void Butt_PlayClick();
    void Anim_TimerTimer();
    void Butt_StopClick();

private:
    std::unique_ptr<TAnim_Field> Anim_From_Field_, Anim_To_Field_;  // Anim_Field.h

public:
    // --- Menus, title and recent files (Main_Menus.cpp) ---
    // One action per user command, shared by its menu entry and its shortcut;
    // an action that stands for a button runs the button's handler.
    QAction *Act_Load, *Act_Save, *Act_Save_As, *Act_Quit, *Act_Undo, *Act_Redo, *Act_Copy_Sprite, *Act_Paste_Sprite;
    QAction *Act_Clear_This_Sprite, *Act_Clear_All, *Act_Previous_Sprite, *Act_Next_Sprite;
    QAction *Act_Rotate_Left = nullptr, *Act_Rotate_Right = nullptr;
    QAction *Act_Play, *Act_Stop, *Act_Shortcuts, *Act_About;
    QMenu *Menu_File, *Menu_Recent, *Menu_Edit, *Menu_Sprite, *Menu_Animation, *Menu_Help;

    // Save: writes the last file loaded or saved without a dialog; with none
    // yet, the same as Save Sprites.
    void Save_Click();
    // One sprite back or forward within the range, as the scroll bar's arrows.
    void Previous_Sprite_Click();
    void Next_Sprite_Click();
    // Loads Path as the Recent Files entry does: the question with unsaved
    // edits, then the load; a file that no longer exists leaves the list.
    void Open_Recent(const QString& Path);
    // The last files loaded or saved, newest first (Recent_Files.h).
    QStringList Recent_Files() const { return Recent_->Files(); }
    // The text of the Keyboard Shortcuts box.
    QString Shortcuts_Text() const;

    // A load or a save of Path has completed: Path becomes the document's
    // file, heads the recent files, and the set counts as saved.
    void File_Completed(const QString& Path);
    // The document loads Path as one undo step (a FIFO or a device read first,
    // without blocking the window), then File_Completed and the report.
    void Load_File(const QString& Path);
    void Load_File_Name() { Load_File(QString::fromStdString(State.File_Name)); }

private:
    void Create_Menus();
    QAction* Add_Action(QMenu* Menu, const QString& Text, const std::function<void()>& Handler);
    // An action under Button's caption that runs Button's click handler.
    QAction* Add_Button_Action(QMenu* Menu, const TButton* Button);
    void Update_Title();
    std::unique_ptr<TRecent_Files> Recent_;

public:
    // --- The set's size (Main_Size.cpp) ---
    // File > New: asks first when there are unsaved edits, then for the width
    // and height, and starts an unnamed set of that size as one undo step.
    void New_Set_Click();
    // Sprite > Set Size: asks for the width and height, and first when cells
    // would be cut off; every sprite keeps its top-left cells, the new ones
    // transparent, as one undo step.
    void Set_Size_Click();
    QAction *Act_New = nullptr, *Act_Set_Size = nullptr;

private:
    // The warning about a size that Target cannot load (the Colour Maximite
    // loads 16 x 16 only), for the size dialog and the status line; empty
    // for a size it loads.
    static QString Size_Warning(TTarget Target, int Width, int Height);
    // The status line after New or Set Size, when the set's size is one its
    // target cannot load.
    void Warn_Of_Size();

public:
    // --- The document's signals, undo and redo (Main_History.cpp) ---
    // Makes N the actual sprite, the one way every part of the window does:
    // the scroll bar and its label follow when N lies in the working range, and
    // the grid, the preview and the panel's frame show it.
    void Make_Current(std::int32_t N);

private:
    // The window follows the document: each signal to the views it changes.
    void Connect_Document();
    // After a load, Clear All, New, Set Size or their undo (and the reset at
    // start-up): the fields, the scroll bar, the label, the views and the
    // title from the document; Shown becomes actual.
    void Document_Set_Changed(std::int32_t Shown);
    // The range question and the modified mark follow the stack.
    void History_Changed();
    std::unique_ptr<TSprite_Document> Document_;

public:
    // --- The set's target (Main_Target.cpp) ---
    // Sprite -> Target, one entry per target, and the combo box of the tool
    // bar, after the tools; Sprite -> Transparent Colour, 0 to 15.
    QMenu* Menu_Target;
    QActionGroup* Target_Group;
    QComboBox* Combo_Target = nullptr;
    QMenu* Menu_Transparent;
    QActionGroup* Transparent_Group;
    QAction* Act_No_Transparent_Colour;  // the line that says the numbers hide nothing
    // The set takes Target (or Colour as its Transparent Colour) as one step.
    void Choose_Target(TTarget Target);
    void Choose_Transparent_Colour(int Colour);
    // The active colour becomes colour number Number (0 to 15) of the palette.
    void Choose_Cell_Colour(int Number);
    // The palette entry of colour number Number (0 to 15).
    TPanel* Colour_Panel(int Number) const;
    // The target of a new set: the one last used, the Colour Maximite at first start.
    static TTarget Last_Used_Target();

private:
    void Create_Target_Controls();
    // The menus, the combo box and the last target used follow.
    void Document_Target_Changed(const TTarget_Setting& Setting);
    void Show_Target(const TTarget_Setting& Setting);

public:
    // --- The file changed on disk by another program (Main_Watch.cpp) ---
    // Follows the document's file: a change while the set has no unsaved
    // edits offers to reload it, and Save asks before it overwrites a file
    // that changed since it was loaded or saved (Save_May_Overwrite).
    TFile_Watch& Disk_Watch() { return *Disk_Watch_; }

private:
    void Create_Disk_Watch();
    void Disk_Changed_Outside();
    // True when Save may write the document's file: it is the one loaded or
    // saved here, or is gone, or the user chose Overwrite; Save As... runs
    // the save dialog instead.
    bool Save_May_Overwrite();
    TFile_Watch* Disk_Watch_ = nullptr;  // owned by the document
    bool Disk_Question_Due_ = false;
    void Show_Disk_Status(const QString& Text);  // an empty Text takes the watch's line away
    QString Disk_Status_;                        // the watch's line, while it holds

public:
    // --- The recovery copy (Main_Recovery.cpp) ---
    // Kept while the set has unsaved edits; at start (the program calls it
    // once the window shows), each copy left by an editor that did not close
    // properly is offered back: the first one accepted restores its cells,
    // size, range, target and file name here, unsaved; each further one
    // accepted is handed to a new editor (Start_Restoring_Editor).
    void Offer_Recovery();
    // The copy Copy_Path restored without a question (cellwright --restore),
    // when no other editor has taken it meanwhile.
    void Restore_Recovery_Copy(const QString& Copy_Path);
    // Starts an editor that restores the copy at its path: this program run
    // with --restore (tests replace it).
    std::function<void(const QString& Copy_Path)> Start_Restoring_Editor;
    TRecovery_Copy& Recovery() { return *Recovery_; }

private:
    void Create_Recovery();
    void Restore_Copy(TRecovery_Found& Copy);
    TRecovery_Copy* Recovery_ = nullptr;  // owned by the document

public:
    // --- The system clipboard (Main_Clipboard.cpp) ---
    // Copy Sprite: the actual sprite as an image (Sprite_Width x Sprite_Height,
    // transparent cells with alpha 0) and as its row lines.
    void Copy_Sprite_Click();
    // Paste Sprite: the actual sprite's square from the clipboard's image or,
    // failing that, from its text read as a load reads a sprite's rows (past a
    // short line and below the last one transparent); one undo step. Colours
    // off the palette take the nearest colour and characters that are no
    // colour load transparent, each with a box saying how many; nothing
    // usable gives a box.
    void Paste_Sprite_Click();

    // --- Sprites panel (Main_Sprites_Panel.cpp) ---
    // The dock panel with a thumbnail of each sprite of the working range
    // (panels/Sprites_Panel.h); it follows the document itself.
    TSprites_Panel& Sprites_Panel() { return *Sprites_Panel_; }

private:
    void Create_Sprites_Panel();
    // The place and visibility of the panel and the tool bar, kept in the
    // user's settings when the window closes and given back when it opens.
    void Save_Window_Layout();
    void Restore_Window_Layout();
    std::unique_ptr<TSprites_Panel> Sprites_Panel_;

public:
    // --- Drawing tools and onion skin (Main_Tools.cpp; the editor view runs them) ---
    using TTool = TEditor_Tool;
    TTool Tool() const { return Editor_View_->Tool(); }
    void Set_Tool(TTool Tool);
    QToolBar* Tool_Bar;
    QAction *Act_Pencil, *Act_Line, *Act_Rectangle, *Act_Filled_Rectangle, *Act_Fill, *Act_Picker, *Act_Onion_Skin;
    QAction* Act_Show_Sprites_Panel;
    QMenu *Menu_Tools, *Menu_View;
    QAction *Act_Zoom_In = nullptr, *Act_Zoom_Out = nullptr, *Act_Zoom_Fit = nullptr, *Act_Grid_8 = nullptr;
    QAction* Act_Grid_16 = nullptr;
    bool Onion_Skin() const { return Editor_View_->Onion_Skin(); }
    void Set_Onion_Skin(bool On);

private:
    void Create_Tools();

public:
    // --- File -> Export and File -> Import (Export_Commands.h; the menus in Main_Menus.cpp) ---
    TExport_Commands& Export() { return *Export_; }
    QMenu *Menu_Export = nullptr, *Menu_Import = nullptr;
    QAction *Act_Export_Png = nullptr, *Act_Export_Bmp = nullptr, *Act_Export_Blit = nullptr;
    QAction *Act_Export_Basic = nullptr, *Act_Import_Sheet = nullptr;

private:
    void Create_Export_Menus();
    std::unique_ptr<TExport_Commands> Export_;
};

// The one window of the program; set when it is created, null again once it is
// destroyed.
extern TForm1* Form1;

// The decimal text of Value, as fields and labels show numbers.
inline QString Decimal(std::int32_t Value) { return QString::fromStdString(IntToStr(Value)); }
// The integer in an edit field; EConvertError when its text is none.
inline std::int32_t Field_Value(const TEdit* Field) { return StrToInt(Field->Text().toStdString()); }
