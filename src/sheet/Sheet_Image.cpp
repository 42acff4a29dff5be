#include "sheet/Sheet_Image.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <string>

#include "sheet/Png_Chunks.h"
#include "sheet/Sprite_Sheet.h"
#include "sysutils/SysUtils.h"

namespace {

// Every PNG starts with these eight bytes.
const QByteArray Png_Signature("\x89PNG\r\n\x1a\n", 8);

}  // namespace

void Limit_Image_Allocation() {
    // In megabytes: the largest sheet as ARGB, the one image a PNG decodes into.
    constexpr int Limit_MB = static_cast<int>(Largest_Sheet_Pixels * 4 / (1024 * 1024));
    QImageReader::setAllocationLimit(Limit_MB);
}

QImage Decode_Png_Sheet(const QByteArray& Bytes) {
    Limit_Image_Allocation();
    if (!Bytes.startsWith(Png_Signature)) {
        QBuffer Probe;
        Probe.setData(Bytes);
        Probe.open(QIODevice::ReadOnly);
        const QByteArray Format = QImageReader::imageFormat(&Probe);
        if (Format.isEmpty()) throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is not a PNG image")));
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is not a PNG image (it holds a %1 image)"),
                                       {Format.toUpper().toStdString()}));
    }
    // The decoder sees only the chunks that make the pixels, so no text chunk
    // is inflated, whatever the file holds.
    const TPng_Chunks Chunks = Critical_Png_Chunks(Bytes);
    // libpng may hand back the rows it got from a file cut short, so a PNG must
    // end in its IEND chunk.
    if (!Chunks.Complete) throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a truncated PNG image")));
    QBuffer Buffer;
    Buffer.setData(Chunks.Bytes);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer, "png");
    Reader.setDecideFormatFromContent(false);
    const QSize Claimed = Reader.size();
    if (!Claimed.isValid())
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a damaged PNG image: its header gives no size")));
    if (qint64(Claimed.width()) * Claimed.height() > Largest_Sheet_Pixels)
        throw EInOutError(Message_Text(
            QT_TRANSLATE_NOOP("SysUtils", "claims %1 x %2 pixels, more than the %3 a sheet may have"),
            {std::to_string(Claimed.width()), std::to_string(Claimed.height()), std::to_string(Largest_Sheet_Pixels)}));
    QImage Image;
    if (!Reader.read(&Image) || Image.isNull())
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a damaged PNG image: %1"),
                                       {Reader.errorString().toStdString()}));
    return Image;
}

QByteArray Encode_Png_Sheet(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "png");
    if (!Writer.write(Image))
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "cannot encode the PNG image: %1"),
                                       {Writer.errorString().toStdString()}));
    return Bytes;
}
