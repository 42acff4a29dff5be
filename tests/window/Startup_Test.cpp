// The window right after start-up: every control where the layout puts it,
// the start values of fields, labels, scroll bars and timer, and the four
// drawing surfaces pixel for pixel.

#include <QAbstractButton>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>

#include <cmath>

#include "Window_Fixture.h"
#include "support/Same_State.h"

// Checks the freshly built main window from two sides: what its widgets show through Form, and
// what the editor model holds through State. Most tests only read what construction left behind;
// the reset, lifetime and minimum-size tests first change the window or the model and then
// compare. Texts and geometry are read from the widgets, while colours and drawings are compared
// as rendered pixels, so a control can pass one kind of check and still fail the other. The
// expected numbers belong together: 16 cells of 20 pixels fill the 320-pixel grid, and a speed
// position of 250 gives an interval of 250 ms.
TEST_F(Window_Test, Starts_With_The_Reset_Values_Shown) {
    // Qt returns the title with its "[*]" placeholder still in place; on screen the placeholder
    // becomes an asterisk only while the window is marked as modified.
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Untitled[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_FALSE(Form->isWindowModified());
    EXPECT_EQ(Form->Txt_First_Sprite->Text(), "1");
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "30");
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "1");
    EXPECT_EQ(Form->Lbl_CaseX->Caption(), "0");
    EXPECT_EQ(Form->Lbl_CaseY->Caption(), "0");
    EXPECT_EQ(Form->Txt_Anim_From->Text(), "1");
    EXPECT_EQ(Form->Txt_Anim_To->Text(), "1");
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), 1);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 30);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 1);
    EXPECT_EQ(Form->Scroll_Anim_Speed->Min(), 10);
    EXPECT_EQ(Form->Scroll_Anim_Speed->Max(), 500);
    EXPECT_EQ(Form->Scroll_Anim_Speed->Position(), 250);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->pageStep(), 10);
    EXPECT_EQ(Form->Scroll_Anim_Speed->pageStep(), 10);
    EXPECT_FALSE(Form->Anim_Timer->Enabled());
    // The interval runs against the scroll bar: position 250 gives 250 here, and position 100
    // gives 400 in the reset test, so the two add up to 500 both times.
    EXPECT_EQ(Form->Anim_Timer->Interval(), 250);

    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_EQ(State->Mouse_State, Mouse_Idle);
    EXPECT_EQ(State->Act_Color, clBackground);
    EXPECT_EQ(State->First_Sprite, 1);
    EXPECT_EQ(State->Last_Sprite, 30);
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_EQ(State->Sprite_Width, 16);
    EXPECT_EQ(State->Sprite_Height, 16);
    EXPECT_EQ(State->Anim_Interval, 250);
    // The animation fields already held "1", so their handlers did not run.
    EXPECT_EQ(State->Anim_From, 0);
    EXPECT_EQ(State->Anim_To, 0);
    // ASSERT rather than EXPECT stops at the first wrong cell, which the streamed sprite, column
    // and row identify. One fault that hits every sprite would otherwise report a failure for each
    // cell. The checks after the loop are then skipped as well.
    for (int N = 0; N < Sprite_Count; ++N)
        for (int X = 0; X < 16; ++X)
            for (int Y = 0; Y < 16; ++Y) ASSERT_EQ(Cell(N, X, Y), clBackground) << N << " " << X << " " << Y;

    EXPECT_TRUE(State->App_Path.ends_with('/'));
    // Only the agreement of the two dialogs is checked, not which folder they start in.
    EXPECT_EQ(Form->F_Save.InitialDir(), Form->F_Open.InitialDir());
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Errors.empty());
}

