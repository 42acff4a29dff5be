#pragma once
// The time and the memory that one step takes, measured: a command run as a
// child process (its peak resident memory from the system's account of it),
// or a step of this process (the growth of its peak resident memory, which the
// system lets a process reset for itself).

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// Under AddressSanitizer a process keeps freed memory in quarantine and maps
// shadow memory, so its figures are the sanitizer's, not the program's.
#if defined(__SANITIZE_ADDRESS__)
#define CELLWRIGHT_MEMORY_IS_MEASURABLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CELLWRIGHT_MEMORY_IS_MEASURABLE 0
#endif
#endif
#ifndef CELLWRIGHT_MEMORY_IS_MEASURABLE
#define CELLWRIGHT_MEMORY_IS_MEASURABLE 1
#endif

constexpr bool Memory_Is_Measurable = CELLWRIGHT_MEMORY_IS_MEASURABLE;

struct TResource_Use {
    double Seconds = 0;
    long Peak_MB = 0;    // peak resident memory: of the child, or this process's growth
    bool Ended = false;  // the child ended by itself within the time allowed
    int Exit = -1;       // its exit code, -1 when a signal ended it
    std::string Errors;  // what it wrote to standard error
};

// Runs Program with Arguments, standard input from Input_Path and standard
// output thrown away, for at most Most_Seconds; a child still running then is
// killed. The system's peak of the child also covers the copy of this process
// that the fork makes before the exec, so the figure is an upper bound; this
// process holds little more than the program it runs.
inline TResource_Use Run_Measured(const std::string& Program, const std::vector<std::string>& Arguments,
                                  const std::string& Input_Path, double Most_Seconds = 20) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> Words{Program};
    Words.insert(Words.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> Argv;
    for (std::string& Word : Words) Argv.push_back(Word.data());
    Argv.push_back(nullptr);
    char Errors_Template[] = "/tmp/cellwright-errors-XXXXXX";
    const int Errors_Handle = mkstemp(Errors_Template);
    unlink(Errors_Template);

    TResource_Use Use;
    const auto Start = std::chrono::steady_clock::now();
    const pid_t Child = fork();
    if (Child == 0) {
        // Only calls that are safe after a fork until the exec. Opening the
        // input blocks on a FIFO until its writer comes, as for a shell.
        const int Input = open(Input_Path.c_str(), O_RDONLY);
        const int Null = open("/dev/null", O_WRONLY);
        if (Input < 0 || Null < 0) _exit(126);
        dup2(Input, 0);
        dup2(Null, 1);
        dup2(Errors_Handle, 2);
        execv(Program.c_str(), Argv.data());
        _exit(127);
    }
    if (Child < 0) return Use;
    int Status = 0;
    struct rusage Usage {};
    for (;;) {
        const pid_t Done = wait4(Child, &Status, WNOHANG, &Usage);
        if (Done == Child) {
            Use.Ended = true;
            break;
        }
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() > Most_Seconds) {
            kill(Child, SIGKILL);
            wait4(Child, &Status, 0, &Usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Use.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    Use.Peak_MB = Usage.ru_maxrss / 1024;
    if (Use.Ended && WIFEXITED(Status)) Use.Exit = WEXITSTATUS(Status);
    char Buffer[4096];
    lseek(Errors_Handle, 0, SEEK_SET);
    for (ssize_t Count; (Count = read(Errors_Handle, Buffer, sizeof Buffer)) > 0;)
        Use.Errors.append(Buffer, static_cast<std::size_t>(Count));
    close(Errors_Handle);
    return Use;
}

// The growth of this process's peak resident memory and the time from
// construction to Stop. Measurable is false where the system offers no reset
// of the peak; the growth is then 0.
class TStep_Meter {
public:
    TStep_Meter() {
        std::ofstream Reset("/proc/self/clear_refs");
        Reset << "5";
        Reset.flush();
        Measurable = Reset.good();
        Start_KB = Status_Field("VmRSS:");
        Start = std::chrono::steady_clock::now();
    }

    TResource_Use Stop() const {
        TResource_Use Use;
        Use.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        Use.Ended = true;
        if (Measurable) Use.Peak_MB = std::max(0L, Status_Field("VmHWM:") - Start_KB) / 1024;
        return Use;
    }

    bool Measurable = false;

private:
    static long Status_Field(const std::string& Name) {
        std::ifstream Status("/proc/self/status");
        std::string Word;
        while (Status >> Word)
            if (Word == Name) {
                long Value = 0;
                Status >> Value;
                return Value;
            }
        return 0;
    }

    long Start_KB = 0;
    std::chrono::steady_clock::time_point Start;
};
