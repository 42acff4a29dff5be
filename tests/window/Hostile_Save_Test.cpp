// Save Sprites when the save cannot complete, one table: the file-size limit
// reached in the middle of the write, a folder that does not exist, a target
// that is a folder, a folder on the path that is a file. The error box names
// the problem, the folder holds what it held (the former file whole, no
// temporary file) and the set still counts as unsaved.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "Window_Fixture.h"
#include "spritefile/File_Test_Support.h"
#include "support/File_Size_Limit.h"

namespace {

struct TSave_Fault {
    const char* Name;
    const char* Target;  // inside the test's folder
    // Puts the former file or folder in place.
    std::function<void(const std::string& Target)> Prepare;
    int Error_Number;   // the system error the box names
    rlim_t Size_Limit;  // 0: none
};

void PrintTo(const TSave_Fault& Fault, std::ostream* Out) { *Out << Fault.Name; }

const std::string Former_Bytes = "'CellWrt Generated Sprites\r\n'former\r\n1,1\r\n7\r\n";

class Hostile_Save : public Window_Test, public testing::WithParamInterface<TSave_Fault> {};

TEST_P(Hostile_Save, Names_The_Problem_And_Keeps_The_Former_File) {
    const TSave_Fault& Fault = GetParam();
    TTemp_Folder Folder;
    const std::string Target = Folder.Path(Fault.Target);
    Fault.Prepare(Target);
    const std::string Former_Listing = Folder.Listing();

    // One painted cell: the set counts as unsaved.
    Click(Form->Pan_col7);
    Press(Qt::LeftButton, 30, 30);
    Release(Qt::LeftButton, 30, 30);
    ASSERT_FALSE(State->Sprites_Saved);

    Dialog_Answers.push_back(QString::fromStdString(Target));
    {
        std::unique_ptr<TFile_Size_Limit> Limit;
        if (Fault.Size_Limit != 0) {
            Limit = std::make_unique<TFile_Size_Limit>(Fault.Size_Limit);
            ASSERT_TRUE(Limit->Active);
        }
        Click(Form->Btn_Save);
    }

    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find("\"" + Target + "\""), std::string::npos) << Shown[0];
    EXPECT_NE(Shown[0].find(std::strerror(Fault.Error_Number)), std::string::npos) << Shown[0];
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_EQ(State->File_Name, Target);
    EXPECT_EQ(Folder.Listing(), Former_Listing) << "a file was left, changed or removed";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Hostile_Save,
    testing::Values(TSave_Fault{"File_Size_Limit_Mid_Write", "set.spr",
                                [](const std::string& Target) { Write_Bytes(Target, Former_Bytes); }, EFBIG, 300},
                    TSave_Fault{"Missing_Folder", "no such folder/set.spr", [](const std::string&) {}, ENOENT, 0},
                    TSave_Fault{"Target_Is_A_Folder", "set.spr",
                                [](const std::string& Target) {
                                    std::filesystem::create_directory(Target);
                                    Write_Bytes(Target + "/inside", Former_Bytes);
                                },
                                EISDIR, 0},
                    TSave_Fault{"Folder_On_The_Path_Is_A_File", "former.spr/new.spr",
                                [](const std::string& Target) {
                                    Write_Bytes(std::filesystem::path(Target).parent_path().string(), Former_Bytes);
                                },
                                ENOTDIR, 0}),
    [](const testing::TestParamInfo<TSave_Fault>& Info) { return std::string(Info.param.Name); });

}  // namespace