// The reset after a set of a smaller size: the model's start values, every
// cell of all 256 sprites transparent, the interval from the speed; the
// scratch sprite, the pointer's cell, the frame and the file name stay.
TEST_F(Window_Test, Initialize_All_Restores_The_Start_Values_And_Keeps_The_Rest) {
    // This must come before the snapshot: moving the bar updates the model's interval at once, so
    // the copy below already holds the value that the reset has to work out again.
    Form->Scroll_Anim_Speed->setValue(100);
    // The copy is taken while the model still has its start values. A field changed below in State
    // alone must be put back by the reset; a field changed in both State and Expected must survive
    // it.
    auto Expected = std::make_unique<TEditor_State>(*State);
    // Whole columns are filled, whatever the current sprite size, so a reset that cleared only the
    // cells in use would leave yellow behind and fail the comparison.
    for (auto& Sprite : State->Sprites)
        for (auto& Column : Sprite) Column.fill(clYellow);
    State->Sprite_Width = State->Sprite_Height = 8;
    State->First_Sprite = 3;
    State->Last_Sprite = 200;
    State->Actual_Sprite = 7;
    State->Case_Size = 5;
    State->Mini_Case_Size = 9;
    State->Mouse_State = Mouse_Paint;
    State->Act_Color = clRed;
    State->Sprites_Saved = false;
    State->Range_Question_Answered = true;
    // The value 1 fits no position this test gives the bar. The reset can reach 400 only by
    // deriving the interval from the speed bar again.
    State->Anim_Interval = 1;
    // The chained assignments from here on write the same value into both copies, which marks
    // these fields as ones the reset must leave alone.
    State->Temp_Sprite[15][15] = Expected->Temp_Sprite[15][15] = clBlue;
    State->Case_X = Expected->Case_X = 4;
    State->Case_Y = Expected->Case_Y = 5;
    State->Anim_Frame = Expected->Anim_Frame = 12;
    State->File_Name = Expected->File_Name = "/tmp/set.spr";

    Form->Initialize_All();

    // This checks the snapshot, not the reset: it shows that the scroll bar's handler had run
    // before the copy was made. Without it, a stale interval in Expected would make the next
    // comparison misleading.
    EXPECT_EQ(Expected->Anim_Interval, 400);
    Expect_Same_State(*State, *Expected);
    EXPECT_TRUE(Errors.empty());
}

// The global names the window while it exists, and nothing once it is gone.
TEST_F(Window_Test, Form1_Names_The_Window_Until_It_Is_Destroyed) {
    EXPECT_EQ(Form1, Form.get());
    // The old window is destroyed before a new one is built. Assigning the new window directly
    // would construct it first and destroy the old one afterwards, so the moment without a window
    // could not be observed.
    Form.reset();
    EXPECT_EQ(Form1, nullptr);
    // The second window is built on the same State object, which outlives the first window.
    Form = std::make_unique<TForm1>(*State);
    EXPECT_EQ(Form1, Form.get());
}

TEST_F(Window_Test, Rounds_Toward_Zero_After_Creation) {
    // The volatile values keep the compiler from rounding at build time, so nearbyint uses the
    // rounding mode in force at run time. 1.95 gives 1 rather than the 2 of rounding to nearest,
    // and -0.5 gives negative zero, which equals 0.0, rather than the -1 of rounding down. 2.5
    // would give 3 when rounding up.
    volatile double Positive = 1.95, Negative = -0.5, Half = 2.5;
    EXPECT_EQ(std::nearbyint(Positive), 1.0);
    EXPECT_EQ(std::nearbyint(Negative), 0.0);
    EXPECT_EQ(std::nearbyint(Half), 2.0);
}

TEST_F(Window_Test, Is_A_Resizable_Window_Whose_Smallest_Size_Is_The_Default) {
    // The client area of 608 x 464 lies below the menu bar, which adds its
    // height to the window's; with the sprite panel and the tool bar hidden
    // nothing else is added. The window may grow and be maximised, never
    // shrink below that.
    Form->Sprites_Panel().Dock()->hide();
    Form->Tool_Bar->hide();
    // Hiding a widget only schedules a new layout pass. Activating the layout here makes
    // minimumSize count the hidden parts out before it is read; the second call, after the resize,
    // puts the client area in its final place.
    Form->layout()->activate();
    Form->resize(Form->minimumSize());
    Form->layout()->activate();
    EXPECT_EQ(Form->Client()->size(), QSize(608, 464));
    // The bar's height depends on style and font, so it is measured instead of being written down
    // as a number.
    const int Bar = Form->menuBar()->height();
    EXPECT_GT(Bar, 0);
    EXPECT_EQ(Form->Client()->mapTo(Form.get(), QPoint(0, 0)), QPoint(0, Bar));
    EXPECT_EQ(Form->size(), QSize(608, 464 + Bar));
    EXPECT_EQ(Form->minimumSize(), Form->size());
    // QWIDGETSIZE_MAX is Qt's value for a widget without an upper limit.
    EXPECT_EQ(Form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const Qt::WindowFlags Flags = Form->windowFlags();
    EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowMaximizeButtonHint);
    // pixelSize returns -1 for a font set in points, so this also shows that the size was given in
    // pixels and does not follow the screen's resolution.
    EXPECT_EQ(Form->font().pixelSize(), 11);
}

