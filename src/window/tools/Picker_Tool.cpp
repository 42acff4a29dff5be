/*
 * Hands the value of one cell of the actual sprite to Context_.Pick; the bounds check comes first
 * because the cell's coordinates index the sprite directly.
 */
#include "window/tools/Picker_Tool.h"

void TPicker_Tool::Press(const TTool_Event& Event) {
    if (Event.Button == TTool_Button::Left) Pick(Event.Under);
}

void TPicker_Tool::Pick(TCell Cell) {
    const std::int32_t N = Context_.Sprite();
    if (!Is_Store_Sprite(N) || Cell.X < 0 || Cell.Y < 0 || Cell.X >= Sprite_Cells || Cell.Y >= Sprite_Cells) return;
    Context_.Pick(Context_.Document.Sprite(N)[static_cast<std::size_t>(Cell.X)][static_cast<std::size_t>(Cell.Y)]);
}
