#pragma once

#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <functional>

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
    // The window becomes one the user may resize, maximise and minimise: the
    // client area keeps its size as the smallest and takes whatever room the
    // window gains; On_Resized runs after every change of its size.
    void Allow_Resizing(std::function<void()> On_Resized);
    // The smallest client area (the size given at creation, until changed).
    void Set_Client_Minimum(int Width, int Height);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

public:
    bool DoubleBuffered = false;  // Qt paints every widget double-buffered already

private:
    QWidget* Client_;
    bool Resizable_ = false;
    std::function<void()> On_Resized_;
};
