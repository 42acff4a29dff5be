/*
 * Asks for a sprite size in a modal form of two spin boxes and, when there are choices, a combo
 * box. A shared answerer is looked at first: while one is set, it alone gives the result and no
 * dialog is built. Otherwise the dialog lives on the stack, so its fields are read before the
 * return destroys them.
 */
#include "platform/Size_Dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <utility>

namespace {

TSize_Answerer& Size_Answerer() {
    static TSize_Answerer Answerer;
    return Answerer;
}

// The spin box clamps what it is given: a proposed 0 shows as 1, and 100 as 64.
QSpinBox* Side_Box(QWidget* Parent, int Value) {
    auto* const Box = new QSpinBox(Parent);  // owned by the dialog
    Box->setRange(1, 64);
    Box->setValue(Value);
    return Box;
}

}  // namespace

void Set_Size_Answerer(TSize_Answerer Answerer) { Size_Answerer() = std::move(Answerer); }

std::optional<TSprite_Size> Ask_Sprite_Size(QWidget* Parent, const QString& Title, TSprite_Size Proposed,
                                            const QString& Choice_Label, const QStringList& Choices) {
    // Called through a copy, so an answerer that replaces itself during the call does not destroy
    // the function still running.
    if (const TSize_Answerer Answerer = Size_Answerer()) return Answerer(Title, Proposed);
    QDialog Dialog(Parent);
    Dialog.setWindowTitle(Title);
    auto* const Layout = new QFormLayout(&Dialog);
    QSpinBox* const Width = Side_Box(&Dialog, Proposed.Width);
    QSpinBox* const Height = Side_Box(&Dialog, Proposed.Height);
    Layout->addRow(QCoreApplication::translate("Size_Dialog", "Width (cells):"), Width);
    Layout->addRow(QCoreApplication::translate("Size_Dialog", "Height (cells):"), Height);
    QComboBox* Choice = nullptr;
    if (!Choices.isEmpty()) {
        Choice = new QComboBox(&Dialog);
        Choice->addItems(Choices);
        Choice->setCurrentIndex(Proposed.Choice);
        Layout->addRow(Choice_Label, Choice);
    }
    auto* const Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    Layout->addRow(Buttons);
    if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
    return TSprite_Size{Width->value(), Height->value(), Choice != nullptr ? Choice->currentIndex() : 0};
}
