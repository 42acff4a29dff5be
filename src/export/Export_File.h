#pragma once
// What an export writes reaches the disk through the sprite file's safe save:
// the file is replaced only once all of it is written.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Writes Bytes to Path. Raises EInOutError on failure; the former file, if
// any, stays as it was.
void Write_Export_File(const QString& Path, const QByteArray& Bytes);

// Writes each file's bytes to its path, all or none: every file is written and
// forced to disk under a temporary name before the first one replaces its
// target, so a failure of any (a folder that takes no file, a full disk) leaves
// every target as it was. Two paths that name one file (Same_File) are
// refused before anything is written. On failure Failed (when given) is the
// path of the file that failed, and EInOutError is raised.
void Write_Export_Files(const std::vector<std::pair<QString, QByteArray>>& Files, QString* Failed = nullptr);

// True when the paths A and B name one file, which writing one of them would
// replace under the other: the same file where both exist (same device and
// inode, so hard and symbolic links are caught), otherwise the same path once
// made absolute and its folder's links resolved ("./a" and "a"). A device or
// a FIFO is never replaced, so it is not counted as one file.
bool Same_File(const QString& A, const QString& B);

// Path with its extension (the part after the last dot of its name) made
// Extension, or Extension added when it has none: the index of a binary
// export, the table of a sheet. When Path already ends in Extension, the
// stem gets "_table" first, so the companion never replaces the file itself.
QString Companion_Path(const QString& Path, const QString& Extension);
