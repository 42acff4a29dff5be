/*
 * Builds the bytes of an uncompressed BMP from the sheet image of a set of sprites, and turns BMP
 * bytes back into an image. Encoding passes over the pixels once to learn which palette indexes
 * occur, chooses the colour that stands for transparency from that set, and only then writes
 * headers and rows, because the choice depends on the whole sheet. The two depths share these
 * first steps and part at the writing. Decoding checks the header's claims against the limits and
 * the byte count before Qt's reader sees the data.
 */
#include "export/Bmp_Sheet.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>
#include <string>

#include "export/Rgb121_Codes.h"
#include "export/Sprite_Codes.h"
#include "model/Cell_Values.h"
#include "model/Target_Colours.h"
#include "sheet/Sheet_Palette.h"
#include "sheet/Sheet_Image.h"
#include "sysutils/SysUtils.h"

namespace {

constexpr int File_Header_Bytes = 14;
constexpr int Info_Header_Bytes = 40;

// A TColor keeps red in its lowest byte, a QRgb in its third, so the channels are taken apart and
// put together again: 0xC000FF gives red 255, green 0, blue 192. The result has alpha 255, which
// the comparisons with palette entries count on.
QRgb Rgb_Of(TColor Colour) { return qRgb(Colour & 0xFF, Colour >> 8 & 0xFF, Colour >> 16 & 0xFF); }

// BMP fields are little-endian; storing byte by byte keeps that on any host and at any alignment.
// 2835 is 0x0B13 and is stored as 0x13, 0x0B.
void Put_16(char* At, unsigned Value) {
    At[0] = static_cast<char>(Value & 0xFF);
    At[1] = static_cast<char>(Value >> 8 & 0xFF);
}

void Put_32(char* At, std::uint32_t Value) {
    Put_16(At, Value & 0xFFFF);
    Put_16(At + 2, Value >> 16);
}

// Reads little-endian from the highest byte down. The unsigned cast keeps a byte of 0x80 or more
// from spreading its sign over the others. The caller must have checked that At + 3 lies within
// Bytes.
std::uint32_t Get_32(const QByteArray& Bytes, int At) {
    std::uint32_t Value = 0;
    for (int K = 3; K >= 0; --K) Value = Value << 8 | static_cast<std::uint8_t>(Bytes[At + K]);
    return Value;
}

// The two headers and the palette of a BMP of Width x Height pixels of Depth
// bits, its rows Row_Bytes each, in Bytes, which is sized for all of it.
QByteArray Bmp_Headers(int Width, int Height, int Depth, qsizetype Row_Bytes, const std::array<QRgb, 16>* Palette) {
    const int Palette_Bytes = Palette != nullptr ? 16 * 4 : 0;
    // 54 without a palette, 54 + 64 = 118 with one. Encode_Bmp_Sheet works out the same two
    // offsets for its pixels, so a change here must be made there too.
    const qsizetype Pixel_Offset = File_Header_Bytes + Info_Header_Bytes + Palette_Bytes;
    const qsizetype Image_Bytes = Row_Bytes * Height;
    // Zero filling supplies the header fields not written below, the fourth byte of each palette
    // entry and the padding at the end of each row.
    QByteArray Bytes(Pixel_Offset + Image_Bytes, '\0');
    char* Out = Bytes.data();
    Out[0] = 'B';
    Out[1] = 'M';
    Put_32(Out + 2, static_cast<std::uint32_t>(Bytes.size()));
    Put_32(Out + 10, static_cast<std::uint32_t>(Pixel_Offset));
    char* Info = Out + File_Header_Bytes;
    Put_32(Info, Info_Header_Bytes);
    Put_32(Info + 4, static_cast<std::uint32_t>(Width));
    Put_32(Info + 8, static_cast<std::uint32_t>(Height));  // positive: the bottom row first
    Put_16(Info + 12, 1);                                  // planes
    Put_16(Info + 14, static_cast<unsigned>(Depth));
    Put_32(Info + 16, 0);  // no compression
    Put_32(Info + 20, static_cast<std::uint32_t>(Image_Bytes));
    Put_32(Info + 24, 2835);  // 72 dots an inch
    Put_32(Info + 28, 2835);
    Put_32(Info + 32, Palette != nullptr ? 16 : 0);
    if (Palette != nullptr)
        for (std::size_t K = 0; K < 16; ++K) {
            // A palette entry is stored blue, green, red, the reverse of the order in which QRgb
            // names them.
            char* Entry = Info + Info_Header_Bytes + K * 4;
            const QRgb Colour = (*Palette)[K];
            Entry[0] = static_cast<char>(qBlue(Colour));
            Entry[1] = static_cast<char>(qGreen(Colour));
            Entry[2] = static_cast<char>(qRed(Colour));
        }
    return Bytes;
}

}  // namespace

