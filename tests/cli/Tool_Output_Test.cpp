// Where the tool's output goes: a character device or a FIFO as the target of
// each writing command stays what it is and takes the bytes, a socket is
// refused, /dev/stdout is standard output, a replaced file keeps its mode, and
// output lost to a full disk is a failure with one line. Then the one form of
// the error lines: "cellwright-tool: FILE: message", libpng's words folded in.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Tool_Test_Support.h"
#include "spritefile/File_Test_Support.h"
#include "support/Bound_Socket.h"

namespace {

// These tests point the tool's output at targets other than a plain new file, then check the exit
// code, the error line and what became of the target. Writing_Commands gives the tests one table
// of the three writing commands, so a new kind of target is tried on all three with one loop.
// Coin_Sheet must run first, as from-png needs a picture to read.
const QString Coin = Source_Path("examples/coin.spr");
const QString Walker = Source_Path("examples/walker.spr");
// The system's own words for ENOSPC follow the tool's prefix, and the whole line is compared, so a
// change of wording shows here.
const QString Full_Disk_Line = "cellwright-tool: standard output: cannot write: No space left on device";

// One writing command as a table row. Name labels the failures of a loop round, and Start is
// compared with the front of the output only, so the rest may change freely.
struct TWriting {
    const char* Name;
    QStringList Arguments;
    QByteArray Start;  // what the written bytes begin with
};

// The three commands that write a file, each writing to Target; Png is a sheet
// for from-png.
std::vector<TWriting> Writing_Commands(const QString& Target, const QString& Png) {
    return {
        {"to-png", {"to-png", Coin, Target}, QByteArray("\x89PNG\r\n\x1a\n", 8)},
        {"from-png", {"from-png", Png, Target}, "'CellWrt Generated Sprites\r\n"},
        {"to-basic", {"to-basic", Coin, "-o", Target}, "' Sprites of coin.spr"},
    };
}

// A sheet of coin.spr in Folder, for from-png.
QString Coin_Sheet(const TTemp_Folder& Folder) {
    // A failed run is noted with EXPECT, because the ASSERT macros return without a value and
    // cannot stand in a function that returns one.
    const QString Png = Q(Folder.Path("coin.png"));
    EXPECT_EQ(Run_Tool({"to-png", Coin, Png}).Exit, 0);
    return Png;
}

// lstat does not follow links, so a target replaced by a link would be noticed. If the path is
// gone, Info stays zeroed and the result 0 equals none of the file kinds.
mode_t Kind_Of(const std::string& Path) {
    struct stat Info {};
    lstat(Path.c_str(), &Info);
    return Info.st_mode & S_IFMT;
}

TEST(Tool_Output, A_Fifo_Target_Takes_The_Bytes_And_Stays_A_Fifo) {
    TTemp_Folder Folder;
    const QString Png = Coin_Sheet(Folder);
    const std::string Fifo = Folder.Path("out.fifo");
    for (const TWriting& Command : Writing_Commands(Q(Fifo), Png)) {
        SCOPED_TRACE(Command.Name);
        // Each command gets a fresh FIFO, so a target spoilt by one round cannot affect the next.
        // Removing a path that is not there yet is no error.
        std::filesystem::remove(Fifo);
        ASSERT_EQ(mkfifo(Fifo.c_str(), 0644), 0) << std::strerror(errno);
        QByteArray Received;
        std::atomic<bool> Done{false};
        // Opening a FIFO for reading blocks until someone opens it for writing, so this must
        // happen on a thread of its own while the tool runs.
        std::thread Reader([&] {
            const int Handle = open(Fifo.c_str(), O_RDONLY);
            char Block[4096];
            // read gives 0 once the last writer has closed and -1 on an error, and both end the
            // loop. A failed open skips it, because Handle is tested first.
            for (ssize_t Count; Handle >= 0 && (Count = read(Handle, Block, sizeof Block)) > 0;)
                Received.append(Block, Count);
            if (Handle >= 0) close(Handle);
            Done = true;
        });
        const TTool_Run Run = Run_Tool(Command.Arguments);
        // A reader still waiting for its writer (a tool that never opened the
        // FIFO) is let go by a writer that writes nothing.
        while (!Done) {
            // With O_NONBLOCK this open fails at once when nobody is reading, so the loop cannot
            // hang here. When it succeeds, closing it again gives the waiting thread its end of
            // file.
            if (const int Handle = open(Fifo.c_str(), O_WRONLY | O_NONBLOCK); Handle >= 0) close(Handle);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Received belongs to the thread until the join, so it must not be looked at earlier.
        Reader.join();
        EXPECT_EQ(Run.Exit, 0) << Run.Errors();
        EXPECT_TRUE(Received.startsWith(Command.Start)) << Received.left(40).toStdString();
        EXPECT_EQ(Kind_Of(Fifo), S_IFIFO);
        // The exact listing shows that no temporary file is left beside the FIFO.
        EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"coin.png", "out.fifo"}));
    }
}

