// The Sprites panel: its thumbnails against the store, the frame and the
// mark, selection by a click, copying by a drag, its context menu entries, and
// how it follows strokes, commands, loads, range changes and the animation.

#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include "Window_Fixture.h"
#include "model/Cell_Values.h"

class Sprites_Panel_Test : public Window_Test {
protected:
    static constexpr QRgb Dim_Teal = qRgb(0, 64, 64);  // an empty sprite's thumbnail
    static constexpr QRgb Yellow = qRgb(255, 255, 0);
    static constexpr QRgb Grey = qRgb(64, 64, 64);  // the panel's background

    // Every pixel of the panel as the store and the settings say: slot s shows
    // sprite First_Sprite + s, its first Sprite_Width x Sprite_Height cells at
    // two pixels each from (4, 4) of the slot, an empty sprite in half-strength
    // teal, the rest grey; a white ring (2, 2)-(37, 37) round the Framed
    // sprite, a yellow bar (4, 39)-(35, 41) under the Marked one. The number
    // rows (from y 42 of each slot) are checked by Numbers_Stand_In_Their_Rows.
    testing::AssertionResult Panel_Shows(int Framed, int Marked = -1) const {
        const TSprites_Panel_View* View = Form->Sprites_Panel().View();
        const int Count = State->Last_Sprite - State->First_Sprite + 1;
        if (View->Slot_Count() != Count)
            return testing::AssertionFailure() << View->Slot_Count() << " slots for " << Count << " sprites";
        const int Rows = (Count + 3) / 4;
        return Pixels_Match(View->Bitmap(), QSize(160, Rows * 54), [&](int X, int Y) -> QRgb {
            const int Slot = Y / 54 * 4 + X / 40;
            const int N = State->First_Sprite + Slot;
            const int Lx = X % 40, Ly = Y % 54;
            if (Slot >= Count) return Grey;
            if (Lx >= 4 && Lx < 36 && Ly >= 4 && Ly < 36) {
                const int Cx = (Lx - 4) / 2, Cy = (Ly - 4) / 2;
                if (Cx >= State->Sprite_Width || Cy >= State->Sprite_Height) return Grey;
                bool Empty = true;
                for (int I = 0; I < 16; ++I)
                    for (int J = 0; J < 16; ++J) Empty = Empty && Cell(N, I, J) == clBackground;
                if (Empty) return Dim_Teal;
                return Rgb_Of(Cell(N, Cx, Cy));
            }
            if (Lx >= 2 && Lx < 38 && Ly >= 2 && Ly < 38) return N == Framed ? White : Grey;
            if (Lx >= 4 && Lx < 36 && Ly >= 39 && Ly < 42) return N == Marked ? Yellow : Grey;
            if (Ly >= 42) return View->Pixel(X, Y);
            return Grey;
        });
    }

    // The rectangle of the pixels of slot Slot's number row that are not grey.
    QRect Ink_Of_Number(int Slot) const {
        const QRect Row = Form->Sprites_Panel().View()->Slot_Rect(Slot).adjusted(0, 42, 0, 0);
        QRect Ink;
        for (int Y = Row.top(); Y <= Row.bottom(); ++Y)
            for (int X = Row.left(); X <= Row.right(); ++X)
                if ((Form->Sprites_Panel().View()->Pixel(X, Y) & 0xFFFFFF) != (Grey & 0xFFFFFF))
                    Ink |= QRect(X, Y, 1, 1);
        return Ink;
    }

    static QRgb Rgb_Of(TColor Color) {
        if (Color == clBackground) return Teal;
        return qRgb(static_cast<int>(Color & 0xFF), static_cast<int>(Color >> 8 & 0xFF),
                    static_cast<int>(Color >> 16 & 0xFF));
    }