namespace {
// Qt has no common text accessor for these three families, so each is tried in turn. Panels,
// scroll bars and other widgets without a match give a null string, which compares equal to the ""
// in their table rows.
QString Text_Of(const QWidget* Widget) {
    if (auto Button = qobject_cast<const QAbstractButton*>(Widget)) return Button->text();
    if (auto Label = qobject_cast<const QLabel*>(Widget)) return Label->text();
    if (auto Edit = qobject_cast<const QLineEdit*>(Widget)) return Edit->text();
    return {};
}
}  // namespace

TEST_F(Window_Test, Places_Every_Control_As_The_Layout_Table_Says) {
    // Left and Top count from the parent's corner, not the window's. Img_Sprite at (8, 8) in
    // Panel2, which is at (8, 56) in Panel5, which is at (8, 8) in the client area, therefore
    // starts at (24, 72) of the client area. Moving a panel changes its own row only.
    struct Row {
        const char* Name;
        QWidget* Control;
        QWidget* Parent;
        int Left, Top, Width, Height;
        const char* Text;
    };
    TForm1& F = *Form;
    const Row Rows[] = {
        {"Panel5", F.Panel5, F.Client(), 8, 8, 593, 449, ""},
        {"Panel2", F.Panel2, F.Panel5, 8, 56, 369, 385, ""},
        {"Lbl_CaseY", F.Lbl_CaseY, F.Panel2, 334, 262, 25, 17, "0"},
        {"Lbl_CaseX", F.Lbl_CaseX, F.Panel2, 334, 239, 25, 17, "0"},
        {"Img_Sprite", F.Img_Sprite, F.Panel2, 8, 8, 320, 320, ""},
        {"Img_ActColor", F.Img_ActColor, F.Panel2, 334, 296, 32, 32, ""},
        {"Panel1", F.Panel1, F.Panel2, 334, 8, 32, 225, ""},
        {"Img_Transparent", F.Img_Transparent, F.Panel1, 3, 0, 25, 25, ""},
        {"Pan_col0", F.Pan_col0, F.Panel1, 3, 25, 25, 25, ""},
        {"Pan_col1", F.Pan_col1, F.Panel1, 3, 50, 25, 25, ""},
        {"Pan_col2", F.Pan_col2, F.Panel1, 3, 75, 25, 25, ""},
        {"Pan_col3", F.Pan_col3, F.Panel1, 3, 100, 25, 25, ""},
        {"Pan_col4", F.Pan_col4, F.Panel1, 3, 125, 25, 25, ""},
        {"Pan_col5", F.Pan_col5, F.Panel1, 3, 150, 25, 25, ""},
        {"Pan_col6", F.Pan_col6, F.Panel1, 3, 175, 25, 25, ""},
        {"Pan_col7", F.Pan_col7, F.Panel1, 3, 200, 25, 25, ""},
        {"Panel4", F.Panel4, F.Panel2, 143, 334, 41, 41, ""},
        {"Img_Mini", F.Img_Mini, F.Panel4, 4, 4, 32, 32, ""},
        {"Btn_Clear_This_Sprite", F.Btn_Clear_This_Sprite, F.Panel2, 208, 338, 129, 25, "Clear this Sprite"},
        {"Btn_Clear_All", F.Btn_Clear_All, F.Panel5, 254, 10, 113, 24, "Clear All"},
        {"Btn_Save", F.Btn_Save, F.Panel5, 135, 9, 113, 25, "Save Sprites"},
        {"Btn_Load", F.Btn_Load, F.Panel5, 16, 9, 113, 25, "Load Sprites"},
        {"Panel3", F.Panel3, F.Panel5, 383, 25, 202, 416, ""},
        {"Label1", F.Label1, F.Panel3, 32, 8, 105, 17, "Sprite Number"},
        {"Lbl_Actual_Sprite", F.Lbl_Actual_Sprite, F.Panel3, 64, 48, 33, 17, "1"},
        {"Label2", F.Label2, F.Panel3, 8, 71, 73, 17, "First Sprite"},
        {"Label3", F.Label3, F.Panel3, 8, 94, 73, 17, "Last Sprite"},
        {"Label4", F.Label4, F.Panel3, 8, 328, 73, 17, "Animate from"},
        {"Label5", F.Label5, F.Panel3, 8, 351, 73, 17, "Animate to"},
        {"Label6", F.Label6, F.Panel3, 64, 374, 73, 17, "Anime Speed"},
        {"Scroll_Actual_Sprite", F.Scroll_Actual_Sprite, F.Panel3, 8, 31, 177, 17, ""},
        {"Txt_First_Sprite", F.Txt_First_Sprite, F.Panel3, 87, 71, 33, 17, "1"},
        {"Txt_Last_Sprite", F.Txt_Last_Sprite, F.Panel3, 87, 94, 33, 17, "30"},
        {"Butt_CopyPrev", F.Butt_CopyPrev, F.Panel3, 8, 124, 90, 17, "Copy to Prev"},
        {"Butt_CopyNext", F.Butt_CopyNext, F.Panel3, 104, 124, 90, 17, "Copy to Next"},
        {"Butt_MoveUP", F.Butt_MoveUP, F.Panel3, 55, 147, 90, 17, "Move Up"},
        {"Butt_MoveLeft", F.Butt_MoveLeft, F.Panel3, 7, 170, 90, 17, "Move Left"},
        {"Butt_MoveRight", F.Butt_MoveRight, F.Panel3, 103, 170, 90, 17, "Move Right"},
        {"Butt_MoveDown", F.Butt_MoveDown, F.Panel3, 55, 193, 90, 17, "Move Down"},
        {"Butt_FlipH", F.Butt_FlipH, F.Panel3, 7, 213, 90, 17, "Flip Horizontal"},
        {"Butt_FlipV", F.Butt_FlipV, F.Panel3, 103, 213, 90, 17, "Flip Vertical"},
        {"Butt_Mirror_UD", F.Butt_Mirror_UD, F.Panel3, 55, 236, 90, 17, "Mirror Up Down"},
        {"Butt_MirrorLR", F.Butt_MirrorLR, F.Panel3, 7, 259, 90, 17, "Mirror Left Right"},
        {"Butt_MirrorRL", F.Butt_MirrorRL, F.Panel3, 103, 259, 90, 17, "Mirror Right Left"},
        {"Butt_MirrorDU", F.Butt_MirrorDU, F.Panel3, 55, 282, 90, 17, "Mirror Down Up"},
        {"Butt_RotateL", F.Butt_RotateL, F.Panel3, 7, 305, 90, 17, "Rotate Left"},
        {"Butt_RotateR", F.Butt_RotateR, F.Panel3, 103, 305, 90, 17, "Rotate Right"},
        {"Txt_Anim_From", F.Txt_Anim_From, F.Panel3, 87, 328, 34, 17, "1"},
        {"Txt_Anim_To", F.Txt_Anim_To, F.Panel3, 87, 351, 34, 17, "1"},
        {"Butt_Play", F.Butt_Play, F.Panel3, 128, 328, 65, 17, "Play"},
        {"Butt_Stop", F.Butt_Stop, F.Panel3, 128, 351, 65, 17, "Stop"},
        {"Scroll_Anim_Speed", F.Scroll_Anim_Speed, F.Panel3, 8, 392, 185, 17, ""},
    };
    for (const Row& R : Rows) {
        // The trace adds the control's name to a failure; without it, every row would report the
        // same source line.
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(R.Control->parentWidget(), R.Parent);
        EXPECT_EQ(R.Control->geometry(), QRect(R.Left, R.Top, R.Width, R.Height));
        EXPECT_EQ(Text_Of(R.Control), QString(R.Text));
        // isVisible is true only if all ancestors are shown too, so this also covers the enclosing
        // panels and the window.
        EXPECT_TRUE(R.Control->isVisible());
    }
}

