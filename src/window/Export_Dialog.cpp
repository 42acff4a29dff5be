/*
 * Builds an options form one row at a time and reads the answers back by key. The caller
 * constructs the dialog, adds its rows, calls Ask, and reads the values once that returns true.
 * One key serves as a field's object name, its place in the maps and, after Group and a slash, its
 * settings entry, so renaming a key also drops the value stored under it. Cancel leaves the
 * settings as they were.
 */
#include "window/Export_Dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/Variables.h"
#include "window/Main.h"

TExport_Dialog::TExport_Dialog(QWidget* Parent, const QString& Title, const QString& Settings_Group)
    : QDialog(Parent), Group(Settings_Group), Form(new QFormLayout) {
    setWindowTitle(Title);
    auto* Layout = new QVBoxLayout(this);  // owned by the dialog
    // Form was made without a parent and passes to the dialog here. Being placed before the
    // buttons, it keeps every row added later above OK and Cancel.
    Layout->addLayout(Form);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("buttons"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
}

void TExport_Dialog::Add_Range(const QString& Label, int First, int Last) {
    auto* Row = new QHBoxLayout;  // owned by the form
    First_Box = new QSpinBox(this);
    Last_Box = new QSpinBox(this);
    // The limits come before the values: a new spin box stops at 99, so setting 200 first would
    // leave 99.
    for (QSpinBox* Box : {First_Box, Last_Box}) Box->setRange(1, Max_Sprite_Number);
    First_Box->setObjectName(QStringLiteral("first"));
    Last_Box->setObjectName(QStringLiteral("last"));
    First_Box->setValue(First);
    Last_Box->setValue(Last);
    Row->addWidget(First_Box);
    Row->addWidget(new QLabel(QCoreApplication::translate("TForm1", "to"), this));
    Row->addWidget(Last_Box);
    Form->addRow(Label, Row);
}

void TExport_Dialog::Add_Choice(const QString& Key, const QString& Label, const QStringList& Values,
                                const QStringList& Texts, const QString& Proposed, bool Kept) {
    auto* Box = new QComboBox(this);
    Box->setObjectName(Key);
    // An entry shows its text but carries its value as data. A value without a text of its own
    // shows itself: with three values and two texts, the third entry reads as its value.
    for (qsizetype K = 0; K < Values.size(); ++K) Box->addItem(Texts.value(K, Values[K]), Values[K]);
    const QString Value = Kept ? Editor_Settings().value(Group + "/" + Key, Proposed).toString() : Proposed;
    // findData gives -1 for a value that is not in the list, such as an old setting; the first
    // entry is then chosen, not Proposed.
    Box->setCurrentIndex(std::max(0, Box->findData(Value)));
    if (Kept) Remembered << Key;
    Choices[Key] = Box;
    Form->addRow(Label, Box);
}

void TExport_Dialog::Add_Number(const QString& Key, const QString& Label, int Least, int Most, int Proposed,
                                const QString& Special_Text, bool Kept) {
    auto* Box = new QSpinBox(this);
    Box->setObjectName(Key);
    Box->setRange(Least, Most);
    Box->setSpecialValueText(Special_Text);
    // The box clamps a stored number to the range set above, so a setting outside Least to Most
    // cannot come back.
    Box->setValue(Kept ? Editor_Settings().value(Group + "/" + Key, Proposed).toInt() : Proposed);
    if (Kept) Remembered << Key;
    Numbers[Key] = Box;
    Form->addRow(Label, Box);
}

void TExport_Dialog::Add_Check(const QString& Key, const QString& Label, bool Proposed) {
    auto* Box = new QCheckBox(Label, this);
    Box->setObjectName(Key);
    // Check boxes are not listed in Remembered, because Keep stores every entry of Checks.
    Box->setChecked(Editor_Settings().value(Group + "/" + Key, Proposed).toBool());
    Checks[Key] = Box;
    Form->addRow(QString(), Box);
}

void TExport_Dialog::Add_Text(const QString& Key, const QString& Label, const QString& Proposed) {
    auto* Field = new QLineEdit(Proposed, this);
    Field->setObjectName(Key);
    Texts[Key] = Field;
    Form->addRow(Label, Field);
}

bool TExport_Dialog::Ask() {
    if (exec() != QDialog::Accepted) return false;
    Keep();
    return true;
}

void TExport_Dialog::Keep() {
    QSettings Settings = Editor_Settings();
    for (const QString& Key : Remembered) {
        // A key has its box in one of the two maps, and value() gives null for the other. The data
        // is stored rather than the shown text, so a translated text does not affect the setting.
        if (const QComboBox* Box = Choices.value(Key)) Settings.setValue(Group + "/" + Key, Box->currentData());
        if (const QSpinBox* Box = Numbers.value(Key)) Settings.setValue(Group + "/" + Key, Box->value());
    }
    for (auto Entry = Checks.cbegin(); Entry != Checks.cend(); ++Entry)
        Settings.setValue(Group + "/" + Entry.key(), Entry.value()->isChecked());
}

int TExport_Dialog::First() const { return First_Box != nullptr ? First_Box->value() : 1; }
int TExport_Dialog::Last() const { return Last_Box != nullptr ? Last_Box->value() : 1; }
QString TExport_Dialog::Choice(const QString& Key) const {
    const QComboBox* Box = Choices.value(Key);
    return Box != nullptr ? Box->currentData().toString() : QString();
}
int TExport_Dialog::Number(const QString& Key) const {
    const QSpinBox* Box = Numbers.value(Key);
    // A box showing its special text still returns Least; the caller has to recognise that number
    // as the default.
    return Box != nullptr ? Box->value() : 0;
}
bool TExport_Dialog::Checked(const QString& Key) const {
    const QCheckBox* Box = Checks.value(Key);
    return Box != nullptr && Box->isChecked();
}
QString TExport_Dialog::Text(const QString& Key) const {
    const QLineEdit* Field = Texts.value(Key);
    return Field != nullptr ? Field->text() : QString();
}
