/*
 * Ties a text field to an animation frame number. Changed stores each valid number in Frame and
 * remembers its text, and Finished falls back on that text when the field is left with something
 * else.
 */
#include "window/Anim_Field.h"

#include <QMainWindow>
#include <QStatusBar>

#include <optional>
#include <string>

#include "model/Variables.h"
#include "platform/Edit.h"
#include "sysutils/SysUtils.h"

TAnim_Field::TAnim_Field(TEdit& Field, std::int32_t& Frame, QMainWindow& Window)
    : Field(Field), Frame(Frame), Window(Window), Number_Text(Field.Text()) {
    Field.setToolTip(tr("A sprite number, 0 to %1").arg(Max_Sprite_Number));
}

bool TAnim_Field::Is_Frame(std::int32_t Number) { return Is_Store_Sprite(Number); }

void TAnim_Field::Refuse(QMainWindow& Window, const QString& Text) {
    Window.statusBar()->showMessage(
        tr("Animate from and to take a sprite number from 0 to %1; %2 is refused").arg(Max_Sprite_Number).arg(Text));
}

void TAnim_Field::Changed() {
    const std::optional<std::int32_t> Value = TryStrToInt(Field.Text().toStdString());
    if (!Value) return;
    if (!Is_Frame(*Value)) {
        Refuse(Window, Field.Text());
        return;
    }
    // Frame and Number_Text change together, so the text Finished restores matches the frame in
    // use.
    Frame = *Value;
    Number_Text = Field.Text();
}

void TAnim_Field::Finished() {
    const std::string Typed = Field.Text().toStdString();
    const std::optional<std::int32_t> Value = TryStrToInt(Typed);
    if (Value && Is_Frame(*Value)) return;
    // Restored before the throw, so the field already holds a good text when the error is
    // reported.
    Field.Set_Text(Number_Text);
    if (!Value) throw EConvertError(Invalid_Integer_Message(Typed));
    Refuse(Window, QString::fromStdString(Typed));
}
