// The information box of the stand-in.
#include "platform/Information_Box.h"

#include <QMessageBox>

#include <utility>

#include "platform/Application.h"

namespace {

// Built on first use, so it is ready whenever the setter is first called.
TInformation_Listener& Information_Listener() {
    static TInformation_Listener Listener;
    return Listener;
}

}  // namespace

void Set_Information_Listener(TInformation_Listener Listener) { Information_Listener() = std::move(Listener); }

void Show_Information_Box(QWidget* Parent, const QString& Text) {
    // Delegates to the captioned overload, so the listener check is made in one place.
    Show_Information_Box(Parent, Application_Title(), Text);
}

void Show_Information_Box(QWidget* Parent, const QString& Caption, const QString& Text) {
    if (const TInformation_Listener Listener = Information_Listener()) {
        // The listener gets no caption, so both overloads look alike to it.
        Listener(Text);
        return;
    }
    QMessageBox Box(QMessageBox::Information, Caption, Text, QMessageBox::Ok, Parent);
    // Qt's default format guesses from the content and could render a path containing tags as
    // markup.
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}
