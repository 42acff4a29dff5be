#pragma once

#include <QString>
#include <QWidget>

// The window. A fixed client area that cannot be resized, minimised or
// maximised, a small title bar with a close box only.
class TForm : public QWidget {
public:
    TForm(int Client_Width, int Client_Height, const QString& Caption);
    bool DoubleBuffered = false;  // Qt paints every widget double-buffered already
};
