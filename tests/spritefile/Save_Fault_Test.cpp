// Saves that fail part-way or cannot start: the file-size limit reached in the
// middle of a write, a folder that does not exist, a target that is a folder.
// Each time the former file stays whole, no temporary file is left and the
// error names the problem.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Sprite_File.h"

namespace {

// How the save in the child process ended, as its exit code.
constexpr int Child_Refused = 0;  // EInOutError, its message on the pipe
constexpr int Child_Saved = 1;
constexpr int Child_Other = 2;    // anything else escaped

struct TChild_Result {
    int Exit_Code = -1;
    std::string Message;
};

// Runs Save_File(State) in a child process whose files may not grow past
// Limit bytes; SIGXFSZ is ignored there, so a write past the limit fails with
// EFBIG instead of ending the process.
TChild_Result Save_With_File_Size_Limit(const TEditor_State& State, rlim_t Limit) {
    int Pipe[2];
    if (pipe(Pipe) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit Current {};
        getrlimit(RLIMIT_FSIZE, &Current);
        const struct rlimit Small {Limit, Current.rlim_max};
        int Code = Child_Other;
        std::string Message;
        if (setrlimit(RLIMIT_FSIZE, &Small) != 0) {
            Message = "setrlimit failed";
        } else {
            try {
                Save_File(State);
                Code = Child_Saved;
            } catch (const EInOutError& Error) {
                Code = Child_Refused;
                Message = Error.Message();
            } catch (...) {
                Message = "another error escaped";
            }
        }
        if (write(Pipe[1], Message.data(), Message.size()) < 0) Code = Child_Other;
        close(Pipe[1]);
        _exit(Code);
    }
    close(Pipe[1]);
    TChild_Result Result;
    char Buffer[4096];
    ssize_t Count;
    while ((Count = read(Pipe[0], Buffer, sizeof Buffer)) > 0) Result.Message.append(Buffer, static_cast<std::size_t>(Count));
    close(Pipe[0]);
    int Status = 0;
    if (Child < 0 || waitpid(Child, &Status, 0) != Child) {
        ADD_FAILURE() << "the child process could not be run";
        return Result;
    }
    if (WIFEXITED(Status))
        Result.Exit_Code = WEXITSTATUS(Status);
    else
        ADD_FAILURE() << "the child process ended by signal " << WTERMSIG(Status);
    return Result;
}

class Save_Fault : public testing::Test {
protected:
    void SetUp() override {
        for (auto& Sprite : State.Sprites) Sprite[0][0] = Palette_Color(7);
        Former_Bytes = "'CellWrt Generated Sprites\r\n'former\r\n1,2\r\n7\r\n0\r\n";
    }

    TTemp_Folder Folder;
    TEditor_State State;
    std::string Former_Bytes;
};

TEST_F(Save_Fault, File_Size_Limit_Mid_Write_Keeps_The_Former_File) {
    State.File_Name = Folder.Path("set.spr");
    Write_Bytes(State.File_Name, Former_Bytes);
    // The default set is 483 lines, far more than the limit lets through.
    const TChild_Result Result = Save_With_File_Size_Limit(State, 300);

    EXPECT_EQ(Result.Exit_Code, Child_Refused) << Result.Message;
    EXPECT_NE(Result.Message.find("\"" + State.File_Name + "\""), std::string::npos) << Result.Message;
    EXPECT_NE(Result.Message.find(std::strerror(EFBIG)), std::string::npos) << Result.Message;
    EXPECT_EQ(Read_Bytes(State.File_Name), Former_Bytes);
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"set.spr"});
}

// The same limit with room for the whole file: the save goes through, so the
// failure above is the limit's and not the child's.
TEST_F(Save_Fault, File_Size_Limit_Above_The_File_Lets_It_Through) {
    State.File_Name = Folder.Path("set.spr");
    Write_Bytes(State.File_Name, Former_Bytes);
    const TChild_Result Result = Save_With_File_Size_Limit(State, 1 << 20);

    EXPECT_EQ(Result.Exit_Code, Child_Saved) << Result.Message;
    EXPECT_EQ(Read_Bytes(State.File_Name).substr(0, 27), "'CellWrt Generated Sprites\r");
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"set.spr"});
}

TEST_F(Save_Fault, Missing_Folder_Is_Named_And_Nothing_Is_Made) {
    State.File_Name = Folder.Path("no such folder/set.spr");
    try {
        Save_File(State);
        ADD_FAILURE() << "the set was saved";
    } catch (const EInOutError& Error) {
        EXPECT_NE(Error.Message().find("\"" + State.File_Name + "\""), std::string::npos) << Error.Message();
        EXPECT_NE(Error.Message().find(std::strerror(ENOENT)), std::string::npos) << Error.Message();
    }
    EXPECT_TRUE(Folder.Entries().empty());
}

TEST_F(Save_Fault, Target_That_Is_A_Folder_Keeps_The_Folder_And_Its_Content) {
    State.File_Name = Folder.Path("set.spr");
    std::filesystem::create_directory(State.File_Name);
    Write_Bytes(State.File_Name + "/inside", Former_Bytes);
    try {
        Save_File(State);
        ADD_FAILURE() << "the set was saved";
    } catch (const EInOutError& Error) {
        EXPECT_NE(Error.Message().find("\"" + State.File_Name + "\""), std::string::npos) << Error.Message();
        EXPECT_NE(Error.Message().find(std::strerror(EISDIR)), std::string::npos) << Error.Message();
    }
    EXPECT_TRUE(std::filesystem::is_directory(State.File_Name));
    EXPECT_EQ(Read_Bytes(State.File_Name + "/inside"), Former_Bytes);
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"set.spr"});
}

}  // namespace
