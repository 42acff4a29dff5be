// Copy Sprite and Paste Sprite through the system clipboard: the image and
// the row lines that a copy puts there, round trips through each, pasted
// images with colours off the palette and half-transparent pixels, and a
// clipboard with nothing usable.

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QUndoStack>

#include "Edit_Fixture.h"

class Clipboard_Test : public Edit_Test {
protected:
    QClipboard* Clipboard() const { return QGuiApplication::clipboard(); }
    void Put_Image(const QImage& Image) {
        auto Data = std::make_unique<QMimeData>();
        Data->setImageData(Image);
        Clipboard()->setMimeData(Data.release());
    }
    // A sprite with a cell of every colour in row 0 and a red cell at (15, 15).
    void Draw_Every_Colour() {
        for (int Number = 0; Number < 8; ++Number) Set_Cell(1, Number, 0, Palette_Color(Number));
        Set_Cell(1, 15, 15, clRed);
    }
};

TEST_F(Clipboard_Test, Copy_Puts_The_Sprite_As_Image_And_As_Row_Lines) {
    Draw_Every_Colour();
    Form->Act_Copy_Sprite->trigger();
    const QMimeData* Data = Clipboard()->mimeData();
    ASSERT_TRUE(Data->hasImage());
    const QImage Image = qvariant_cast<QImage>(Data->imageData()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Image.size(), QSize(16, 16));
    // Maximite colours 0..7: black, blue, green, cyan, red, purple, yellow, white.
    const QRgb Row_0[] = {qRgb(0, 0, 0),   qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
                          qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    for (int X = 0; X < 8; ++X) EXPECT_EQ(Image.pixel(X, 0), Row_0[X]) << X;
    EXPECT_EQ(Image.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(Image.pixel(8, 0)), 0);
    EXPECT_EQ(qAlpha(Image.pixel(0, 1)), 0);

    // The row lines as the file holds them: one digit per colour, a space
    // for a transparent cell, CR LF after each row.
    QString Rows = QStringLiteral("01234567        \r\n");
    for (int Y = 1; Y < 15; ++Y) Rows += QStringLiteral("                \r\n");
    Rows += QStringLiteral("               4\r\n");
    EXPECT_EQ(Data->text(), Rows);
    EXPECT_EQ(Form->Document().History().count(), 0);  // a copy changes nothing
    EXPECT_TRUE(State->Sprites_Saved);
}

TEST_F(Clipboard_Test, Copy_Of_A_Smaller_Size_Holds_The_Square_In_Use) {
    const QString Small = Write_Sprite_File("eight.spr", 4, 8, clYellow);
    Load(Small);
    Form->Act_Copy_Sprite->trigger();
    const QImage Image = qvariant_cast<QImage>(Clipboard()->mimeData()->imageData());
    EXPECT_EQ(Image.size(), QSize(8, 8));
    EXPECT_EQ(Clipboard()->text().split("\r\n").front(), " 6      ");
}

// Copy sprite 1, paste it onto sprite 2 through the image, through the text
// alone, and through both: the cells come back exactly, in one undo step.
TEST_F(Clipboard_Test, Round_Trips_Through_Image_And_Text) {
    Draw_Every_Colour();
    const TSprite Source = State->Sprites[1];
    enum TWay { Both, Image_Only, Text_Only };
    for (TWay Way : {Both, Image_Only, Text_Only}) {
        SCOPED_TRACE(Way);
        Form->Scroll_Actual_Sprite->Set_Position(1);
        Form->Act_Copy_Sprite->trigger();
        if (Way != Both) {
            auto Data = std::make_unique<QMimeData>();
            if (Way == Image_Only) Data->setImageData(Clipboard()->mimeData()->imageData());
            if (Way == Text_Only) Data->setText(Clipboard()->mimeData()->text());
            Clipboard()->setMimeData(Data.release());
        }
        Form->Scroll_Actual_Sprite->Set_Position(2);
        Set_Cell(2, 9, 9, clYellow);  // replaced by the paste
        const int Steps = Form->Document().History().index();
        Form->Act_Paste_Sprite->trigger();
        EXPECT_TRUE(State->Sprites[2] == Source);
        EXPECT_EQ(Form->Document().History().index(), Steps + 1);
        EXPECT_EQ(Form->Document().History().undoText(), "Paste Sprite");
        EXPECT_FALSE(State->Sprites_Saved);
        EXPECT_TRUE(Informations.empty());
        Undo();
        EXPECT_EQ(Cell(2, 9, 9), clYellow);
        EXPECT_EQ(Cell(2, 0, 0), clBackground);
        Set_Cell(2, 9, 9, clBackground);
    }
}

TEST_F(Clipboard_Test, Pasted_Image_Takes_Nearest_Colours_And_Treats_Low_Alpha_As_Transparent) {
    QImage Image(20, 18, QImage::Format_ARGB32);
    Image.fill(qRgba(0, 0, 0, 0));
    Image.setPixel(0, 0, qRgb(255, 0, 0));        // red, exact
    Image.setPixel(1, 0, qRgb(250, 10, 10));      // nearest red
    Image.setPixel(2, 0, qRgba(0, 0, 255, 128));  // opaque enough: blue, exact
    Image.setPixel(3, 0, qRgba(0, 0, 255, 127));  // transparent
    Image.setPixel(4, 0, qRgb(100, 100, 100));    // nearest black
    Image.setPixel(5, 0, qRgb(200, 200, 210));    // nearest white
    Image.setPixel(6, 0, qRgb(0, 128, 128));      // the transparent cells' teal is no palette colour: cyan
    Image.setPixel(15, 15, qRgb(255, 255, 0));    // yellow, exact
    Image.setPixel(16, 0, qRgb(255, 0, 0));       // beyond the square: left out
    Image.setPixel(0, 16, qRgb(255, 0, 0));
    Set_Cell(1, 3, 0, clRed);  // overwritten by a transparent pixel
    Put_Image(Image);
    Form->Act_Paste_Sprite->trigger();

    const std::pair<int, TColor> Row_0[] = {{0, clRed},   {1, clRed},   {2, clBlue}, {3, clBackground},
                                            {4, clBlack}, {5, clWhite}, {6, clAqua}, {7, clBackground}};
    for (const auto& [X, Color] : Row_0) EXPECT_EQ(Cell(1, X, 0), Color) << X;
    EXPECT_EQ(Cell(1, 15, 15), clYellow);
    EXPECT_EQ(Take_Informations(),
              std::vector<std::string>{"4 pixels had colours outside the palette and took the nearest colour."});
    EXPECT_TRUE(Views_Show({{0, 0, Red},
                            {1, 0, Red},
                            {2, 0, qRgb(0, 0, 255)},
                            {4, 0, Black},
                            {5, 0, White},
                            {6, 0, qRgb(0, 255, 255)},
                            {15, 15, qRgb(255, 255, 0)}},
                           TSeam::Any));
}

TEST_F(Clipboard_Test, A_Smaller_Image_Leaves_The_Rest_Of_The_Square_Transparent) {
    Set_Cell(1, 10, 10, clRed);
    QImage Image(2, 1, QImage::Format_RGB32);
    Image.setPixel(0, 0, qRgb(255, 255, 255));
    Image.setPixel(1, 0, qRgb(0, 255, 0));
    Put_Image(Image);
    Form->Act_Paste_Sprite->trigger();
    EXPECT_EQ(Cell(1, 0, 0), clWhite);
    EXPECT_EQ(Cell(1, 1, 0), clLime);
    EXPECT_EQ(Cell(1, 10, 10), clBackground);
    EXPECT_TRUE(Informations.empty());
}

// The rows replace the whole square: a short row and an empty line are
// transparent past their end, the rows below the last line transparent.
TEST_F(Clipboard_Test, Row_Text_Replaces_The_Square_As_The_Reader_Reads_Rows) {
    for (int X = 0; X < 16; ++X)
        for (int Y = 0; Y < 16; ++Y) Set_Cell(1, X, Y, clRed);
    Clipboard()->setText(QStringLiteral("7777\r\n 1 1\n\n22\n"));  // LF or CR LF
    Form->Act_Paste_Sprite->trigger();
    const char* const Rows[] = {"7777", " 1 1", "", "22"};
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) {
            const std::string Row = Y < 4 ? Rows[Y] : "";
            const TColor Want = X < static_cast<int>(Row.size()) ? *Color_Of_File_Char(Row[X]) : clBackground;
            ASSERT_EQ(Cell(1, X, Y), Want) << "cell (" << X << ", " << Y << ")";
        }
    EXPECT_TRUE(Informations.empty());
    EXPECT_EQ(Form->Document().History().count(), 1);
}

