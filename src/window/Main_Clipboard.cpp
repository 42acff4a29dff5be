// Copy Sprite and Paste Sprite through the system clipboard: the actual
// sprite's square as an image and as its row lines, so that a sprite copied in
// another pixel editor pastes here and one copied here pastes there.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <memory>
#include <optional>

#include "model/Sprite_Operations.h"
#include "platform/Information_Box.h"
#include "sheet/Sheet_Image.h"
#include "model/Cell_Values.h"
#include "sheet/Sheet_Palette.h"
#include "spritefile/Sprite_File.h"
#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"
#include "window/Main.h"

namespace {

QString Paste_Caption() { return TForm1::tr("Paste Sprite"); }
const QString Png_Type = QStringLiteral("image/png");

// The clipboard's image, or a null image when it holds none. PNG bytes, as
// other programs offer them, go through the sheet's decoder, which reads only
// the chunks that make the pixels; an image this program put there is taken as
// it is, and one in another format is decoded by Qt within the sheet's
// allocation limit. Raises what the decoder raises.
QImage Clipboard_Image(const QMimeData& Data) {
    Limit_Image_Allocation();
    if (Data.hasFormat(Png_Type)) return Decode_Png_Sheet(Data.data(Png_Type));
    if (Data.hasImage()) return qvariant_cast<QImage>(Data.imageData());
    return {};
}

// The cell value for a pixel of a pasted image, exact or nearest, as a sheet
// is read; Off_Palette counts the opaque pixels that took the nearest colour.
TColor Pasted_Color(const TSheet_Palette& Palette, QRgb Pixel, int& Off_Palette) {
    if (const std::optional<TColor> Exact = Palette.Exact(Pixel)) return *Exact;
    ++Off_Palette;
    return Palette.Nearest(Pixel);
}

// The square of Cells as an image: the target's colours, the cells it shows as
// transparent with alpha 0.
QImage Sprite_Image(const TSheet_Palette& Palette, const TSprite& Cells, int Width, int Height) {
    QImage Image(Width, Height, QImage::Format_ARGB32);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.setPixel(X, Y, Palette.Pixel(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]));
    return Image;
}

// The square's row lines as the sprite file holds them: one character per
// cell, each line ended by CR LF.
QString Sprite_Rows(const TSprite& Cells, int Width, int Height) {
    QString Text;
    for (int Y = 0; Y < Height; ++Y) {
        for (int X = 0; X < Width; ++X)
            Text += QChar::fromLatin1(
                Cell_File_Char(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]).value_or(' '));
        Text += QStringLiteral("\r\n");
    }
    return Text;
}

// The image's top-left Width x Height pixels as cells: alpha below 128 is
// transparent, other pixels take their palette colour or the nearest one.
// Cells beyond a smaller image become transparent.
TSprite Cells_From_Image(const TSheet_Palette& Palette, const QImage& Source, int Width, int Height, int& Off_Palette) {
    // Only the corner that is used is converted, whatever the image's size.
    const QImage Image = Source.copy(QRect(0, 0, Width, Height) & Source.rect()).convertToFormat(QImage::Format_ARGB32);
    TSprite Cells(clBackground);
    Cells.Fit(Width, Height);
    for (int Y = 0; Y < std::min(Height, Image.height()); ++Y)
        for (int X = 0; X < std::min(Width, Image.width()); ++X) {
            Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] = Pasted_Color(Palette, Image.pixel(X, Y),
                                                                                           Off_Palette);
        }
    return Cells;
}

// The row lines a paste takes from a text, in Windows-1252, each with its
// line number in the text.
struct TPasted_Rows {
    std::vector<std::string> Lines;
    std::vector<std::int64_t> Numbers;
};