    // A point inside the thumbnail of sprite N.
    QPoint Thumb_Of(int N) const {
        return Form->Sprites_Panel().View()->Slot_Rect(N - State->First_Sprite).topLeft() + QPoint(20, 20);
    }
    void Click_Thumb(int N) { QTest::mouseClick(Form->Sprites_Panel().View(), Qt::LeftButton, {}, Thumb_Of(N)); }
    void Drag_Thumb(int From, int To) {
        QTest::mousePress(Form->Sprites_Panel().View(), Qt::LeftButton, {}, Thumb_Of(From));
        QTest::mouseMove(Form->Sprites_Panel().View(), Thumb_Of(From) + QPoint(8, 8));
        QTest::mouseMove(Form->Sprites_Panel().View(), Thumb_Of(To));
        QTest::mouseRelease(Form->Sprites_Panel().View(), Qt::LeftButton, {}, Thumb_Of(To));
    }
    void Paint_Red(int X, int Y) {
        Click(Form->Pan_col4);
        Press(Qt::LeftButton, X * 20 + 5, Y * 20 + 5);
        Release(Qt::LeftButton, X * 20 + 5, Y * 20 + 5);
    }
};

TEST_F(Sprites_Panel_Test, Is_A_Dock_Panel_Beside_The_Client_Area_Showing_The_Range) {
    ASSERT_NE(Form->Sprites_Panel().Dock(), nullptr);
    EXPECT_EQ(Form->Sprites_Panel().Dock()->windowTitle(), "Sprites");
    EXPECT_TRUE(Form->Sprites_Panel().Dock()->isVisible());
    EXPECT_EQ(Form->dockWidgetArea(Form->Sprites_Panel().Dock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(Form->Client()->size(), QSize(608, 464));
    EXPECT_TRUE(Panel_Shows(1));
}

TEST_F(Sprites_Panel_Test, Thumbnails_Show_The_Store_With_Empty_Sprites_Dimmed) {
    Set_Cell(2, 0, 0, clRed);
    Set_Cell(3, 15, 15, clWhite);
    Set_Cell(3, 7, 4, clBlue);
    Set_Cell(30, 3, 3, clYellow);
    Set_Cell(31, 3, 3, clYellow);  // beyond the range: not on the panel
    Form->Sprites_Panel().Redraw();
    EXPECT_TRUE(Panel_Shows(1));
}

TEST_F(Sprites_Panel_Test, Size_Below_Sixteen_Shows_The_Square_Only) {
    Set_Cell(4, 2, 2, clLime);
    Set_Cell(4, 12, 12, clRed);  // outside the square of 8: black, but the sprite is not empty
    Set_Cell(5, 12, 12, clRed);
    State->Sprite_Width = 8;
    State->Sprite_Height = 8;
    Form->Sprites_Panel().Redraw();
    EXPECT_TRUE(Panel_Shows(1));
}

TEST_F(Sprites_Panel_Test, Click_Selects_The_Sprite_As_The_Scroll_Bar_Does) {
    Set_Cell(7, 1, 1, clRed);
    Form->Sprites_Panel().Redraw();
    Click_Thumb(7);
    EXPECT_EQ(State->Actual_Sprite, 7);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 7);
    EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "7");
    EXPECT_TRUE(Views_Show({{1, 1, Red}}));
    EXPECT_TRUE(Panel_Shows(7));
    EXPECT_TRUE(State->Sprites_Saved);
    // Below the last thumbnail of a partial row nothing is selected.
    QTest::mouseClick(Form->Sprites_Panel().View(), Qt::LeftButton, {}, QPoint(3 * 40 + 20, 7 * 54 + 20));
    EXPECT_EQ(State->Actual_Sprite, 7);
}