TEST_F(Window_Test, Palette_Panels_Show_The_Maximite_Colours) {
    // The panel's number spells its colour in bits: 1 is blue, 2 green and 4 red. Pan_col5 is 4 +
    // 1, so red and blue together.
    const std::pair<TPanel*, QRgb> Panels[] = {
        {Form->Pan_col0, qRgb(0, 0, 0)},     {Form->Pan_col1, qRgb(0, 0, 255)},     {Form->Pan_col2, qRgb(0, 255, 0)},
        {Form->Pan_col3, qRgb(0, 255, 255)}, {Form->Pan_col4, qRgb(255, 0, 0)},     {Form->Pan_col5, qRgb(255, 0, 255)},
        {Form->Pan_col6, qRgb(255, 255, 0)}, {Form->Pan_col7, qRgb(255, 255, 255)},
    };
    for (const auto& [Panel, Rgb] : Panels) {
        // The middle pixel keeps clear of any border, and taking it from the picture's own size
        // still finds the middle when a dense screen makes the picture larger than the panel.
        const QImage Shot = Panel->grab().toImage();
        // The mask drops the alpha byte, which may differ between a grabbed picture and qRgb.
        EXPECT_EQ(Shot.pixel(Shot.width() / 2, Shot.height() / 2) & 0xFFFFFF, Rgb & 0xFFFFFF)
            << Panel->geometry().top();
    }
    // Img_Mini begins at (4, 4) inside Panel4, so the point (2, 20) falls on the strip to its left
    // and shows the panel's own black.
    const QImage Frame = Form->Panel4->grab().toImage();
    EXPECT_EQ(Frame.pixel(2, 20) & 0xFFFFFF, 0u);
}

