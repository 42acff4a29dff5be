#include "export/Sheet_Bytes.h"

#include <QBuffer>
#include <QImageReader>

#include "export/Bmp_Sheet.h"
#include "sheet/Sheet_Image.h"
#include "sysutils/SysUtils.h"

QImage Decode_Sheet(const QByteArray& Bytes) {
    if (Bytes.startsWith("\x89PNG")) return Decode_Png_Sheet(Bytes);
    if (Bytes.startsWith("BM")) return Decode_Bmp_Sheet(Bytes);
    QBuffer Probe;
    Probe.setData(Bytes);
    Probe.open(QIODevice::ReadOnly);
    const QByteArray Format = QImageReader::imageFormat(&Probe);
    throw EInOutError(Format.isEmpty() ? "is not a PNG image, nor a BMP one"
                                       : "is not a PNG image, nor a BMP one (it holds a " +
                                             Format.toUpper().toStdString() + " image)");
}
