/*
 * Turns cell values into sprite-file characters and back, using the header's slot table for values
 * and a byte table built here for characters, with the header's tables checked while compiling.
 */
#include "model/Cell_Values.h"

namespace {

constexpr bool Every_Cell_Value_Finds_Its_Index() {
    for (std::size_t I = 0; I < Cell_Values.size(); ++I) {
        // Two values with the same key would share a slot, where the later overwrites the earlier;
        // the earlier then gets -1 here and the build stops.
        if (Cell_Index(Cell_Values[I].Color) != static_cast<int>(I)) return false;
        if (File_Char_Of_Index(static_cast<int>(I)) != Cell_Values[I].File_Char) return false;
    }
    for (std::size_t K = 0; K < Cell_Values_Detail::Slots.size(); ++K) {
        const Cell_Values_Detail::TSlot& Entry = Cell_Values_Detail::Slots[K];
        if (Entry.Index < 0 && Cell_Values_Detail::Key(Entry.Value) == K) return false;
    }
    for (std::size_t I = 0; I < 9; ++I)
        if (Cell_Values[I].Color != Palette[I].Color || Cell_Values[I].File_Char != Palette[I].File_Char) return false;
    return true;
}
static_assert(Every_Cell_Value_Finds_Its_Index(), "a cell value does not find its own index");

// The cell index of each byte of a file, -1 for a byte that is no cell value.
constexpr std::array<signed char, 256> Char_Indexes = [] {
    std::array<signed char, 256> Table{};
    Table.fill(-1);
    for (std::size_t I = 0; I < Cell_Values.size(); ++I) {
        const auto Char = static_cast<unsigned char>(Cell_Values[I].File_Char);
        Table[Char] = static_cast<signed char>(I);
        // Lower-case letters share the index of their capital: 'A' is at 11, so 'a' gives 11 too.
        if (Char >= 'A' && Char <= 'F') Table[Char - 'A' + 'a'] = static_cast<signed char>(I);
    }
    return Table;
}();

}  // namespace

std::optional<char> Cell_File_Char(TColor Value) {
    const int Index = Cell_Index(Value);
    if (Index < 0) return std::nullopt;
    return File_Char_Of_Index(Index);
}

std::optional<TColor> Cell_Of_File_Char(char Char) {
    // Where char is signed, a byte above 127 would be a negative index without this cast.
    const int Index = Char_Indexes[static_cast<unsigned char>(Char)];
    if (Index < 0) return std::nullopt;
    return Cell_Values[static_cast<std::size_t>(Index)].Color;
}
