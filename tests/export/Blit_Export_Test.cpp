// BLIT MEMORY data: each cell's code on each target, every block read back by
// the two interpreters' decoders into the same cells, the three forms, and
// what is refused.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <random>

#include "Blit_Decoders.h"
#include "export/Basic_Text.h"
#include "export/Blit_Export.h"
#include "export/Export_Messages.h"
#include "export/Rgb121_Codes.h"
#include "model/Cell_Values.h"
#include "model/Target_Colours.h"
#include "model/Target_Transparency.h"
#include "sysutils/SysUtils.h"

namespace {

// A set of Count sprites of Width x Height cells: cell (x, y) of sprite n is
// the cell value Values[(x * 3 + y * 5 + n * 7) % size], so that every value
// appears, in runs and alone.
std::unique_ptr<TEditor_State> Pattern_Set(int Width, int Height, int Count, const std::vector<int>& Values) {
    auto State = std::make_unique<TEditor_State>();
    State->Sprite_Width = Width;
    State->Sprite_Height = Height;
    State->Last_Sprite = Count;
    for (int N = 1; N <= Count; ++N)
        for (int X = 0; X < Width; ++X)
            for (int Y = 0; Y < Height; ++Y) {
                const int Value = Values[static_cast<std::size_t>((X / 3 * 3 + Y * 5 + N * 7) % Values.size())];
                State->Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] =
                    Cell_Values[static_cast<std::size_t>(Value)].Color;
            }
    return State;
}