std::array<QRgb, 16> Bmp_Palette(TTarget Target) {
    std::array<QRgb, 16> Palette{};
    // Target_Colour counts the characters from 1, so entry K comes from K + 1. The pixel pass of
    // Encode_Bmp_Sheet takes the 1 off again when it turns a cell index into a palette index.
    for (std::size_t K = 0; K < Palette.size(); ++K)
        Palette[K] = Rgb_Of(Target_Colour(Target, static_cast<int>(K) + 1));
    return Palette;
}

TBmp_Sheet Encode_Bmp_Sheet(const TEditor_State& State, const TSheet_Layout& Layout, int Depth) {
    if (Depth != 24 && Depth != 4)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "a BMP sheet has 24 or 4 bits a pixel, not %1"),
                                       {IntToStr(Depth)}));
    const QImage Sheet = Sprites_To_Sheet(State, Layout);
    const int Width = Sheet.width();
    const int Height = Sheet.height();
    const std::array<QRgb, 16> Palette = Bmp_Palette(Layout.Target.Target);
    const auto& Rgb121 = Rgb121_Colours();

    // The palette index of each pixel, 16 for a transparent one: the first
    // character shown in its colour, found through the target's own colour
    // table. The codes whose colour some opaque pixel has follow from them.
    TBmp_Sheet Result;
    Result.Width = Width;
    Result.Height = Height;
    const TSheet_Palette Matcher(Layout.Target);
    // The lowest index wins where two characters share a colour, so equal colours end up as one
    // index. Alpha is forced to 255 before comparing, and a colour outside the palette yields 0.
    const auto Index_Of = [&Palette](QRgb Pixel) {
        for (std::size_t K = 0; K < Palette.size(); ++K)
            if (Palette[K] == (Pixel | 0xFF000000u)) return static_cast<int>(K);
        return 0;
    };
    constexpr std::uint8_t Transparent_Pixel = 16;
    // A 24-bit sheet needs only which indexes occur.
    std::vector<std::uint8_t> Indexes(Depth == 4 ? static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height)
                                                 : 0);
    // One bit for each index met: bits 0 to 15 for the characters, bit 16 for transparent pixels.
    std::uint32_t Seen = 0;
    QRgb Last_Pixel = 0;
    // No index is negative, so -1 forces a lookup for the first pixel even when it equals the
    // initial Last_Pixel of 0, which is itself a valid transparent pixel.
    int Last_Index = -1;
    for (int Y = 0; Y < Height; ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Sheet.constScanLine(Y));
        for (int X = 0; X < Width; ++X) {
            const QRgb Pixel = Line[X];
            // Neighbouring pixels are often equal, so a run is looked up once and its index
            // reused. Seen needs no update within a run, as its bit is already set.
            if (Pixel != Last_Pixel || Last_Index < 0) {
                Last_Pixel = Pixel;
                Last_Index = Transparent_Pixel;
                if (qAlpha(Pixel) != 0) {
                    const auto Cell = Matcher.Exact(Pixel);
                    const int Cell_At = Cell ? Cell_Index(*Cell) : -1;
                    // Cell index 0 is the transparent entry and 1 to 16 are the characters, so
                    // index 5 becomes palette index 4. An opaque pixel that matches no character's
                    // cell is looked up by its colour alone.
                    Last_Index = Cell_At >= 1 ? Cell_At - 1 : Index_Of(Pixel);
                }
                Seen |= 1u << Last_Index;
            }
            if (Depth == 4)
                Indexes[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X)] =
                    static_cast<std::uint8_t>(Last_Index);
        }
    }
    Result.Has_Transparent = (Seen >> Transparent_Pixel & 1u) != 0;
    std::uint32_t Opaque = 0;
    // Goes from characters to RGB121 codes by comparing colours, since the two are numbered
    // differently. A character whose colour is none of the sixteen codes' adds no bit, so it rules
    // out no code for the transparent pixels.
    for (int K = 0; K < 16; ++K)
        if ((Seen >> K & 1u) != 0)
            for (int Code = 0; Code < Rgb121_Code_Count; ++Code)
                if (Rgb_Of(Rgb121[static_cast<std::size_t>(Code)]) == Palette[static_cast<std::size_t>(K)])
                    Opaque |= 1u << Code;
    // A 4-bit sheet can give the transparent pixels only a colour of its palette.
    std::uint32_t Allowed = 0xFFFF;
    // At 24 bits all sixteen codes stay allowed, because a pixel holds its colour itself. At 4
    // bits a code is allowed only when its colour is also a palette entry.
    if (Depth == 4) {
        Allowed = 0;
        for (int Code = 0; Code < Rgb121_Code_Count; ++Code)
            for (const QRgb Entry : Palette)
                if (Entry == Rgb_Of(Rgb121[static_cast<std::size_t>(Code)])) Allowed |= 1u << Code;
    }
    if (Result.Has_Transparent) {
        // Opaque holds the codes already visible in the sheet and Allowed those the depth can
        // express. Both must be complete before this call, which is why the rows are written
        // afterwards.
        const TTransparent_Choice Choice = Choose_Transparent_Code(Layout.Target.Transparent_Colour, Opaque, Allowed);
        Result.Transparent_Code = Choice.Code;
        if (Choice.Warning) Result.Warnings << QString::fromStdString(*Choice.Warning);
    } else
        Result.Transparent_Code = Layout.Target.Transparent_Colour;
    // The clamp keeps the table access in range for a setting outside 0 to 15. Without transparent
    // pixels the setting is passed on unchanged in Transparent_Code, and no pixel takes this
    // colour.
    const QRgb Transparent_Rgb = Rgb_Of(
        Rgb121[static_cast<std::size_t>(std::clamp(Result.Transparent_Code, 0, Rgb121_Code_Count - 1))]);

    if (Depth == 24) {
        // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16.
        // Width is widened first so that the product is computed in qsizetype.
        const qsizetype Row_Bytes = (qsizetype(Width) * 3 + 3) / 4 * 4;
        Result.Bytes = Bmp_Headers(Width, Height, 24, Row_Bytes, nullptr);
        char* Pixels = Result.Bytes.data() + File_Header_Bytes + Info_Header_Bytes;
        for (int Y = 0; Y < Height; ++Y) {
            // The positive height in the header promises the bottom row first, so row 0 of the
            // file is row Height - 1 of the sheet.
            const auto* Line = reinterpret_cast<const QRgb*>(Sheet.constScanLine(Height - 1 - Y));
            char* Out = Pixels + Y * Row_Bytes;
            for (int X = 0; X < Width; ++X) {
                // Only alpha 0 counts as transparent, the same test as in the pass that set
                // Has_Transparent; the two must agree.
                const QRgb Pixel = qAlpha(Line[X]) == 0 ? Transparent_Rgb : Line[X];
                Out[3 * X] = static_cast<char>(qBlue(Pixel));
                Out[3 * X + 1] = static_cast<char>(qGreen(Pixel));
                Out[3 * X + 2] = static_cast<char>(qRed(Pixel));
            }
        }
        return Result;
    }

    // 4 bits: the index of a colour is the first character shown in it.
    Result.Transparent_Index = Result.Has_Transparent ? Index_Of(Transparent_Rgb) : -1;
    // Two pixels share a byte and an odd one takes a byte of its own, then the row is padded to 4
    // bytes: 5 pixels need 3 bytes and are stored in 4.
    const qsizetype Row_Bytes = ((qsizetype(Width) + 1) / 2 + 3) / 4 * 4;
    Result.Bytes = Bmp_Headers(Width, Height, 4, Row_Bytes, &Palette);
    char* Pixels = Result.Bytes.data() + File_Header_Bytes + Info_Header_Bytes + 16 * 4;
    // Maps 0 to 15 to themselves and the marker 16, which does not fit in four bits, to the
    // palette index chosen for transparency. That index is -1 when no pixel is transparent; it is
    // raised to 0 and the entry is then not read.
    std::array<std::uint8_t, 17> Nibble{};
    for (std::size_t K = 0; K < 16; ++K) Nibble[K] = static_cast<std::uint8_t>(K);
    Nibble[Transparent_Pixel] = static_cast<std::uint8_t>(std::max(Result.Transparent_Index, 0));
    for (int Y = 0; Y < Height; ++Y) {
        const std::uint8_t* Line = Indexes.data() +
                                   static_cast<std::size_t>(Height - 1 - Y) * static_cast<std::size_t>(Width);
        auto* Out = reinterpret_cast<std::uint8_t*>(Pixels + Y * Row_Bytes);
        int X = 0;
        // The first pixel of a byte in its high nibble.
        for (; X + 1 < Width; X += 2) *Out++ = static_cast<std::uint8_t>(Nibble[Line[X]] << 4 | Nibble[Line[X + 1]]);
        // With an odd width the last pixel fills the high nibble and the low one stays 0.
        if (X < Width) *Out = static_cast<std::uint8_t>(Nibble[Line[X]] << 4);
    }
    return Result;
}