TEST_F(Window_Test, Follows_The_Tab_Order_Of_The_Layout) {
    QWidget* const Expected[] = {Form->Btn_Clear_This_Sprite,
                                 Form->Btn_Clear_All,
                                 Form->Btn_Save,
                                 Form->Btn_Load,
                                 Form->Scroll_Actual_Sprite,
                                 Form->Txt_First_Sprite,
                                 Form->Txt_Last_Sprite,
                                 Form->Butt_CopyPrev,
                                 Form->Butt_CopyNext,
                                 Form->Butt_MoveUP,
                                 Form->Butt_MoveLeft,
                                 Form->Butt_MoveRight,
                                 Form->Butt_MoveDown,
                                 Form->Butt_FlipH,
                                 Form->Butt_FlipV,
                                 Form->Butt_Mirror_UD,
                                 Form->Butt_MirrorLR,
                                 Form->Butt_MirrorRL,
                                 Form->Butt_MirrorDU,
                                 Form->Butt_RotateL,
                                 Form->Butt_RotateR,
                                 Form->Txt_Anim_From,
                                 Form->Txt_Anim_To,
                                 Form->Butt_Play,
                                 Form->Butt_Stop,
                                 Form->Scroll_Anim_Speed};
    // The widget the Tab key reaches next: the next one in the chain that takes focus by Tab.
    auto Next_Tab_Stop = [](QWidget* W) {
        // The step comes before the test, so the search never stops at once on the widget it
        // starts from. The focus chain is a ring that also holds labels and panels, which the
        // condition passes over; it ends only because some widget in the ring accepts Tab.
        do W = W->nextInFocusChain();
        while (!(W->focusPolicy() & Qt::TabFocus));
        return W;
    };
    // Neighbouring pairs are compared, so a wrong link is reported at its own index and later
    // pairs are still checked. The step from the last control back to the first is not covered.
    for (std::size_t I = 1; I < std::size(Expected); ++I) EXPECT_EQ(Next_Tab_Stop(Expected[I - 1]), Expected[I]) << I;
}

TEST_F(Window_Test, Draws_The_Empty_Grid_After_Start_Up) {
    EXPECT_TRUE(Pixels_Match(Form->Img_Sprite, Grid_Size,
                             [](int X, int Y) { return Transparent_Block_Pixel(X % 20, Y % 20); }));
    // No gray line along the right and bottom edges: they are the seams of the last cells.
    EXPECT_EQ(Pixel(Form->Img_Sprite, 319, 105), Black);
    // Row 105 and column 105 lie 5 pixels into a cell, away from the gray line at 0 and the white
    // diagonal's end at 1.
    EXPECT_EQ(Pixel(Form->Img_Sprite, 105, 319), Black);
    // This is the pixel (19, 1) of the last cell. The rising diagonal runs where the two offsets
    // add up to 20, so its end replaces one black pixel of the right seam.
    EXPECT_EQ(Pixel(Form->Img_Sprite, 15 * 20 + 19, 15 * 20 + 1), White);
}

TEST_F(Window_Test, Draws_The_Preview_And_The_Palette_Marks_After_Start_Up) {
    EXPECT_TRUE(Pixels_Match(Form->Img_Mini, Mini_Size, [](int, int) { return Teal; }));
    EXPECT_TRUE(Pixels_Match(Form->Img_Transparent, Transparent_Size, [](int X, int Y) {
        const bool First_Stroke = X == Y && X >= 1 && X <= 23;
        // The rising stroke runs from (24, 1) to (2, 23), one pixel right of the box's true
        // diagonal. Both strokes stop at row 23, so the bottom row stays teal.
        const bool Second_Stroke = X + Y == 25 && Y >= 1 && Y <= 23;
        return First_Stroke || Second_Stroke ? White : Teal;
    }));
    EXPECT_TRUE(Pixels_Match(Form->Img_ActColor, Act_Color_Size, [](int X, int Y) {
        const bool First_Stroke = X == Y && X >= 1;
        // Here the strokes run on to the edge: the falling one to (31, 31), the rising one from
        // (31, 2) to (2, 31). Row 1 would need column 33 - 1 = 32, which is outside a box of 32
        // pixels.
        const bool Second_Stroke = X + Y == 33 && Y >= 2;
        return First_Stroke || Second_Stroke ? White : Teal;
    }));
}
