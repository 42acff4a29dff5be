// The title follows the document's file at every step: a load, New, their
// undo and redo, a save.

#include "Window_Fixture.h"
#include "platform/Size_Dialog.h"
#include "support/Temp_Folder.h"

namespace {

class Title_Test : public Window_Test {
protected:
    void TearDown() override {
        Set_Size_Answerer({});
        Window_Test::TearDown();
    }
    std::string Title() const { return Form->windowTitle().toStdString() + (Form->isWindowModified() ? " *" : ""); }
    TTemp_Folder Folder;
};

// Load, New, Undo, Redo, Undo: the title names the file of the set shown and
// marks it unsaved only where it differs from its file. Undo of New gives back
// the loaded set, which equals its file: no mark. A paint marks it; its undo
// brings the loaded set back, unmarked again.
TEST_F(Title_Test, Follows_The_File_Through_Undo_And_Redo_Of_New) {
    const QString File = Write_File(QDir(QString::fromStdString(Folder.Path(""))), "walker.spr", "16,1\r\n77\r\n");
    Dialog_Answers.push_back(File);
    Click(Form->Btn_Load);
    std::vector<std::string> Seen{Title()};
    Set_Size_Answerer([](const QString&, TSprite_Size) { return TSprite_Size{16, 16}; });
    Form->Act_New->trigger();
    Seen.push_back(Title());
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    Seen.push_back(Title());
    QTest::keyClick(Form.get(), Qt::Key_Y, Qt::ControlModifier);
    Seen.push_back(Title());
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    Seen.push_back(Title());
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 105, 105);
    Release(Qt::LeftButton, 105, 105);
    Seen.push_back(Title());
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    Seen.push_back(Title());
    const std::string Walker = "walker.spr[*] \u2014 Cellwright for Colour Maximite";
    const std::string Untitled = "Untitled[*] \u2014 Cellwright for Colour Maximite";
    EXPECT_EQ(Seen, (std::vector<std::string>{Walker, Untitled, Walker, Untitled, Walker, Walker + " *", Walker}));
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Questions.empty());
}

}  // namespace