QImage Decode_Bmp_Sheet(const QByteArray& Bytes) {
    Limit_Image_Allocation();
    // The size is tested first, so that the two signature bytes are read only when they exist.
    if (Bytes.size() < 2 || Bytes[0] != 'B' || Bytes[1] != 'M')
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is not a BMP image")));
    // 30 bytes cover the header size, the sides and the depth, which in the longer headers ends at
    // byte 29. The compression field that follows needs 34, checked below for those headers only.
    if (Bytes.size() < File_Header_Bytes + 16)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a truncated BMP image")));
    // The size the header claims, before anything is decoded: a core header
    // of 12 bytes has 16-bit sides, the others 32-bit ones, the height
    // negative for a sheet stored top row first.
    const std::uint32_t Header_Size = Get_32(Bytes, File_Header_Bytes);
    qint64 Width = 0, Height = 0;
    if (Header_Size == 12) {
        Width = Get_32(Bytes, File_Header_Bytes + 4) & 0xFFFF;
        Height = Get_32(Bytes, File_Header_Bytes + 4) >> 16;
    } else {
        if (Bytes.size() < File_Header_Bytes + 20)
            throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a truncated BMP image")));
        Width = static_cast<std::int32_t>(Get_32(Bytes, File_Header_Bytes + 4));
        // The absolute value is taken in 64 bits, because -2147483648 has no positive counterpart
        // in 32. Width keeps its sign, so a negative one is refused by the next test.
        Height = std::llabs(static_cast<std::int32_t>(Get_32(Bytes, File_Header_Bytes + 8)));
    }
    if (Width < 1 || Height < 1)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a damaged BMP image: its header claims %1 x %2 pixels"),
                         {std::to_string(Width), std::to_string(Height)}));
    // Both sides are below 2^32, and in the longer headers at most 2^31, so the 64-bit product
    // cannot overflow.
    if (Width * Height > Largest_Sheet_Pixels)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "claims %1 x %2 pixels, more than the %3 a sheet may have"),
                         {std::to_string(Width), std::to_string(Height), std::to_string(Largest_Sheet_Pixels)}));
    // Qt hands back the rows it got from an uncompressed BMP cut short, so
    // such a BMP must hold all of its rows.
    const std::uint32_t Compression = Header_Size == 12 ? 0u : Get_32(Bytes, File_Header_Bytes + 16);
    // 0 is plain pixels and 3 is plain pixels with channel masks; both have rows of a fixed
    // length, so the size can be worked out. Compressed rows vary in length and are left to the
    // reader.
    if (Compression == 0 || Compression == 3) {
        // The depth is the upper half of a 32-bit word whose lower half is the number of planes.
        // It lies at byte 8 of a core header and at byte 12 of the others.
        const unsigned Depth = Header_Size == 12 ? Get_32(Bytes, File_Header_Bytes + 8) >> 16
                                                 : Get_32(Bytes, File_Header_Bytes + 12) >> 16;
        // Rounds the bits of a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so
        // 4 words or 16 bytes, as the encoder writes them.
        const qint64 Row_Bytes = (Width * Depth + 31) / 32 * 4;
        // Bytes 10 to 13 hold the offset of the first pixel. The sum is made in 64 bits, so a huge
        // offset cannot wrap round and pass.
        if (qint64(Get_32(Bytes, 10)) + Row_Bytes * Height > Bytes.size())
            throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a truncated BMP image")));
    }
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer, "bmp");
    // Keeps the reader to the BMP format named above instead of letting it pick another from the
    // content.
    Reader.setDecideFormatFromContent(false);
    QImage Image;
    if (!Reader.read(&Image) || Image.isNull())
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a damaged BMP image: %1"),
                                       {Reader.errorString().toStdString()}));
    // The limits were applied to the sizes read by hand, so they hold for the image only if Qt
    // arrived at the same ones.
    if (Image.width() != Width || Image.height() != Height)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP(
            "SysUtils", "is a damaged BMP image: it decodes to another size than its header claims")));
    return Image;
}
