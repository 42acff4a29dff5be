// The set's target: the machine the set is made for, chosen in Sprite -> Target
// or the tool bar's combo box, with its Transparent Colour. A choice is one
// undo step of the document; the window follows the document's signal: the
// menus and the combo box show the target and a new set takes it next time.
// The views (views/) draw in the target's colours by themselves.

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolBar>

#include "model/Cell_Values.h"
#include "model/Target_Colour_Names.h"
#include "model/Target_Transparency.h"
#include "window/Main.h"

namespace {

// The settings entry that Document_Target_Changed writes and Last_Used_Target reads, so the choice
// lasts between sessions.
const QString Target_Key = QStringLiteral("Target");

// A name of the model's tables in the interface's language.
QString Translated(std::string_view Name) { return QCoreApplication::translate("TForm1", std::string(Name).c_str()); }

QString Display_Name(TTarget Target) { return Translated(Target_Display_Name(Target)); }

// The Transparent Colour menu's entry for Colour on Setting's target: the
// number, the characters the machine then leaves undrawn and the colour
// ("12 \u2014 E, brown"). The colour is the RGB121 one the number names, as in
// the PicoMite's mode 1, whose characters are in that order. The Colour
// Maximites have no SPRITE SET TRANSPARENT and none of those colours: there
// the number hides nothing, whatever it is, and the entry says only that.
QString Transparent_Colour_Entry(TTarget Target, int Colour) {
    if (!Has_Transparent_Colour(Target)) return TForm1::tr("%1 \u2014 no character").arg(Colour);
    const QString Colour_Name = Translated(Target_Colour_Name(TTarget::Picomite_Mode1, Colour + 1));
    QStringList Chars;
    for (int Index = 1; Index < Cell_Value_Count; ++Index)
        if (Shows_Transparent(Target, Index, Colour)) Chars << QString(QChar(File_Char_Of_Index(Index)));
    if (Chars.isEmpty()) return TForm1::tr("%1 \u2014 %2, no character").arg(Colour).arg(Colour_Name);
    return TForm1::tr("%1 \u2014 %2, %3").arg(Colour).arg(Chars.join(TForm1::tr(" and "))).arg(Colour_Name);
}

}  // namespace

// A stored text that Target_Named does not recognise gives Default_Target, so a target comes back
// in either case.
TTarget TForm1::Last_Used_Target() {
    const std::optional<TTarget> Target = Target_Named(Editor_Settings().value(Target_Key).toString().toStdString());
    return Target.value_or(Default_Target);
}

void TForm1::Create_Target_Controls() {
    Menu_Target = new QMenu(tr("&Target"), this);  // owned by the window
    Target_Group = new QActionGroup(Menu_Target);  // owned by the menu
    Combo_Target = new QComboBox(Tool_Bar);        // owned by the tool bar
    Combo_Target->setObjectName(QStringLiteral("Combo_Target"));
    Combo_Target->setToolTip(tr("Target"));
    for (const TTarget Target : All_Targets) {
        QAction* Action = Menu_Target->addAction(Display_Name(Target));
        Action->setCheckable(true);
        Action->setData(static_cast<int>(Target));
        Target_Group->addAction(Action);
        QObject::connect(Action, &QAction::triggered, this,
                         [this, Target] { Run_Handler([&] { Choose_Target(Target); }); });
        Combo_Target->addItem(Display_Name(Target), static_cast<int>(Target));
    }
    QObject::connect(Combo_Target, &QComboBox::activated, this, [this](int Index) {
        Run_Handler([&] { Choose_Target(All_Targets[static_cast<std::size_t>(Index)]); });
    });
    Tool_Bar->addSeparator();
    Tool_Bar->addWidget(Combo_Target);

    Menu_Transparent = new QMenu(tr("Transparent &Colour"), this);  // owned by the window
    Transparent_Group = new QActionGroup(Menu_Transparent);         // owned by the menu
    // Shown above the numbers on a target where they hide nothing.
    Act_No_Transparent_Colour = Menu_Transparent->addAction(
        tr("No SPRITE SET TRANSPARENT on this target: only the space is transparent"));
    Act_No_Transparent_Colour->setEnabled(false);
    for (int Colour = 0; Colour <= Max_Transparent_Colour; ++Colour) {
        QAction* Action = Menu_Transparent->addAction(QString::number(Colour));
        Action->setCheckable(true);
        Action->setData(Colour);
        Transparent_Group->addAction(Action);
        QObject::connect(Action, &QAction::triggered, this,
                         [this, Colour] { Run_Handler([&] { Choose_Transparent_Colour(Colour); }); });
    }
    Menu_Sprite->addSeparator();
    Menu_Sprite->addMenu(Menu_Target);
    Menu_Sprite->addMenu(Menu_Transparent);
    Show_Target(Document_->Target());
}

// Starts from the document's present setting, so the transparent colour is kept. The clicked
// control has already changed by itself; showing the document's target afterwards brings menu and
// combo box back in step with it, whatever Set_Target did.
void TForm1::Choose_Target(TTarget Target) {
    TTarget_Setting Setting = Document_->Target();
    Setting.Target = Target;
    Document_->Set_Target(Setting, tr("Target %1").arg(Display_Name(Target)));
    Show_Target(Document_->Target());
}

void TForm1::Choose_Transparent_Colour(int Colour) {
    TTarget_Setting Setting = Document_->Target();
    Setting.Transparent_Colour = Colour;
    Document_->Set_Target(Setting, tr("Transparent Colour %1").arg(Colour));
    Show_Target(Document_->Target());
}

void TForm1::Choose_Cell_Colour(int Number) { Palette_View_->Choose_Cell_Colour(Number); }

TPanel* TForm1::Colour_Panel(int Number) const { return Palette_View_->Colour_Panel(Number); }

void TForm1::Show_Target(const TTarget_Setting& Setting) {
    Act_No_Transparent_Colour->setVisible(!Has_Transparent_Colour(Setting.Target));
    for (QAction* Action : Target_Group->actions())
        Action->setChecked(Action->data().toInt() == static_cast<int>(Setting.Target));
    for (QAction* Action : Transparent_Group->actions()) {
        Action->setChecked(Action->data().toInt() == Setting.Transparent_Colour);
        Action->setText(Transparent_Colour_Entry(Setting.Target, Action->data().toInt()));
    }
    const QSignalBlocker Blocker(Combo_Target);
    Combo_Target->setCurrentIndex(static_cast<int>(Target_Slot(Setting.Target)));
}

// The views follow the target themselves.
void TForm1::Document_Target_Changed(const TTarget_Setting& Setting) {
    Show_Target(Setting);
    const std::string_view Name = Target_Name(Setting.Target);
    Editor_Settings().setValue(Target_Key, QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size())));
}
