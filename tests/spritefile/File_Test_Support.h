#pragma once
// Helpers of the sprite file tests: a temporary folder per test, whole-file
// reads and writes, and comparisons of editor states that name what differs.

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

#include "model/Variables.h"

// A fresh folder under Base (the system's temporary folder unless given),
// removed with everything in it when the test ends.
class TTemp_Folder {
public:
    explicit TTemp_Folder(const std::filesystem::path& Base = std::filesystem::temp_directory_path()) {
        static std::atomic<int> Counter{0};
        std::random_device Random;
        Folder = Base / ("cellwright-file-" + std::to_string(getpid()) + "-" + std::to_string(Counter++) + "-" +
                         std::to_string(Random()));
        std::filesystem::create_directory(Folder);
    }
    ~TTemp_Folder() {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
    TTemp_Folder(const TTemp_Folder&) = delete;
    TTemp_Folder& operator=(const TTemp_Folder&) = delete;

    std::string Path(const std::string& Name) const { return (Folder / Name).string(); }
    const std::filesystem::path& Root() const { return Folder; }

    // Names of everything in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

private:
    std::filesystem::path Folder;
};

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

// The first cell in which two stores differ, or an empty text.
inline std::string First_Store_Difference(const TEditor_State& Actual, const TEditor_State& Expected) {
    for (std::size_t S = 0; S < Actual.Sprites.size(); ++S)
        for (std::size_t X = 0; X < Sprite_Cells; ++X)
            for (std::size_t Y = 0; Y < Sprite_Cells; ++Y)
                if (Actual.Sprites[S][X][Y] != Expected.Sprites[S][X][Y]) {
                    std::ostringstream Out;
                    Out << "Sprites[" << S << "][" << X << "][" << Y << "] is 0x" << std::hex
                        << Actual.Sprites[S][X][Y] << ", expected 0x" << Expected.Sprites[S][X][Y];
                    return Out.str();
                }
    for (std::size_t X = 0; X < Sprite_Cells; ++X)
        for (std::size_t Y = 0; Y < Sprite_Cells; ++Y)
            if (Actual.Temp_Sprite[X][Y] != Expected.Temp_Sprite[X][Y])
                return "Temp_Sprite[" + std::to_string(X) + "][" + std::to_string(Y) + "] differs";
    return "";
}

// Every member of the two states is the same.
inline void Expect_Same_State(const TEditor_State& Actual, const TEditor_State& Expected) {
    EXPECT_EQ(First_Store_Difference(Actual, Expected), "");
    EXPECT_EQ(Actual.Sprite_Width, Expected.Sprite_Width);
    EXPECT_EQ(Actual.Sprite_Height, Expected.Sprite_Height);
    EXPECT_EQ(Actual.First_Sprite, Expected.First_Sprite);
    EXPECT_EQ(Actual.Last_Sprite, Expected.Last_Sprite);
    EXPECT_EQ(Actual.Actual_Sprite, Expected.Actual_Sprite);
    EXPECT_EQ(Actual.Case_Size, Expected.Case_Size);
    EXPECT_EQ(Actual.Mini_Case_Size, Expected.Mini_Case_Size);
    EXPECT_EQ(Actual.Case_X, Expected.Case_X);
    EXPECT_EQ(Actual.Case_Y, Expected.Case_Y);
    EXPECT_EQ(Actual.Mouse_State, Expected.Mouse_State);
    EXPECT_EQ(Actual.Act_Color, Expected.Act_Color);
    EXPECT_EQ(Actual.Sprites_Saved, Expected.Sprites_Saved);
    EXPECT_EQ(Actual.Range_Question_Answered, Expected.Range_Question_Answered);
    EXPECT_EQ(Actual.Anim_From, Expected.Anim_From);
    EXPECT_EQ(Actual.Anim_To, Expected.Anim_To);
    EXPECT_EQ(Actual.Anim_Frame, Expected.Anim_Frame);
    EXPECT_EQ(Actual.Anim_Interval, Expected.Anim_Interval);
    EXPECT_EQ(Actual.File_Name, Expected.File_Name);
    EXPECT_EQ(Actual.App_Path, Expected.App_Path);
}

// The cell value of a sprite-file character that sets a cell.
inline TColor Color_Of(char File_Char) {
    const auto Color = Color_Of_File_Char(File_Char);
    EXPECT_TRUE(Color.has_value()) << "'" << File_Char << "' sets no cell";
    return Color.value_or(clBackground);
}