TEST_F(Sprites_Panel_Test, Drag_Onto_An_Empty_Sprite_Copies_Without_A_Question) {
    Set_Cell(2, 4, 5, clRed);
    Set_Cell(2, 15, 15, clBlue);
    Form->Sprites_Panel().Redraw();
    Drag_Thumb(2, 9);
    EXPECT_TRUE(Questions.empty());
    EXPECT_EQ(Cell(9, 4, 5), clRed);
    EXPECT_EQ(Cell(9, 15, 15), clBlue);
    EXPECT_EQ(Cell(2, 4, 5), clRed);
    EXPECT_EQ(State->Actual_Sprite, 9);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 9);
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_TRUE(Panel_Shows(9));
    EXPECT_TRUE(Views_Show({{4, 5, Red}, {15, 15, qRgb(0, 0, 255)}}));
}

TEST_F(Sprites_Panel_Test, Drag_Onto_A_Sprite_With_Cells_Asks_First) {
    Set_Cell(2, 4, 5, clRed);
    Set_Cell(3, 0, 0, clWhite);
    Form->Sprites_Panel().Redraw();
    Answers = {IDNO};
    Drag_Thumb(2, 3);
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0], "The target Sprite is not empty , do you want to rewrite");
    EXPECT_EQ(Captions[0], "WARNING");
    EXPECT_EQ(Cell(3, 4, 5), clBackground);
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Panel_Shows(1));

    Answers = {IDYES};
    Drag_Thumb(2, 3);
    EXPECT_EQ(Questions.size(), 2u);
    EXPECT_EQ(Cell(3, 4, 5), clRed);
    EXPECT_EQ(Cell(3, 0, 0), clBackground);
    EXPECT_EQ(State->Actual_Sprite, 3);
    EXPECT_TRUE(Panel_Shows(3));
}

TEST_F(Sprites_Panel_Test, Short_Moves_And_Drops_Off_The_Panel_Copy_Nothing) {
    Set_Cell(2, 4, 5, clRed);
    Form->Sprites_Panel().Redraw();
    // A press and release on one thumbnail with a small move between is a click.
    QTest::mousePress(Form->Sprites_Panel().View(), Qt::LeftButton, {}, Thumb_Of(2));
    QTest::mouseMove(Form->Sprites_Panel().View(), Thumb_Of(2) + QPoint(1, 0));
    QTest::mouseRelease(Form->Sprites_Panel().View(), Qt::LeftButton, {}, Thumb_Of(2) + QPoint(1, 0));
    EXPECT_EQ(State->Actual_Sprite, 2);
    // A drag back onto its own thumbnail, or off the panel, copies nothing.
    Drag_Thumb(2, 2);
    QTest::mousePress(Form->Sprites_Panel().View(), Qt::LeftButton, {}, Thumb_Of(2));
    QTest::mouseMove(Form->Sprites_Panel().View(), Thumb_Of(2) + QPoint(10, 10));
    QTest::mouseRelease(Form->Sprites_Panel().View(), Qt::LeftButton, {}, QPoint(-30, 5));
    for (int N = 0; N < 256; ++N)
        if (N != 2) {
            EXPECT_EQ(Cell(N, 4, 5), clBackground) << N;
        }
    EXPECT_TRUE(State->Sprites_Saved);
}

TEST_F(Sprites_Panel_Test, Follows_Strokes_With_The_Thumbnail_Of_The_Painted_Sprite) {
    Paint_Red(3, 2);
    EXPECT_TRUE(Panel_Shows(1));  // no longer dimmed
    Press(Qt::LeftButton, 5, 5);
    Move(25, 5);
    Move(45, 25);
    Release(Qt::LeftButton, 45, 25);
    EXPECT_TRUE(Panel_Shows(1));
    // Erasing every painted cell makes the sprite empty again.
    Press(Qt::RightButton, 5, 5);
    Move(25, 5);
    Move(45, 25);
    Move(65, 45);
    Release(Qt::RightButton, 65, 45);
    EXPECT_EQ(Cell(1, 3, 2), clBackground);
    EXPECT_TRUE(Panel_Shows(1));
}

