#include "translation/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <string>

#include "sysutils/SysUtils.h"

namespace {

// The texts of sysutils, which has no Qt, for lupdate and for the .ts file.
[[maybe_unused]] constexpr const char* Sysutils_Texts[] = {
    QT_TRANSLATE_NOOP("SysUtils", "\"%1\" is not a valid integer value"),
};

std::string Translate_Sysutils(const char* Source) {
    return QCoreApplication::translate("SysUtils", Source).toStdString();
}

// The translators in use, owned by the application object.
QPointer<QTranslator> Program_Translator;
QPointer<QTranslator> Qt_Translator;

void Remove(QPointer<QTranslator>& Translator) {
    if (Translator.isNull()) return;
    QCoreApplication::removeTranslator(Translator);
    delete Translator.data();
}

// A translator of Locale from the files Name_<language>.qm in Folder, or none.
QTranslator* Load(const QLocale& Locale, const QString& Name, const QString& Folder) {
    auto* Translator = new QTranslator(QCoreApplication::instance());  // owned by the application
    if (Translator->load(Locale, Name, QStringLiteral("_"), Folder)) {
        QCoreApplication::installTranslator(Translator);
        return Translator;
    }
    delete Translator;
    return nullptr;
}

}  // namespace

void Install_Translation(const QLocale& Locale) {
    Remove(Program_Translator);
    Remove(Qt_Translator);
    Program_Translator = Load(Locale, QStringLiteral("cellwright"), QStringLiteral(":/i18n"));
    // Qt's own texts (the buttons of a box) follow only where the program's
    // are translated, so a window never mixes two languages of its own.
    if (!Program_Translator.isNull())
        Qt_Translator = Load(Locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Set_Message_Translator(&Translate_Sysutils);
}
