// A long run of the editor: the animation at its fastest (1 ms) while strokes
// are painted and the set is saved and loaded again and again. The editor must
// keep answering, every load must give back what was saved, and its memory
// must not grow. CELLWRIGHT_SOAK_SECONDS sets the length (20 s by default).

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "Window_Fixture.h"
#include "spritefile/File_Test_Support.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The resident memory of this process in kilobytes, from /proc/self/status.
long Resident_Kilobytes() {
    std::ifstream Status("/proc/self/status");
    std::string Key;
    while (Status >> Key) {
        if (Key == "VmRSS:") {
            long Kilobytes = 0;
            Status >> Kilobytes;
            return Kilobytes;
        }
        Status.ignore(4096, '\n');
    }
    return -1;
}

Clock::duration Soak_Length() {
    if (const char* Text = std::getenv("CELLWRIGHT_SOAK_SECONDS"); Text != nullptr && std::atoi(Text) > 0)
        return std::chrono::seconds(std::atoi(Text));
    return std::chrono::seconds(20);
}

// How long a zero-delay single shot takes to come back through the event
// loop: the time the editor needs before it can take the next input.
Clock::duration Event_Loop_Round_Trip() {
    QEventLoop Loop;
    const Clock::time_point Start = Clock::now();
    QTimer::singleShot(0, &Loop, &QEventLoop::quit);
    Loop.exec();
    return Clock::now() - Start;
}

class Soak : public Window_Test {};

TEST_F(Soak, Fast_Animation_Strokes_Loads_And_Saves) {
#ifdef CELLWRIGHT_SANITIZED
    GTEST_SKIP() << "the sanitizers' quarantine makes the memory figures meaningless and the run too slow";
#endif
    TTemp_Folder Folder;
    const QString Path = QString::fromStdString(Folder.Path("soak.spr"));
    int Questions_Asked = 0;
    Set_Question_Answerer([&](const QString&, const QString&) {
        ++Questions_Asked;
        return IDYES;
    });
    Set_Dialog_Answerer([&](const TFile_Dialog&) -> std::optional<QString> { return Path; });
    long Ticks = 0;
    const TNotify_Handler Tick = Form->Anim_Timer->OnTimer;
    Form->Anim_Timer->OnTimer = [&] {
        ++Ticks;
        Tick();
    };

    Type(Form->Txt_Anim_From, "1");
    Type(Form->Txt_Anim_To, "30");
    Form->Scroll_Anim_Speed->Set_Position(499);
    ASSERT_EQ(State->Anim_Interval, 1);
    Click(Form->Butt_Play);

    TPanel* const Colours[] = {Form->Pan_col0, Form->Pan_col1, Form->Pan_col2, Form->Pan_col3,
                               Form->Pan_col4, Form->Pan_col5, Form->Pan_col6, Form->Pan_col7};
    const Clock::time_point Start = Clock::now();
    const Clock::duration Length = Soak_Length();
    const Clock::duration Warm_Up = Length / 5;
    long Warm_Kilobytes = -1;
    Clock::duration Slowest = Clock::duration::zero();
    std::set<std::int32_t> Sprites_Shown;
    long Round = 0;
    for (; Clock::now() - Start < Length; ++Round) {
        // A stroke across the grid in the next colour, into the sprite the
        // animation shows at that moment.
        Click(Colours[Round % 8]);
        const int Row = static_cast<int>(Round % 16) * 20 + 7;
        Press(Round % 5 == 4 ? Qt::RightButton : Qt::LeftButton, 5, Row);
        for (int X = 25; X < 320; X += 40) Move(X, Row + (X % 3));
        Release(Round % 5 == 4 ? Qt::RightButton : Qt::LeftButton, 315, Row);

        if (Round % 20 == 0) {
            Click(Form->Btn_Save);
            ASSERT_TRUE(State->Sprites_Saved);
            const auto Saved = std::make_unique<TEditor_State>(*State);
            Mark_Unsaved(*State);
            Click(Form->Btn_Load);
            ASSERT_TRUE(Errors.empty()) << Errors.front();
            for (int S = Saved->First_Sprite; S <= Saved->Last_Sprite; ++S)
                ASSERT_EQ(State->Sprites[static_cast<std::size_t>(S)], Saved->Sprites[static_cast<std::size_t>(S)])
                    << "sprite " << S << " loaded back differently in round " << Round;
        }

        Slowest = std::max(Slowest, Event_Loop_Round_Trip());
        Sprites_Shown.insert(State->Actual_Sprite);
        if (Warm_Kilobytes < 0 && Clock::now() - Start >= Warm_Up) Warm_Kilobytes = Resident_Kilobytes();
    }
    Click(Form->Butt_Stop);
    const long End_Kilobytes = Resident_Kilobytes();

    EXPECT_TRUE(Errors.empty()) << Errors.front();
    EXPECT_GT(Questions_Asked, 0);
    // The animation ran: many ticks, and they moved the actual sprite.
    EXPECT_GT(Ticks, 100);
    EXPECT_GT(Sprites_Shown.size(), 5u);
    // Generous: a loaded two-core machine still comes back within a quarter second.
    EXPECT_LT(std::chrono::duration_cast<milliseconds>(Slowest).count(), 250);
    ASSERT_GT(Warm_Kilobytes, 0);
    // What the run allocates is freed again: at most 4 MB of growth after the warm-up.
    EXPECT_LE(End_Kilobytes - Warm_Kilobytes, 4096) << "from " << Warm_Kilobytes << " kB to " << End_Kilobytes << " kB";
    RecordProperty("Rounds", static_cast<int>(Round));
    RecordProperty("Ticks", static_cast<int>(Ticks));
    RecordProperty("Slowest_Round_Trip_Us",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(Slowest).count()));
    RecordProperty("Growth_Kb", static_cast<int>(End_Kilobytes - Warm_Kilobytes));
    std::printf("soak: %ld rounds, %ld ticks, slowest round trip %lld us, %ld kB -> %ld kB\n", Round, Ticks,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(Slowest).count()),
                Warm_Kilobytes, End_Kilobytes);
}

}  // namespace