// Characters that are no colour paste as a loaded file reads them: those
// cells transparent, one box with the count and the first of them.
TEST_F(Clipboard_Test, Row_Text_With_Characters_That_Are_No_Colour_Pastes_Them_Transparent) {
    Set_Cell(1, 0, 0, clRed);
    Clipboard()->setText(QStringLiteral("GHIJ\n4\u00e9"));
    Form->Act_Paste_Sprite->trigger();
    EXPECT_EQ(Cell(1, 0, 0), clBackground);
    EXPECT_EQ(Cell(1, 3, 0), clBackground);
    EXPECT_EQ(Cell(1, 0, 1), clRed);
    EXPECT_EQ(Cell(1, 1, 1), clBackground);
    EXPECT_EQ(Take_Informations(),
              std::vector<std::string>{
                  "5 cells of the pasted rows hold characters that are no colour on any of the machines (the "
                  "first is \"G\" on line 1); they were pasted as transparent."});
    EXPECT_EQ(Form->Document().History().count(), 1);
}

TEST_F(Clipboard_Test, Nothing_Usable_Shows_A_Box_And_Changes_Nothing) {
    Set_Cell(1, 0, 0, clRed);
    const TEditor_State Before = *State;
    const QString Unusable[] = {"", "\n", "\r\n"};
    for (const QString& Text : Unusable) {
        SCOPED_TRACE(Text.toStdString());
        if (Text.isEmpty())
            Clipboard()->clear();
        else
            Clipboard()->setText(Text);
        Form->Act_Paste_Sprite->trigger();
        EXPECT_EQ(Take_Informations(), std::vector<std::string>{"The clipboard holds no image and no sprite rows "
                                                                "to paste; nothing was changed."});
        EXPECT_TRUE(State->Sprites == Before.Sprites);
        EXPECT_EQ(Form->Document().History().count(), 0);
        EXPECT_TRUE(State->Sprites_Saved);
    }
}

// PNG bytes another program offered go through the sheet's decoder: a file it
// cannot take shows one box that says why, and nothing changes.
TEST_F(Clipboard_Test, A_Damaged_Png_Shows_Why_And_Changes_Nothing) {
    Set_Cell(1, 0, 0, clRed);
    const TEditor_State Before = *State;
    QImage Image(16, 16, QImage::Format_ARGB32);
    Image.fill(qRgb(0, 0, 255));
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    const struct {
        QByteArray Bytes;
        const char* Message;
    } Cases[] = {
        {Png.left(Png.size() / 2), "The clipboard's image is a truncated PNG image; nothing was changed."},
        {"GIF89a", "The clipboard's image is not a PNG image (it holds a GIF image); nothing was changed."},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Message);
        auto Data = std::make_unique<QMimeData>();
        Data->setData(QStringLiteral("image/png"), Case.Bytes);
        Clipboard()->setMimeData(Data.release());
        Form->Act_Paste_Sprite->trigger();
        EXPECT_EQ(Take_Informations(), std::vector<std::string>{Case.Message});
        EXPECT_TRUE(State->Sprites == Before.Sprites);
        EXPECT_EQ(Form->Document().History().count(), 0);
    }
}
