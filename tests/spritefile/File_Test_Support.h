#pragma once
// Helpers of the sprite file tests: whole-file reads and writes, and filling
// the store; with them the temporary folder and the state comparison that every
// layer's tests share.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/Cell_Values.h"
#include "model/Variables.h"
#include "support/Same_State.h"
#include "support/Temp_Folder.h"

inline void Write_Bytes(const std::string& Path, const std::string& Bytes) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    ASSERT_TRUE(Out.good()) << Path;
}

inline std::string Read_Bytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Every cell of every sprite, and of the scratch sprite, set to Color.
inline void Fill_Store(TEditor_State& State, TColor Color) {
    for (auto& Sprite : State.Sprites)
        for (auto& Column : Sprite) Column.fill(Color);
    for (auto& Column : State.Temp_Sprite) Column.fill(Color);
}

// The cell value of a sprite-file character that sets a cell.
inline TColor Color_Of(char File_Char) {
    const auto Color = Cell_Of_File_Char(File_Char);
    EXPECT_TRUE(Color.has_value()) << "'" << File_Char << "' sets no cell";
    return Color.value_or(clBackground);
}
