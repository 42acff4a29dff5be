// from-png on hostile images: each ends in exit code 1 with one error line that
// names the file, and nothing is written: the output folder holds only what it
// held before. Then the round trips: every fixture of the reader's tests, drawn
// with to-png and cut with from-png, reads back into the same cells.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tool_Test_Support.h"
#include "model/Sprite_Operations.h"
#include "spritefile/File_Test_Support.h"
#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"

namespace {

// The checksum that ends each PNG chunk, worked out bit by bit without a table. It has to be right
// here, so that a decoder does not turn the image down for a bad checksum before it looks at the
// claimed size.
quint32 Crc32(const QByteArray& Bytes) {
    quint32 Crc = 0xFFFFFFFFu;
    for (const char Byte : Bytes) {
        Crc ^= static_cast<quint8>(Byte);
        // 0u - (Crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // constant is mixed in only for a set bit, without a branch.
        for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
    }
    return ~Crc;
}

// One PNG chunk: length, type, data, checksum, with both numbers in big-endian order. The length
// counts Data alone, while the checksum covers Type and Data; a header of 13 bytes thus gets the
// length 13, not 17.
QByteArray Chunk(const QByteArray& Type, const QByteArray& Data) {
    QByteArray Out(4, '\0');
    qToBigEndian(static_cast<quint32>(Data.size()), Out.data());
    QByteArray Crc(4, '\0');
    qToBigEndian(Crc32(Type + Data), Crc.data());
    return Out + Type + Data + Crc;
}

// A PNG whose header claims Width x Height pixels of RGBA, with one tiny image
// data chunk and its end: what a decoder trusting the header would allocate.
QByteArray Claimed_Png(quint32 Width, quint32 Height) {
    // Width and height take the first eight bytes. The three bytes after the colour type stay
    // zero: the standard compression and filter methods, and no interlacing.
    QByteArray Header(13, '\0');
    qToBigEndian(Width, Header.data());
    qToBigEndian(Height, Header.data() + 4);
    Header[8] = 8;  // bits per sample
    Header[9] = 6;  // RGBA
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    const QByteArray Empty_Deflate("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", Header) + Chunk("IDAT", Empty_Deflate) +
           Chunk("IEND", {});
}

// Gives an empty array when Qt has no writer for Format, which Hostile_Images relies on for its
// JPEG.
QByteArray Encoded(const QImage& Image, const char* Format) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, Format);
    return Bytes;
}

// A sheet of Count sprites of 16, in rows of 20, each with a coloured cell.
QImage Sheet_Of(int Count) {
    const int Columns = 20;
    // The rows are rounded up: 40 sprites give (40 + 19) / 20 = 2 rows, a sheet of 320 x 32
    // pixels, and 300 give 15 rows, 320 x 240.
    QImage Sheet(Columns * 16, (Count + Columns - 1) / Columns * 16, QImage::Format_ARGB32);
    Sheet.fill(Qt::transparent);
    // Marks the top-left pixel of each sprite: K = 25 is column 5 of row 1, pixel (80, 16).
    for (int K = 0; K < Count; ++K) Sheet.setPixel(K % Columns * 16, K / Columns * 16, qRgb(255, 255, 255));
    return Sheet;
}

struct THostile {
    const char* Name;
    QByteArray Bytes;
    const char* Message;  // a part of the error line
};

// Each image is paired with the part of the error line that tells its fault from the others', so
// that a refusal for the wrong reason fails the test too.
std::vector<THostile> Hostile_Images() {
    QImage Small(16, 16, QImage::Format_ARGB32);
    Small.fill(qRgb(255, 0, 0));
    const QByteArray Good = Encoded(Sheet_Of(40), "PNG");
    QByteArray Jpeg = Encoded(Small, "JPEG");
    if (Jpeg.isEmpty())  // no JPEG writer: the start of a JFIF file stands for one
        Jpeg = QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xD9", 22);
    QImage One(1, 1, QImage::Format_ARGB32);
    One.fill(qRgb(255, 255, 255));
    // Neither side is a multiple of 16; the message expected below is the one about the width.
    QImage Odd(33, 20, QImage::Format_ARGB32);
    Odd.fill(qRgb(255, 255, 255));
    return {
        {"claims_100000_x_100000", Claimed_Png(100000, 100000), "claims 100000 x 100000 pixels"},
        {"truncated", Good.left(Good.size() / 2), "truncated"},
        {"jpeg_named_png", Jpeg, "is not a PNG image"},
        {"one_by_one", Encoded(One, "PNG"), "the sheet's width of 1 pixels is no multiple of the sprite size 16"},
        {"300_sprites", Encoded(Sheet_Of(300), "PNG"), "more than 255 sprites"},
        {"sides_no_multiple", Encoded(Odd, "PNG"), "the sheet's width of 33 pixels is no multiple"},
        {"empty_file", QByteArray(), "is not a PNG image"},
        {"text", "16,2\r\n", "is not a PNG image"},
    };
}

