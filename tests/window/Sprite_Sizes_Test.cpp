// Sets of other sizes than 16 x 16 in the window: files in the style of real
// programs load, the grid draws them at 320 / max(w, h) pixels a cell over the
// top-left w x h cells (black beyond, past the closing grid lines), the
// preview shows them whole, and a save gives back the file's rows byte for
// byte. The expected pixels come from the geometry of the grid and the
// fixture's own characters, read here without the program's reader.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QFile>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Window_Fixture.h"
#include "model/Sprite_Operations.h"
#include "model/Targets.h"
#include "support/Temp_Folder.h"

namespace {

// The Colour Maximite's colours of the digits, as the grid shows them.
const std::map<char, QRgb> Digit_Colours = {
    {'0', qRgb(0, 0, 0)},
    {'1', qRgb(0, 0, 255)},
    {'2', qRgb(0, 255, 0)},
    {'3', qRgb(0, 255, 255)},
    {'4', qRgb(255, 0, 0)},
    {'5', qRgb(255, 0, 255)},
    {'6', qRgb(255, 255, 0)},
    {'7', qRgb(255, 255, 255)},
    // 8 to F as the PicoMite shows them (the hexadecimal fixtures name it in
    // their target line): myrtle, cobalt, midgreen, cerulean, rust, fuchsia,
    // brown, lilac.
    {'8', qRgb(0, 64, 0)},
    {'9', qRgb(0, 64, 255)},
    {'A', qRgb(0, 128, 0)},
    {'B', qRgb(0, 128, 255)},
    {'C', qRgb(255, 64, 0)},
    {'D', qRgb(255, 64, 255)},
    {'E', qRgb(255, 128, 0)},
    {'F', qRgb(255, 128, 255)},
};

// The colours of the characters on the Colour Maximite 2, the target its
// fixture names in its target line: 0 is an opaque black there, magenta is
// FF 00 C0, and 8 to F are light grey, grey, orange, pink, gold, salmon,
// beige and brown.
const std::map<char, QRgb> Cmm2_Colours = {
    {'0', qRgb(0, 0, 0)},       {'1', qRgb(0, 0, 255)},     {'2', qRgb(0, 255, 0)},     {'3', qRgb(0, 255, 255)},
    {'4', qRgb(255, 0, 0)},     {'5', qRgb(255, 0, 192)},   {'6', qRgb(255, 255, 0)},   {'7', qRgb(255, 255, 255)},
    {'8', qRgb(128, 128, 128)}, {'9', qRgb(64, 64, 64)},    {'A', qRgb(255, 165, 0)},   {'B', qRgb(255, 160, 171)},
    {'C', qRgb(255, 215, 0)},   {'D', qRgb(250, 128, 114)}, {'E', qRgb(245, 245, 220)}, {'F', qRgb(165, 42, 42)},
};

struct TSize_Case {
    const char* File;  // under tests/fixtures/window/sizes
    int Width, Height, Count;
    int Cell_Pixels;  // of the grid
    int Mini_Pixels;  // of the preview
    // The colours of the characters on the fixture's target.
    const std::map<char, QRgb>* Colours = &Digit_Colours;
};

void PrintTo(const TSize_Case& Case, std::ostream* Out) { *Out << Case.File; }

// The fixture's lines without their CR LF.
std::vector<std::string> Lines_Of(const QByteArray& Bytes) {
    std::vector<std::string> Lines;
    for (const QByteArray& Line : Bytes.split('\n'))
        Lines.push_back(Line.endsWith('\r') ? Line.chopped(1).toStdString() : Line.toStdString());
    if (!Lines.empty() && Lines.back().empty()) Lines.pop_back();
    return Lines;
}

// A grid block of a transparent cell at Cell pixels (10 and more): grey top
// row and left column, black seams right and below, the X mark's two
// diagonals (its second line starts on the right seam, one pixel down) and
// teal inside.
QRgb Transparent_Pixel(int Lx, int Ly, int Cell) {
    if (Lx == 0 || Ly == 0) return Gray;
    if (Lx == Cell - 1 && Ly == 1) return White;
    if (Lx == Cell - 1 || Ly == Cell - 1) return Black;
    if (Lx == Ly || Lx + Ly == Cell) return White;
    return Teal;
}

class Sprite_Sizes_Test : public Window_Test, public testing::WithParamInterface<TSize_Case> {
protected:
    TTemp_Folder Folder;
};

TEST_P(Sprite_Sizes_Test, Loads_Draws_At_Its_Cell_Size_And_Saves_The_Same_Rows) {
    const TSize_Case& Case = GetParam();
    QFile Fixture(QString(CELLWRIGHT_FIXTURES "/window/sizes/") + Case.File);
    ASSERT_TRUE(Fixture.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Fixture.readAll();
    const std::vector<std::string> Lines = Lines_Of(Bytes);
    // The rows follow the header, the first line that is no comment.
    const auto Header = static_cast<std::size_t>(
        std::find_if(Lines.begin(), Lines.end(), [](const std::string& L) { return L.empty() || L[0] != '\''; }) -
        Lines.begin());
    ASSERT_EQ(Lines.size(), Header + 1 + static_cast<std::size_t>(Case.Count * Case.Height));
    const QString Path = Write_File(QDir(QString::fromStdString(Folder.Root().string())), Case.File, Bytes);

    Dialog_Answers.push_back(Path);
    Click(Form->Btn_Load);
    ASSERT_TRUE(Errors.empty()) << Errors.front();
    EXPECT_EQ(State->Sprite_Width, Case.Width);
    EXPECT_EQ(State->Sprite_Height, Case.Height);
    EXPECT_EQ(State->Last_Sprite, Case.Count);

    for (int Sprite = 1; Sprite <= Case.Count; ++Sprite) {
        SCOPED_TRACE("sprite " + std::to_string(Sprite));
        Form->Scroll_Actual_Sprite->setValue(Sprite);
        const auto Char_At = [&](int X, int Y) {
            return Lines[Header + 1 + static_cast<std::size_t>((Sprite - 1) * Case.Height + Y)]
                        [static_cast<std::size_t>(X)];
        };
        const int C = Case.Cell_Pixels;
        const int Right = Case.Width * C;
        const int Bottom = Case.Height * C;
        EXPECT_TRUE(Pixels_Match(Form->Img_Sprite, QSize(320, 320), [&](int X, int Y) -> QRgb {
            if (X >= Right || Y >= Bottom)
                return (X == Right && Y < Bottom) || (Y == Bottom && X < Right) ? Gray : Black;
            const char Char = Char_At(X / C, Y / C);
            const int Lx = X % C, Ly = Y % C;
            // Cells below 10 pixels are flat beside their grid lines.
            if (C < 10 && (Lx == 0 || Ly == 0)) return Gray;
            if (C < 10) return Char == ' ' ? Pattern_Pixel(X, Y) : Case.Colours->at(Char);
            if (Char == ' ') return Transparent_Pixel(Lx, Ly, C);
            if (Lx == 0 || Ly == 0) return Gray;
            // A coloured cell's seam keeps the X mark a transparent cell of the
            // sprite shown before left there.
            if (Lx == C - 1 && Ly == 1 && Sprite > 1) return Pixel(Form->Img_Sprite, X, Y);
            if (Lx == C - 1 || Ly == C - 1) return Black;
            return Case.Colours->at(Char);
        }));
        const int M = Case.Mini_Pixels;
        const int Mini_Side = std::max(32, std::max(Case.Width, Case.Height) * M);
        EXPECT_TRUE(Pixels_Match(Form->Img_Mini, QSize(Mini_Side, Mini_Side), [&](int X, int Y) -> QRgb {
            if (X >= Case.Width * M || Y >= Case.Height * M) return Black;
            const char Char = Char_At(X / M, Y / M);
            return Char == ' ' ? Teal : Case.Colours->at(Char);
        }));
    }
    // The preview lies inside the window and covers no other control.
    const QRect Mini = Form->Img_Mini->geometry().translated(Form->Panel4->mapTo(Form.get(), QPoint()));
    EXPECT_EQ(Form->Img_Mini->width(), std::max(32, std::max(Case.Width, Case.Height) * Case.Mini_Pixels));
    EXPECT_FALSE(Mini.intersects(Form->Btn_Clear_This_Sprite->geometry().translated(
        Form->Btn_Clear_This_Sprite->parentWidget()->mapTo(Form.get(), QPoint()))));
    EXPECT_FALSE(Mini.intersects(
        Form->Img_Sprite->geometry().translated(Form->Img_Sprite->parentWidget()->mapTo(Form.get(), QPoint()))));

    // Saved again, the file holds the writer's two comment lines and then the
    // fixture's header and rows, byte for byte.
    const QString Saved = QString::fromStdString(Folder.Path("saved.spr"));
    Dialog_Answers.push_back(Saved);
    Click(Form->Btn_Save);
    QFile Again(Saved);
    ASSERT_TRUE(Again.open(QIODevice::ReadOnly));
    const QByteArray Written = Again.readAll();
    const QByteArray Tail = Bytes.mid(Bytes.indexOf('\n', Bytes.indexOf('\n') + 1) + 1);
    EXPECT_TRUE(Written.startsWith("'CellWrt Generated Sprites\r\n'" + Saved.toUtf8() + "\r\n"));
    EXPECT_EQ(Written.mid(Written.indexOf('\n', Written.indexOf('\n') + 1) + 1).toStdString(), Tail.toStdString());

    // The pointer finds the cell under it at the cell size: the last cell's
    // last pixel paints it, a pixel past it paints nothing.
    Form->Scroll_Actual_Sprite->setValue(1);
    Click(Form->Pan_col4);
    const int C = Case.Cell_Pixels;
    const int Last_X = Case.Width - 1, Last_Y = Case.Height - 1;
    const TSprite Before = State->Sprites[1];
    Press(Qt::LeftButton, Case.Width * C, Last_Y * C + 1);
    Release(Qt::LeftButton, Case.Width * C, Last_Y * C + 1);
    EXPECT_TRUE(State->Sprites[1] == Before);
    Press(Qt::LeftButton, Case.Width * C - 1, Case.Height * C - 1);
    Release(Qt::LeftButton, Case.Width * C - 1, Case.Height * C - 1);
    TSprite Expected = Before;
    Expected[static_cast<std::size_t>(Last_X)][static_cast<std::size_t>(Last_Y)] = clRed;
    EXPECT_TRUE(State->Sprites[1] == Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Sprite_Sizes_Test,
    testing::Values(TSize_Case{"ship_16x12.spr", 16, 12, 3, 20, 2}, TSize_Case{"coin_8x8.spr", 8, 8, 2, 20, 2},
                    TSize_Case{"dot_1x1.spr", 1, 1, 3, 20, 2}, TSize_Case{"walker_24x12.spr", 24, 12, 4, 10, 1},
                    TSize_Case{"boss_64x64.spr", 64, 64, 2, 5, 1}, TSize_Case{"floor_64x1.spr", 64, 1, 2, 5, 1},
                    TSize_Case{"ship_hex_16x12.spr", 16, 12, 2, 20, 2},
                    TSize_Case{"walker_hex_24x12.spr", 24, 12, 2, 10, 1},
                    TSize_Case{"pipe_hex_cmm2_24x12.spr", 24, 12, 2, 10, 1, &Cmm2_Colours}),
    [](const testing::TestParamInfo<TSize_Case>& Info) {
        std::string Name = Info.param.File;
        return Name.substr(0, Name.find('.'));
    });

}  // namespace

namespace {

class Rotations_Test : public Window_Test {};

// Copy and paste work on 24 x 12 sprites. Rotations need a square: for them their buttons and menu entries
// are disabled with a tool tip saying why, and the command changes nothing;
// a square set enables them again.
TEST_F(Rotations_Test, Are_Disabled_For_Sprites_That_Are_Not_Square_Copy_And_Paste_Are_Not) {
    TTemp_Folder Folder;
    QFile Fixture(CELLWRIGHT_FIXTURES "/window/sizes/walker_24x12.spr");
    ASSERT_TRUE(Fixture.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Fixture.readAll();
    const auto Fixture_Row = [&](int Y) { return Bytes.split('\n')[3 + Y].chopped(1); };
    Dialog_Answers.push_back(Write_File(QDir(QString::fromStdString(Folder.Root().string())), "walker.spr", Bytes));
    Click(Form->Btn_Load);
    ASSERT_EQ(State->Sprite_Width, 24);
    const QString Why = "Rotating needs square sprites; these are 24 \u00D7 12 cells.";
    for (QWidget* Button : {static_cast<QWidget*>(Form->Butt_RotateL), static_cast<QWidget*>(Form->Butt_RotateR)}) {
        EXPECT_FALSE(Button->isEnabled());
        EXPECT_EQ(Button->toolTip(), Why);
    }
    for (QAction* Action : {Form->Act_Rotate_Left, Form->Act_Rotate_Right}) {
        ASSERT_NE(Action, nullptr);
        EXPECT_FALSE(Action->isEnabled());
        EXPECT_EQ(Action->toolTip(), Why);
    }
    // Copy Sprite puts the sprite's 24 x 12 pixels and its 12 rows of 24
    // characters on the clipboard; Paste Sprite into another sprite gives the
    // same cells.
    Form->Act_Copy_Sprite->trigger();
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(Data->imageData()).size(), QSize(24, 12));
    const QStringList Rows = Data->text().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(Rows.size(), 12);
    EXPECT_EQ(Rows[0], QString::fromLatin1(Fixture_Row(0)));
    Form->Scroll_Actual_Sprite->setValue(3);
    Form->Act_Paste_Sprite->trigger();
    EXPECT_TRUE(State->Sprites[3] == State->Sprites[1]);
    Form->Act_Undo->trigger();
    Form->Scroll_Actual_Sprite->setValue(1);

    const TSprite Before = State->Sprites[1];
    Form->Butt_RotateLClick();
    Form->Act_Rotate_Right->trigger();
    EXPECT_TRUE(State->Sprites[1] == Before);

    Dialog_Answers.push_back(
        Write_File(QDir(QString::fromStdString(Folder.Root().string())), "square.spr", "8,1\r\n7\r\n"));
    Click(Form->Btn_Load);  // nothing changed, so nothing to ask
    ASSERT_EQ(State->Sprite_Width, 8);
    EXPECT_TRUE(Form->Butt_RotateL->isEnabled());
    EXPECT_TRUE(Form->Act_Rotate_Right->isEnabled());
    EXPECT_TRUE(Form->Butt_RotateR->toolTip().isEmpty());
}

}  // namespace

namespace {

class Set_Size_Test : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Size_Answerer([this](const QString& Title, TSprite_Size Proposed) -> std::optional<TSprite_Size> {
            Size_Titles.push_back(Title);
            Proposed_Sizes.push_back(Proposed);
            if (Size_Answers.empty()) return std::nullopt;
            const std::optional<TSprite_Size> Answer = Size_Answers.front();
            Size_Answers.pop_front();
            return Answer;
        });
    }
    void TearDown() override {
        Set_Size_Answerer({});
        EXPECT_TRUE(Size_Answers.empty());
        Window_Test::TearDown();
    }
    std::deque<std::optional<TSprite_Size>> Size_Answers;
    std::vector<QString> Size_Titles;
    std::vector<TSprite_Size> Proposed_Sizes;
};

// Set Size keeps the top-left cells, pads with transparent, asks before it
// cuts cells off, and is one undo step; the grid follows at its cell size.
TEST_F(Set_Size_Test, Keeps_The_Top_Left_Cells_Asks_Before_Cutting_And_Is_One_Step) {
    Set_Cell(1, 0, 0, clRed);
    Set_Cell(1, 15, 15, clBlue);
    Form->Redraw_Act_Sprite();
    const TSprite Before = State->Sprites[1];

    Size_Answers = {TSprite_Size{24, 12}};
    Answers = {IDNO};  // cell (15, 15) would be cut: the user says no
    Form->Act_Set_Size->trigger();
    EXPECT_EQ(Proposed_Sizes.back(), (TSprite_Size{16, 16}));
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_EQ(State->Sprite_Width, 16);
    EXPECT_EQ(Form->Document().History().count(), 0);

    Size_Answers = {TSprite_Size{24, 12}};
    Answers = {IDYES};
    Form->Act_Set_Size->trigger();
    EXPECT_EQ(State->Sprite_Width, 24);
    EXPECT_EQ(State->Sprite_Height, 12);
    EXPECT_EQ(State->Case_Size, 10);
    EXPECT_EQ(State->Sprites[1][0][0], clRed);
    EXPECT_EQ(State->Sprites[1][15][15], clBackground);
    EXPECT_EQ(State->Sprites[1][20][5], clBackground);
    EXPECT_EQ(Pixel(Form->Img_Sprite, 240, 5), Gray);   // the grid's closing line at 24 cells of 10
    EXPECT_EQ(Pixel(Form->Img_Sprite, 245, 5), Black);  // and the unused area past it
    EXPECT_FALSE(Form->Butt_RotateL->isEnabled());
    EXPECT_EQ(Form->Document().History().count(), 1);
    EXPECT_EQ(Form->Document().History().undoText(), QStringLiteral("Set Size"));

    Form->Act_Undo->trigger();
    EXPECT_EQ(State->Sprite_Width, 16);
    EXPECT_TRUE(State->Sprites[1] == Before);
    EXPECT_EQ(State->Case_Size, 20);
    EXPECT_TRUE(Form->Butt_RotateL->isEnabled());

    // A size that cuts nothing asks nothing.
    Size_Answers = {TSprite_Size{64, 64}};
    Form->Act_Set_Size->trigger();
    EXPECT_EQ(State->Sprite_Width, 64);
    EXPECT_EQ(State->Case_Size, 5);
    EXPECT_EQ(Questions.size(), 2u);
}

// The onion skin at 5 and 6 pixels a cell, where cells are flat: the sprite
// before shows faintly in the transparent cells of the actual one, in place of
// their pattern, and not in its coloured cells; the preview shows the actual
// sprite alone.
TEST_F(Set_Size_Test, Onion_Skin_Shows_In_Cells_Of_Five_And_Six_Pixels) {
    const QRgb Faint_Red = qRgb((255 + 0) / 2, (0 + 128) / 2, (0 + 128) / 2);
    const QRgb Blue = qRgb(0, 0, 255);
    struct TCase {
        int Cells, Cell_Pixels;
    };
    for (const TCase Case : {TCase{64, 5}, TCase{48, 6}}) {
        SCOPED_TRACE(std::to_string(Case.Cells) + " cells");
        const int C = Case.Cell_Pixels, Last = Case.Cells - 1, Side = Case.Cells * C;
        Form->Set_Onion_Skin(false);
        Form->Sprites_Panel().Slot_Click(0);
        Size_Answers = {TSprite_Size{Case.Cells, Case.Cells}};
        Form->Act_Set_Size->trigger();
        ASSERT_EQ(State->Case_Size, C);
        Set_Cell(1, 2, 2, clRed);
        Set_Cell(1, Last, Last, clWhite);
        Set_Cell(2, Last, Last, clBlue);
        Form->Set_Onion_Skin(true);
        Form->Sprites_Panel().Slot_Click(1);
        ASSERT_EQ(State->Actual_Sprite, 2);
        EXPECT_TRUE(Pixels_Match(Form->Img_Sprite, QSize(320, 320), [&](int X, int Y) -> QRgb {
            if (X >= Side || Y >= Side) return (X == Side && Y < Side) || (Y == Side && X < Side) ? Gray : Black;
            const int Lx = X % C, Ly = Y % C, Cx = X / C, Cy = Y / C;
            if (Lx == 0 || Ly == 0) return Gray;
            if (Cx == 2 && Cy == 2) return Faint_Red;
            if (Cx == Last && Cy == Last) return Blue;
            return Pattern_Pixel(X, Y);
        }));
        EXPECT_TRUE(Pixels_Match(Form->Img_Mini, QSize(64, 64), [&](int X, int Y) {
            if (X > Last || Y > Last) return Black;
            return X == Last && Y == Last ? Blue : Teal;
        }));
        Set_Cell(1, 2, 2, clBackground);
        Set_Cell(1, Last, Last, clBackground);
        Set_Cell(2, Last, Last, clBackground);
    }
}

// New asks first when there are unsaved edits, then for the size and the
// target, and starts an unnamed set of them that counts as saved.
TEST_F(Set_Size_Test, New_Asks_About_Unsaved_Edits_Then_Starts_An_Unnamed_Set_Of_Its_Size_And_Target) {
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 25, 25);
    Release(Qt::LeftButton, 25, 25);
    ASSERT_FALSE(State->Sprites_Saved);

    Answers = {IDNO};
    Form->Act_New->trigger();
    EXPECT_TRUE(Size_Titles.empty());
    EXPECT_FALSE(State->Sprites_Saved);

    Answers = {IDYES};
    Size_Answers = {TSprite_Size{8, 12, static_cast<int>(Target_Slot(TTarget::Picomite))}};
    Form->Act_New->trigger();
    ASSERT_EQ(Size_Titles.size(), 1u);
    // 16 x 16 and the present target, the Colour Maximite, proposed.
    EXPECT_EQ(Proposed_Sizes.back(), (TSprite_Size{16, 16, static_cast<int>(Target_Slot(TTarget::Cmm1))}));
    EXPECT_EQ(Form->Document().Target().Target, TTarget::Picomite);
    EXPECT_EQ(State->Sprite_Width, 8);
    EXPECT_EQ(State->Sprite_Height, 12);
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Form->Document().File().isEmpty());
    EXPECT_FALSE(Check_Sprite_Pixels(*State, 1));
    EXPECT_FALSE(Form->Butt_RotateR->isEnabled());
}

}  // namespace
