#pragma once
// Cell_Index's 32 slots as two tables, a value that is no cell value taking
// the transparent entry's index: the exports look every cell up in them
// without a branch to mispredict (the cells of a drawn sprite come in every
// order), one cell at a time or sixteen.

#include <array>
#include <cstdint>

#include "model/Cell_Values.h"

// The cell value each slot holds.
alignas(64) inline constexpr std::array<TColor, 32> Index_Slot_Values = [] {
    std::array<TColor, 32> Values{};
    for (std::size_t K = 0; K < Values.size(); ++K) Values[K] = Cell_Values_Detail::Slots[K].Value;
    return Values;
}();

// Its index in Cell_Values, or the transparent entry's for a slot no cell
// value takes.
alignas(64) inline constexpr std::array<std::uint32_t, 32> Index_Slot_Indexes = [] {
    std::array<std::uint32_t, 32> Indexes{};
    for (std::size_t K = 0; K < Indexes.size(); ++K) {
        const int Index = Cell_Values_Detail::Slots[K].Index;
        Indexes[K] = static_cast<std::uint32_t>(Index < 0 ? Transparent_Cell : Index);
    }
    return Indexes;
}();

// The index of Value in Cell_Values, or the transparent entry's for a value
// that is no cell value.
inline std::uint8_t Index_Slot_Of(TColor Value) {
    const std::size_t Key = Cell_Values_Detail::Key(Value);
    const auto Match = 0u - static_cast<std::uint32_t>(Index_Slot_Values[Key] == Value);
    return static_cast<std::uint8_t>(Index_Slot_Indexes[Key] & Match);
}
