// The set's size: File > New starts an unnamed set of a width and height the
// user gives, Sprite > Set Size changes the size of the set in hand. Each is
// one undo step; the views follow the document's signals.

#include <QComboBox>
#include <QStatusBar>

#include <algorithm>

#include "model/Sprite_Operations.h"
#include "model/Targets.h"
#include "window/Main.h"

QString TForm1::Size_Warning(TTarget Target, int Width, int Height) {
    if (Loads_Sprite_Size(Target, Width, Height)) return {};
    return tr("The Colour Maximite loads sprites of 16 \u00D7 16 cells only: a set of %1 \u00D7 %2 will not load there")
        .arg(Width)
        .arg(Height);
}

void TForm1::Warn_Of_Size() {
    const QString Warning = Size_Warning(Document_->Target().Target, State.Sprite_Width, State.Sprite_Height);
    if (!Warning.isEmpty()) statusBar()->showMessage(Warning);
}

void TForm1::New_Set_Click() {
    if (!State.Sprites_Saved &&
        MessageBox(this, tr("Are you sure you want to start a new set without save ?"), Warning_Caption) != IDYES)
        return;
    // The width, the height and the target machine, 16 x 16 and the present
    // target proposed; the targets named as the tool bar's combo box names
    // them, in the interface's language.
    QStringList Targets;
    for (int Index = 0; Index < Combo_Target->count(); ++Index) Targets << Combo_Target->itemText(Index);
    const int Present = static_cast<int>(Target_Slot(Document_->Target().Target));
    const std::optional<TSprite_Size> Size = Ask_Sprite_Size(
        this, tr("New Set"), TSprite_Size{16, 16, Present}, tr("Target:"), Targets, [](const TSprite_Size& Asked) {
            return Size_Warning(All_Targets[static_cast<std::size_t>(std::clamp(Asked.Choice, 0, Target_Count - 1))],
                                Asked.Width, Asked.Height);
        });
    if (!Size) return;
    const TTarget Chosen = All_Targets[static_cast<std::size_t>(std::clamp(Size->Choice, 0, Target_Count - 1))];
    // As Clear All: a new, unnamed set that counts as saved; undo gives back
    // the former set with its file's name.
    Document_->Change_Set(
        tr("New"),
        [this, Size, Chosen] {
            Initialize_All();
            Resize_Sprites(State, Size->Width, Size->Height);
            Document_->Take_Target({Chosen, 0});
            Document_->Take_Comments({});
            Document_->Set_File(QString());
        },
        State.Actual_Sprite, [this] { return State.Actual_Sprite; });
    Document_->Mark_Saved();
    Warn_Of_Size();
}

void TForm1::Set_Size_Click() {
    const TTarget Target = Document_->Target().Target;
    const std::optional<TSprite_Size> Size = Ask_Sprite_Size(
        this, tr("Set Size"), TSprite_Size{Square_Width(State), Square_Height(State)}, {}, {},
        [Target](const TSprite_Size& Asked) { return Size_Warning(Target, Asked.Width, Asked.Height); });
    if (!Size || (Size->Width == State.Sprite_Width && Size->Height == State.Sprite_Height)) return;
    if (Resize_Cuts_Cells(State, Size->Width, Size->Height) &&
        MessageBox(this,
                   tr("Sprites hold cells outside %1 \u00D7 %2 that the new size cuts off. Change the size ?")
                       .arg(Size->Width)
                       .arg(Size->Height),
                   Warning_Caption) != IDYES)
        return;
    Document_->Change_Set(
        tr("Set Size"), [this, Size] { Resize_Sprites(State, Size->Width, Size->Height); }, State.Actual_Sprite,
        [this] { return State.Actual_Sprite; });
    Warn_Of_Size();
}
