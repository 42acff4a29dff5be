#pragma once
// Running a step of a test with the rights of an ordinary user, so that file
// modes that refuse access refuse it also when the suite runs as the superuser
// (as it does in CI), whom no mode refuses anything.

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

// The user and group that the superuser drops to: "nobody" and "nogroup".
constexpr uid_t Ordinary_User_Id = 65534;
constexpr gid_t Ordinary_Group_Id = 65534;

struct TUser_Run {
    bool Ran = false;     // false: the step could not run as an ordinary user
    std::string Reason;   // why, when it did not
    std::string Outcome;  // what the step returned
};

// Runs Prepare, then Step as an ordinary user, and gives back what Step
// returned. A test process of an ordinary user runs both as they stand. The
// superuser first hands Folder and everything in it to user and group 65534,
// so that only the modes decide and not the owner, then runs Prepare (which
// sets those modes; a change of owner may clear mode bits, so it comes after),
// then Step in a child process that drops its supplementary groups, then its
// group id, then its user id, before acting. The child sends Step's text back
// through a pipe. Ran is false, with the reason, only where the drop is
// impossible here.
inline TUser_Run Run_As_Ordinary_User(const std::filesystem::path& Folder, const std::function<void()>& Prepare,
                                      const std::function<std::string()>& Step) {
    TUser_Run Run;
    if (geteuid() != 0) {
        Prepare();
        Run.Ran = true;
        Run.Outcome = Step();
        return Run;
    }
    std::error_code Error;
    if (lchown(Folder.c_str(), Ordinary_User_Id, Ordinary_Group_Id) != 0) {
        Run.Reason = "cannot hand " + Folder.string() + " to user 65534: " + std::strerror(errno);
        return Run;
    }
    for (auto It = std::filesystem::recursive_directory_iterator(Folder, Error);
         !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error))
        if (lchown(It->path().c_str(), Ordinary_User_Id, Ordinary_Group_Id) != 0) {
            Run.Reason = "cannot hand " + It->path().string() + " to user 65534: " + std::strerror(errno);
            return Run;
        }
    Prepare();

    int Pipe[2];
    if (pipe(Pipe) != 0) {
        Run.Reason = std::string("no pipe to a child process: ") + std::strerror(errno);
        return Run;
    }
    const pid_t Child = fork();
    if (Child < 0) {
        Run.Reason = std::string("no child process: ") + std::strerror(errno);
        close(Pipe[0]);
        close(Pipe[1]);
        return Run;
    }
    if (Child == 0) {
        // Exit code 0: Step ran and its text follows; 1: the text says why not.
        close(Pipe[0]);
        int Code = 1;
        std::string Text;
        if (setgroups(0, nullptr) != 0 || setgid(Ordinary_Group_Id) != 0 || setuid(Ordinary_User_Id) != 0) {
            Text = std::string("cannot drop to user and group 65534 (a user namespace without them?): ") +
                   std::strerror(errno);
        } else if (setuid(0) == 0) {
            Text = "the superuser's rights could be taken back after dropping them";
        } else if (access(Folder.c_str(), R_OK | X_OK) != 0) {
            Text = "user 65534 cannot reach " + Folder.string() + " (a folder above it is closed to others)";
        } else {
            try {
                Text = Step();
                Code = 0;
            } catch (const std::exception& Escaped) {
                Text = std::string("an error escaped the step: ") + Escaped.what();
                Code = 2;
            } catch (...) {
                Text = "an error escaped the step";
                Code = 2;
            }
        }
        for (std::size_t Done = 0; Done < Text.size();) {
            const ssize_t Count = write(Pipe[1], Text.data() + Done, Text.size() - Done);
            if (Count <= 0) break;
            Done += static_cast<std::size_t>(Count);
        }
        close(Pipe[1]);
        _exit(Code);
    }
    close(Pipe[1]);
    std::string Text;
    char Buffer[4096];
    for (ssize_t Count; (Count = read(Pipe[0], Buffer, sizeof Buffer)) != 0;) {
        if (Count < 0) {
            if (errno == EINTR) continue;
            break;
        }
        Text.append(Buffer, static_cast<std::size_t>(Count));
    }
    close(Pipe[0]);
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(Status) && WEXITSTATUS(Status) == 0) {
        Run.Ran = true;
        Run.Outcome = Text;
    } else if (WIFEXITED(Status) && WEXITSTATUS(Status) == 1) {
        Run.Reason = Text;
    } else {
        // The step itself failed: that is the test's failure, not a reason to skip.
        Run.Ran = true;
        Run.Outcome = WIFEXITED(Status) ? Text
                                        : "the child process ended by signal " + std::to_string(WTERMSIG(Status));
    }
    return Run;
}
