/*
 * Press collects the region from the document's present cells, then Apply_Tool_Cells writes them
 * as one step; the middle button does nothing.
 */
#include "window/tools/Fill_Tool.h"

#include <QCoreApplication>

#include "window/tools/Shape_Tool.h"

void TFill_Tool::Press(const TTool_Event& Event) {
    if (Event.Button == TTool_Button::Middle) return;
    const std::int32_t N = Context_.Sprite();
    Apply_Tool_Cells(Context_.Document, N, Fill_Cells(Context_.Document.State(), N, Event.Under.X, Event.Under.Y),
                     Color_Of(Event.Button), QCoreApplication::translate("TForm1", "Fill"));
}
