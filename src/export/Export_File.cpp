#include "export/Export_File.h"

#include <QFileInfo>

#include <string_view>

#include "spritefile/Text_File.h"

void Write_Export_File(const QString& Path, const QByteArray& Bytes) {
    TText_Writer Writer(Path.toStdString());
    Writer.Write_Bytes(std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
    Writer.Commit();
}

QString Companion_Path(const QString& Path, const QString& Extension) {
    const QFileInfo Info(Path);
    const QString Folder = Info.path() + "/";
    const QString Stem = Info.completeBaseName().isEmpty() ? Info.fileName() : Info.completeBaseName();
    if (Info.suffix().compare(Extension, Qt::CaseInsensitive) == 0) return Folder + Stem + "_table." + Extension;
    return Folder + Stem + "." + Extension;
}
