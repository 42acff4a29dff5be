// The sprite files that ship with the program (the examples and the icon's
// source) load with the editor's reader as sets of 16 x 16 sprites with the
// range their header gives, every sprite of the range drawn, no two frames in a
// row alike, and are byte for byte what the editor writes when it saves them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/Sprite_Operations.h"
#include "model/Variables.h"
#include "spritefile/Sprite_File.h"
#include "support/Temp_Folder.h"

namespace {

struct TShipped_File {
    const char* Name;
    std::string Path;
    int Sprite_Count;
};

// Names the file in test listings in place of its bytes.
void PrintTo(const TShipped_File& File, std::ostream* Out) { *Out << File.Path; }

std::vector<TShipped_File> Shipped_Files() {
    const std::string Examples = CELLWRIGHT_EXAMPLES;
    return {
        {"walker", Examples + "/walker.spr", 4},
        {"ship", Examples + "/ship.spr", 6},
        {"coin", Examples + "/coin.spr", 4},
        {"icon", CELLWRIGHT_ICON_SPRITE, 1},
    };
}

std::string Read_Bytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The lines of Text split at CR LF; a line end of any other form fails the test.
std::vector<std::string> Crlf_Lines(const std::string& Text) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = Text.find("\r\n", Start);
        if (End == std::string::npos) {
            ADD_FAILURE() << "the text does not end with CR LF";
            break;
        }
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
    for (const std::string& Line : Lines)
        if (Line.find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "a line holds a lone CR or LF";
    return Lines;
}

class Shipped_File_Test : public testing::TestWithParam<TShipped_File> {
protected:
    void SetUp() override {
        State = std::make_unique<TEditor_State>();
        State->File_Name = GetParam().Path;
        ASSERT_NO_THROW(Read_Sprite_File(*State)) << GetParam().Path;
    }
    std::unique_ptr<TEditor_State> State;
};

TEST_P(Shipped_File_Test, Loads_As_A_Drawn_Range_Of_16_By_16_Sprites) {
    const int Count = GetParam().Sprite_Count;
    EXPECT_EQ(State->Sprite_Width, 16);
    EXPECT_EQ(State->Sprite_Height, 16);
    EXPECT_EQ(State->First_Sprite, 1);
    EXPECT_EQ(State->Last_Sprite, Count);
    for (int Sprite = 1; Sprite <= Count; ++Sprite)
        EXPECT_TRUE(Check_Sprite_Pixels(*State, Sprite)) << "sprite " << Sprite << " is empty";
    // Rows past the last block would spill into the following sprites.
    EXPECT_FALSE(Check_Sprite_Pixels(*State, Count + 1)) << "the file holds rows past sprite " << Count;
    for (int Sprite = 2; Sprite <= Count; ++Sprite)
        EXPECT_NE(State->Sprites[Sprite - 1], State->Sprites[Sprite])
            << "sprites " << Sprite - 1 << " and " << Sprite << " are the same frame";
}

TEST_P(Shipped_File_Test, Is_What_The_Editor_Writes_When_Saving_It) {
    const TTemp_Folder Folder;
    State->File_Name = Folder.Path(std::string(GetParam().Name) + ".spr");
    ASSERT_NO_THROW(Save_File(*State));
    const std::string Saved = Read_Bytes(State->File_Name);

    const std::vector<std::string> Shipped_Lines = Crlf_Lines(Read_Bytes(GetParam().Path));
    const std::vector<std::string> Saved_Lines = Crlf_Lines(Saved);
    ASSERT_EQ(Shipped_Lines.size(), Saved_Lines.size());
    ASSERT_GE(Shipped_Lines.size(), 3u);
    EXPECT_EQ(Shipped_Lines[0], "'CellWrt Generated Sprites");
    // The second line holds the path the file was saved to, which differs.
    EXPECT_EQ(Shipped_Lines[1].substr(0, 1), "'");
    for (std::size_t Line = 2; Line < Shipped_Lines.size(); ++Line)
        EXPECT_EQ(Shipped_Lines[Line], Saved_Lines[Line]) << "line " << Line + 1;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Shipped_File_Test, testing::ValuesIn(Shipped_Files()),
                         [](const testing::TestParamInfo<TShipped_File>& Info) {
                             return std::string(Info.param.Name);
                         });

}  // namespace
