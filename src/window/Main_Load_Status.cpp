// The status line after a load: what the file holds that the user should know
// of while the set is shown, a header that counts fewer sprites than its rows
// make, and characters 8 to F, named in the colours of the target in force.

#include <QStatusBar>
#include <QStringList>

#include "spritefile/Sprite_File.h"
#include "spritefile/Text_File.h"
#include "window/Main.h"

namespace {

// How the characters 8 to F show on Target, for the status line.
QString Sixteen_Colour_Text(TTarget Target) {
    switch (Target) {
    case TTarget::Cmm1:
        return TForm1::tr(
            "This file uses colours 8 to F, which the Colour Maximite does not have: each is drawn "
            "marked; Sprite \u2192 Target changes it");
    case TTarget::Cmm2:
        return TForm1::tr(
            "This file uses colours 8 to F: shown as the Colour Maximite 2 shows them; Sprite \u2192 Target changes "
            "it");
    case TTarget::Picomite:
        return TForm1::tr(
            "This file uses colours 8 to F: shown as the PicoMite shows them; Sprite \u2192 Target changes it");
    case TTarget::Picomite_Mode1:
        return TForm1::tr(
            "This file uses colours 8 to F: shown as the PicoMite shows them in mode 1; Sprite \u2192 "
            "Target changes it");
    case TTarget::Mmb4l:
        return TForm1::tr(
            "This file uses colours 8 to F: shown as MMBasic for Linux shows them; Sprite \u2192 Target changes it");
    }
    return {};
}

// What the editor made of a target line it reads in part or does not follow.
QString Target_Line_Note_Text(const TRead_Result::TTarget_Line_Note& Note) {
    const QString Detail = QString::fromStdString(Ansi_To_Utf8(Note.Detail));
    switch (Note.Fault) {
    case TTarget_Line_Fault::None: break;
    case TTarget_Line_Fault::No_Colon:
        return TForm1::tr("Line %1: the target line has no colon after \"Target\"; its target is read all the same")
            .arg(Note.Line);
    case TTarget_Line_Fault::Unknown_Machine:
        return TForm1::tr(
                   "Line %1: the target line names \"%2\", no machine this editor knows; the target is taken "
                   "from the characters")
            .arg(Note.Line)
            .arg(Detail);
    case TTarget_Line_Fault::Transparent_Out_Of_Range:
        return TForm1::tr("Line %1: the Transparent Colour %2 is outside 0 to 15; the target is read with 0")
            .arg(Note.Line)
            .arg(Detail);
    case TTarget_Line_Fault::Unread_Part:
        return TForm1::tr(
                   "Line %1: \"%2\" of the target line is not read; the target is read with the Transparent "
                   "Colour 0")
            .arg(Note.Line)
            .arg(Detail);
    case TTarget_Line_Fault::Second_Line:
        return TForm1::tr("Line %1: a second target line, not followed; the first, on line %2, counts")
            .arg(Note.Line)
            .arg(Note.First_Line);
    case TTarget_Line_Fault::After_Header:
        return TForm1::tr("Line %1: a target line after the header, not followed").arg(Note.Line);
    }
    return {};
}

}  // namespace

QString TForm1::Load_Status_Text() const {
    QStringList Parts;
    if (Load_Status_.Rows_Make > Load_Status_.Header_Count)
        Parts << tr("The header counts fewer sprites (%1) than its rows make (%2): all %2 are loaded")
                     .arg(Load_Status_.Header_Count)
                     .arg(Load_Status_.Rows_Make);
    if (Load_Status_.Sixteen_Colours) Parts << Sixteen_Colour_Text(Document_->Target().Target);
    Parts << Load_Status_.Target_Line_Notes;
    return Parts.join(QStringLiteral(" \u2014 "));
}

void TForm1::Show_Load_Status(const TRead_Result& Result) {
    Load_Status_.Sixteen_Colours = Result.Target.Source == TTarget_Source::Sixteen_Colour_Cells;
    Load_Status_.Header_Count = Result.Header_Count;
    Load_Status_.Rows_Make = Result.Last_Row_Sprite;
    Load_Status_.Target_Line_Notes.clear();
    for (const TRead_Result::TTarget_Line_Note& Note : Result.Target_Line_Notes)
        Load_Status_.Target_Line_Notes << Target_Line_Note_Text(Note);
    Load_Status_.Shown = Load_Status_Text();
    if (!Load_Status_.Shown.isEmpty())
        statusBar()->showMessage(Load_Status_.Shown);
    else if (auto* const Bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        Bar->clearMessage();  // the bar is made only for a file that needs its line
}

void TForm1::Follow_Load_Status() {
    auto* const Bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (Bar == nullptr || Load_Status_.Shown.isEmpty() || Bar->currentMessage() != Load_Status_.Shown) return;
    Load_Status_.Shown = Load_Status_Text();
    Bar->showMessage(Load_Status_.Shown);
}