// Runs each image three times: into the folder itself, into a subfolder that does not exist yet,
// and through standard input.
TEST(Hostile_Image, Each_Ends_In_A_Clear_Error_And_Leaves_No_File) {
    for (const THostile& Image : Hostile_Images()) {
        SCOPED_TRACE(Image.Name);
        TTemp_Folder Folder;
        const std::string Input = Folder.Path(std::string(Image.Name) + ".png");
        Write_Bytes(Input, Image.Bytes.toStdString());
        for (const QString& Output : {Q(Folder.Path("out.spr")), Q(Folder.Path("new/out.spr"))}) {
            const TTool_Run Run = Run_Tool({"from-png", Q(Input), Output});
            EXPECT_EQ(Run.Exit, 1) << Run.Errors();
            // An assertion, since the next line reads the first error line and needs it to be
            // there.
            ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
            EXPECT_TRUE(Run.Err_Lines()[0].startsWith("cellwright-tool: " + Q(Input) + ": ")) << Run.Errors();
            EXPECT_TRUE(Run.Err.contains(Image.Message)) << Run.Errors();
            EXPECT_TRUE(Run.Out.isEmpty());
            // The input must be the only entry left, so an empty or half-written output fails as
            // well.
            EXPECT_EQ(Folder.Entries(), std::vector<std::string>{std::string(Image.Name) + ".png"});
        }
        // The same through standard input.
        const TTool_Run Piped = Run_Tool({"from-png", "-", Q(Folder.Path("out.spr"))}, Image.Bytes);
        EXPECT_EQ(Piped.Exit, 1) << Piped.Errors();
        EXPECT_TRUE(Piped.Err.contains(Image.Message)) << Piped.Errors();
        EXPECT_EQ(Folder.Entries(), std::vector<std::string>{std::string(Image.Name) + ".png"});
    }
}

// The output file exists beforehand, and a cut that fails must leave its bytes as they were. The
// width of 33 is what fails: two sprites of 16 and one pixel over.
TEST(Hostile_Image, A_Failed_Cut_Keeps_The_Former_Output_File) {
    TTemp_Folder Folder;
    const std::string Input = Folder.Path("odd.png");
    QImage Odd(33, 16, QImage::Format_ARGB32);
    Odd.fill(Qt::transparent);
    Write_Bytes(Input, Encoded(Odd, "PNG").toStdString());
    const std::string Output = Folder.Path("kept.spr");
    Write_Bytes(Output, "former");
    EXPECT_EQ(Run_Tool({"from-png", Q(Input), Q(Output)}).Exit, 1);
    EXPECT_EQ(Read_Bytes(Output), "former");
}

// Every sprite file among the tests' fixtures (whatever folder a layer keeps
// them in), the reader's fuzz corpus, the examples and the icon.
std::vector<std::string> Fixtures() {
    std::vector<std::string> Paths;
    for (const char* Folder : {"tests/fixtures", "fuzz/corpus/reader", "examples"}) {
        QDirIterator Files(Source_Path(Folder), {"*.spr"}, QDir::Files, QDirIterator::Subdirectories);
        while (Files.hasNext()) Paths.push_back(Files.next().toStdString());
    }
    Paths.push_back(Source_Path("packaging/Cellwright_Icon.spr").toStdString());
    // The directory iterator promises no order; sorting makes the runs follow the same one
    // everywhere.
    std::sort(Paths.begin(), Paths.end());
    return Paths;
}

