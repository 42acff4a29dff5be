#pragma once
// The user's settings of the editor: recent files, the place of the panels,
// the zoom, the options of the export dialogs (in tests, a temporary folder set
// with QSettings::setPath).

#include <QSettings>
#include <QString>

inline QSettings Editor_Settings() { return QSettings(QStringLiteral("Cellwright"), QStringLiteral("Cellwright")); }
