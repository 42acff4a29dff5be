#pragma once
// A fresh editor window over a fresh editor state for each test, with the
// question box, the error box and the file dialogs answered by a script.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Variables.h"
#include "platform/Dialogs.h"
#include "platform/Information_Box.h"
#include "window/Main.h"

// Colours as the surfaces show them.
constexpr QRgb Teal = qRgb(0, 128, 128);    // a transparent cell
constexpr QRgb Gray = qRgb(128, 128, 128);  // grid lines
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
// A transparent cell below 10 pixels is flat: teal and a light teal checked
// pixel by pixel across the grid.
constexpr QRgb Light_Teal = qRgb(191, 223, 223);
constexpr QRgb Pattern_Pixel(int X, int Y) { return (X + Y) % 2 == 0 ? Teal : Light_Teal; }

// The sizes of the four drawing surfaces.
constexpr QSize Grid_Size(320, 320);       // Img_Sprite
constexpr QSize Mini_Size(32, 32);         // Img_Mini
constexpr QSize Act_Color_Size(32, 32);    // Img_ActColor
constexpr QSize Transparent_Size(25, 25);  // Img_Transparent

template <typename Expectation>
testing::AssertionResult Pixels_Match(const TImage* Image, QSize Size, Expectation Expected);
inline QRgb Transparent_Block_Pixel(int Lx, int Ly);

class Window_Test : public testing::Test {
protected:
    void SetUp() override {
        Set_Question_Answerer([this](const QString& Text, const QString& Caption) {
            Questions.push_back(Text);
            Captions.push_back(Caption);
            if (Answers.empty()) {
                ADD_FAILURE() << "unexpected question: " << Text.toStdString();
                return IDNO;
            }
            const int Answer = Answers.front();
            Answers.pop_front();
            return Answer;
        });
        Set_Choice_Answerer([this](const QString& Text, const QStringList& Buttons) {
            Choices.push_back(Text);
            if (Choice_Answers.empty()) {
                ADD_FAILURE() << "unexpected question: " << Text.toStdString();
                return static_cast<int>(Buttons.size()) - 1;
            }
            const int Answer = Choice_Answers.front();
            Choice_Answers.pop_front();
            return Answer;
        });
        Set_Error_Listener([this](const QString& Text) { Errors.push_back(Text.toStdString()); });
        Set_Information_Listener([this](const QString& Text) { Informations.push_back(Text.toStdString()); });
        Set_Dialog_Answerer([this](const TFile_Dialog& Dialog) -> std::optional<QString> {
            Dialog_Titles.push_back(Dialog.Title);
            Dialogs_Shown.push_back(Dialog);
            if (Dialog_Answers.empty()) {
                ADD_FAILURE() << "unexpected dialog: " << Dialog.Title.toStdString();
                return std::nullopt;
            }
            const bool Chosen = Dialog_Answers.front().has_value();
            const QString Path = Dialog_Answers.front().value_or(QString());
            Dialog_Answers.pop_front();
            if (!Chosen) return std::nullopt;
            return Path;
        });
        // Each test starts without recent files (the settings live in a
        // temporary folder, see Qt_Test_Main.cpp).
        QSettings(QStringLiteral("Cellwright"), QStringLiteral("Cellwright")).remove(QStringLiteral("Recent_Files"));
        QSettings(QStringLiteral("Cellwright"), QStringLiteral("Cellwright")).remove(QStringLiteral("Window_Layout"));
        QSettings(QStringLiteral("Cellwright"), QStringLiteral("Cellwright")).remove(QStringLiteral("Target"));
        QSettings(QStringLiteral("Cellwright"), QStringLiteral("Cellwright")).remove(QStringLiteral("Zoom"));
        Form = std::make_unique<TForm1>(*State);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        // Park the pointer in the window's corner, away from the grid, so the
        // first move of a test is a real move.
        QTest::mouseMove(Form.get(), QPoint(Form->width() - 2, Form->height() - 2));
    }