// Cell value indices: the space, then the characters 0 to 9 and A to F.
const std::vector<int> Eight_Colours = {0, 1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> All_Values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TCode_Options Options_For(TTarget Target, int Count, int Transparent_Colour = 0) {
    TCode_Options Options;
    Options.First = 1;
    Options.Last = Count;
    Options.Target = {Target, Transparent_Colour};
    return Options;
}

// The code each character 0 to F is written as on each target.
TEST(Rgb121_Codes_Test, Each_Character_Is_The_Code_Of_The_Colour_Its_Target_Shows) {
    struct TCase {
        TTarget Target;
        std::vector<int> Codes;  // of the characters 0 to F; -1 for no code
    };
    const TCase Cases[] = {
        {TTarget::Cmm1, {0, 1, 6, 7, 8, 9, 14, 15, 2, 3, 4, 5, 10, 11, 12, 13}},
        {TTarget::Picomite, {0, 1, 6, 7, 8, 9, 14, 15, 2, 3, 4, 5, 10, 11, 12, 13}},
        {TTarget::Picomite_Mode1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        // MMBasic for Linux reads A to F as 0 to 5; its magenta is code 9.
        {TTarget::Mmb4l, {0, 1, 6, 7, 8, 9, 14, 15, 2, 3, 0, 1, 6, 7, 8, 9}},
        {TTarget::Cmm2, {0, 1, 6, 7, 8, 9, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const TCase& Case : Cases) {
        for (int K = 0; K < 16; ++K) {
            const auto Code = Rgb121_Code_Of(Target_Colour(Case.Target, K + 1));
            EXPECT_EQ(Code.value_or(-1), Case.Codes[static_cast<std::size_t>(K)])
                << Target_Name(Case.Target) << " character " << File_Char_Of_Index(K + 1);
        }
    }
    // The Colour Maximite 2's own colours go to their nearest code with --nearest.
    EXPECT_EQ(Nearest_Rgb121_Code(Rgb(0xFF, 0xA5, 0x00)), 12);  // orange: brown (255, 128, 0)
    EXPECT_EQ(Nearest_Rgb121_Code(Rgb(0x80, 0x80, 0x80)), 13);  // light grey: lilac (255, 128, 255)
}

// Every block, plain, compressed or the smaller, of sets of every shape, read
// back by both decoders at an even and an odd x into the cells' codes, the
// transparent cells left undrawn.
TEST(Blit_Block_Test, Every_Block_Reads_Back_Into_Its_Cells_With_Both_Decoders) {
    struct TCase {
        int Width, Height, Count;
        TTarget Target;
        int Transparent_Colour;
        const std::vector<int>* Values;
    };
    const TCase Cases[] = {
        {16, 16, 3, TTarget::Cmm1, 0, &Eight_Colours},        {24, 12, 2, TTarget::Picomite, 0, &All_Values},
        {24, 12, 2, TTarget::Picomite_Mode1, 4, &All_Values}, {64, 64, 2, TTarget::Mmb4l, 0, &All_Values},
        {1, 1, 5, TTarget::Picomite, 0, &All_Values},         {3, 5, 4, TTarget::Cmm1, 0, &Eight_Colours},
        {15, 1, 2, TTarget::Picomite_Mode1, 0, &All_Values},
    };
    for (const TCase& Case : Cases)
        for (const auto Compression :
             {TBlit_Compression::Plain, TBlit_Compression::Compressed, TBlit_Compression::Auto}) {
            const auto Set = Pattern_Set(Case.Width, Case.Height, Case.Count, *Case.Values);
            const TSprite_Codes Codes = Sprite_Codes_Of(*Set,
                                                        Options_For(Case.Target, Case.Count, Case.Transparent_Colour));
            const TTarget_Colours& Colours = Target_Colours(Case.Target);
            for (int K = 0; K < Case.Count; ++K) {
                const QByteArray Block = Blit_Block(Codes.Sprites[static_cast<std::size_t>(K)], Case.Width, Case.Height,
                                                    Compression);
                const auto* Bytes = reinterpret_cast<const std::uint8_t*>(Block.constData());
                SCOPED_TRACE(testing::Message()
                             << Case.Width << " x " << Case.Height << " " << Target_Name(Case.Target) << " sprite "
                             << K + 1 << " compression " << Blit_Compression_Name(Compression).toStdString());
                for (const int Left : {0, 1})
                    for (const int Fill : {0, 15}) {
                        TFramebuffer Frame(66, 66, Fill);
                        Picomite_Blit::Blit_Memory(Frame, Bytes, Left, 1, Codes.Transparent_Code);
                        TFramebuffer Opaque(66, 66, Fill);
                        Picomite_Blit::Blit_Memory(Opaque, Bytes, Left, 1);
                        Mmb4l_Blit::TSurface Surface(66, 66);
                        ASSERT_TRUE(Mmb4l_Blit::Blit_Memory(Surface, Bytes, Left, 1, Codes.Transparent_Code));
                        for (int Y = 0; Y < Case.Height; ++Y)
                            for (int X = 0; X < Case.Width; ++X) {
                                const TColor Cell = Set->Sprites[static_cast<std::size_t>(
                                    K + 1)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
                                const int Index = Cell_Index(Cell);
                                const bool Transparent = Shows_Transparent(Case.Target, Index,
                                                                           Case.Transparent_Colour) ||
                                                         Colours[static_cast<std::size_t>(Index)] == clBackground;
                                const int Want = Transparent
                                                     ? -1
                                                     : *Rgb121_Code_Of(Colours[static_cast<std::size_t>(Index)]);
                                ASSERT_EQ(Frame.Pixel(Left + X, 1 + Y), Transparent ? Fill : Want)
                                    << "cell " << X << ", " << Y;
                                ASSERT_EQ(Surface.Pixel(Left + X, 1 + Y), Want) << "cell " << X << ", " << Y;
                                ASSERT_EQ(Opaque.Pixel(Left + X, 1 + Y), Transparent ? Codes.Transparent_Code : Want);
                            }
                        // Nothing beside the sprite is drawn.
                        ASSERT_EQ(Frame.Pixel(Left + Case.Width, 1), Fill);
                        ASSERT_EQ(Frame.Pixel(Left, 0), Fill);
                        ASSERT_EQ(Frame.Pixel(Left, 1 + Case.Height), Fill);
                    }
                const bool Compressed = Is_Compressed_Block(Block);
                EXPECT_EQ(Compressed, Compression == TBlit_Compression::Compressed ||
                                          (Compression == TBlit_Compression::Auto &&
                                           Compressed_Blit_Size(Codes.Sprites[static_cast<std::size_t>(K)]) <
                                               (Case.Width * Case.Height + 1) / 2));
            }
        }
}

TEST(Blit_Block_Test, Bytes_Of_A_Small_Block) {
    // Two rows of three: the rows run on without a break, the first pixel of a byte in its low nibble.
    const std::vector<std::uint8_t> Codes = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Blit_Block(Codes, 3, 2, TBlit_Compression::Plain), QByteArray::fromHex("0300020021436500").left(7));
    // Runs of 15 at most, the count in the low nibble: 20 of code 7, then one of 2.
    std::vector<std::uint8_t> Runs(20, 7);
    Runs.push_back(2);
    EXPECT_EQ(Blit_Block(Runs, 7, 3, TBlit_Compression::Compressed), QByteArray::fromHex("07800300"
                                                                                         "7F"
                                                                                         "75"
                                                                                         "21"));
    EXPECT_FALSE(Is_Compressed_Block(Blit_Block(Codes, 3, 2, TBlit_Compression::Auto)));
    EXPECT_TRUE(Is_Compressed_Block(Blit_Block(Runs, 7, 3, TBlit_Compression::Auto)));
}

// The bytes of every block of a fragment's CSUBs, in order.
std::vector<QByteArray> Csub_Blocks(const QByteArray& Listing) {
    std::vector<QByteArray> Blocks;
    const QStringList Lines = QString::fromUtf8(Listing).split("\r\n");
    QByteArray* Block = nullptr;
    bool First_Word = false;
    for (const QString& Line : Lines) {
        if (Line.startsWith("CSUB ")) {
            Blocks.emplace_back();
            Block = &Blocks.back();
            First_Word = true;
        } else if (Line == "END CSUB")
            Block = nullptr;
        else if (Block != nullptr)
            for (const QString& Word : Line.split(' ', Qt::SkipEmptyParts)) {
                const quint32 Value = Word.toUInt(nullptr, 16);
                if (First_Word) {
                    EXPECT_EQ(Value, 0u) << "the offset of the data";
                    First_Word = false;
                    continue;
                }
                for (int K = 0; K < 4; ++K) *Block += static_cast<char>(Value >> (8 * K) & 0xFF);
            }
    }
    return Blocks;
}

TBlit_Options Blit_Options(TBlit_Form Form, TTarget Target, int Count) {
    TBlit_Options Options;
    Options.Form = Form;
    Options.Codes = Options_For(Target, Count);
    Options.Name = "ship";
    Options.Source = "/tmp/ship.spr";
    return Options;
}

// The three forms hold the same blocks, each at a multiple of four bytes;
// their lines stay within what the interpreter takes.
TEST(Blit_Export_Test, The_Three_Forms_Hold_The_Same_Blocks) {
    const auto Set = Pattern_Set(24, 12, 5, All_Values);
    const TSprite_Codes Codes = Sprite_Codes_Of(*Set, Options_For(TTarget::Picomite, 5));
    std::vector<QByteArray> Want;
    for (const auto& Sprite : Codes.Sprites) Want.push_back(Blit_Block(Sprite, 24, 12, TBlit_Compression::Auto));

    const TBlit_Output Csub = Export_Blit(*Set, Blit_Options(TBlit_Form::Csub, TTarget::Picomite, 5));
    const std::vector<QByteArray> From_Csub = Csub_Blocks(Csub.Bytes);
    ASSERT_EQ(From_Csub.size(), Want.size());
    for (std::size_t K = 0; K < Want.size(); ++K) EXPECT_EQ(From_Csub[K].left(Want[K].size()), Want[K]) << K;
    EXPECT_TRUE(Csub.Bytes.contains("' Draw sprite n at x, y: BLIT MEMORY PEEK(CFUNADDR ship_n), x, y, 0\r\n"));
    EXPECT_TRUE(Csub.Bytes.contains("\r\nCSUB ship_5\r\n"));

    const TBlit_Output Binary = Export_Blit(*Set, Blit_Options(TBlit_Form::Binary, TTarget::Picomite, 5));
    const QStringList Index = QString::fromUtf8(Binary.Index).split("\r\n").filter(QRegularExpression("^DATA "));
    ASSERT_EQ(Index.size(), 1);
    const QStringList Numbers = Index[0].mid(5).split(", ");
    ASSERT_EQ(Numbers.size(), 15);
    for (std::size_t K = 0; K < Want.size(); ++K) {
        const int Offset = Numbers[static_cast<qsizetype>(3 * K)].toInt();
        EXPECT_EQ(Offset % 4, 0);
        EXPECT_EQ(Binary.Bytes.mid(Offset, Want[K].size()), Want[K]) << K;
        EXPECT_EQ(Numbers[static_cast<qsizetype>(3 * K + 1)], "24");
        EXPECT_EQ(Numbers[static_cast<qsizetype>(3 * K + 2)], "12");
    }

    const TBlit_Output Array = Export_Blit(*Set, Blit_Options(TBlit_Form::Array, TTarget::Picomite, 5));
    QByteArray Words;
    QStringList Offsets;
    for (const QString& Line : QString::fromUtf8(Array.Bytes).split("\r\n")) {
        if (!Line.startsWith("DATA ")) continue;
        for (const QString& Item : Line.mid(5).split(", ")) {
            if (!Item.startsWith("&H")) {
                Offsets << Item;
                continue;
            }
            const quint64 Value = Item.mid(2).toULongLong(nullptr, 16);
            for (int K = 0; K < 8; ++K) Words += static_cast<char>(Value >> (8 * K) & 0xFF);
        }
    }
    ASSERT_EQ(Offsets.size(), 5);
    for (std::size_t K = 0; K < Want.size(); ++K)
        EXPECT_EQ(Words.mid(Offsets[static_cast<qsizetype>(K)].toInt(), Want[K].size()), Want[K]) << K;

    for (const QByteArray* Text : {&Csub.Bytes, &Array.Bytes, &Binary.Index})
        for (const QString& Line : QString::fromUtf8(*Text).split("\r\n"))
            EXPECT_LE(Line.size(), 252) << Line.toStdString();
}

TEST(Blit_Export_Test, A_Colour_Without_A_Code_Is_Refused_Or_Taken_To_The_Nearest) {
    auto Set = Pattern_Set(4, 4, 2, {1});
    Set->Sprites[2][3][1] = clColourA;  // orange on the Colour Maximite 2
    Set->Sprites[2][3][2] = clColourB;  // pink
    TBlit_Options Options = Blit_Options(TBlit_Form::Csub, TTarget::Cmm2, 2);
    try {
        Export_Blit(*Set, Options);
        FAIL() << "no error";
    } catch (const EExport_Error& Error) {
        // The tool's line names --nearest, the window's sentence its check box.
        EXPECT_EQ(Error.Message(),
                  "cell (3, 1) of sprite 2 is orange (A), a colour with no RGB121 code, and so are 1 other cells: "
                  "BLIT MEMORY draws only the sixteen RGB121 colours (--nearest takes the nearest)");
        EXPECT_EQ(Error.Window_Message(),
                  "Cell (3, 1) of sprite 2 is orange (A), a colour with no RGB121 code, and so are 1 other cells: "
                  "BLIT MEMORY draws only the sixteen RGB121 colours. Tick \"Take a colour without an RGB121 code to "
                  "the nearest\" to take the nearest code");
    }
    Options.Codes.Nearest = true;
    const TBlit_Output Output = Export_Blit(*Set, Options);
    // The text alone: each program puts it in its own words.
    ASSERT_EQ(Output.Warnings.size(), 1);
    EXPECT_EQ(Output.Warnings[0],
              "2 cells of colours with no RGB121 code taken to the nearest code, the first cell "
              "(3, 1) of sprite 2 is orange (A)");
}

TEST(Blit_Export_Test, Names_Are_Made_MMBasic_Names) {
    EXPECT_EQ(Basic_Name("ship", 28), "ship");
    EXPECT_EQ(Basic_Name("3 ships-é", 28), "S3_ships__");
    EXPECT_EQ(Basic_Name("", 28), "sprites");
    EXPECT_EQ(Basic_Name(QString(40, 'a'), 28).size(), 28);
    const auto Set = Pattern_Set(2, 2, 1, {1});
    TBlit_Options Options = Blit_Options(TBlit_Form::Csub, TTarget::Picomite, 1);
    Options.Name = "my ship";
    const TBlit_Output Output = Export_Blit(*Set, Options);
    EXPECT_EQ(Output.Name, "my_ship");
    EXPECT_TRUE(Output.Bytes.contains("CSUB my_ship_1\r\n"));
    ASSERT_EQ(Output.Warnings.size(), 1);
}

// A set whose only transparent colour is also a colour of its opaque cells
// (black on the Colour Maximite) gets the lowest free code instead.
TEST(Blit_Export_Test, The_Transparent_Code_Is_One_No_Opaque_Cell_Has) {
    auto Set = Pattern_Set(3, 1, 1, {0});
    Set->Sprites[1][1][0] = clBlack;
    Set->Sprites[1][2][0] = clBlue;
    const TSprite_Codes Codes = Sprite_Codes_Of(*Set, Options_For(TTarget::Cmm1, 1, 0));
    EXPECT_EQ(Codes.Transparent_Code, 2);
    ASSERT_EQ(Codes.Warnings.size(), 1);
    // The export's blocks carry that code too, and its comment says to pass it.
    TBlit_Options Options = Blit_Options(TBlit_Form::Binary, TTarget::Cmm1, 1);
    Options.Compression = TBlit_Compression::Plain;
    const TBlit_Output Binary = Export_Blit(*Set, Options);
    EXPECT_EQ(Binary.Bytes.left(6), QByteArray::fromHex("030001000201"));
    EXPECT_EQ(Binary.Bytes, Blit_Block(Codes.Sprites[0], 3, 1, TBlit_Compression::Plain) + QByteArray(2, '\0'));
    EXPECT_TRUE(Binary.Index.contains("' The transparent cells are colour 2 "));
    // On the PicoMite black is the transparent colour itself: no other code is needed.
    const TSprite_Codes Pico = Sprite_Codes_Of(*Set, Options_For(TTarget::Picomite, 1, 0));
    EXPECT_EQ(Pico.Transparent_Code, 0);
    EXPECT_TRUE(Pico.Warnings.isEmpty());
}

TEST(Blit_Export_Test, A_Listing_Past_The_Program_Memory_Is_Refused) {
    const auto Set = Pattern_Set(64, 64, 255, All_Values);
    TBlit_Options Options = Blit_Options(TBlit_Form::Csub, TTarget::Picomite_Mode1, 255);
    Options.Compression = TBlit_Compression::Plain;
    try {
        Export_Blit(*Set, Options);
        FAIL() << "no error";
    } catch (const EInOutError& Error) {
        EXPECT_NE(Error.Message().find("KB that MMBasic for Linux has"), std::string::npos) << Error.Message();
        EXPECT_NE(Error.Message().find("--sprites A-B"), std::string::npos) << Error.Message();
    }
    Options.Codes.Last = 40;
    EXPECT_NO_THROW(Export_Blit(*Set, Options));
}

}  // namespace