// Draws each fixture with and without a grid, cuts the sheet again with matching options and
// compares cell by cell. Fixtures that cannot be drawn or hold no coloured cell are not skipped:
// the tool has to refuse them with an error.
TEST(Round_Trip, Every_Fixture_Through_To_Png_And_From_Png_Reads_Into_The_Same_Cells) {
    int Compared = 0;
    for (const std::string& Fixture : Fixtures()) {
        SCOPED_TRACE(Fixture);
        auto Original = std::make_unique<TEditor_State>();
        Original->File_Name = Fixture;
        bool Readable = true;
        bool Sixteen_Colours = false;
        try {
            Sixteen_Colours = Read_Sprite_File(*Original).Target.Setting.Target != TTarget::Cmm1;
        } catch (const Exception&) {
            // No failure of the test: to-png is then expected to refuse the same file below.
            Readable = false;
        }
        TTemp_Folder Folder;
        const QString Png = Q(Folder.Path("sheet.png"));
        const QString Back = Q(Folder.Path("back.spr"));
        const int Size = Square_Width(*Original);
        const int Height = Square_Height(*Original);
        // Capped, so that the loops below never index past the last sprite of the store, whatever
        // number the state holds.
        const std::int32_t Last = std::min(Original->Last_Sprite, Max_Sprite_Number);
        for (const bool Grid : {false, true}) {
            QStringList To_Png{"to-png", Q(Fixture), Png, "--columns", "7"};
            QStringList From_Png{"from-png", Png, Back, "--size",
                                 QString::number(Size) + "x" + QString::number(Height)};
            // The comma joins both additions under the one condition; the sheet must be cut with
            // the same grid it was drawn with.
            if (Grid) To_Png << "--grid", From_Png << "--grid";
            // A sixteen-colour file goes through the Colour Maximite 2, whose
            // colours tell every character apart.
            if (Sixteen_Colours)
                To_Png << "--target"
                       << "cmm2",
                    From_Png << "--target"
                             << "cmm2";
            const TTool_Run Drawn = Run_Tool(To_Png);
            if (!Readable || Size < 1 || Height < 1 || Last < 1) {
                EXPECT_EQ(Drawn.Exit, 1) << "a file with nothing to draw was drawn";
                EXPECT_EQ(Drawn.Err_Lines().size(), 1) << Drawn.Errors();
                continue;
            }
            ASSERT_EQ(Drawn.Exit, 0) << Drawn.Errors();
            const TTool_Run Cut = Run_Tool(From_Png);
            bool Content = false;
            // One coloured cell in any sprite is enough; it decides which outcome of the cut is
            // the right one.
            for (std::int32_t N = 1; N <= Last; ++N) Content = Content || Check_Sprite_Pixels(*Original, N);
            if (!Content) {
                EXPECT_EQ(Cut.Exit, 1);
                EXPECT_TRUE(Cut.Err.contains("no sprite with a coloured cell")) << Cut.Errors();
                continue;
            }
            ASSERT_EQ(Cut.Exit, 0) << Cut.Errors();
            auto Read_Back = std::make_unique<TEditor_State>();
            Read_Back->File_Name = Back.toStdString();
            Read_Sprite_File(*Read_Back);
            EXPECT_EQ(Read_Back->Sprite_Width, Size);
            EXPECT_EQ(Read_Back->Sprite_Height, Height);
            // Runs to the original's last sprite, not to that of the file read back, so empty
            // sprites missing at the end of the new file must still compare equal.
            for (std::int32_t N = 1; N <= Last; ++N)
                for (int X = 0; X < Size; ++X)
                    for (int Y = 0; Y < Height; ++Y)
                        ASSERT_EQ(Read_Back->Sprites[N][X][Y], Original->Sprites[N][X][Y])
                            << "sprite " << N << " cell " << X << "," << Y;
            // Counts sheets, not fixtures: one fixture adds two when both the plain and the grid
            // sheet are compared.
            ++Compared;
        }
    }
    // Keeps the test from passing with nothing compared, as when the folders are not found or
    // every fixture takes an early way out.
    EXPECT_GE(Compared, 10);
}

}  // namespace
