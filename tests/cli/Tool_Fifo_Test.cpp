// The tool reads a FIFO as cat does: it waits for a writer that comes late,
// where the editor's window would not wait.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <thread>

#include "Tool_Test_Support.h"
#include "support/Temp_Folder.h"

// Runs info on a named pipe whose writer opens it about half a second late, and checks that the
// tool both waited and read the whole set. A thread plays the writer, since opening the pipe
// blocks each end until the other arrives.
TEST(Tool_Fifo, A_Fifo_Is_Read_Once_Its_Writer_Comes_As_Cat_Reads_It) {
    TTemp_Folder Folder;
    const std::string Fifo = Folder.Path("late.spr");
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    QFile Walker(Source_Path(QStringLiteral("examples/walker.spr")));
    ASSERT_TRUE(Walker.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Walker.readAll();
    std::thread Writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const int Handle = open(Fifo.c_str(), O_WRONLY);
        if (Handle < 0) return;
        EXPECT_EQ(write(Handle, Bytes.data(), static_cast<std::size_t>(Bytes.size())), Bytes.size());
        close(Handle);
    });
    QElapsedTimer Clock;
    Clock.start();
    const TTool_Run Run = Run_Tool({QStringLiteral("info"), Q(Fifo)});
    const qint64 Waited = Clock.elapsed();
    Writer.join();
    EXPECT_EQ(Run.Exit, 0) << Run.Errors();
    // The limit is below the writer's 500 ms because the clock starts after the thread, which may
    // already be sleeping by then.
    EXPECT_GE(Waited, 400);
    EXPECT_TRUE(Run.Out.contains("sprites:  4 (1-4)")) << Run.Out.toStdString();
}