TEST(Tool_Output, A_Character_Device_Target_Is_Written_And_Stays_A_Device) {
    TTemp_Folder Folder;
    const QString Png = Coin_Sheet(Folder);
    // A command that replaced its target with a plain file would spoil only these nodes, not the
    // devices of the machine. Making them takes a privilege that ordinary users lack, hence the
    // skip.
    const std::string Null = Folder.Path("null");
    const std::string Full = Folder.Path("full");
    // The nodes of /dev/null and /dev/full, made beside the test's files.
    if (mknod(Null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        mknod(Full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "a character device cannot be made here (mknod: " << std::strerror(errno)
                     << "), so writing onto one is not tested";
    for (const TWriting& Command : Writing_Commands(Q(Null), Png)) {
        SCOPED_TRACE(Command.Name);
        const TTool_Run Run = Run_Tool(Command.Arguments);
        EXPECT_EQ(Run.Exit, 0) << Run.Errors();
        EXPECT_EQ(Kind_Of(Null), S_IFCHR);
    }
    // A device that refuses the bytes fails the command with one line.
    for (const TWriting& Command : Writing_Commands(Q(Full), Png)) {
        SCOPED_TRACE(Command.Name);
        const TTool_Run Run = Run_Tool(Command.Arguments);
        EXPECT_EQ(Run.Exit, 1);
        EXPECT_EQ(Run.Err_Lines(),
                  QStringList{"cellwright-tool: " + Q(Full) + ": cannot save: No space left on device"});
        EXPECT_EQ(Kind_Of(Full), S_IFCHR);
    }
    EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"coin.png", "full", "null"}));
}

TEST(Tool_Output, A_Socket_Target_Is_Refused_With_The_Reason) {
    TTemp_Folder Folder;
    const QString Png = Coin_Sheet(Folder);
    const std::string Socket_Path = Folder.Path("sock");
    // The object is kept in a named variable so that it lasts through the loop below.
    const TBound_Socket Socket(Socket_Path);
    ASSERT_TRUE(Socket.Bound()) << Socket_Path << ": " << std::strerror(errno);
    for (const TWriting& Command : Writing_Commands(Q(Socket_Path), Png)) {
        SCOPED_TRACE(Command.Name);
        const TTool_Run Run = Run_Tool(Command.Arguments);
        EXPECT_EQ(Run.Exit, 1);
        // The test must stop here if there is no line, since the next step takes the first one.
        ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
        EXPECT_TRUE(
            Run.Err_Lines()[0].startsWith("cellwright-tool: " + Q(Socket_Path) + ": cannot save: it is a socket"))
            << Run.Errors();
        EXPECT_EQ(Kind_Of(Socket_Path), S_IFSOCK);
    }
}

TEST(Tool_Output, Dev_Stdout_Is_Standard_Output) {
    const TTool_Run Dash = Run_Tool({"to-png", Coin, "-"});
    const TTool_Run Named = Run_Tool({"to-png", Coin, "/dev/stdout"});
    EXPECT_EQ(Named.Exit, 0) << Named.Errors();
    // Without this, two empty outputs would count as equal and the test would pass on nothing.
    EXPECT_FALSE(Named.Out.isEmpty());
    EXPECT_EQ(Named.Out, Dash.Out);
    const TTool_Run Program = Run_Tool({"to-basic", Coin, "-o", "/dev/stdout"});
    EXPECT_EQ(Program.Exit, 0) << Program.Errors();
    EXPECT_EQ(Program.Out, Run_Tool({"to-basic", Coin}).Out);
}

TEST(Tool_Output, A_Replaced_File_Keeps_Its_Mode) {
    TTemp_Folder Folder;
    const QString Png = Coin_Sheet(Folder);
    // Root may replace a read-only file; anyone else keeps a file it may write.
    const mode_t Mode = geteuid() == 0 ? 0444 : 0640;
    const std::string Target = Folder.Path("target");
    for (const TWriting& Command : Writing_Commands(Q(Target), Png)) {
        SCOPED_TRACE(Command.Name);
        // The file is written before its mode is set, because the mode may forbid writing. chmod
        // is used since it sets the bits exactly, without the umask taking part.
        Write_Bytes(Target, "former");
        ASSERT_EQ(chmod(Target.c_str(), Mode), 0);
        const TTool_Run Run = Run_Tool(Command.Arguments);
        EXPECT_EQ(Run.Exit, 0) << Run.Errors();
        EXPECT_TRUE(QByteArray::fromStdString(Read_Bytes(Target)).startsWith(Command.Start));
        struct stat Info {};
        ASSERT_EQ(stat(Target.c_str(), &Info), 0);
        // The mask drops the file kind and keeps the permission bits with set-user-ID,
        // set-group-ID and sticky. A file newly made under the common umask 022 would have 0644,
        // which differs from both modes used here.
        EXPECT_EQ(Info.st_mode & 07777, Mode);
    }
}