    void TearDown() override {
        // An error box still due (from the focus leaving a field) comes now,
        // not in the next test.
        QCoreApplication::processEvents();
        Form.reset();
        Set_Question_Answerer({});
        Set_Choice_Answerer({});
        Set_Error_Listener({});
        Set_Information_Listener({});
        Set_Dialog_Answerer({});
        EXPECT_TRUE(Answers.empty()) << "questions expected but not asked: " << Answers.size();
        EXPECT_TRUE(Choice_Answers.empty()) << "questions expected but not asked: " << Choice_Answers.size();
        EXPECT_TRUE(Dialog_Answers.empty()) << "dialogs expected but not shown: " << Dialog_Answers.size();
        Expect_No_Box_Left();
    }

    // The error and information boxes shown since the last take, which the
    // test has now seen; a box left untaken fails the test at its end.
    std::vector<std::string> Take_Errors() { return std::exchange(Errors, {}); }
    std::vector<std::string> Take_Informations() { return std::exchange(Informations, {}); }

    void Expect_No_Box_Left() const {
        for (const std::string& Text : Errors) ADD_FAILURE() << "error box the test didn't take: " << Text;
        for (const std::string& Text : Informations) ADD_FAILURE() << "information box the test didn't take: " << Text;
    }

    // Pointer on the editing grid, positions relative to Img_Sprite.
    void Press(Qt::MouseButton Button, int X, int Y) { QTest::mousePress(Form->Img_Sprite, Button, {}, QPoint(X, Y)); }
    void Release(Qt::MouseButton Button, int X, int Y) {
        QTest::mouseRelease(Form->Img_Sprite, Button, {}, QPoint(X, Y));
    }
    void Move(int X, int Y) { QTest::mouseMove(Form->Img_Sprite, QPoint(X, Y)); }
    void Click(QWidget* Widget) {
        QTest::mouseClick(Widget, Qt::LeftButton, {}, QPoint(Widget->width() / 2, Widget->height() / 2));
    }

    // Replaces the text of an edit field as a user would: select all, then type.
    void Type(TEdit* Field, const QString& Text) {
        Field->setFocus();
        Field->selectAll();
        if (Text.isEmpty())
            QTest::keyClick(Field, Qt::Key_Backspace);
        else
            QTest::keyClicks(Field, Text);
    }

    QRgb Pixel(const TImage* Image, int X, int Y) const { return Image->Canvas().Pixel(X, Y) | 0xFF000000; }

