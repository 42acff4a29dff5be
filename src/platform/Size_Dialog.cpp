#include "platform/Size_Dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

#include <utility>

namespace {

TSize_Answerer& Size_Answerer() {
    static TSize_Answerer Answerer;
    return Answerer;
}

// A side of 1 to 64 cells, typed as a whole number. Any text may be typed, so
// that a number out of range is neither cut nor replaced as the user types
// it: the dialog tells the range and holds OK back until both sides are in it.
class TSide_Box : public QLineEdit {
public:
    TSide_Box(QWidget* Parent, int Value) : QLineEdit(QString::number(Value), Parent) {
        setToolTip(QCoreApplication::translate("Size_Dialog", "1 to 64 cells"));
    }
    int value() const { return text().trimmed().toInt(); }
    bool In_Range() const {
        bool Number = false;
        const int Side = text().trimmed().toInt(&Number);
        return Number && Side >= 1 && Side <= 64;
    }
};

TSide_Box* Side_Box(QWidget* Parent, int Value) {
    return new TSide_Box(Parent, Value);  // owned by the dialog
}

}  // namespace

void Set_Size_Answerer(TSize_Answerer Answerer) { Size_Answerer() = std::move(Answerer); }

std::optional<TSprite_Size> Ask_Sprite_Size(QWidget* Parent, const QString& Title, TSprite_Size Proposed,
                                            const QString& Choice_Label, const QStringList& Choices,
                                            const TSize_Warning& Warning) {
    if (const TSize_Answerer Answerer = Size_Answerer()) return Answerer(Title, Proposed);
    QDialog Dialog(Parent);
    Dialog.setWindowTitle(Title);
    auto* const Layout = new QFormLayout(&Dialog);
    TSide_Box* const Width = Side_Box(&Dialog, Proposed.Width);
    TSide_Box* const Height = Side_Box(&Dialog, Proposed.Height);
    Layout->addRow(QCoreApplication::translate("Size_Dialog", "Width (cells):"), Width);
    Layout->addRow(QCoreApplication::translate("Size_Dialog", "Height (cells):"), Height);
    QComboBox* Choice = nullptr;
    if (!Choices.isEmpty()) {
        Choice = new QComboBox(&Dialog);
        Choice->addItems(Choices);
        Choice->setCurrentIndex(Proposed.Choice);
        Layout->addRow(Choice_Label, Choice);
    }
    // The dialog's status line: what is refused while a side is out of range,
    // else the warning about the size.
    auto* const Refusal = new QLabel(&Dialog);  // owned by the dialog
    Refusal->setObjectName(QStringLiteral("Refusal"));
    Refusal->hide();
    Layout->addRow(Refusal);
    auto* const Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    Layout->addRow(Buttons);
    const auto Check = [=] {
        QStringList Refused;
        if (!Width->In_Range())
            Refused << QCoreApplication::translate("Size_Dialog", "The width takes 1 to 64 cells, not \"%1\".")
                           .arg(Width->text());
        if (!Height->In_Range())
            Refused << QCoreApplication::translate("Size_Dialog", "The height takes 1 to 64 cells, not \"%1\".")
                           .arg(Height->text());
        QString Text = Refused.join(QLatin1Char(' '));
        if (Text.isEmpty() && Warning)
            Text = Warning({Width->value(), Height->value(), Choice != nullptr ? Choice->currentIndex() : 0});
        Refusal->setText(Text);
        Refusal->setVisible(!Text.isEmpty());
        Buttons->button(QDialogButtonBox::Ok)->setEnabled(Refused.isEmpty());
    };
    QObject::connect(Width, &QLineEdit::textChanged, &Dialog, Check);
    QObject::connect(Height, &QLineEdit::textChanged, &Dialog, Check);
    if (Choice != nullptr) QObject::connect(Choice, &QComboBox::currentIndexChanged, &Dialog, Check);
    Check();
    if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
    return TSprite_Size{Width->value(), Height->value(), Choice != nullptr ? Choice->currentIndex() : 0};
}
