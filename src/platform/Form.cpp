#include "platform/Form.h"

#include <QEvent>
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

void TForm::Allow_Resizing(std::function<void()> On_Resized) {
    On_Resized_ = std::move(On_Resized);
    Resizable_ = true;
    const QSize Smallest = Client_->minimumSize();
    Client_->setMinimumSize(Smallest);
    Client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    Client_->installEventFilter(this);
}

void TForm::Set_Client_Minimum(int Width, int Height) {
    if (!Resizable_) {
        Client_->setFixedSize(Width, Height);
        return;
    }
    Client_->setMinimumSize(Width, Height);
}

bool TForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Client_ && Event->type() == QEvent::Resize && On_Resized_) On_Resized_();
    return QMainWindow::eventFilter(Watched, Event);
}
