#pragma once

#include <QMainWindow>
#include <QString>
#include <QWidget>

// The window: a main window whose central widget is the fixed client area of
// Client_Width x Client_Height pixels, on which the controls are placed. A menu
// bar, tool bars and dock panels sit around the client area and make the
// window larger; the window takes the size its parts ask for and cannot be
// resized, minimised or maximised by the user, with a small title bar holding
// a close box only.
class TForm : public QMainWindow {
public:
    TForm(int Client_Width, int Client_Height, const QString& Caption);
    // The client area, the parent of the window's controls.
    QWidget* Client() const { return Client_; }
    bool DoubleBuffered = false;  // Qt paints every widget double-buffered already

private:
    QWidget* Client_;
};
