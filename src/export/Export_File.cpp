/*
 * Saves a group of files in three passes over the whole group: write each, finish each, commit
 * each. No target is committed until all the files have been written and finished, so the order of
 * the passes matters more than that of the files. Paths are first compared in pairs, by device and
 * inode or by resolved path. A separate helper derives the path of a second file that goes with an
 * export.
 */
#include "export/Export_File.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <memory>
#include <string_view>

#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

void Write_Export_File(const QString& Path, const QByteArray& Bytes) { Write_Export_Files({{Path, Bytes}}); }

void Write_Export_Files(const std::vector<std::pair<QString, QByteArray>>& Files, QString* Failed) {
    // Two of them at one file would leave only the one written last.
    for (std::size_t First = 0; First < Files.size(); ++First)
        for (std::size_t Second = First + 1; Second < Files.size(); ++Second)
            if (Same_File(Files[First].first, Files[Second].first)) {
                // The later of the two is reported, as the one that would overwrite the other.
                if (Failed) *Failed = Files[Second].first;
                throw EInOutError(Message_Text(
                    QT_TRANSLATE_NOOP("SysUtils",
                                      "Cannot save \"%1\": it is the file \"%2\" itself, which this export also "
                                      "writes. Give each file a name of its own."),
                    {Files[Second].first.toStdString(), Files[First].first.toStdString()}));
            }
    std::vector<std::unique_ptr<TText_Writer>> Writers;
    // Failed is set before the step runs, so when the step throws it already names the file at
    // hand. After a success it is left holding the last path.
    const auto Each = [&](const auto& Step) {
        for (std::size_t Index = 0; Index < Files.size(); ++Index) {
            if (Failed) *Failed = Files[Index].first;
            Step(Index);
        }
    };
    // Writers gains one entry per file in the order of Files; the later passes use the same index
    // for both.
    Each([&](std::size_t Index) {
        const QByteArray& Bytes = Files[Index].second;
        Writers.push_back(std::make_unique<TText_Writer>(Files[Index].first.toStdString()));
        Writers.back()->Write_Bytes(std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
    });
    Each([&](std::size_t Index) { Writers[Index]->Finish(); });
    Each([&](std::size_t Index) { Writers[Index]->Commit(); });
}

namespace {

// The path a write to Path replaces: the file its links lead to, or, for a
// file not there yet, the path within its folder with the folder's links
// resolved.
QString Resolved_Path(const QString& Path) {
    const QFileInfo Info(Path);
    if (Info.exists()) return Info.canonicalFilePath();
    // A missing file has no canonical path, so its folder is resolved instead. If the folder is
    // missing too, the absolute path is only tidied and links stay unresolved.
    const QString Folder = QFileInfo(Info.absolutePath()).canonicalFilePath();
    return Folder.isEmpty() ? QDir::cleanPath(Info.absoluteFilePath()) : Folder + "/" + Info.fileName();
}

}  // namespace

bool Same_File(const QString& A, const QString& B) {
    struct stat First {
    }, Second{};
    // stat follows symbolic links, so a link and its target report the same inode.
    const bool Both_Exist = stat(QFile::encodeName(A).constData(), &First) == 0 &&
                            stat(QFile::encodeName(B).constData(), &Second) == 0;
    if (Both_Exist) {
        if (First.st_dev != Second.st_dev || First.st_ino != Second.st_ino) return false;
        // Naming /dev/null twice is therefore allowed.
        return !S_ISCHR(First.st_mode) && !S_ISFIFO(First.st_mode);
    }
    return Resolved_Path(A) == Resolved_Path(B);
}

QString Companion_Path(const QString& Path, const QString& Extension) {
    const QFileInfo Info(Path);
    const QString Folder = Info.path() + "/";
    // Only the last extension is dropped: "art.v2.png" with "csv" gives "./art.v2.csv". A name
    // such as ".png" has an empty base, so the whole name serves as the stem.
    const QString Stem = Info.completeBaseName().isEmpty() ? Info.fileName() : Info.completeBaseName();
    // The comparison ignores case: "sheet.CSV" with "csv" gives "./sheet_table.csv", distinct even
    // where file names ignore case.
    if (Info.suffix().compare(Extension, Qt::CaseInsensitive) == 0) return Folder + Stem + "_table." + Extension;
    return Folder + Stem + "." + Extension;
}
