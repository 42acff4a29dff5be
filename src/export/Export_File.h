#pragma once
// What an export writes reaches the disk through the sprite file's safe save:
// the file is replaced only once all of it is written.

#include <QByteArray>
#include <QString>

// Writes Bytes to Path. Raises EInOutError on failure; the former file, if
// any, stays as it was.
void Write_Export_File(const QString& Path, const QByteArray& Bytes);

// Path with its extension (the part after the last dot of its name) made
// Extension, or Extension added when it has none: the index of a binary
// export, the table of a sheet. When Path already ends in Extension, the
// stem gets "_table" first, so the companion never replaces the file itself.
QString Companion_Path(const QString& Path, const QString& Extension);
