/*
 * Shows a captioned message, or hands caption and text to a listener when one is set. The listener
 * lives in a function-local static that the setter replaces and each call consults.
 */
#include "platform/Info_Box.h"

#include <QMessageBox>

#include <utility>

namespace {

TInfo_Listener& Info_Listener() {
    static TInfo_Listener Listener;
    return Listener;
}

}  // namespace

void Set_Info_Listener(TInfo_Listener Listener) { Info_Listener() = std::move(Listener); }

void Show_Info_Box(QWidget* Parent, const QString& Caption, const QString& Text) {
    // The local copy keeps the function alive if the listener replaces itself during the call.
    if (const TInfo_Listener Listener = Info_Listener()) {
        Listener(Caption, Text);
        return;
    }
    QMessageBox Box(QMessageBox::Information, Caption, Text, QMessageBox::Ok, Parent);
    Box.exec();
}
