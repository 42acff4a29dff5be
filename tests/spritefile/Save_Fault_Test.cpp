// Saves that fail part-way or cannot start, one table: the file-size limit
// reached in the middle of a write, a folder that does not exist, a target
// that is a folder, a folder on the path that is a file, a folder closed to
// new files and a read-only file. Each time the error names the path and the
// system's reason, and the folder holds what it held before: the former file
// whole with its mode, no temporary file.
//
// The last two need an ordinary user, since no mode refuses the superuser: a
// run as the superuser takes them to user 65534 in a child process.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "spritefile/Sprite_File.h"
#include "support/File_Size_Limit.h"
#include "support/Ordinary_User.h"
#include "sysutils/SysUtils.h"

namespace {

// A former file of a thousand lines, far longer than the size limit lets through.
std::string Former_Bytes() {
    std::string Bytes = "'CellWrt Generated Sprites\r\n'former\r\n1,2\r\n7\r\n0\r\n";
    for (int I = 0; I < 1000; ++I) Bytes += "'former line " + std::to_string(I) + "\r\n";
    return Bytes;
}

void Former_File(const std::string& Target) { Write_Bytes(Target, Former_Bytes()); }

struct TSave_Fault {
    const char* Name;
    const char* Target;  // inside the test's folder
    // Puts what stands there before the save in place.
    std::function<void(const std::string& Target)> Prepare;
    int Error_Number;       // the system error the message names
    rlim_t Size_Limit = 0;  // 0: none
    // Closes the target or its folder to an ordinary user, who then saves.
    std::function<void(const std::string& Target)> Lock = nullptr;
};

void PrintTo(const TSave_Fault& Fault, std::ostream* Out) { *Out << Fault.Name; }

const TSave_Fault Save_Faults[] = {
    {"File_Size_Limit_Mid_Write", "set.spr", Former_File, EFBIG, 300},
    {"Missing_Folder", "no such folder/set.spr", [](const std::string&) {}, ENOENT},
    {"Target_Is_A_Folder", "set.spr",
     [](const std::string& Target) {
         std::filesystem::create_directory(Target);
         Former_File(Target + "/inside");
     },
     EISDIR},
    {"Target_Is_A_Folder_Named_With_Its_Slash", "set.spr/",
     [](const std::string& Target) {
         std::filesystem::create_directory(Target);
         Former_File(Target + "inside");
     },
     EISDIR},
    {"Folder_On_The_Path_Is_A_File", "set.spr/new.spr",
     [](const std::string& Target) { Former_File(std::filesystem::path(Target).parent_path().string()); }, ENOTDIR},
    {"Locked_Folder", "set.spr", Former_File, EACCES, 0,
     [](const std::string& Target) { chmod(std::filesystem::path(Target).parent_path().c_str(), 0500); }},
    {"Read_Only_File", "set.spr", Former_File, EACCES, 0,
     [](const std::string& Target) { chmod(Target.c_str(), 0444); }},
};

// The set a save writes: the default range with one white cell per sprite.
TEditor_State Painted_Set() {
    TEditor_State State;
    for (auto& Sprite : State.Sprites) Sprite[0][0] = Palette_Color(7);
    return State;
}

// Saves State and returns the error's message, or "saved".
std::string Save_Outcome(const TEditor_State& State, rlim_t Size_Limit) {
    try {
        std::optional<TFile_Size_Limit> Limit;
        if (Size_Limit != 0 && !Limit.emplace(Size_Limit).Active) return "the file-size limit could not be set";
        Save_File(State);
        return "saved";
    } catch (const EInOutError& Error) {
        return Error.Message();
    }
}

class Save_Fault : public testing::TestWithParam<TSave_Fault> {};

TEST_P(Save_Fault, Names_The_Problem_And_Leaves_The_Folder_As_It_Was) {
    const TSave_Fault& Fault = GetParam();
    TTemp_Folder Folder;
    TEditor_State State = Painted_Set();
    State.File_Name = Folder.Path(Fault.Target);
    Fault.Prepare(State.File_Name);

    std::string Former_Listing;
    std::string Outcome;
    if (Fault.Lock) {
        const TUser_Run Run = Run_As_Ordinary_User(
            Folder.Root(),
            [&] {
                Fault.Lock(State.File_Name);
                Former_Listing = Folder.Listing();
            },
            [&] { return Save_Outcome(State, Fault.Size_Limit); });
        if (!Run.Ran) GTEST_SKIP() << Run.Reason;
        Outcome = Run.Outcome;
    } else {
        Former_Listing = Folder.Listing();
        Outcome = Save_Outcome(State, Fault.Size_Limit);
    }

    EXPECT_NE(Outcome.find("\"" + State.File_Name + "\""), std::string::npos) << Outcome;
    EXPECT_NE(Outcome.find(std::strerror(Fault.Error_Number)), std::string::npos) << Outcome;
    EXPECT_EQ(Folder.Listing(), Former_Listing);
    // A folder or a file that may not be written to is named, with what to do.
    const std::string Folder_Name = std::filesystem::path(State.File_Name).parent_path().string();
    if (std::string(Fault.Name) == "Locked_Folder") {
        EXPECT_NE(Outcome.find("the folder \"" + Folder_Name +
                               "\" may not be written to (Permission denied). Save "
                               "into another folder"),
                  std::string::npos)
            << Outcome;
    }
    if (std::string(Fault.Name) == "Read_Only_File") {
        EXPECT_NE(Outcome.find("the file may not be written to (Permission denied). Save it under another name"),
                  std::string::npos)
            << Outcome;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, Save_Fault, testing::ValuesIn(Save_Faults),
                         [](const testing::TestParamInfo<TSave_Fault>& Info) { return std::string(Info.param.Name); });

// The same limit with room for the whole file: the save goes through, so the
// failure in the table is the limit's.
TEST(Save_Fault_Control, File_Size_Limit_Above_The_File_Lets_It_Through) {
    TTemp_Folder Folder;
    TEditor_State State = Painted_Set();
    State.File_Name = Folder.Path("set.spr");
    Former_File(State.File_Name);
    EXPECT_EQ(Save_Outcome(State, 1 << 20), "saved");
    EXPECT_EQ(Read_Bytes(State.File_Name).substr(0, 27), "'CellWrt Generated Sprites\r");
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"set.spr"});
}

}  // namespace
