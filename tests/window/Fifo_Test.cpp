// A FIFO (a named pipe) loaded or saved from the window: with no program at
// its other end the window shows, within a moment, a box that waits with a
// Cancel button, and goes on answering; a writer or reader that comes ends
// the wait with the load or the save done.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Window_Fixture.h"
#include "support/Modal_Widgets.h"
#include "support/Temp_Folder.h"

namespace {

// The header "16,2" announces two sprites, and the single row "4" puts red into cell (0, 0) of
// sprite 1, which is what the load test looks for afterwards.
const std::string Two_Sprites = "'c\r\n'd\r\n16,2\r\n4\r\n";

// Writes Bytes into the FIFO at Path once a reader has it open.
void Write_To_Fifo(const std::string& Path, const std::string& Bytes) {
    // Opening a FIFO for writing blocks until a reader opens it, so this runs on a thread of its
    // own while the window's thread does the reading.
    const int Handle = open(Path.c_str(), O_WRONLY);
    ASSERT_GE(Handle, 0);
    EXPECT_EQ(write(Handle, Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
    close(Handle);
}

// Everything a writer puts into the FIFO at Path until it closes it.
std::string Read_From_Fifo(const std::string& Path) {
    const int Handle = open(Path.c_str(), O_RDONLY);
    // The marker text makes a failed open show up as a mismatch in the caller's comparison.
    if (Handle < 0) return "<no open>";
    std::string Bytes;
    char Chunk[4096];
    // One read may return only part of what was written, so the chunks are gathered until read
    // gives 0, once no writer has the FIFO open, or -1 on an error.
    for (ssize_t Count; (Count = read(Handle, Chunk, sizeof Chunk)) > 0;)
        Bytes.append(Chunk, static_cast<std::size_t>(Count));
    close(Handle);
    return Bytes;
}

}  // namespace

class Fifo_Test : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // The FIFO is only created here, not opened, so each test starts with nobody at either
        // end.
        ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    }

    // Runs Command while the wait box is answered by Answer, once it has
    // come; the milliseconds from the start to the box.
    qint64 With_Wait_Box(const std::function<void()>& Command, const std::function<void(QProgressDialog&)>& Answer) {
        QElapsedTimer Clock;
        // Stays -1 if no box comes, which the tests tell apart by expecting at least 0.
        qint64 Shown_After = -1;
        // The handler has to be in place before Command runs, because Command returns only after
        // the wait has ended.
        Drive_Modal_Widgets([&](QWidget& Shown) {
            auto* Box = qobject_cast<QProgressDialog*>(&Shown);
            EXPECT_NE(Box, nullptr);
            if (Box == nullptr) return false;
            Shown_After = Clock.elapsed();
            // The text is copied before Answer runs, as the box may be gone by the time a test
            // checks it.
            Box_Text = Box->labelText();
            Answer(*Box);
            return false;
        });
        Clock.start();
        Command();
        return Shown_After;
    }

    // Cancel in the box a moment after it came, as a click on it does.
    static void Cancel(QProgressDialog& Box) {
        // The delay keeps the wait going for 100 ms, so a test can see whether the window still
        // answers. With the box as context object, Qt drops the call if the box is destroyed
        // first.
        QTimer::singleShot(100, &Box, [&Box] {
            for (QPushButton* Button : Box.findChildren<QPushButton*>()) Button->click();
        });
    }

    TTemp_Folder Folder;
    // Initialised from Folder, so it must stay declared after it.
    const std::string Fifo = Folder.Path("f.spr");
    QString Box_Text;
};

TEST_F(Fifo_Test, A_Load_Of_A_Fifo_Without_Writer_Waits_In_A_Box_That_Cancel_Ends) {
    Set_Cell(1, 0, 0, clBlue);
    const TEditor_State Former = *State;
    int Ticks = 0;
    QTimer Ticker;
    QObject::connect(&Ticker, &QTimer::timeout, [&Ticks] { ++Ticks; });
    Ticker.start(20);
    Dialog_Answers.push_back(QString::fromStdString(Fifo));
    const qint64 Shown_After = With_Wait_Box([&] { Click(Form->Btn_Load); }, Cancel);
    EXPECT_GE(Shown_After, 0) << "no wait box";
    EXPECT_LT(Shown_After, 1000);
    // The ticker fires every 20 ms, but only while an event loop runs: the 100 ms before Cancel
    // leave room for about five ticks, and three are enough.
    EXPECT_GE(Ticks, 3) << "the window's timers stood still while it waited";
    EXPECT_TRUE(Box_Text.contains(QStringLiteral("is a FIFO or a device"))) << Box_Text.toStdString();
    EXPECT_TRUE(Take_Errors().empty());
    EXPECT_EQ(Cell(1, 0, 0), clBlue);
    EXPECT_EQ(State->Last_Sprite, Former.Last_Sprite);
    EXPECT_EQ(Form->Document().History().count(), 0);
}

TEST_F(Fifo_Test, A_Fifo_Named_On_The_Command_Line_Waits_In_The_Same_Box) {
    const qint64 Shown_After = With_Wait_Box([&] { Form->Open_Command_Line_File(QString::fromStdString(Fifo)); },
                                             Cancel);
    EXPECT_GE(Shown_After, 0) << "no wait box";
    EXPECT_LT(Shown_After, 1000);
    EXPECT_TRUE(Take_Errors().empty());
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_EQ(Form->Document().History().count(), 0);
}

