// A load that changes the set's size grows the window for the larger preview
// and repaints it once; its undo and its redo resize it back and forth, each
// with one repaint of the window too.

#include <QEvent>
#include <QUndoStack>

#include "Window_Fixture.h"

namespace {

// Counts the paint events a widget receives.
class TPaint_Count : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

TEST_F(Window_Test, A_Load_That_Changes_The_Size_Repaints_The_Window_Once_And_So_Do_Its_Undo_And_Redo) {
    for (int Pass = 0; Pass < 3; ++Pass) QCoreApplication::processEvents();
    const int Height_16 = Form->height();
    TPaint_Count Count;
    Form->installEventFilter(&Count);
    // Runs Action and the event loop after it; gives the window's repaints.
    const auto Repaints = [&](const auto& Action) {
        Count.Paints = 0;
        Action();
        for (int Pass = 0; Pass < 3; ++Pass) QCoreApplication::processEvents();
        return Count.Paints;
    };

    // The load as Load Sprites runs it once its dialog has given the file.
    State->File_Name = CELLWRIGHT_FIXTURES "/window/sizes/boss_64x64.spr";
    EXPECT_EQ(Repaints([&] { Form->Load_File_Name(); }), 1);
    ASSERT_EQ(State->Sprite_Width, 64);
    const int Height_64 = Form->height();
    EXPECT_GT(Height_64, Height_16);

    EXPECT_EQ(Repaints([&] { Form->Document().History().undo(); }), 1);
    EXPECT_EQ(State->Sprite_Width, 16);
    EXPECT_EQ(Form->height(), Height_16);

    EXPECT_EQ(Repaints([&] { Form->Document().History().redo(); }), 1);
    EXPECT_EQ(State->Sprite_Width, 64);
    EXPECT_EQ(Form->height(), Height_64);
    Form->removeEventFilter(&Count);
}

}  // namespace
