// BMP sheets: the bytes of the headers, every pixel in the target's colour or
// the transparent one, read back by Qt and by the reader, and the reader's
// refusals.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "export/Bmp_Sheet.h"
#include "export/Sheet_Bytes.h"
#include "export/Sheet_Table.h"
#include "model/Cell_Values.h"
#include "model/Target_Colours.h"
#include "model/Target_Transparency.h"
#include "sheet/Sheet_Image.h"
#include "sysutils/SysUtils.h"

namespace {

std::uint32_t U32(const QByteArray& Bytes, int At) {
    return static_cast<std::uint8_t>(Bytes[At]) | static_cast<std::uint8_t>(Bytes[At + 1]) << 8 |
           static_cast<std::uint8_t>(Bytes[At + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(Bytes[At + 3])) << 24;
}

// Three sprites of 3 x 2 cells: sprite n's cell (x, y) is character (x + 3y + n) mod 16, and
// cell (0, 0) of sprite 2 is transparent.
std::unique_ptr<TEditor_State> Small_Set() {
    auto State = std::make_unique<TEditor_State>();
    State->Sprite_Width = 3;
    State->Sprite_Height = 2;
    State->Last_Sprite = 3;
    for (int N = 1; N <= 3; ++N)
        for (int X = 0; X < 3; ++X)
            for (int Y = 0; Y < 2; ++Y)
                State->Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] =
                    Cell_Of_Colour_Number((X + 3 * Y + N) % 16);
    State->Sprites[2][0][0] = clBackground;
    return State;
}

QRgb Pixel_Of(TColor Colour) { return qRgb(Colour & 0xFF, Colour >> 8 & 0xFF, Colour >> 16 & 0xFF); }

// Every pixel of a sheet at scale 2 with a grid, 2 columns, for both depths:
// a cell's pixels are its colour on the target, the transparent cell's and the
// gaps' the Transparent Colour's.
TEST(Bmp_Sheet_Test, Every_Pixel_Is_The_Targets_Colour_Or_The_Transparent_One) {
    const auto State = Small_Set();
    for (const int Depth : {24, 4})
        for (const TTarget Target : {TTarget::Picomite_Mode1, TTarget::Cmm2}) {
            SCOPED_TRACE(testing::Message() << Depth << " bits, " << Target_Name(Target));
            TSheet_Layout Layout;
            Layout.First = 1;
            Layout.Last = 3;
            Layout.Columns = 2;
            Layout.Scale = 2;
            Layout.Grid = true;
            Layout.Target = {Target, 3};  // cobalt, which no cell of the Colour Maximite 2 has
            if (Target == TTarget::Cmm2 && Depth == 4) {
                // Cobalt is no colour of the Colour Maximite 2's palette: the lowest one free is taken.
                Layout.Target.Transparent_Colour = 0;
            }
            const TBmp_Sheet Sheet = Encode_Bmp_Sheet(*State, Layout, Depth);
            const QByteArray& Bytes = Sheet.Bytes;
            // 2 sprites of 6 pixels and a gap of 2 across, 2 rows of 4 and a gap down.
            ASSERT_EQ(Sheet.Width, 14);
            ASSERT_EQ(Sheet.Height, 10);
            EXPECT_EQ(Bytes.left(2), "BM");
            EXPECT_EQ(U32(Bytes, 2), static_cast<std::uint32_t>(Bytes.size()));
            EXPECT_EQ(U32(Bytes, 14), 40u);
            EXPECT_EQ(U32(Bytes, 18), 14u);
            EXPECT_EQ(U32(Bytes, 22), 10u);  // positive: the bottom row first
            EXPECT_EQ(U32(Bytes, 28) & 0xFFFF, static_cast<std::uint32_t>(Depth));
            EXPECT_EQ(U32(Bytes, 30), 0u);  // uncompressed
            EXPECT_EQ(U32(Bytes, 46), Depth == 4 ? 16u : 0u);
            const std::uint32_t Row_Bytes = Depth == 24 ? 44 : 8;
            EXPECT_EQ(U32(Bytes, 10) + Row_Bytes * 10, static_cast<std::uint32_t>(Bytes.size()));

            const QImage Image = Decode_Bmp_Sheet(Bytes).convertToFormat(QImage::Format_RGB32);
            const QRgb Transparent = Pixel_Of(Rgb121_Colours()[static_cast<std::size_t>(Sheet.Transparent_Code)]);
            ASSERT_TRUE(Sheet.Has_Transparent);
            for (int Y = 0; Y < 10; ++Y)
                for (int X = 0; X < 14; ++X) {
                    const int Column = X / 8, Row = Y / 6;
                    const int Cell_X = X % 8 / 2, Cell_Y = Y % 6 / 2;
                    const int N = 1 + Column + 2 * Row;
                    QRgb Want = Transparent;
                    if (X % 8 < 6 && Y % 6 < 4 && N <= 3) {
                        const int Index = N == 2 && Cell_X == 0 && Cell_Y == 0 ? 0 : 1 + (Cell_X + 3 * Cell_Y + N) % 16;
                        if (!Shows_Transparent(Target, Index, Layout.Target.Transparent_Colour) &&
                            Target_Colour(Target, Index) != clBackground)
                            Want = Pixel_Of(Target_Colour(Target, Index));
                    }
                    ASSERT_EQ(Image.pixel(X, Y), Want | 0xFF000000u) << "pixel " << X << ", " << Y;
                }
            if (Depth == 4) {
                // The palette is the target's colours of the characters 0 to F.
                for (int K = 0; K < 16; ++K) {
                    const int At = 54 + 4 * K;
                    EXPECT_EQ(qRgb(static_cast<std::uint8_t>(Bytes[At + 2]), static_cast<std::uint8_t>(Bytes[At + 1]),
                                   static_cast<std::uint8_t>(Bytes[At])),
                              Pixel_Of(Target_Colour(Target, K + 1)));
                }
                EXPECT_EQ(Pixel_Of(Target_Colour(Target, Sheet.Transparent_Index + 1)), Transparent);
            }
        }
}

TEST(Bmp_Sheet_Test, The_Reader_Refuses_What_Is_No_Sheet) {
    const auto State = Small_Set();
    TSheet_Layout Layout;
    Layout.Last = 3;
    const QByteArray Good = Encode_Bmp_Sheet(*State, Layout, 24).Bytes;
    const auto Message_Of = [](const QByteArray& Bytes) {
        try {
            Decode_Sheet(Bytes);
        } catch (const EInOutError& Error) {
            return Error.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(Message_Of(Good.left(Good.size() - 1)), "is a truncated BMP image");
    EXPECT_EQ(Message_Of(Good.left(20)), "is a truncated BMP image");
    QByteArray Huge = Good;
    Huge[18] = '\x00';
    Huge[19] = '\x40';  // 16384 across
    Huge[22] = '\x00';
    Huge[23] = '\x40';
    EXPECT_EQ(Message_Of(Huge), "claims 16384 x 16384 pixels, more than the 16777216 a sheet may have");
    QByteArray Empty = Good;
    Empty[18] = Empty[19] = '\0';
    EXPECT_EQ(Message_Of(Empty), "is a damaged BMP image: its header claims 0 x 2 pixels");
    EXPECT_EQ(Message_Of("GIF89a......"), "is not a PNG image, nor a BMP one (it holds a GIF image)");
    EXPECT_EQ(Message_Of("hello"), "is not a PNG image, nor a BMP one");
    // A PNG goes to the PNG reader, by what the bytes hold.
    const QImage Png = Decode_Sheet(Encode_Png_Sheet(Sprites_To_Sheet(*State, Layout)));
    EXPECT_EQ(Png.size(), QSize(48, 2));
}

TEST(Sheet_Table_Test, Each_Sprite_Where_It_Lies_On_The_Sheet) {
    const auto State = Small_Set();
    TSheet_Layout Layout;
    Layout.First = 2;
    Layout.Last = 3;
    Layout.Columns = 1;
    Layout.Scale = 3;
    Layout.Grid = true;
    const TBmp_Sheet Sheet = Encode_Bmp_Sheet(*State, Layout, 24);
    const QByteArray Table = Sheet_Table(*State, Layout, Sheet, "my ship", "/x/ship.spr");
    EXPECT_TRUE(
        Table.contains("SUB CW_Sheet_my_ship(CW_X() AS INTEGER, CW_Y() AS INTEGER, CW_W() AS INTEGER, "
                       "CW_H() AS INTEGER)\r\n"));
    EXPECT_TRUE(Table.contains("  FOR CW_N = 2 TO 3\r\n"));
    // Sprite 2 at (0, 0), sprite 3 below it past a gap of 3: 9 x 6 pixels each.
    EXPECT_TRUE(Table.endsWith("CW_Sheet_Data_my_ship:\r\nDATA 0, 0, 9, 6, 0, 9, 9, 6\r\n")) << Table.toStdString();
}

}  // namespace
