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

// The message of a read whose header number Conversion refused (the
// conversion's own message): it names the file and the line, then ends so.
inline std::string Header_Refusal_Tail(const std::string& Conversion) {
    return " is no header (" + Conversion + "). Open a sprite file, or make that line a header such as \"16,4\".";
}
inline testing::AssertionResult Is_Header_Refusal(const std::string& Message, const std::string& Path,
                                                  const std::string& Conversion) {
    const std::string Head = "\"" + Path + "\" is not a sprite file: its line ";
    const std::string Tail = Header_Refusal_Tail(Conversion);
    if (Message.rfind(Head, 0) == 0 && Message.size() >= Head.size() + Tail.size() &&
        Message.compare(Message.size() - Tail.size(), Tail.size(), Tail) == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "message: " << Message << "\nexpected: " << Head << "...," << Tail;
}