// The first Height row lines of Text as a load reads a sprite's rows, each cut
// to the Width characters a row takes; comment lines are passed over. LF and
// CR LF end a line; a last line end adds no line. None for a text without a
// line. Only the rows taken are copied: the rest of the text is looked at
// only for its line ends, so a clipboard text of any size costs a few
// kilobytes here.
std::optional<TPasted_Rows> Row_Lines(QStringView Text, int Width, int Height) {
    if (Text.isEmpty() || Text == u"\n" || Text == u"\r\n") return std::nullopt;
    TPasted_Rows Rows;
    qsizetype Start = 0;
    std::int64_t Number = 0;
    while (Start < Text.size() && static_cast<int>(Rows.Lines.size()) < Height) {
        qsizetype End = Text.indexOf(u'\n', Start);
        if (End < 0) End = Text.size();
        QStringView Line = Text.sliced(Start, End - Start);
        if (End < Text.size() && Line.endsWith(u'\r')) Line.chop(1);
        ++Number;
        Start = End + 1;
        if (Line.startsWith(u'\'')) continue;
        // Each character is one byte in Windows-1252; a character beyond the
        // Basic Multilingual Plane takes two UTF-16 units, so twice the width
        // of units holds the row's characters.
        std::string Row = Utf8_To_Ansi(Line.left(2 * static_cast<qsizetype>(Width)).toString().toStdString());
        if (Row.size() > static_cast<std::size_t>(Width)) Row.resize(static_cast<std::size_t>(Width));
        Rows.Lines.push_back(std::move(Row));
        Rows.Numbers.push_back(Number);
    }
    return Rows;
}

}  // namespace

void TForm1::Copy_Sprite_Click() {
    if (!Is_Store_Sprite(State.Actual_Sprite)) return;
    const TSprite& Cells = State.Sprites[static_cast<std::size_t>(State.Actual_Sprite)];
    const int Width = Square_Width(State), Height = Square_Height(State);
    auto Data = std::make_unique<QMimeData>();
    Data->setImageData(Sprite_Image(TSheet_Palette(Document_->Target()), Cells, Width, Height));
    Data->setText(Sprite_Rows(Cells, Width, Height));
    QGuiApplication::clipboard()->setMimeData(Data.release());  // the clipboard owns its data
}

void TForm1::Paste_Sprite_Click() {
    if (!Is_Store_Sprite(State.Actual_Sprite)) return;
    const int Width = Square_Width(State), Height = Square_Height(State);
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    TSprite Cells = State.Sprites[static_cast<std::size_t>(State.Actual_Sprite)];
    Cells.Fit(Width, Height);
    int Off_Palette = 0;
    TRead_Result Rows_Read;
    bool Usable = false;
    QImage Image;
    if (Data != nullptr) {
        try {
            Image = Clipboard_Image(*Data);
        } catch (const EInOutError& Error) {
            Show_Information_Box(
                this, Paste_Caption(),
                tr("The clipboard's image %1; nothing was changed.").arg(QString::fromStdString(Error.Message())));
            return;
        }
    }
    if (!Image.isNull()) {
        const TSprite From_Image = Cells_From_Image(TSheet_Palette(Document_->Target()), Image, Width, Height,
                                                    Off_Palette);
        for (int X = 0; X < Width; ++X)
            for (int Y = 0; Y < Height; ++Y) Cells.Column_Cells(X)[Y] = From_Image.Cell(X, Y);
        Usable = true;
    }
    if (!Usable && Data != nullptr && Data->hasText()) {
        // The text as Qt holds it, shared rather than copied.
        const QString Text = Data->text();
        if (const std::optional<TPasted_Rows> Rows = Row_Lines(Text, Width, Height)) {
            Rows_Read = Read_Sprite_Rows(Cells, Rows->Lines, Width, Height);
            if (Rows_Read.First_Non_Colour_Line > 0)
                Rows_Read.First_Non_Colour_Line =
                    Rows->Numbers[static_cast<std::size_t>(Rows_Read.First_Non_Colour_Line - 1)];
            Usable = true;
        }
    }
    if (!Usable) {
        Show_Information_Box(this, Paste_Caption(),
                             tr("The clipboard holds no image and no sprite rows to paste; nothing was changed."));
        return;
    }

    Document_->Set_Sprite(State.Actual_Sprite, Cells, Paste_Caption());
    if (Off_Palette > 0)
        Show_Information_Box(
            this, Paste_Caption(),
            Off_Palette == 1
                ? tr("1 pixel had a colour outside the palette and took the nearest colour.")
                : tr("%1 pixels had colours outside the palette and took the nearest colour.").arg(Off_Palette));
    if (const std::string Report = Pasted_Non_Colour_Message(Rows_Read); !Report.empty())
        Show_Information_Box(this, Paste_Caption(), QString::fromStdString(Report));
}
