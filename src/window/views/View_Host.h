#pragma once
// What the views of the window see of it: the editing grid with its preview
// (TSprite_Editor_View), the palette (TPalette_View) and the Sprites panel
// (TSprites_Panel). Each view follows the document's signals itself and
// reaches the window only through this host, so that it runs without one.

#include <cstdint>
#include <functional>
#include <optional>

#include "model/Variables.h"
#include "sysutils/Colors.h"

struct TView_Host {
    // The view state: the actual sprite, the pointer's cell, the cell sizes,
    // the button held and the active colour.
    TView_State& View;
    // While the animation plays, the sprite the user works on (the scroll
    // bar's); none while it does not play.
    std::function<std::optional<std::int32_t>()> Worked_On_While_Playing;
    // Makes sprite N the actual one, the one way the window has.
    std::function<void(std::int32_t N)> Make_Current;
    // The active colour becomes Value, as a click on its palette entry makes it.
    std::function<void(TColor Value)> Choose_Colour;
    // Copy Sprite, Paste Sprite and Clear this Sprite, of the actual sprite.
    std::function<void()> Copy_Sprite;
    std::function<void()> Paste_Sprite;
    std::function<void()> Clear_Sprite;

    bool Playing() const { return Worked_On_While_Playing && Worked_On_While_Playing().has_value(); }
};
