/*
 * Translates between cell colours and sprite-file characters by scanning the palette, and turns a
 * set's stored width and height into cell counts and pixel sizes. The size functions share one
 * clamp, so a stored value outside 0 to 64 reaches neither the pixel sizes nor the room a sprite
 * is given. Reset and Mark_Unsaved both withdraw the answered range question, but leave the saved
 * flag at opposite values.
 */
#include "model/Variables.h"

#include <algorithm>

namespace {

// A stored size of -3 counts as 0 and 100 as 64.
int Bounded_Size(std::int32_t Size) { return std::clamp<std::int32_t>(Size, 0, Sprite_Cells); }

}  // namespace

// Set before any code runs, so that every state made at any time finds it.
constinit const TSprite Transparent_Sprite{clBackground};

TEditor_State::TEditor_State() = default;

TEditor_State& Process_State() {
    static TEditor_State State;
    return State;
}

std::optional<char> File_Char_Of(TColor Color) {
    for (const TPalette_Entry& Entry : Palette) {
        if (Entry.Color == Color) {
            return Entry.File_Char;
        }
    }
    return std::nullopt;
}

std::optional<TColor> Color_Of_File_Char(char Char) {
    for (const TPalette_Entry& Entry : Palette) {
        if (Entry.File_Char == Char) {
            return Entry.Color;
        }
    }
    return std::nullopt;
}

int Square_Width(const TSprite_Set& State) { return Bounded_Size(State.Sprite_Width); }

int Square_Height(const TSprite_Set& State) { return Bounded_Size(State.Sprite_Height); }

// N must already satisfy Is_Store_Sprite, since the index is not checked here.
TSprite& Sprite_To_Write(TSprite_Set& State, std::int32_t N) {
    TSprite& Sprite = State.Sprites[static_cast<std::size_t>(N)];
    Sprite.Fit(Square_Width(State), Square_Height(State));
    return Sprite;
}

// The longer side decides: 20 x 40 cells give 320 / 53 = 6 pixels. The divisors are constants, so
// an empty square still gets 20.
int Grid_Case_Size(const TSprite_Set& State) {
    const int Cells = std::max(Square_Width(State), Square_Height(State));
    if (Cells <= 16) return Grid_Pixels / 16;
    if (Cells <= 32) return Grid_Pixels / 32;
    if (Cells <= 53) return Grid_Pixels / 53;
    return Grid_Pixels / 64;
}

int Mini_Case_Size_For(const TSprite_Set& State) {
    return std::max(Square_Width(State), Square_Height(State)) <= 16 ? 2 : 1;
}

void Mark_Unsaved(TEditor_State& State) {
    State.Sprites_Saved = false;
    State.Range_Question_Answered = false;
}

void Reset(TEditor_State& State, const std::string& App_Path, int Anim_Speed_Position) {
    State.Mouse_State = Mouse_Idle;
    State.App_Path = App_Path;
    State.Sprite_Width = 16;
    State.Sprite_Height = 16;
    State.First_Sprite = 1;
    State.Last_Sprite = 30;
    State.Actual_Sprite = 1;
    // This and Mini_Case_Size match what the size functions return for 16 x 16, so change them
    // together.
    State.Case_Size = 20;
    State.Mini_Case_Size = 2;
    State.Act_Color = clBackground;
    // Each sprite gives up the cells it held.
    for (TSprite& Sprite : State.Sprites) Sprite = TSprite(clBackground);
    State.Sprites_Saved = true;
    State.Range_Question_Answered = false;
    State.Anim_Interval = Anim_Interval_For(Anim_Speed_Position);
}
