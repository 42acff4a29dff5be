#pragma once
// The modal boxes of the stand-in: the question box, the error box and the
// open and save dialogs. Each goes through a replaceable answerer so that tests
// can answer it; by default the real Qt box is shown.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

// Answers of the question box, as the system's MessageBox returns them.
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Both boxes show their text as plain text: a "<b>" in a field's text or a
// path is shown as typed, never read as markup.

// A Yes/No question box without icon, Yes the default; returns IDYES or IDNO.
int MessageBox(QWidget* Parent, const QString& Text, const QString& Caption);
// A question box with one button for each of Buttons, the first the default
// and the last the one Escape and closing the box give; returns the index of
// the button chosen.
int Choice_Box(QWidget* Parent, const QString& Text, const QString& Caption, const QStringList& Buttons);
// The caption of the program's warning questions, in English; the boxes show
// a caption in the user's language (Shown_Caption).
inline const QString Warning_Caption = QStringLiteral("WARNING");
// Caption as a box shows it and its answerer gets it: translated in the
// context "Dialogs" where the translation has it ("WARNING").
QString Shown_Caption(const QString& Caption);

// The error box: an error icon, an OK button, the application's title as
// caption and Message with a full stop appended when its last character lies
// above ".".
void Show_Error_Box(const QString& Message);
// The text the error box shows for Message.
QString Error_Box_Text(const QString& Message);

enum class TDialog_Kind { Open, Save };

// The open and save dialogs, Qt's own (the same look and questions on every
// desktop). The dialog first shows InitialDir, with FileName proposed when it
// is set. The open dialog takes existing files only, by the name as typed,
// with or without an extension. The save dialog adds
// DefaultExt to a name typed without an extension and asks before replacing
// an existing file; No returns to the dialog.
class TFile_Dialog {
public:
    explicit TFile_Dialog(TDialog_Kind Kind) : Kind(Kind) {}
    const TDialog_Kind Kind;
    QString Title;
    QString FileName;
    // Name filters as Qt writes them, "Sprite files (*.spr)"; the first is chosen.
    QStringList Filters;
    // Without its dot: "spr". Empty adds nothing.
    QString DefaultExt;
    QString InitialDir() const { return InitialDir_; }
    // Drops one trailing path separator unless the folder is the root "/".
    void Set_InitialDir(const QString& Folder);
    // Runs the dialog modally: true with FileName set when a file was chosen,
    // false on Cancel or when the dialog was closed (FileName unchanged).
    bool Execute(QWidget* Parent);

private:
    QString InitialDir_;
};

// Replaceable answerers. Each takes what the box would show and returns the
// answer; an empty function restores the real box.
using TQuestion_Answerer = std::function<int(const QString& Text, const QString& Caption)>;
using TChoice_Answerer = std::function<int(const QString& Text, const QStringList& Buttons)>;
using TDialog_Answerer = std::function<std::optional<QString>(const TFile_Dialog& Dialog)>;
using TError_Listener = std::function<void(const QString& Text)>;
void Set_Question_Answerer(TQuestion_Answerer Answerer);
void Set_Dialog_Answerer(TDialog_Answerer Answerer);
void Set_Choice_Answerer(TChoice_Answerer Answerer);
// Receives the error box's text in place of showing it.
void Set_Error_Listener(TError_Listener Listener);
