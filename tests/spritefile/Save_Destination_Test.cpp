// A save into another file than the one its second line names: the bytes are
// those a save to that name writes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "spritefile/Sprite_File.h"
#include "support/Temp_Folder.h"

TEST(Save_Destination, Writes_The_Bytes_Of_A_Save_To_File_Name_Into_Destination) {
    TTemp_Folder Folder;
    TEditor_State State;
    State.Last_Sprite = 2;
    State.Sprites[2][3][4] = clRed;
    State.File_Name = Folder.Path("named.spr");
    const std::string Other = Folder.Path("other.spr");
    Save_File(State, {}, {"'mine"}, Other);
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"other.spr"});
    Save_File(State, {}, {"'mine"});
    const auto Bytes = [](const std::string& Path) {
        std::ifstream In(Path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    };
    EXPECT_EQ(Bytes(Other), Bytes(State.File_Name));
    EXPECT_EQ(Bytes(Other).substr(0, 28 + State.File_Name.size() + 3),
              "'CellWrt Generated Sprites\r\n'" + State.File_Name + "\r\n");
}
