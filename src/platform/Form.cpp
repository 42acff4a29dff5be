#include "platform/Form.h"

#include <QLayout>
#include <QMenuBar>

#include "platform/Application.h"

TForm::TForm(int Client_Width, int Client_Height, const QString& Caption)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Client_(new QWidget(this)) {  // owned by the window as its central widget
    Client_->setFixedSize(Client_Width, Client_Height);
    setCentralWidget(Client_);
    // The menu bar stays in the window on every desktop, so the client area
    // keeps its place below it.
    menuBar()->setNativeMenuBar(false);
    // The window follows the size of its parts: the fixed client area, the menu
    // bar and whatever panels are docked beside it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowTitle(Caption);
    setFont(Window_Font());
}
