#pragma once
// The application object: start-up of Qt, the window font, the program file's
// path and title, and the event loop.

#include <QApplication>
#include <QString>

#include <memory>

// The full path of the running program file.
QString ExeName();
// The program's name, "Cellwright": the caption of the error and information boxes.
QString Application_Title();
// The folder of Path up to and including its last "/".
QString Extract_File_Path(const QString& Path);

// The window font, "Tahoma" 11 px: Debian's fonts-wine Tahoma is loaded when
// present; without it the default sans font stands in.
QFont Window_Font();

class TApplication {
public:
    TApplication(int& Argc, char** Argv);
    // Runs the event loop until the last window has closed; returns its exit code.
    int Run();

private:
    QApplication App_;
};
