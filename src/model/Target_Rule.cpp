/*
 * Gathers two facts while a file is read, its first valid target line and whether a row holds a
 * sixteen-colour character, and derives the target from them; the line outweighs the rows.
 */
#include "model/Target_Rule.h"

#include <algorithm>

#include "model/Target_Line.h"

bool Holds_Sixteen_Colour_Chars(std::string_view Cells) {
    return std::any_of(Cells.begin(), Cells.end(), Is_Sixteen_Colour_Char);
}

TTarget_Choice Choose_Target(const std::optional<TTarget_Setting>& Target_Line, bool Rows_Hold_Sixteen_Colours) {
    if (Target_Line) return {*Target_Line, TTarget_Source::Target_Line};
    if (Rows_Hold_Sixteen_Colours) return {{TTarget::Picomite, 0}, TTarget_Source::Sixteen_Colour_Cells};
    return {{TTarget::Cmm1, 0}, TTarget_Source::No_Sixteen_Colours};
}

void TTarget_Finder::Comment_Before_Header(std::string_view Line) {
    // A line that does not parse leaves this empty, so a later one can still count.
    if (!Target_Line_) Target_Line_ = Parse_Target_Line(Line);
}

void TTarget_Finder::Row(std::string_view Cells) {
    if (!Sixteen_Colours_) Sixteen_Colours_ = Holds_Sixteen_Colour_Chars(Cells);
}
