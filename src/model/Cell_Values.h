#pragma once
// The seventeen cell values of a sixteen-colour set and their sprite-file
// characters: transparent (a space) and the characters 0 to 9 and A to F.
//
// A cell holds its character, not a colour: the set's target decides how each
// character looks. The transparent value and 0 to 7 are the values the nine-entry
// palette of unit Variables has always held, so every set, file and test of the
// Colour Maximite keeps its values. The characters 8 to F are references in the
// colour form's palette-index form, 0x010000nn for colour number nn: like the
// system-colour reference of a transparent cell they name no colour of their
// own, so copies, flips, undo steps and comparisons move them as plain values,
// and nothing can draw them without asking the target.

#include <array>
#include <cstdint>
#include <optional>

#include "model/Variables.h"

constexpr TColor clColour8 = 0x01000008;
constexpr TColor clColour9 = 0x01000009;
constexpr TColor clColourA = 0x0100000A;
constexpr TColor clColourB = 0x0100000B;
constexpr TColor clColourC = 0x0100000C;
constexpr TColor clColourD = 0x0100000D;
constexpr TColor clColourE = 0x0100000E;
constexpr TColor clColourF = 0x0100000F;

constexpr int Cell_Value_Count = 17;

// The cell values in the palette's order. Index 0 is the transparent entry;
// index 1 + k is colour number k (0 to 15), whose character the file holds.
// The first nine entries are the nine of Palette, in its order; the characters
// 8 to F follow.
constexpr std::array<TPalette_Entry, Cell_Value_Count> Cell_Values = [] {
    constexpr std::array<TColor, 8> Sixteen_Colour_Cells = {clColour8, clColour9, clColourA, clColourB,
                                                            clColourC, clColourD, clColourE, clColourF};
    std::array<TPalette_Entry, Cell_Value_Count> Values{};
    for (std::size_t I = 0; I < Palette.size(); ++I) Values[I] = Palette[I];
    for (std::size_t I = 0; I < Sixteen_Colour_Cells.size(); ++I)
        Values[Palette.size() + I] = {Sixteen_Colour_Cells[I], "89ABCDEF"[I]};
    return Values;
}();

// The index in Cell_Values of the transparent entry.
constexpr int Transparent_Cell = 0;

// The cell value of colour number Number (0 to 15).
constexpr TColor Cell_Of_Colour_Number(int Number) { return Cell_Values[static_cast<std::size_t>(Number) + 1].Color; }

// The sprite-file character of the cell value at Index (0 to 16).
constexpr char File_Char_Of_Index(int Index) { return " 0123456789ABCDEF"[Index]; }

// The sprite-file character of a cell value, or none for a value that is no
// cell value.
std::optional<char> Cell_File_Char(TColor Value);

// The cell value a sprite-file character stands for: a space, 0 to 9, A to F,
// and a to f as A to F; none for every other character.
std::optional<TColor> Cell_Of_File_Char(char Char);

namespace Cell_Values_Detail {

// A key of 5 bits that tells the seventeen values apart with one
// multiplication and no branch: the top bits of the value times a constant
// found by trying, which gives each cell value a slot of its own.
constexpr std::uint32_t Key_Multiplier = 0x3A1890C7u;
constexpr std::size_t Key(TColor Value) { return static_cast<std::uint32_t>(Value * Key_Multiplier) >> 27; }

struct TSlot {
    TColor Value = 0;
    int Index = -1;
};

constexpr std::array<TSlot, 32> Slots = [] {
    std::array<TSlot, 32> Table{};
    // A slot no cell value uses holds a value of another key (black's key is
    // 0, 1's is not), so that no value matches it.
    for (std::size_t K = 0; K < Table.size(); ++K) Table[K] = {K == 0 ? 1u : 0u, -1};
    for (std::size_t I = 0; I < Cell_Values.size(); ++I)
        Table[Key(Cell_Values[I].Color)] = {Cell_Values[I].Color, static_cast<int>(I)};
    return Table;
}();

}  // namespace Cell_Values_Detail

// The index in Cell_Values of a cell value, or -1 for a value that is no cell
// value. Inline and without a search or a branch: every view calls it for
// every cell it draws, and the writer for every cell it saves, and the cells of
// a set come in every order (a test of the references first, then a slot of
// the nine, took three times as long on a mix of all seventeen).
constexpr int Cell_Index(TColor Value) {
    const Cell_Values_Detail::TSlot& Entry = Cell_Values_Detail::Slots[Cell_Values_Detail::Key(Value)];
    return Entry.Value == Value ? Entry.Index : -1;
}
