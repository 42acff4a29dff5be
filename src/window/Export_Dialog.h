#pragma once
// The options dialog of File -> Export and File -> Import: the options of the
// command that writes or reads the same file (a sprite range, a target, and
// the command's own choices, numbers, check boxes and names), asked modally
// with OK and Cancel. Each field's object name is its option's name, so that
// tests fill the real dialog. The command's own options are remembered in the
// user's settings under the dialog's group and proposed again next time; the
// range and the target are proposed from the set every time.

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

class TExport_Dialog : public QDialog {
public:
    TExport_Dialog(QWidget* Parent, const QString& Title, const QString& Settings_Group);

    // The sprites First to Last, each 1 to 255 (fields "first" and "last").
    void Add_Range(const QString& Label, int First, int Last);
    // One of Texts, the value of the same place in Values ("target" with the
    // targets' names; the others remembered).
    void Add_Choice(const QString& Key, const QString& Label, const QStringList& Values, const QStringList& Texts,
                    const QString& Proposed, bool Remembered = true);
    // A number from Least to Most. With Special_Text, Least is shown as that
    // text (the command's own default, taken when the option is not given).
    // Remembered = false proposes Proposed every time (a start sprite that
    // follows the set).
    void Add_Number(const QString& Key, const QString& Label, int Least, int Most, int Proposed,
                    const QString& Special_Text = QString(), bool Remembered = true);
    void Add_Check(const QString& Key, const QString& Label, bool Proposed);
    void Add_Text(const QString& Key, const QString& Label, const QString& Proposed);

    // Runs the dialog: true on OK, after the remembered options are kept.
    bool Ask();

    // The values the user chose; for a key the dialog has no field of, an
    // empty text, 0 or false.
    int First() const;
    int Last() const;
    QString Choice(const QString& Key) const;
    int Number(const QString& Key) const;
    bool Checked(const QString& Key) const;
    QString Text(const QString& Key) const;

private:
    QString Group;
    QFormLayout* Form;
    QSpinBox* First_Box = nullptr;
    QSpinBox* Last_Box = nullptr;
    QMap<QString, QComboBox*> Choices;
    QMap<QString, QSpinBox*> Numbers;
    QMap<QString, QCheckBox*> Checks;
    QMap<QString, QLineEdit*> Texts;
    QStringList Remembered;  // the keys of the choices and numbers kept between runs
    void Keep();
};
