// The status line after a load: what the file holds that the user should know
// of while the set is shown, a header that counts fewer sprites than its rows
// make, and characters 8 to F, named in the colours of the target in force.

#include "window/Load_Status_Line.h"

#include <QMainWindow>
#include <QStatusBar>

#include "spritefile/Sprite_File.h"
#include "spritefile/Text_File.h"

namespace {

// How the characters 8 to F show on Target, for the status line.
QString Sixteen_Colour_Text(TTarget Target) {
    // There is no default case, so a compiler that checks switches can point out a target added
    // without a text. The return after the switch covers a value outside the enumeration.
    switch (Target) {
    case TTarget::Cmm1:
        return TLoad_Status_Line::tr(
            "This file uses colours 8 to F, which the Colour Maximite does not have: each is drawn "
            "marked; Sprite \u2192 Target changes it");
    case TTarget::Cmm2:
        return TLoad_Status_Line::tr(
            "This file uses colours 8 to F: shown as the Colour Maximite 2 shows them; Sprite \u2192 Target changes "
            "it");
    case TTarget::Picomite:
        return TLoad_Status_Line::tr(
            "This file uses colours 8 to F: shown as the PicoMite shows them; Sprite \u2192 Target changes it");
    case TTarget::Picomite_Mode1:
        return TLoad_Status_Line::tr(
            "This file uses colours 8 to F: shown as the PicoMite shows them in mode 1; Sprite \u2192 "
            "Target changes it");
    case TTarget::Mmb4l:
        return TLoad_Status_Line::tr(
            "This file uses colours 8 to F: shown as MMBasic for Linux shows them; Sprite \u2192 Target changes it");
    }
    return {};
}

// What the editor made of a target line it reads in part or does not follow.
QString Target_Line_Note_Text(const TRead_Result::TTarget_Line_Note& Note) {
    // Detail holds bytes from the file and is converted to UTF-8 before it becomes a QString.
    const QString Detail = QString::fromStdString(Ansi_To_Utf8(Note.Detail));
    switch (Note.Fault) {
    case TTarget_Line_Fault::None: break;
    case TTarget_Line_Fault::No_Colon:
        return TLoad_Status_Line::tr(
                   "Line %1: the target line has no colon after \"Target\"; its target is read all the same")
            .arg(Note.Line);
    case TTarget_Line_Fault::Unknown_Machine:
        return TLoad_Status_Line::tr(
                   "Line %1: the target line names \"%2\", no machine this editor knows; the target is taken "
                   "from the characters")
            .arg(Note.Line)
            .arg(Detail);
    case TTarget_Line_Fault::Transparent_Out_Of_Range:
        return TLoad_Status_Line::tr("Line %1: the Transparent Colour %2 is outside 0 to 15; the target is read with 0")
            .arg(Note.Line)
            .arg(Detail);
    case TTarget_Line_Fault::Unread_Part:
        return TLoad_Status_Line::tr(
                   "Line %1: \"%2\" of the target line is not read; the target is read with the Transparent "
                   "Colour 0")
            .arg(Note.Line)
            .arg(Detail);
    case TTarget_Line_Fault::Second_Line:
        return TLoad_Status_Line::tr("Line %1: a second target line, not followed; the first, on line %2, counts")
            .arg(Note.Line)
            .arg(Note.First_Line);
    case TTarget_Line_Fault::After_Header:
        return TLoad_Status_Line::tr("Line %1: a target line after the header, not followed").arg(Note.Line);
    }
    return {};
}

}  // namespace

// The connection has Window as its context and ends with the window or the document, not with this
// object. This object must therefore last as long as a change of target can still be signalled.
TLoad_Status_Line::TLoad_Status_Line(QMainWindow& Window, const TSprite_Document& Document)
    : Window(Window), Document(Document) {
    QObject::connect(&Document, &TSprite_Document::Target_Changed, &Window, [this] { Follow_Target(); });
}

// Puts the line together from the facts Show stored and the document's present target. Only the
// sentence on colours 8 to F depends on the target, so calling this again after a change of target
// renews that sentence and leaves the others alone.
QString TLoad_Status_Line::Text() const {
    QStringList Parts;
    // With a header count of 3 and rows that make 5 sprites, the line says 3 against 5 and that
    // all 5 are loaded. Equal counts, or a header that counts more, add nothing.
    if (Rows_Make > Header_Count)
        Parts << tr("The header counts fewer sprites (%1) than its rows make (%2): all %2 are loaded")
                     .arg(Header_Count)
                     .arg(Rows_Make);
    if (Sixteen_Colours) Parts << Sixteen_Colour_Text(Document.Target().Target);
    Parts << Target_Line_Notes;
    return Parts.join(QStringLiteral(" \u2014 "));
}

// Replaces everything kept from the load before, so no note of an earlier file stays on the line.
// The facts are stored before Text is called, since Text reads them from the members.
void TLoad_Status_Line::Show(const TRead_Result& Result) {
    // True only when the target was derived from the cells themselves; with any other source the
    // sentence on colours 8 to F is left out.
    Sixteen_Colours = Result.Target.Source == TTarget_Source::Sixteen_Colour_Cells;
    Header_Count = Result.Header_Count;
    Rows_Make = Result.Last_Row_Sprite;
    Target_Line_Notes.clear();
    for (const TRead_Result::TTarget_Line_Note& Note : Result.Target_Line_Notes)
        Target_Line_Notes << Target_Line_Note_Text(Note);
    Shown_ = Text();
    if (!Shown_.isEmpty())
        Window.statusBar()->showMessage(Shown_);
    else if (auto* const Bar = Window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        Bar->clearMessage();  // the bar is made only for a file that needs its line
}

// Rewrites the line after a change of target, but only while the bar still shows exactly the text
// put there last. If another message has taken its place, or the line was cleared, that is left
// alone.
void TLoad_Status_Line::Follow_Target() {
    auto* const Bar = Window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (Bar == nullptr || Shown_.isEmpty() || Bar->currentMessage() != Shown_) return;
    // Shown_ is renewed together with the bar; otherwise the comparison above would fail at the
    // next change of target and the line would stop following.
    Shown_ = Text();
    Bar->showMessage(Shown_);
}
