/*
 * Writes the set's range into the two fields and the scroll bar, and takes the label's number back
 * from the bar, so the label has to come last. Showing_ is up around each write to a field or the
 * bar, and the set itself is only read.
 */
#include "window/views/Range_View.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <string>

#include "sysutils/SysUtils.h"

namespace {

QString Decimal_Text(std::int32_t Value) { return QString::fromStdString(IntToStr(Value)); }

}  // namespace

TRange_View::TRange_View(const TSprite_Set& Set, TView_State& View, QWidget& Window, TRange_Controls Controls)
    : Set_(Set), View_(View), Window_(Window), Controls_(Controls) {}

void TRange_View::Write_Field(TEdit* Field, std::int32_t Value) {
    // Puts back the former value on leaving, also by an exception.
    QScopedValueRollback Hold(Showing_, true);
    Field->Set_Text(Decimal_Text(Value));
}

bool TRange_View::Has_Keyboard_Focus(const QWidget* Control) const {
    return Window_.window()->focusWidget() == Control;
}

void TRange_View::Show(std::int32_t Shown, bool Keep_Typed_Text) {
    const std::int32_t First = Set_.First_Sprite;
    // With First 5 and Last 3 the bar spans 5 to 5, while the field still shows 3.
    const std::int32_t Last = std::max(Set_.Last_Sprite, First);
    if (!Keep_Typed_Text || !Has_Keyboard_Focus(Controls_.First)) Write_Field(Controls_.First, First);
    if (!Keep_Typed_Text || !Has_Keyboard_Focus(Controls_.Last)) Write_Field(Controls_.Last, Set_.Last_Sprite);
    View_.Actual_Sprite = Shown;
    {
        QScopedValueRollback Hold(Showing_, true);
        TScrollBar* const Scroll = Controls_.Scroll;
        // A minimum above the current maximum would be refused, so then the
        // maximum goes first.
        if (First > Scroll->Max()) {
            Scroll->Set_Max(Last);
            Scroll->Set_Min(First);
        } else {
            // Going from 20..30 to 1..5, a maximum of 5 set first would fall below the old minimum
            // 20.
            Scroll->Set_Min(First);
            Scroll->Set_Max(Last);
        }
        Scroll->Set_Position(Shown);
    }
    Show_Actual_Number();
}

// Also after No to the range question, so the fields never disagree with the
// range that Save writes.
void TRange_View::Editing_Finished(const TEdit* Field) {
    // Copied before the writes below replace the text.
    const std::string Typed = Field->Text().toStdString();
    Write_Field(Controls_.First, Set_.First_Sprite);
    Write_Field(Controls_.Last, Set_.Last_Sprite);
    // Thrown last, so both fields already show the range again.
    if (!TryStrToInt(Typed)) throw EConvertError(Invalid_Integer_Message(Typed));
}

void TRange_View::Show_Actual_Number() {
    Controls_.Actual_Label->Set_Caption(Decimal_Text(Controls_.Scroll->Position()));
}
