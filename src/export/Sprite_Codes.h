#pragma once
// The sprites of a set as RGB121 codes, each cell the code of the colour its
// target shows it as: what BLIT MEMORY data holds.
//
// On the PicoMite in mode 0 a character goes through the mode-0 order (the
// character 2, green, is code 6), in mode 1 it is its own code, and the
// Colour Maximite's 0 to 7 are the codes of its eight colours. A cell the
// target shows as transparent is written as one code, the transparent code
// that BLIT MEMORY's last argument then leaves undrawn.

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Cell_Values.h"
#include "model/Targets.h"
#include "model/Variables.h"

struct TCode_Options {
    std::int32_t First = 1;  // first sprite number
    std::int32_t Last = 1;   // last sprite number
    TTarget_Setting Target;  // whose colours decide the codes, and the Transparent Colour
    bool Nearest = false;    // take a colour with no code to the nearest code, with a warning
};

struct TSprite_Codes {
    int Width = 0;   // cells across each sprite
    int Height = 0;  // cells down
    std::int32_t First = 1;
    // One vector per sprite from First: its codes row by row, top row first,
    // each row left to right.
    std::vector<std::vector<std::uint8_t>> Sprites;
    bool Has_Transparent = false;  // some cell is shown as transparent
    int Transparent_Code = 0;      // the code of those cells, the t of BLIT MEMORY
    // Texts for the user, without "warning: ": nearest codes, another transparent code.
    QStringList Warnings;
};

// How the cells of sprites First to Last become codes: the code of each cell
// value, the transparent code, and what the user is told.
struct TCode_Table {
    int Width = 0;   // cells across each sprite
    int Height = 0;  // cells down
    std::int32_t First = 1;
    std::int32_t Last = 1;
    std::uint8_t Codes[Cell_Value_Count] = {};  // the code of the cell value at each index of Cell_Values
    bool Has_Transparent = false;               // some cell is shown as transparent
    int Transparent_Code = 0;                   // the code of those cells, the t of BLIT MEMORY
    // Texts for the user, without "warning: ": nearest codes, another transparent code.
    QStringList Warnings;
};

// Makes the codes of sprites Options.First to Options.Last of Set through
// Write, which makes them with the table it is given and returns the cell
// values they hold (bit i for the value at index i of Cell_Values): first
// with the table every set gets whose transparent cells may take the
// Transparent Colour, and once more with the right one when the cells turn
// out to need another transparent code. Returns the table the codes were
// last made with; raises what Sprite_Codes_Of raises, before Write is called
// for a bad range or size, after it for a colour without a code.
TCode_Table Write_With_Code_Table(const TSprite_Set& Set, const TCode_Options& Options,
                                  const std::function<std::uint32_t(const TCode_Table&)>& Write);

// Writes the codes of sprite N of Set (Table.First to Table.Last) to Out:
// Table.Width x Table.Height bytes, row by row. Returns the cell values it
// holds, as Write above returns them.
std::uint32_t Write_Sprite_Codes(const TSprite_Set& Set, std::int32_t N, const TCode_Table& Table, std::uint8_t* Out);

// The codes of sprites Options.First to Options.Last of Set, each
// Square_Width x Square_Height cells. Raises EInOutError when the range is
// empty or leaves sprites 1 to 255 or the size is below 1, and EExport_Error
// when a cell's colour has no RGB121 code and Options.Nearest is not set
// (naming the first such cell and the count).
TSprite_Codes Sprite_Codes_Of(const TSprite_Set& Set, const TCode_Options& Options);

// The code transparent cells are written as: the set's Transparent Colour
// Setting_Code, unless an opaque cell has that colour (Opaque has bit c set
// for each code c an opaque cell's colour is): that happens only where the
// target leaves just the space undrawn, and then the lowest code no opaque
// cell has is taken, with a warning. Allowed has bit c set for each code that
// may be taken. Raises EInOutError when none may.
struct TTransparent_Choice {
    int Code = 0;
    std::optional<std::string> Warning;
};
TTransparent_Choice Choose_Transparent_Code(int Setting_Code, std::uint32_t Opaque, std::uint32_t Allowed = 0xFFFF);