TEST_F(Sprites_Panel_Test, Follows_Commands_Copies_And_Clear_All) {
    Paint_Red(0, 0);
    Click(Form->Butt_MoveRight);
    EXPECT_TRUE(Panel_Shows(1));
    Click(Form->Butt_CopyNext);
    EXPECT_TRUE(Panel_Shows(2));
    Click(Form->Btn_Clear_This_Sprite);
    EXPECT_TRUE(Panel_Shows(2));
    Answers = {IDYES};
    Click(Form->Btn_Clear_All);
    EXPECT_TRUE(Panel_Shows(1));
}

TEST_F(Sprites_Panel_Test, Follows_Range_Changes_And_Loads) {
    Set_Cell(12, 5, 5, clRed);
    Set_Cell(40, 5, 5, clBlue);
    Form->Sprites_Panel().Redraw();
    Paste(Form->Txt_First_Sprite, "10");
    EXPECT_TRUE(Panel_Shows(30));
    Paste(Form->Txt_Last_Sprite, "255");
    EXPECT_EQ(Form->Sprites_Panel().View()->Slot_Count(), 246);
    EXPECT_TRUE(Panel_Shows(255));

    QTemporaryDir Dir;
    const QString Path = Dir.filePath("two.spr");
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    QByteArray Text = "'\r\n'\r\n16,2\r\n";
    for (int Sprite = 1; Sprite <= 2; ++Sprite)
        for (int Row = 0; Row < 16; ++Row)
            Text += (Sprite == 2 && Row == 3 ? QByteArray("   4") : QByteArray()) + "\r\n";
    File.write(Text);
    File.close();
    Dialog_Answers.push_back(Path);
    Click(Form->Btn_Load);
    ASSERT_EQ(State->Last_Sprite, 2);
    EXPECT_EQ(Cell(2, 3, 3), clRed);
    EXPECT_EQ(Form->Sprites_Panel().View()->Slot_Count(), 2);
    EXPECT_TRUE(Panel_Shows(1));
}

// The pictures are kept between repaints, also of sprites outside the range:
// a sprite changed meanwhile (a whole step, a stroke's cells, one of them
// making an empty sprite not empty) shows as it now is once the range
// reaches it again.
TEST_F(Sprites_Panel_Test, Sprites_Changed_Outside_The_Range_Show_When_It_Reaches_Them) {
    Paste(Form->Txt_Last_Sprite, "255");
    Paste(Form->Txt_Last_Sprite, "30");
    TSprite Cells = Form->Document().Sprite(40);
    Cells[4][5] = clRed;
    Form->Document().Set_Sprite(40, Cells, "Set");
    Form->Document().Paint_Stroke_Cell(41, 3, 4, clBlue);
    Form->Document().Paint_Stroke_Cell(41, 6, 6, clLime);
    Form->Document().Paint_Stroke_Cell(50, 1, 1, clWhite);
    Form->Document().Paint_Stroke_Cell(50, 1, 1, clBackground);
    Form->Document().End_Stroke();
    Answers = {IDYES};
    Paste(Form->Txt_Last_Sprite, "255");
    EXPECT_TRUE(Panel_Shows(255));
}

// A new target converts the kept pictures of the sprites outside the range
// too: colour E, brown on the Colour Maximite, is beige on the Colour Maximite 2.
TEST_F(Sprites_Panel_Test, Sprites_Outside_The_Range_Take_A_New_Target) {
    TSprite Cells = Form->Document().Sprite(40);
    Cells[0][0] = clColourE;
    Form->Document().Set_Sprite(40, Cells, "Set");
    Answers = {IDYES, IDYES};
    Paste(Form->Txt_Last_Sprite, "255");
    const QRect Slot = Form->Sprites_Panel().View()->Slot_Rect(40 - 1);
    const auto Cell_Pixel = [&] {
        return Form->Sprites_Panel().View()->Pixel(Slot.left() + 5, Slot.top() + 5) & 0xFFFFFF;
    };
    EXPECT_EQ(Cell_Pixel(), qRgb(0xFF, 0x80, 0x00) & 0xFFFFFF);
    Paste(Form->Txt_Last_Sprite, "30");
    Form->Choose_Target(TTarget::Cmm2);
    Paste(Form->Txt_Last_Sprite, "255");
    EXPECT_EQ(Cell_Pixel(), qRgb(0xF5, 0xF5, 0xDC) & 0xFFFFFF);
}