    TColor Cell(int Sprite, int X, int Y) const {
        return State
            ->Sprites[static_cast<std::size_t>(Sprite)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
    }

    // Replaces the whole text of an edit field in one change, as a paste does:
    // its change handler runs once.
    void Paste(TEdit* Field, const QString& Text) {
        Field->setFocus();
        Field->selectAll();
        Field->insert(Text);
    }

    void Set_Cell(int Sprite, int X, int Y, TColor Color) {
        State->Sprites[static_cast<std::size_t>(Sprite)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] =
            Color;
    }

    // How the seam pixel (19, 1) of a coloured cell block looks: white when the
    // cell was drawn transparent (with its X mark) since the last Clear_Screen,
    // black when it was coloured at every drawing since then, or left unchecked.
    enum class TSeam { Marked, Black, Any };
    struct TShown_Cell {
        int X, Y;
        QRgb Rgb;
    };

    // Both sprite views show a sprite of Size x Size cells, drawn over the grid
    // of that size, whose listed cells are coloured and all others transparent.
    // Beyond the size the grid shows the closing grid lines and black, the mini
    // preview black.
    testing::AssertionResult Views_Show(const std::vector<TShown_Cell>& Cells, TSeam Seam = TSeam::Marked,
                                        int Size = 16) const {
        auto Colour_At = [&](int Cx, int Cy) -> std::optional<QRgb> {
            for (const TShown_Cell& C : Cells)
                if (C.X == Cx && C.Y == Cy) return C.Rgb;
            return std::nullopt;
        };
        const int Edge = Size * 20;
        testing::AssertionResult Grid = Pixels_Match(Form->Img_Sprite, Grid_Size, [&](int X, int Y) -> QRgb {
            if (X >= Edge || Y >= Edge) return (X == Edge && Y < Edge) || (Y == Edge && X < Edge) ? Gray : Black;
            const int Lx = X % 20, Ly = Y % 20;
            const std::optional<QRgb> Colour = Colour_At(X / 20, Y / 20);
            if (!Colour) return Transparent_Block_Pixel(Lx, Ly);
            if (Lx == 0 || Ly == 0) return Gray;
            if (Lx == 19 && Ly == 1)
                return Seam == TSeam::Marked ? White : Seam == TSeam::Black ? Black : Pixel(Form->Img_Sprite, X, Y);
            if (Lx == 19 || Ly == 19) return Black;
            return *Colour;
        });
        if (!Grid) return testing::AssertionFailure() << "Img_Sprite: " << Grid.message();
        testing::AssertionResult Mini = Pixels_Match(Form->Img_Mini, Mini_Size, [&](int X, int Y) -> QRgb {
            if (X >= 2 * Size || Y >= 2 * Size) return Black;
            return Colour_At(X / 2, Y / 2).value_or(Teal);
        });
        if (!Mini) return testing::AssertionFailure() << "Img_Mini: " << Mini.message();
        return testing::AssertionSuccess();
    }

    std::unique_ptr<TEditor_State> State = std::make_unique<TEditor_State>();
    std::unique_ptr<TForm1> Form;
    std::deque<int> Answers;
    std::vector<QString> Questions;
    // The questions of several answers (Choice_Box): each answer is the
    // index of a button.
    std::deque<int> Choice_Answers;
    std::vector<QString> Choices;
    std::vector<QString> Captions;
    std::vector<std::string> Errors;
    std::vector<std::string> Informations;
    std::deque<std::optional<QString>> Dialog_Answers;
    std::vector<QString> Dialog_Titles;
    // Each dialog as it was about to be shown: folder, filters, proposed name.
    std::vector<TFile_Dialog> Dialogs_Shown;
};

// Writes Bytes into a new file Name of Folder and returns its path.
inline QString Write_File(const QDir& Folder, const QString& Name, const QByteArray& Bytes) {
    const QString Path = Folder.filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly)) << Path.toStdString();
    File.write(Bytes);
    return Path;
}

// Checks that Bitmap is Size pixels large, then compares every pixel with
// Expected(x, y) and reports the first pixels that differ with what they held.
template <typename Expectation>
testing::AssertionResult Pixels_Match(const QImage& Bitmap, QSize Size, Expectation Expected) {
    if (Bitmap.size() != Size)
        return testing::AssertionFailure() << "the picture is " << Bitmap.width() << " x " << Bitmap.height()
                                           << " pixels, expected " << Size.width() << " x " << Size.height();
    int Differences = 0;
    std::string Report;
    for (int Y = 0; Y < Bitmap.height(); ++Y)
        for (int X = 0; X < Bitmap.width(); ++X) {
            const QRgb Got = Bitmap.pixel(X, Y) & 0xFFFFFF;
            const QRgb Want = Expected(X, Y) & 0xFFFFFF;
            if (Got != Want && ++Differences <= 5)
                Report += "\n  (" + std::to_string(X) + ", " + std::to_string(Y) + ") holds " +
                          QString::number(Got, 16).toStdString() + ", expected " +
                          QString::number(Want, 16).toStdString();
        }
    if (Differences == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Differences << " pixels differ:" << Report;
}
template <typename Expectation>
testing::AssertionResult Pixels_Match(const TImage* Image, QSize Size, Expectation Expected) {
    return Pixels_Match(Image->Canvas().Bitmap(), Size, Expected);
}

// The picture of one cell block of the grid with every cell transparent: gray
// top row and left column, black seams on the right and bottom, the white seam
// pixel of the X mark at (19, 1), and an 18 x 18 teal box with its white X.
inline QRgb Transparent_Block_Pixel(int Lx, int Ly) {
    if (Lx == 0 || Ly == 0) return Gray;
    if (Lx == 19 && Ly == 1) return White;
    if (Lx == 19 || Ly == 19) return Black;
    if (Lx == Ly || Lx + Ly == 20) return White;
    return Teal;
}
