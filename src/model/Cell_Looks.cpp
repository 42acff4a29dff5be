/*
 * Gathers the looks of the cell values on one target by asking three target functions about each
 * index in turn; only the transparency answer also depends on the setting's transparent colour.
 */
#include "model/Cell_Looks.h"

#include "model/Target_Colours.h"
#include "model/Target_Misreads.h"
#include "model/Target_Transparency.h"

TCell_Looks Cell_Looks(const TTarget_Setting& Setting) {
    TCell_Looks Looks;
    for (int Index = 0; Index < Cell_Value_Count; ++Index)
        Looks[static_cast<std::size_t>(Index)] = {Target_Colour(Setting.Target, Index),
                                                  Shows_Transparent(Setting.Target, Index, Setting.Transparent_Colour),
                                                  Is_Misread(Setting.Target, Index)};
    return Looks;
}
