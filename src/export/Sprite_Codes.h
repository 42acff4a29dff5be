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
#include <memory>
#include <optional>
#include <span>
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

// The codes of sprites of one size, one after another in one block of
// memory: List[K] is the K-th sprite's, row by row, top row first, each row
// left to right.
class TSprite_Code_List {
public:
    class TIterator {
    public:
        TIterator(const TSprite_Code_List* List, std::size_t K) : List_(List), K_(K) {}
        std::span<const std::uint8_t> operator*() const { return (*List_)[K_]; }
        TIterator& operator++() {
            ++K_;
            return *this;
        }
        bool operator==(const TIterator& Other) const { return K_ == Other.K_; }

    private:
        const TSprite_Code_List* List_;
        std::size_t K_;
    };

    TSprite_Code_List() = default;
    // Count sprites of Cells codes each, not yet written.
    TSprite_Code_List(std::size_t Count, std::size_t Cells)
        : Codes_(std::make_unique_for_overwrite<std::uint8_t[]>(Count * Cells)), Count_(Count), Cells_(Cells) {}

    std::size_t size() const { return Count_; }
    std::span<const std::uint8_t> operator[](std::size_t K) const { return {Codes_.get() + K * Cells_, Cells_}; }
    TIterator begin() const { return {this, 0}; }
    TIterator end() const { return {this, Count_}; }
    // The codes of every sprite, to write.
    std::span<std::uint8_t> All() { return {Codes_.get(), Count_ * Cells_}; }

private:
    std::unique_ptr<std::uint8_t[]> Codes_;
    std::size_t Count_ = 0;
    std::size_t Cells_ = 0;
};

struct TSprite_Codes {
    int Width = 0;   // cells across each sprite
    int Height = 0;  // cells down
    std::int32_t First = 1;
    // The codes of each sprite from First.
    TSprite_Code_List Sprites;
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

// The table of sprites Options.First to Options.Last of Set, from one look
// at which cell values they hold; raises what Sprite_Codes_Of raises.
TCode_Table Code_Table_Of(const TSprite_Set& Set, const TCode_Options& Options);

// The same when the cell values those sprites hold are known: bit i of Seen
// for the value at index i of Cell_Values. With Seen 0 it is the table to
// try first: the one every set gets whose transparent cells may take the
// Transparent Colour, to be made again from what the sprites turn out to
// hold.
TCode_Table Code_Table_For(const TSprite_Set& Set, const TCode_Options& Options, std::uint32_t Seen);

// Writes the codes of sprite N of Set (Table.First to Table.Last) to Out:
// Table.Width x Table.Height bytes, row by row. Returns the cell values it
// holds, as Seen above.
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