TEST(Tool_Output, Output_Lost_To_A_Full_Disk_Is_A_Failure_With_One_Line) {
    // Each case must print something and still succeed, for otherwise no output would be lost. The
    // check in text form therefore needs a sample with findings that are not errors, while the
    // JSON form prints a document in any case.
    const QStringList Cases[] = {
        {"info", Coin},
        {"check", "--target", "picomite", Walker},
        {"check", "--format", "json", Coin},
        {"to-basic", Coin},
        {"to-png", Coin, "-"},
        {"--help"},
    };
    for (const QStringList& Arguments : Cases) {
        SCOPED_TRACE(Arguments.join(' ').toStdString());
        ASSERT_EQ(Run_Tool(Arguments).Exit, 0);  // the same command fine where its output goes
        // Writes to /dev/full fail as on a full disk, so the exit code must turn from 0 to 1
        // although the work itself succeeded.
        const TTool_Run Run = Run_Tool(Arguments, {}, "/dev/full");
        EXPECT_EQ(Run.Exit, 1);
        EXPECT_EQ(Run.Err_Lines(), QStringList{Full_Disk_Line}) << Run.Errors();
    }
}

TEST(Tool_Errors, Libpng_Words_Are_Folded_Into_The_One_Line) {
    TTemp_Folder Folder;
    const QString Png = Coin_Sheet(Folder);
    QByteArray Bytes = QByteArray::fromStdString(Read_Bytes(Png.toStdString()));
    // The chunk's data begins after its four-letter type. If the type is not found, indexOf gives
    // -1 and Data becomes 3, which the next check refuses.
    const qsizetype Data = Bytes.indexOf("IDAT") + 4;
    ASSERT_GT(Data, 4);
    // Sixteen bytes are changed, starting 8 bytes into the data, so the chunk's length and type
    // stay intact and the damage lies in the compressed stream. XOR with a value other than 0
    // changes every byte it touches.
    for (qsizetype I = Data + 8; I < Data + 24; ++I) Bytes[I] = static_cast<char>(Bytes[I] ^ 0x55);
    const std::string Damaged = Folder.Path("damaged.png");
    Write_Bytes(Damaged, Bytes.toStdString());
    const TTool_Run Run = Run_Tool({"from-png", Q(Damaged), Q(Folder.Path("out.spr"))});
    EXPECT_EQ(Run.Exit, 1);
    ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
    EXPECT_TRUE(Run.Err_Lines()[0].startsWith("cellwright-tool: " + Q(Damaged) + ": is a damaged PNG image"))
        << Run.Errors();
    EXPECT_TRUE(Run.Err_Lines()[0].contains("(libpng error: ")) << Run.Errors();
}

TEST(Tool_Errors, Each_Names_The_File_Or_The_Command_Once_At_The_Front) {
    TTemp_Folder Folder;
    const std::string Huge = Folder.Path("huge.png");
    Write_Bytes(Huge, "\x89PNG\r\n\x1a\n");
    // The file is stretched to 65 MB, just past the limit of 64 MB, without writing that much. Its
    // front still looks like a PNG, so the size is what gets it refused.
    std::filesystem::resize_file(Huge, 65 * 1024 * 1024);
    const std::string Missing_Folder = Folder.Path("none/out.spr");
    const std::string Missing = Folder.Path("none.spr");
    struct TCase {
        QStringList Arguments;
        QString Line;  // the whole error line
    };
    // The last case is a well-formed range that goes past the four sprites of the sample, so it
    // exits with 1 like the file errors and not with 2.
    const TCase Cases[] = {
        {{"from-png", Q(Huge), Q(Folder.Path("out.spr"))},
         "cellwright-tool: " + Q(Huge) + ": too large to read: it holds more than 64 MB"},
        {{"from-png", Coin_Sheet(Folder), Q(Missing_Folder)},
         "cellwright-tool: " + Q(Missing_Folder) + ": cannot save: No such file or directory"},
        {{"info", Q(Missing)}, "cellwright-tool: " + Q(Missing) + ": cannot open: No such file or directory"},
        {{"to-png", Coin, "out.png", "--sprites", "5-9"},
         "cellwright-tool: " + Coin + ": holds sprites 1-4 only: --sprites 5-9 goes past them"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
        const TTool_Run Run = Run_Tool(Case.Arguments);
        EXPECT_EQ(Run.Exit, 1);
        EXPECT_EQ(Run.Err_Lines(), QStringList{Case.Line});
    }
    for (const char* Command : {"info", "check", "to-png", "from-png", "to-basic"}) {
        const TTool_Run Run = Run_Tool({Command, "--bogus", "a", "b"});
        EXPECT_EQ(Run.Exit, 2);
        // The option is named without its dashes. A single arg fills both places of %1, the name
        // at the front and the one in the hint.
        EXPECT_EQ(Run.Err_Lines(), QStringList{QString("cellwright-tool: %1: unknown option 'bogus' (see "
                                                       "cellwright-tool %1 --help)")
                                                   .arg(Command)});
    }
}

}  // namespace
