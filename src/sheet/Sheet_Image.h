#pragma once
// PNG bytes of a sheet and back. The bytes are untrusted: only the chunks that
// make the pixels reach the decoder, a PNG is decoded only when its header
// claims a size a sheet may have, Qt's own allocation limit stands behind that,
// and a file that is no PNG or is cut short is refused.

#include <QByteArray>
#include <QImage>

// The largest PNG file or stream taken as a sheet.
constexpr qint64 Largest_Png_Bytes = qint64(64) * 1024 * 1024;

// Sets QImageReader's allocation limit for every image read in this process:
// enough for the largest sheet (Largest_Sheet_Pixels as ARGB), no more, below
// Qt's own default of 256 MB.
void Limit_Image_Allocation();

// Decodes Bytes as a PNG image. Raises EInOutError "is not a PNG image" when
// the bytes hold no PNG (another image format included), one naming the claimed
// size when the header claims more than Largest_Sheet_Pixels, and one for a
// PNG that is truncated or damaged. Calls Limit_Image_Allocation first.
QImage Decode_Png_Sheet(const QByteArray& Bytes);

// The PNG bytes of Image. Raises EInOutError when it cannot be encoded.
QByteArray Encode_Png_Sheet(const QImage& Image);
