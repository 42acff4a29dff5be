#pragma once
// The program's texts in the user's language. English is the source language
// of every text; the translations (translations/cellwright_<language>.ts,
// compiled at build time) are part of the program file.

#include <QLocale>

// Installs the translation for Locale on the running application: the
// program's own texts, Qt's texts where the system has them, and the messages
// of sysutils. A locale without a translation, English among them, leaves the
// English texts. A second call replaces the translation of the first.
// Start-up passes the user's locale, which LANG, LC_MESSAGES and LC_ALL set.
void Install_Translation(const QLocale& Locale = QLocale::system());
