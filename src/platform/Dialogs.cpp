// The modal boxes of the stand-in: each asks its answerer when one is set and
// shows the real Qt box otherwise.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Application.h"

namespace {

// The four holders in this namespace keep the replaceable answerers, each in a static that starts
// out empty and is built on first use. A box copies its holder into a local and tests the copy: a
// filled one replies in place of the box, an empty one lets the Qt box run. Because the call goes
// through the copy, an answerer may install another or clear itself while it is running.
TQuestion_Answerer& Question_Answerer() {
    static TQuestion_Answerer Answerer;
    return Answerer;
}

TDialog_Answerer& Dialog_Answerer() {
    static TDialog_Answerer Answerer;
    return Answerer;
}

TChoice_Answerer& Choice_Answerer() {
    static TChoice_Answerer Answerer;
    return Answerer;
}

TError_Listener& Error_Listener() {
    static TError_Listener Listener;
    return Listener;
}

}  // namespace

void Set_Question_Answerer(TQuestion_Answerer Answerer) { Question_Answerer() = std::move(Answerer); }
void Set_Dialog_Answerer(TDialog_Answerer Answerer) { Dialog_Answerer() = std::move(Answerer); }
void Set_Error_Listener(TError_Listener Listener) { Error_Listener() = std::move(Listener); }
void Set_Choice_Answerer(TChoice_Answerer Answerer) { Choice_Answerer() = std::move(Answerer); }

// The captions the boxes translate.
[[maybe_unused]] constexpr const char* Captions[] = {QT_TRANSLATE_NOOP("Dialogs", "WARNING")};

QString Shown_Caption(const QString& Caption) {
    // A caption with no translation comes back unchanged, so callers may pass any text. The UTF-8
    // bytes are a temporary that lasts until translate has returned.
    return QCoreApplication::translate("Dialogs", Caption.toUtf8().constData());
}

int MessageBox(QWidget* Parent, const QString& Text, const QString& Caption_Text) {
    const QString Caption = Shown_Caption(Caption_Text);
    if (const TQuestion_Answerer Answerer = Question_Answerer()) return Answerer(Text, Caption);
    QMessageBox Box(QMessageBox::NoIcon, Caption, Text, QMessageBox::Yes | QMessageBox::No, Parent);
    Box.setTextFormat(Qt::PlainText);
    Box.setDefaultButton(QMessageBox::Yes);
    Box.exec();
    // Escape or closing the box counts as No, since every result other than the Yes button maps to
    // IDNO.
    return Box.clickedButton() == Box.button(QMessageBox::Yes) ? IDYES : IDNO;
}

int Choice_Box(QWidget* Parent, const QString& Text, const QString& Caption_Text, const QStringList& Buttons) {
    if (const TChoice_Answerer Answerer = Choice_Answerer()) return Answerer(Text, Buttons);
    const QString Caption = Shown_Caption(Caption_Text);
    QMessageBox Box(QMessageBox::NoIcon, Caption, Text, QMessageBox::NoButton, Parent);
    Box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> Shown;
    // With three buttons, indexes 0 and 1 get the accept role and 2 the reject role; a single
    // button is the reject one.
    for (int I = 0; I < Buttons.size(); ++I)
        Shown.push_back(
            Box.addButton(Buttons[I], I + 1 == Buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    // front and back are undefined on an empty list.
    if (!Shown.empty()) {
        Box.setDefaultButton(Shown.front());
        Box.setEscapeButton(Shown.back());
    }
    Box.exec();
    const auto Chosen = std::find(Shown.begin(), Shown.end(), Box.clickedButton());
    // A button that is not in the list counts as the last one, the same answer Escape gives. With
    // an empty Buttons the result is -1, so callers must not use it as an index unchecked.
    return Chosen == Shown.end() ? static_cast<int>(Shown.size()) - 1 : static_cast<int>(Chosen - Shown.begin());
}

QString Error_Box_Text(const QString& Message) {
    // The comparison is by character code, and "." is 46: "Not found" gains a stop and so does a
    // final "?" (63), while a final "." or "!" (33) stays as it is. The empty test comes first
    // because back() needs a character.
    if (!Message.isEmpty() && Message.back().unicode() > u'.') return Message + u'.';
    return Message;
}

void Show_Error_Box(const QString& Message) {
    const QString Text = Error_Box_Text(Message);
    if (const TError_Listener Listener = Error_Listener()) {
        Listener(Text);
        return;
    }
    QMessageBox Box(QMessageBox::Critical, Application_Title(), Text, QMessageBox::Ok, QApplication::activeWindow());
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

void TFile_Dialog::Set_InitialDir(const QString& Folder) {
    // "/tmp/" becomes "/tmp", "/tmp//" keeps one separator as "/tmp/", and the length test leaves
    // "/" whole.
    if (Folder.size() > 1 && Folder.endsWith(u'/'))
        InitialDir_ = Folder.chopped(1);
    else
        InitialDir_ = Folder;
}

bool TFile_Dialog::Execute(QWidget* Parent) {
    std::optional<QString> Chosen;
    if (const TDialog_Answerer Answerer = Dialog_Answerer()) {
        Chosen = Answerer(*this);
    } else {
        QFileDialog Dialog(Parent, Title, InitialDir_);
        // Qt's own dialog rather than the desktop's: it adds the default
        // extension before it checks for a file to replace, on every desktop.
        Dialog.setOption(QFileDialog::DontUseNativeDialog);
        Dialog.setNameFilters(Filters);
        if (Kind == TDialog_Kind::Open) {
            // The open dialog takes a name as typed: Qt's default suffix
            // would turn "noext" into "noext.spr", a file that is not there.
            Dialog.setAcceptMode(QFileDialog::AcceptOpen);
            Dialog.setFileMode(QFileDialog::ExistingFile);
        } else {
            Dialog.setAcceptMode(QFileDialog::AcceptSave);
            Dialog.setDefaultSuffix(DefaultExt);
            Dialog.setFileMode(QFileDialog::AnyFile);
        }
        if (!FileName.isEmpty()) Dialog.selectFile(FileName);
        if (Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty())
            Chosen = Dialog.selectedFiles().first();
    }
    // A cancelled dialog and an empty name from the answerer end alike, before FileName is
    // touched.
    if (!Chosen || Chosen->isEmpty()) return false;
    FileName = *Chosen;
    return true;
}
