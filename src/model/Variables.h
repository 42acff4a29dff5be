#pragma once
// Unit Variables: the colour values a cell may hold, the palette table with the
// sprite-file characters, the sprite store and the editor's settings.
//
// The editor state is one plain copyable struct. The program holds a single
// process-wide instance (Process_State); tests make fresh ones.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Sprite.h"
#include "sysutils/Colors.h"

// One row of the palette: the cell value and its character in a sprite file.
struct TPalette_Entry {
    TColor Color;
    char File_Char;
};

// The nine cell values. Index 0 is the transparent entry; index 1 + k is the
// Colour Maximite's colour number k (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 purple, 6 yellow, 7 white), whose digit the sprite file holds.
constexpr std::array<TPalette_Entry, 9> Palette = {{
    {clBackground, ' '},
    {clBlack, '0'},
    {clBlue, '1'},
    {clLime, '2'},
    {clAqua, '3'},
    {clRed, '4'},
    {clFuchsia, '5'},
    {clYellow, '6'},
    {clWhite, '7'},
}};

// The colour of Maximite colour number Number (0..7), the colour of Pan_col<Number>.
constexpr TColor Palette_Color(int Number) { return Palette[static_cast<std::size_t>(Number) + 1].Color; }

// The sprite-file character of Color, or none for a value outside the palette.
std::optional<char> File_Char_Of(TColor Color);
// The cell value that a sprite-file character stands for, or none for a
// character that leaves the cell unchanged.
std::optional<TColor> Color_Of_File_Char(char Char);

constexpr int Sprite_Count = 256;  // sprites 0..255
constexpr int Sprite_Cells = 64;   // a sprite holds up to 64 x 64 cells
constexpr int Max_Sprite_Number = Sprite_Count - 1;

static_assert(Sprite_Cells == TSprite::Side);

// The store's 256 sprites. A sprite (model/Sprite.h) is indexed [column
// x][row y] and holds only the cells it was given: a set of a smaller size
// uses, and its sprites hold, the top-left Sprite_Width x Sprite_Height cells
// (16 x 16 cells of 4 bytes, 1 KB a sprite); every other cell is transparent.
using TSprite_Store = std::vector<TSprite>;

// A sprite whose every cell is transparent, holding none.
extern const TSprite Transparent_Sprite;

// The cells of sprite Number, kept apart from the store (an undo step's, a
// load's former cells).
struct TSprite_Cells {
    std::int32_t Number;
    TSprite Cells;
};

// Mouse_State values: what a pointer move over the grid does.
constexpr std::uint8_t Mouse_Paint = 0;
constexpr std::uint8_t Mouse_Erase = 1;
constexpr std::uint8_t Mouse_Idle = 2;

// The set: the sprite store and the settings a sprite file gives it, and
// whether it is saved. The sprite document owns it. One width and one height,
// each 1 to 64, hold for every sprite of the set.
struct TSprite_Set {
    // [sprite][x][y], every cell transparent, none held.
    TSprite_Store Sprites = TSprite_Store(Sprite_Count, Transparent_Sprite);
    std::int32_t Sprite_Width = 16;
    std::int32_t Sprite_Height = 16;
    std::int32_t First_Sprite = 1;
    std::int32_t Last_Sprite = 30;
    // The document's copy of its undo stack's clean state.
    bool Sprites_Saved = true;
    bool operator==(const TSprite_Set&) const = default;
};

// What the window shows and where the pointer is: the actual sprite, the
// pointer's cell, the cell sizes of the grid and the preview, the button held
// and the active colour. The window owns it; the document never reads it.
struct TView_State {
    std::int32_t Actual_Sprite = 1;
    std::int32_t Case_Size = 20;
    std::int32_t Mini_Case_Size = 2;
    std::int32_t Case_X = 0;
    std::int32_t Case_Y = 0;
    std::uint8_t Mouse_State = Mouse_Idle;
    TColor Act_Color = clBackground;
    bool operator==(const TView_State&) const = default;
};

// The whole editor state: the set, the view, and the rest of the window's
// state (the scratch sprite, the range question, the animation, the paths).
struct TEditor_State : TSprite_Set, TView_State {
    TSprite Temp_Sprite = Transparent_Sprite;  // scratch copy for the transformations

    // Set when the user accepted the question before a range change made with
    // unsaved edits; the next range keystrokes then ask nothing until a cell is
    // edited again. Every edit clears it (Mark_Unsaved).
    bool Range_Question_Answered = false;

    std::int32_t Anim_From = 0;
    std::int32_t Anim_To = 0;
    std::int32_t Anim_Frame = 0;
    std::int32_t Anim_Interval = 250;

    std::string File_Name;  // UTF-8 path of the last load or save dialog
    std::string App_Path;   // folder of the program file, with its trailing separator

    // A fresh state holds the start-up defaults with every cell transparent.
    TEditor_State();
    // Equal when every member, every cell included, is equal.
    bool operator==(const TEditor_State&) const = default;
};

// The process-wide instance the window works on.
TEditor_State& Process_State();

// True when N names a sprite of the store (0..255).
constexpr bool Is_Store_Sprite(std::int32_t N) { return N >= 0 && N <= Max_Sprite_Number; }

// Columns and rows of the cells in use that lie in the store: the size kept
// in the settings, bounded to 0..64.
int Square_Width(const TSprite_Set& State);
int Square_Height(const TSprite_Set& State);

// Sprite N (a sprite of the store) made ready for writing the cells in use:
// it holds the square, so writes into it make no more room.
TSprite& Sprite_To_Write(TSprite_Set& State, std::int32_t N);

// The grid is a square of Grid_Pixels; a cell takes Grid_Pixels divided by the
// largest side of its step, rounded down: 20 pixels up to 16 cells, 10 up to
// 32, 6 up to 53, 5 up to 64 (max(w, h) picks the step).
constexpr int Grid_Pixels = 320;
int Grid_Case_Size(const TSprite_Set& State);
// The mini preview's pixels a cell: 2 up to 16 cells, 1 above, so that it
// shows the whole sprite in at most 64 x 64 pixels.
int Mini_Case_Size_For(const TSprite_Set& State);

// Records an edit of the cells on the user's behalf: the set is no longer saved,
// and the next range change asks again.
void Mark_Unsaved(TEditor_State& State);

// The animation timer's interval for a position of the speed scroll bar: the
// further right, the faster.
constexpr std::int32_t Anim_Interval_For(int Anim_Speed_Position) { return 500 - Anim_Speed_Position; }

// The reset, the one place that knows the start values: Mouse_State idle,
// App_Path, the sizes, the range, the actual sprite, the cell sizes and the
// active colour to their defaults; every cell of all 256 sprites, all 64 x 64
// of each whatever the size, transparent, the sprites then holding no cell
// (Temp_Sprite is not touched); Sprites_Saved true with no range question answered; Anim_Interval from the speed scroll
// bar's position. Case_X, Case_Y, Anim_From, Anim_To, Anim_Frame and File_Name keep their values.
void Reset(TEditor_State& State, const std::string& App_Path, int Anim_Speed_Position);
