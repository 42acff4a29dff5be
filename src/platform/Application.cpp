// The application object and the facts about the running program.
#include "platform/Application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

QString ExeName() { return QCoreApplication::applicationFilePath(); }

QString Application_Title() { return QStringLiteral("Cellwright"); }

QString Extract_File_Path(const QString& Path) { return Path.left(Path.lastIndexOf(u'/') + 1); }

namespace {

// The family of the Tahoma that fonts-wine installs, loaded into the
// application's fonts on first use; empty when it is missing. Loading needs
// the application object, so nothing is remembered before it exists.
QString Tahoma_Family() {
    static bool Loaded = false;
    static QString Family;
    if (!Loaded && qGuiApp != nullptr) {
        Loaded = true;
        const QString Path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        if (QFileInfo::exists(Path)) {
            const int Id = QFontDatabase::addApplicationFont(Path);
            const QStringList Families = Id >= 0 ? QFontDatabase::applicationFontFamilies(Id) : QStringList();
            if (!Families.isEmpty()) Family = Families.first();
        }
    }
    return Family;
}

}  // namespace

QFont Window_Font() {
    const QString Family = Tahoma_Family();
    QFont Font(Family.isEmpty() ? QStringLiteral("Tahoma") : Family);
    // Where no Tahoma is installed the sans-serif hint picks the default sans font.
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(11);
    return Font;
}

TApplication::TApplication(int& Argc, char** Argv) : App_(Argc, Argv) {
    QApplication::setFont(Window_Font());
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.cellwright.Cellwright"));
}

int TApplication::Run() { return QApplication::exec(); }
