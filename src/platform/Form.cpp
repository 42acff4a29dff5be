#include "platform/Form.h"

#include "platform/Application.h"

TForm::TForm(int Client_Width, int Client_Height, const QString& Caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setFixedSize(Client_Width, Client_Height);
    setWindowTitle(Caption);
    setFont(Window_Font());
}