TEST_F(Fifo_Test, A_Writer_That_Comes_During_The_Wait_Gives_The_Load_Its_Sprites) {
    std::thread Writer;
    Dialog_Answers.push_back(QString::fromStdString(Fifo));
    // The writer starts only from inside the box, which proves that the load was already waiting
    // when it came.
    With_Wait_Box([&] { Click(Form->Btn_Load); },
                  [&](QProgressDialog&) { Writer = std::thread(Write_To_Fifo, Fifo, Two_Sprites); });
    Writer.join();
    EXPECT_TRUE(Take_Errors().empty());
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    EXPECT_EQ(State->Last_Sprite, 2);
    EXPECT_EQ(Form->Document().File().toStdString(), Fifo);
}

TEST_F(Fifo_Test, A_Save_Onto_A_Fifo_Without_Reader_Waits_In_A_Box_Then_Writes_To_The_Reader_That_Comes) {
    Set_Cell(1, 0, 0, clRed);
    Type(Form->Txt_Last_Sprite, "2");
    Dialog_Answers.push_back(QString::fromStdString(Fifo));
    // The first save is cancelled and must leave the document without a file name; the second,
    // onto the same FIFO, finds a reader.
    const qint64 Shown_After = With_Wait_Box([&] { Click(Form->Btn_Save); }, Cancel);
    EXPECT_GE(Shown_After, 0) << "no wait box";
    EXPECT_LT(Shown_After, 1000);
    EXPECT_TRUE(Box_Text.contains(QStringLiteral("no program reads it"))) << Box_Text.toStdString();
    EXPECT_TRUE(Take_Errors().empty());
    EXPECT_TRUE(Form->Document().File().isEmpty());

    std::string Received;
    std::thread Reader;
    Dialog_Answers.push_back(QString::fromStdString(Fifo));
    With_Wait_Box([&] { Click(Form->Btn_Save); },
                  [&](QProgressDialog&) { Reader = std::thread([&] { Received = Read_From_Fifo(Fifo); }); });
    // Received is filled on the reader's thread, so it may be looked at only after the join.
    Reader.join();
    EXPECT_TRUE(Take_Errors().empty());
    // The 27 characters are the whole first line with its carriage return, so extra text at the
    // end of that line would fail too.
    EXPECT_EQ(Received.substr(0, 27), "'CellWrt Generated Sprites\r");
    EXPECT_NE(Received.find("\r\n16,2\r\n4               \r\n"), std::string::npos) << Received;
    EXPECT_TRUE(State->Sprites_Saved);
}

// A save larger than the FIFO's buffer (255 sprites), to a reader that stops.
class Fifo_Save_Test : public Fifo_Test {
protected:
    void SetUp() override {
        Fifo_Test::SetUp();
        // A row takes 16 characters plus CR LF, so 255 sprites of 16 rows come to 255 * 16 * 18 =
        // 73,440 bytes, more than the 65,536 a Linux pipe holds by default.
        Type(Form->Txt_Last_Sprite, "255");
        Set_Cell(1, 0, 0, clRed);
    }
};

TEST_F(Fifo_Save_Test, A_Reader_That_Reads_Nothing_Leaves_The_Window_Waiting_In_The_Box_Until_Cancel) {
    std::atomic<bool> Let_Go{false};
    std::thread Reader([&] {
        // Keeps the reading end open without taking a byte, so the save can open the FIFO and then
        // stalls once the buffer is full.
        const int Handle = open(Fifo.c_str(), O_RDONLY);
        while (!Let_Go) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (Handle >= 0) close(Handle);
    });
    Dialog_Answers.push_back(QString::fromStdString(Fifo));
    const qint64 Shown_After = With_Wait_Box([&] { Click(Form->Btn_Save); }, Cancel);
    // Must come before the join, since the reader's loop ends only on this flag.
    Let_Go = true;
    Reader.join();
    EXPECT_GE(Shown_After, 0) << "no wait box";
    EXPECT_LT(Shown_After, 1000);
    EXPECT_TRUE(Take_Errors().empty());
    EXPECT_TRUE(Form->Document().File().isEmpty());
}

TEST_F(Fifo_Save_Test, A_Reader_That_Goes_Before_The_End_Is_A_File_Error_Not_The_End_Of_The_Editor) {
    std::thread Reader([&] {
        const int Handle = open(Fifo.c_str(), O_RDONLY);
        char Start[100];
        // Closing after at most 100 bytes leaves the rest of the save without a reader. Writing
        // then fails with EPIPE, the "Broken pipe" expected below, and raises SIGPIPE, which by
        // default would end the whole process.
        if (Handle >= 0 && read(Handle, Start, sizeof Start) > 0) close(Handle);
    });
    Dialog_Answers.push_back(QString::fromStdString(Fifo));
    Click(Form->Btn_Save);
    Reader.join();
    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find("Cannot save \"" + Fifo + "\": Broken pipe"), std::string::npos) << Shown[0];
    EXPECT_TRUE(Form->Document().File().isEmpty());
}