TEST_F(Sprites_Panel_Test, Marks_The_Frame_On_Show_While_The_Animation_Plays) {
    for (int N = 1; N <= 4; ++N) Set_Cell(N, N, 0, clRed);
    Form->Sprites_Panel().Redraw();
    Click_Thumb(3);
    Paste(Form->Txt_Anim_From, "1");
    Paste(Form->Txt_Anim_To, "4");
    Click(Form->Butt_Play);
    // The scroll bar follows the frames of the range, and the frame with it.
    Form->Anim_TimerTimer();
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_TRUE(Panel_Shows(1, 1));
    Form->Anim_TimerTimer();
    EXPECT_TRUE(Panel_Shows(2, 2));
    Click(Form->Butt_Stop);
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_TRUE(Panel_Shows(1));

    // Frames beyond the range have no thumbnail: nothing is marked, and the
    // frame stays on the scroll bar's sprite.
    Click_Thumb(3);
    Paste(Form->Txt_Anim_From, "40");
    Paste(Form->Txt_Anim_To, "41");
    Click(Form->Butt_Play);
    Form->Anim_TimerTimer();
    EXPECT_EQ(State->Actual_Sprite, 40);
    EXPECT_TRUE(Panel_Shows(3));
    Click(Form->Butt_Stop);
    EXPECT_TRUE(Panel_Shows(3));
}

TEST_F(Sprites_Panel_Test, Hidden_Panel_Catches_Up_When_Shown_Again) {
    Form->Sprites_Panel().Dock()->hide();
    Paint_Red(2, 2);
    Set_Cell(5, 0, 0, clBlue);
    Answers = {IDYES};
    Paste(Form->Txt_Last_Sprite, "12");
    Form->Sprites_Panel().Dock()->show();
    QApplication::processEvents();
    EXPECT_TRUE(Panel_Shows(12));
}

TEST_F(Sprites_Panel_Test, Context_Menu_Copies_Pastes_And_Clears) {
    Set_Cell(4, 1, 2, clRed);
    Set_Cell(6, 9, 9, clBlue);
    Form->Sprites_Panel().Redraw();
    Form->Sprites_Panel().Copy(4 - 1);
    EXPECT_EQ(State->Actual_Sprite, 4);
    Form->Sprites_Panel().Paste(6 - 1);
    EXPECT_EQ(State->Actual_Sprite, 6);
    EXPECT_EQ(Cell(6, 1, 2), clRed);
    EXPECT_EQ(Cell(6, 9, 9), clBackground);
    EXPECT_TRUE(Panel_Shows(6));
    Form->Sprites_Panel().Clear(4 - 1);
    EXPECT_EQ(State->Actual_Sprite, 4);
    EXPECT_EQ(Cell(4, 1, 2), clBackground);
    EXPECT_TRUE(Panel_Shows(4));
}

TEST_F(Sprites_Panel_Test, Context_Menu_Offers_Copy_Paste_And_Clear) {
    Set_Cell(4, 1, 2, clRed);
    Form->Sprites_Panel().Redraw();
    QStringList Entries;
    QTimer::singleShot(0, [&] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (Menu == nullptr) return;
        for (QAction* Action : Menu->actions()) Entries << Action->text();
        for (QAction* Action : Menu->actions())
            if (Action->text() == "Clear") Menu->setActiveAction(Action);
        QTest::keyClick(Menu, Qt::Key_Return);
    });
    QContextMenuEvent Event(QContextMenuEvent::Mouse, Thumb_Of(4),
                            Form->Sprites_Panel().View()->mapToGlobal(Thumb_Of(4)));
    QApplication::sendEvent(Form->Sprites_Panel().View(), &Event);
    EXPECT_EQ(Entries, QStringList({"Copy", "Paste", "Clear"}));
    EXPECT_EQ(State->Actual_Sprite, 4);
    EXPECT_EQ(Cell(4, 1, 2), clBackground);
}

