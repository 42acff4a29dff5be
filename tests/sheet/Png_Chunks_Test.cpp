// The chunks of a PNG that reach the decoder: every ancillary chunk but tRNS
// and the sheet's own short text is left out, so a file with text, colour profiles and private chunks decodes
// to the same pixels as the plain file; damaged chunk frames are refused as
// the decoder would refuse them.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <string>
#include <vector>

#include "sheet/Png_Chunks.h"
#include "sheet/Sheet_Image.h"
#include "support/Hostile_Inputs.h"
#include "sysutils/SysUtils.h"

namespace {

QByteArray Encoded(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

// A sheet of 16 x 16 in palette colours, its last colour transparent through
// tRNS: the chunks IHDR, PLTE, tRNS, IDAT and IEND.
QImage Palette_Sheet() {
    QImage Sheet(16, 16, QImage::Format_Indexed8);
    Sheet.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgba(0, 0, 0, 0)});
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) Sheet.setPixel(X, Y, static_cast<uint>((X + Y) % 3));
    return Sheet;
}

// The types of the chunks of a whole PNG, in file order.
std::vector<std::string> Chunk_Types(const QByteArray& Bytes) {
    std::vector<std::string> Types;
    for (qsizetype At = 8; At + 12 <= Bytes.size(); At += 12 + qFromBigEndian<quint32>(Bytes.constData() + At))
        Types.push_back(Bytes.mid(At + 4, 4).toStdString());
    return Types;
}

// Bytes with Inserted put in after the signature and IHDR.
QByteArray With_After_Header(const QByteArray& Bytes, const QByteArray& Inserted) {
    constexpr qsizetype After_Header = 8 + 25;
    return Bytes.left(After_Header) + Inserted + Bytes.mid(After_Header);
}

TEST(Png_Chunks, Ancillary_Chunks_Are_Left_Out_And_The_Pixels_Stay) {
    const QByteArray Plain = Encoded(Palette_Sheet());
    ASSERT_TRUE(Plain.contains("tRNS"));
    const QByteArray Ancillary = Png_Chunk("gAMA", QByteArray("\x00\x00\xb1\x8f", 4)) +
                                 Png_Chunk("tEXt", QByteArray("Title\0coin", 10)) + Compressed_Text_Chunks(3, 4096) +
                                 Png_Chunk("iTXt", QByteArray("Author\0\0\0en\0\0Cellwright", 24)) +
                                 Png_Chunk("prVt", "private");
    QByteArray Busy = With_After_Header(Plain, Ancillary);
    Busy.insert(Busy.size() - 12, Png_Chunk("tEXt", QByteArray("After\0the image", 15)));  // before IEND

    const TPng_Chunks Chunks = Critical_Png_Chunks(Busy);
    EXPECT_TRUE(Chunks.Complete);
    EXPECT_EQ(Chunk_Types(Chunks.Bytes), (std::vector<std::string>{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}));
    EXPECT_EQ(Chunks.Bytes, Critical_Png_Chunks(Plain).Bytes);
    const QImage Decoded = Decode_Png_Sheet(Busy).convertToFormat(QImage::Format_ARGB32);
    const QImage Expected = Palette_Sheet().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(Decoded == Expected);
    EXPECT_EQ(qAlpha(Decoded.pixel(2, 0)), 0);
}

