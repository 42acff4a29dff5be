#pragma once
// Sheets that carry their cells: an indexed image whose palette holds one entry
// per cell value, in the order of Cell_Values (transparent, then 0 to 9 and A
// to F), each in the colour the target shows it (alpha 0 where the target
// shows it transparent), and a text chunk of the keyword Sheet_Text_Keyword
// that names the target and its Transparent Colour, "target=picomite;
// transparent=12". A sheet read back by its indexes gives the same cells, even
// where two cell values look alike on the target (a space and the
// Transparent Colour's character, A and 0 in MMBasic for Linux).

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

#include "model/Targets.h"
#include "sheet/Sprite_Sheet.h"

// The palette of such a sheet for Setting: Cell_Value_Count entries.
QList<QRgb> Indexed_Colour_Table(const TTarget_Setting& Setting);

// The text of the sheet's chunk for Setting, and the setting a text names
// (none for any other text).
QString Sheet_Setting_Text(const TTarget_Setting& Setting);
std::optional<TTarget_Setting> Setting_Of_Sheet_Text(const QString& Text);

// Sprites_To_Sheet as such a sheet of Layout.Target: an 8-bit indexed image
// with the palette and the text. Raises as Sprites_To_Sheet does.
QImage Sprites_To_Indexed_Sheet(const TEditor_State& State, const TSheet_Layout& Layout);

// The setting of Sheet when it is such a sheet: indexed, its text naming a
// setting and its palette that setting's exactly; none otherwise (a sheet
// edited elsewhere, whose palette changed, is read by its colours).
std::optional<TTarget_Setting> Indexed_Sheet_Setting(const QImage& Sheet);

// Sheet, one that Indexed_Sheet_Setting gives a setting for, with each pixel
// the key pixel of its cell value (TSheet_Palette::Cell_Keys), to be cut with
// TCut_Options::Cell_Keys. Raises EInOutError for a pixel whose index is past
// the palette, or when the memory for it cannot be had.
QImage Cell_Key_Sheet(const QImage& Sheet);