TEST_F(Sprites_Panel_Test, Follows_Undo_And_Redo) {
    Set_Cell(2, 4, 5, clRed);
    Form->Sprites_Panel().Redraw();
    Drag_Thumb(2, 9);
    Paint_Red(0, 0);
    EXPECT_EQ(Form->Document().History().undoText(), "Paint");
    Form->Act_Undo->trigger();
    EXPECT_EQ(Cell(9, 0, 0), clBackground);
    EXPECT_TRUE(Panel_Shows(9));
    EXPECT_EQ(Form->Document().History().undoText(), "Copy Sprite 2 to 9");
    Form->Act_Undo->trigger();
    EXPECT_EQ(Cell(9, 4, 5), clBackground);
    // Undone, the move to the target is undone too.
    EXPECT_EQ(State->Actual_Sprite, 1);
    EXPECT_TRUE(Panel_Shows(1));
    EXPECT_TRUE(State->Sprites_Saved);
    Form->Act_Redo->trigger();
    EXPECT_EQ(Cell(9, 4, 5), clRed);
    EXPECT_EQ(State->Actual_Sprite, 9);
    EXPECT_TRUE(Panel_Shows(9));
    // Clear All and its undo: every thumbnail.
    Answers = {IDYES};
    Click(Form->Btn_Clear_All);
    EXPECT_TRUE(Panel_Shows(1));
    Form->Act_Undo->trigger();
    EXPECT_EQ(Cell(9, 4, 5), clRed);
    EXPECT_TRUE(Panel_Shows(State->Actual_Sprite));
}