// The sheet's own text chunk goes on to the decoder, which gives it as the
// image's text: an uncompressed tEXt of the keyword "Cellwright" of at most
// 1 KB. The same keyword compressed, longer, or a keyword that only begins so,
// is left out with every other text.
TEST(Png_Chunks, Only_The_Sheets_Own_Short_Text_Chunk_Is_Kept) {
    const QByteArray Plain = Encoded(Palette_Sheet());
    const QByteArray Ours = Png_Chunk("tEXt", QByteArray("Cellwright\0target=cmm2; transparent=3", 38));
    const QByteArray Long = Png_Chunk("tEXt", QByteArray("Cellwright\0", 11) + QByteArray(1014, 'x'));
    const QByteArray Others = Png_Chunk("zTXt", QByteArray("Cellwright\0\0x", 14)) +
                              Png_Chunk("tEXt", QByteArray("Cellwrights\0target=cmm1", 24)) + Long;
    ASSERT_EQ(Long.size(), 12 + 1025);
    const TPng_Chunks Chunks = Critical_Png_Chunks(With_After_Header(Plain, Others + Ours));
    EXPECT_EQ(Chunk_Types(Chunks.Bytes), (std::vector<std::string>{"IHDR", "tEXt", "PLTE", "tRNS", "IDAT", "IEND"}));
    EXPECT_TRUE(Chunks.Bytes.contains(Ours));
    EXPECT_EQ(Decode_Png_Sheet(With_After_Header(Plain, Others + Ours)).text("Cellwright"),
              "target=cmm2; transparent=3");
    EXPECT_EQ(Decode_Png_Sheet(With_After_Header(Plain, Others)).text("Cellwright"), QString());
    // At 1 KB exactly it is kept.
    const QByteArray Longest = Png_Chunk("tEXt", QByteArray("Cellwright\0", 11) + QByteArray(1013, 'x'));
    EXPECT_TRUE(Critical_Png_Chunks(With_After_Header(Plain, Longest)).Bytes.contains(Longest));
}

TEST(Png_Chunks, A_File_Of_Kept_Chunks_Passes_As_It_Stands_Up_To_Its_IEND) {
    const QByteArray Kept = Critical_Png_Chunks(Encoded(Palette_Sheet())).Bytes;
    const struct {
        const char* Name;
        QByteArray Bytes;
    } Cases[] = {
        {"only kept chunks", Kept},
        {"bytes after IEND", Kept + "trailing bytes"},
        {"a dropped chunk just before IEND", QByteArray(Kept).insert(Kept.size() - 12, Png_Chunk("tEXt", "x"))},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TPng_Chunks Chunks = Critical_Png_Chunks(Case.Bytes);
        EXPECT_TRUE(Chunks.Complete);
        EXPECT_EQ(Chunks.Bytes, Kept);
    }
}

TEST(Png_Chunks, A_File_Cut_Short_Is_Incomplete_And_Keeps_No_Part_Of_The_Cut_Chunk) {
    const QByteArray Plain = Encoded(Palette_Sheet());
    const QByteArray Whole = Critical_Png_Chunks(Plain).Bytes;
    const TPng_Chunks Chunks = Critical_Png_Chunks(Plain.left(Plain.size() - 6));
    EXPECT_FALSE(Chunks.Complete);
    EXPECT_EQ(Chunks.Bytes, Whole.left(Whole.size() - 12));  // all but IEND
}

TEST(Png_Chunks, Damaged_Chunk_Frames_Are_Refused) {
    const QByteArray Plain = Encoded(Palette_Sheet());
    QByteArray Long_Length = Png_Chunk("tEXt", "x");
    Long_Length[0] = '\x80';
    const struct {
        const char* Name;
        QByteArray Inserted;
        const char* Message;
    } Cases[] = {
        {"a type that is no letters", Png_Chunk(QByteArray("t\0XT", 4), "x"), "a chunk has no type"},
        {"a length past 2^31 - 1", Long_Length, "its tEXt chunk claims 2147483649 bytes"},
        {"an unknown critical chunk", Png_Chunk("ABCD", "x"), "unknown critical chunk ABCD"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        try {
            Decode_Png_Sheet(With_After_Header(Plain, Case.Inserted));
            ADD_FAILURE() << "decoded";
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.Message().rfind("is a damaged PNG image: ", 0), 0u) << Error.Message();
            EXPECT_NE(Error.Message().find(Case.Message), std::string::npos) << Error.Message();
        }
    }
}

}  // namespace
