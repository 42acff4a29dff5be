#include "export/Export_Messages.h"

#include <QCoreApplication>
#include <QString>

std::string Colour_Name_Text(std::string_view Name) {
    // The names are listed for the translation with the window's texts, in
    // its context: the window and the tool name a colour alike.
    const std::string Source(Name);
    return QCoreApplication::translate("TForm1", Source.c_str()).toStdString();
}
