#include "model/Variables.h"

#include <algorithm>

namespace {

void Fill_Sprite(TSprite& Sprite, TColor Color) {
    for (auto& Column : Sprite) {
        Column.fill(Color);
    }
}

int Bounded_Size(std::int32_t Size) { return std::clamp<std::int32_t>(Size, 0, Sprite_Cells); }

}  // namespace

TEditor_State::TEditor_State() {
    for (TSprite& Sprite : Sprites) {
        Fill_Sprite(Sprite, clBackground);
    }
    Fill_Sprite(Temp_Sprite, clBackground);
}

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
    State.Case_Size = 20;
    State.Mini_Case_Size = 2;
    State.Act_Color = clBackground;
    for (TSprite& Sprite : State.Sprites) {
        Fill_Sprite(Sprite, clBackground);
    }
    State.Sprites_Saved = true;
    State.Range_Question_Answered = false;
    State.Anim_Interval = Anim_Interval_For(Anim_Speed_Position);
}