TEST_F(Sprites_Panel_Test, Place_And_Visibility_Are_Kept_In_The_Settings) {
    Form->addDockWidget(Qt::LeftDockWidgetArea, Form->Sprites_Panel().Dock());
    Form->Act_Show_Sprites_Panel->trigger();
    EXPECT_FALSE(Form->Sprites_Panel().Dock()->isVisible());
    ASSERT_TRUE(Form->close());
    Form = std::make_unique<TForm1>(*State);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    EXPECT_FALSE(Form->Sprites_Panel().Dock()->isVisible());
    EXPECT_FALSE(Form->Act_Show_Sprites_Panel->isChecked());
    Form->Act_Show_Sprites_Panel->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Form->Sprites_Panel().Dock()->isVisible());
    EXPECT_EQ(Form->dockWidgetArea(Form->Sprites_Panel().Dock()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(Panel_Shows(1));
}

TEST_F(Sprites_Panel_Test, View_Menu_Holds_The_Panel_The_Tool_Bar_Onion_Skin_And_The_Zoom) {
    QStringList Entries;
    for (const QAction* Action : Form->Menu_View->actions())
        if (!Action->isSeparator()) Entries << Action->text().remove('&');
    EXPECT_EQ(Entries, QStringList({"Sprites Panel", "Tool Bar", "Onion Skin", "Zoom In", "Zoom Out", "Fit",
                                    "Grid Every 8 Cells", "Grid Every 16 Cells"}));
    EXPECT_FALSE(Form->Act_Onion_Skin->isChecked());
    EXPECT_TRUE(Form->Shortcuts_Text().contains("Filled Rectangle: Shift+U"));
}

TEST_F(Sprites_Panel_Test, Scrolls_To_The_Sprite_Chosen_With_The_Scroll_Bar) {
    Paste(Form->Txt_Last_Sprite, "255");
    Form->Scroll_Actual_Sprite->Set_Position(1);
    QApplication::processEvents();
    const QRect Last = Form->Sprites_Panel().View()->Slot_Rect(200 - 1);
    EXPECT_FALSE(Form->Sprites_Panel().View()->visibleRegion().contains(Last));
    Form->Scroll_Actual_Sprite->Set_Position(200);
    QApplication::processEvents();
    EXPECT_TRUE(Form->Sprites_Panel().View()->visibleRegion().contains(Last));
    EXPECT_TRUE(Panel_Shows(200));
}

// The background is a grey that no cell shows, so an all-black sprite stands
// out from the space around it.
TEST_F(Sprites_Panel_Test, An_All_Black_Sprite_Stands_Out_From_The_Background) {
    for (int X = 0; X < 16; ++X)
        for (int Y = 0; Y < 16; ++Y) Set_Cell(2, X, Y, clBlack);
    Form->Sprites_Panel().Redraw();
    EXPECT_TRUE(Panel_Shows(1));
    const QRect Slot = Form->Sprites_Panel().View()->Slot_Rect(1);
    EXPECT_EQ(Form->Sprites_Panel().View()->Pixel(Slot.left() + 4, Slot.top() + 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(Form->Sprites_Panel().View()->Pixel(Slot.left() + 3, Slot.top() + 4) & 0xFFFFFF, Grey & 0xFFFFFF);
    EXPECT_EQ(Form->Sprites_Panel().View()->Pixel(Slot.left() + 4, Slot.top() + 36) & 0xFFFFFF, Grey & 0xFFFFFF);
    // Below the last row of pictures the panel is grey too.
    Type(Form->Txt_Last_Sprite, "4");
    QTest::keyClick(Form->Txt_Last_Sprite, Qt::Key_Return);
    const QImage Shown = Form->Sprites_Panel().Scroll()->viewport()->grab().toImage();
    ASSERT_GT(Shown.height(), Form->Sprites_Panel().View()->height() + 10);
    EXPECT_EQ(Shown.pixel(80, Form->Sprites_Panel().View()->height() + 5) & 0xFFFFFF, Grey & 0xFFFFFF);
}

// Each number stands in the row below its own picture, within its slot, and
// the panel shows its picture's pixels as they are, also scrolled.
TEST_F(Sprites_Panel_Test, Numbers_Stand_In_Their_Rows_Also_When_Scrolled) {
    Type(Form->Txt_Last_Sprite, "255");
    QTest::keyClick(Form->Txt_Last_Sprite, Qt::Key_Return);
    ASSERT_EQ(Form->Sprites_Panel().View()->Slot_Count(), 255);
    for (int Slot : {0, 3, 4, 100, 254}) {
        const QRect Row = Form->Sprites_Panel().View()->Slot_Rect(Slot).adjusted(0, 42, 0, 0);
        const QRect Ink = Ink_Of_Number(Slot);
        EXPECT_FALSE(Ink.isEmpty()) << "slot " << Slot;
        EXPECT_TRUE(Row.contains(Ink)) << "slot " << Slot;
        // Centred under the picture.
        EXPECT_LE(std::abs(Ink.center().x() - Row.center().x()), 2) << "slot " << Slot;
    }
    QScrollBar* Bar = Form->Sprites_Panel().Scroll()->verticalScrollBar();
    ASSERT_GT(Bar->maximum(), 0);
    for (int Value : {17, 60, Bar->maximum()}) {
        Bar->setValue(Value);
        QCoreApplication::processEvents();
        const QImage Shown = Form->Sprites_Panel().Scroll()->viewport()->grab().toImage();
        EXPECT_TRUE(Pixels_Match(Shown, Form->Sprites_Panel().Scroll()->viewport()->size(),
                                 [&](int X, int Y) { return Form->Sprites_Panel().View()->Pixel(X, Y + Value); }))
            << "scrolled to " << Value;
    }
}
