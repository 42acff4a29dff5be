// What MMBasic for Linux drew from each export of four sets (tools/mmb4l_export.py
// ran the interpreter and recorded its pixels in fixtures/mmb4l_export/answers.txt):
// every pixel is the editor's colour of its cell on the set's target, the
// transparent cells left undrawn by BLIT MEMORY and in the transparent colour
// on a BMP sheet; and this build's exports, read by the interpreter's own
// decoder, draw those pixels again.

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QImage>

#include <map>

#include "Blit_Decoders.h"
#include "export/Blit_Export.h"
#include "export/Bmp_Sheet.h"
#include "export/Rgb121_Codes.h"
#include "model/Cell_Looks.h"
#include "model/Target_Colours.h"
#include "spritefile/Sprite_File.h"

namespace {

const QString Folder = QStringLiteral(CELLWRIGHT_FIXTURES "/mmb4l_export/");

struct TAnswer {
    QString Set, Form;
    QHash<QChar, quint32> Legend;        // a character of the rows: the pixel the interpreter drew
    std::map<int, QStringList> Sprites;  // BLIT forms: sprite number, rows
    QStringList Sheet;                   // BMP forms
};

std::vector<TAnswer> Answers() {
    QFile File(Folder + "answers.txt");
    EXPECT_TRUE(File.open(QIODevice::ReadOnly));
    std::vector<TAnswer> All;
    QStringList* Rows = nullptr;
    for (const QString& Line : QString::fromLatin1(File.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (Line.startsWith("== ")) {
            const QStringList Words = Line.mid(3).split(' ');
            All.push_back({Words[0], Words[1], {}, {}, {}});
        } else if (Line.startsWith("legend ")) {
            for (const QString& Entry : Line.mid(7).split(' '))
                All.back().Legend[Entry[0]] = Entry.mid(2).toUInt(nullptr, 16);
        } else if (Line.startsWith("SPRITE "))
            Rows = &All.back().Sprites[Line.mid(7).toInt()];
        else if (Line == "SHEET")
            Rows = &All.back().Sheet;
        else
            *Rows << Line;
    }
    return All;
}

// The transparent colour each set's exports use: the set's Transparent
// Colour, but on the Colour Maximite, whose black cells are opaque, the lowest
// code no cell has (myrtle).
const std::map<QString, int> Transparent_Codes = {
    {"cmm1_16x16", 2}, {"pico_24x12", 0}, {"pico1_64x64", 4}, {"mmb4l_1x1", 0}};

constexpr quint32 Background = 0xFF123456;  // the surface before the driver draws

QRgb Rgb_Of(TColor Colour) { return qRgb(Colour & 0xFF, Colour >> 8 & 0xFF, Colour >> 16 & 0xFF); }

TEST(Mmb4l_Export_Test, The_Interpreter_Draws_The_Editors_Pixels) {
    const std::vector<TAnswer> All = Answers();
    ASSERT_EQ(All.size(), 20u);
    for (const TAnswer& Answer : All) {
        SCOPED_TRACE((Answer.Set + " " + Answer.Form).toStdString());
        TEditor_State State;
        State.File_Name = (Folder + Answer.Set + ".spr").toStdString();
        const TRead_Result Read = Read_Sprite_File(State);
        const TTarget_Setting Setting = Read.Target.Setting;
        const TCell_Looks Looks = Cell_Looks(Setting);
        const int Width = Square_Width(State), Height = Square_Height(State);
        const int Count = State.Last_Sprite;
        const QRgb Transparent = Rgb_Of(Rgb121_Colours()[static_cast<std::size_t>(Transparent_Codes.at(Answer.Set))]);
        const auto Drawn = [&](const QString& Row, int X) { return Answer.Legend.value(Row[X], 0x12345678u); };
        // The editor's look of a cell: its colour, or none where transparent.
        const auto Look = [&](int N, int X, int Y) {
            return Look_Of(
                Looks,
                State.Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]);
        };
        if (Answer.Form.startsWith("bmp")) {
            const int Columns = std::min(16, Count);
            ASSERT_EQ(Answer.Sheet.size(), Height * ((Count + Columns - 1) / Columns));
            for (int N = 1; N <= Count; ++N)
                for (int Y = 0; Y < Height; ++Y)
                    for (int X = 0; X < Width; ++X) {
                        const int Sheet_X = (N - 1) % Columns * Width + X, Sheet_Y = (N - 1) / Columns * Height + Y;
                        const TCell_Look Cell = Look(N, X, Y);
                        ASSERT_EQ(Drawn(Answer.Sheet[Sheet_Y], Sheet_X),
                                  Cell.Transparent ? Transparent : Rgb_Of(Cell.Colour) | 0xFF000000u)
                            << "sprite " << N << " cell " << X << ", " << Y;
                    }
            continue;
        }
        // This build's blocks, drawn by the interpreter's decoder.
        const TBlit_Compression Compression = Answer.Form == "csub-no"    ? TBlit_Compression::Plain
                                              : Answer.Form == "csub-yes" ? TBlit_Compression::Compressed
                                                                          : TBlit_Compression::Auto;
        const TSprite_Codes Codes = Sprite_Codes_Of(State, {1, Count, Setting, false});
        ASSERT_EQ(Codes.Transparent_Code, Transparent_Codes.at(Answer.Set));
        ASSERT_EQ(static_cast<int>(Answer.Sprites.size()), Count);
        for (int N = 1; N <= Count; ++N) {
            const QStringList& Rows = Answer.Sprites.at(N);
            ASSERT_EQ(Rows.size(), Height);
            const QByteArray Block = Blit_Block(Codes.Sprites[static_cast<std::size_t>(N - 1)], Width, Height,
                                                Compression);
            Mmb4l_Blit::TSurface Surface(Width, Height);
            ASSERT_TRUE(Mmb4l_Blit::Blit_Memory(Surface, reinterpret_cast<const std::uint8_t*>(Block.constData()), 0, 0,
                                                Codes.Transparent_Code));
            for (int Y = 0; Y < Height; ++Y)
                for (int X = 0; X < Width; ++X) {
                    const TCell_Look Cell = Look(N, X, Y);
                    // MMBasic for Linux stores the black it draws with alpha 0.
                    const quint32 Pixel = Drawn(Rows[Y], X);
                    ASSERT_EQ(Cell.Transparent ? Background : Rgb_Of(Cell.Colour), Pixel == 0 ? qRgb(0, 0, 0) : Pixel)
                        << "sprite " << N << " cell " << X << ", " << Y;
                    const int Code = Surface.Pixel(X, Y);
                    ASSERT_EQ(Code < 0 ? Background : Rgb_Of(Rgb121_Colours()[static_cast<std::size_t>(Code)]),
                              Pixel == 0 ? qRgb(0, 0, 0) : Pixel);
                }
        }
    }
}

}  // namespace
