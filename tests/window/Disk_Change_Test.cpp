// The file the set came from, changed on disk by another program: without
// unsaved edits the editor offers to reload it; with them, and at any Save
// after a change, it asks before overwriting it (Overwrite, Save As...,
// Cancel). A file deleted while open is saved again without a question, and
// the editor's own saves are no change.

#include <QElapsedTimer>
#include <QFile>
#include <QStatusBar>

#include <functional>
#include <string>

#include "Window_Fixture.h"
#include "document/File_Watch.h"
#include "support/Temp_Folder.h"

namespace {

const QByteArray Ext_Set = "'CellWrt Generated Sprites\r\n'ext\r\n16,2\r\n4\r\n";     // sprite 1 (0, 0) red
const QByteArray Ship_Set = "'CellWrt Generated Sprites\r\n'ship\r\n16,3\r\n 2\r\n";  // (1, 0) green, 3 sprites

QByteArray Bytes_Of(const QString& Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return "<missing>";
    return File.readAll();
}

// How another program changes the file.
void Write_In_Place(const QString& Path, const QByteArray& Bytes) {  // cp new.spr ext.spr
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Bytes);
}
void Replace_By_Rename(const QString& Path, const QByteArray& Bytes) {  // an editor's safe save
    Write_In_Place(Path + QStringLiteral(".new"), Bytes);
    ASSERT_TRUE(
        std::rename((Path + QStringLiteral(".new")).toLocal8Bit().constData(), Path.toLocal8Bit().constData()) == 0);
}

}  // namespace

class Disk_Change_Test : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Ext = Write_File(Dir, QStringLiteral("ext.spr"), Ext_Set);
        Form->Open_Path(Ext);
        ASSERT_EQ(Cell(1, 0, 0), clRed);
        ASSERT_TRUE(State->Sprites_Saved);
    }

    // Runs the event loop until Done holds, at most two seconds.
    static bool Wait_For(const std::function<bool()>& Done) {
        QElapsedTimer Clock;
        Clock.start();
        while (!Done() && Clock.elapsed() < 2000) QTest::qWait(10);
        return Done();
    }
    // Lets the watch's news of the disk arrive.
    static void Settle() { QTest::qWait(200); }

    void Paint_Blue_At_15_15() {
        Click(Form->Pan_col1);
        Press(Qt::LeftButton, 15 * 20 + 5, 15 * 20 + 5);
        Release(Qt::LeftButton, 15 * 20 + 5, 15 * 20 + 5);
        ASSERT_FALSE(State->Sprites_Saved);
    }

    QString Status() const { return Form->statusBar()->currentMessage(); }

    TTemp_Folder Folder;
    const QDir Dir{QString::fromStdString(Folder.Root().string())};
    QString Ext;
};

TEST_F(Disk_Change_Test, Without_Unsaved_Edits_A_Change_Offers_To_Reload_Yes_Reloads_No_Keeps) {
    for (const auto& Change : {Write_In_Place, Replace_By_Rename}) {
        // Yes: the other program's sprites come in, as a load that undo takes back.
        Answers.push_back(IDYES);
        Change(Ext, Ship_Set);
        ASSERT_TRUE(Wait_For([&] { return !Questions.empty(); })) << "no reload offer";
        EXPECT_TRUE(Questions.back().contains(QStringLiteral("\"%1\" was changed on disk").arg(Ext)))
            << Questions.back().toStdString();
        EXPECT_TRUE(Questions.back().contains(QStringLiteral("Reload it?")));
        EXPECT_TRUE(Wait_For([&] { return Cell(1, 1, 0) == clLime; }));
        EXPECT_EQ(Cell(1, 0, 0), clBackground);
        EXPECT_EQ(State->Last_Sprite, 3);
        EXPECT_TRUE(State->Sprites_Saved);
        Questions.clear();

        // No: the set stays; the next Save asks, and Cancel writes nothing.
        Answers.push_back(IDNO);
        Change(Ext, Ext_Set);
        ASSERT_TRUE(Wait_For([&] { return !Questions.empty(); })) << "no reload offer";
        Settle();
        EXPECT_EQ(Cell(1, 1, 0), clLime);
        EXPECT_TRUE(Status().contains(QStringLiteral("Save asks before overwriting it"))) << Status().toStdString();
        Choice_Answers.push_back(2);
        Form->Save_Click();
        ASSERT_EQ(Choices.size(), 1u);
        EXPECT_EQ(Bytes_Of(Ext), Ext_Set);
        // Reloaded for the next round, by the user's own load.
        Form->Open_Path(Ext);
        Questions.clear();
        Choices.clear();
        Settle();
        EXPECT_TRUE(Questions.empty());
    }
}

TEST_F(Disk_Change_Test, With_Unsaved_Edits_Save_Asks_Overwrite_Save_As_Or_Cancel) {
    struct TCase {
        const char* Name;
        int Answer;  // 0 Overwrite, 1 Save As..., 2 Cancel
        bool Ext_Holds_Ours;
    };
    const TCase Cases[] = {{"Cancel", 2, false}, {"Save As", 1, false}, {"Overwrite", 0, true}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Write_In_Place(Ext, Ext_Set);  // the file as loaded, for each case
        Form->Open_Path(Ext);
        Paint_Blue_At_15_15();
        Replace_By_Rename(Ext, Ship_Set);
        Settle();
        EXPECT_TRUE(Questions.empty()) << "a reload offered over unsaved edits";
        EXPECT_TRUE(Status().contains(QStringLiteral("was changed on disk by another program")))
            << Status().toStdString();

        const QString Other = Dir.filePath(QStringLiteral("other.spr"));
        if (Case.Answer == 1) Dialog_Answers.push_back(Other);
        Choice_Answers.push_back(Case.Answer);
        Form->Act_Save->trigger();
        ASSERT_EQ(Choices.size(), 1u);
        EXPECT_TRUE(Choices[0].contains(QStringLiteral("has changed on disk since it was loaded")))
            << Choices[0].toStdString();
        Choices.clear();
        const QByteArray On_Disk = Bytes_Of(Ext);
        EXPECT_EQ(On_Disk.contains("\r\n 2"), !Case.Ext_Holds_Ours) << On_Disk.toStdString();
        EXPECT_EQ(State->Sprites_Saved, Case.Answer != 2);
        if (Case.Answer == 1) {
            EXPECT_EQ(Form->Document().File(), Other);
            EXPECT_TRUE(Bytes_Of(Other).contains("\r\n               1\r\n"));
            Form->Open_Path(Ext);
        }
    }
    Settle();
}

TEST_F(Disk_Change_Test, A_File_Deleted_While_Open_Is_Saved_Again_Without_A_Question) {
    Paint_Blue_At_15_15();
    ASSERT_TRUE(QFile::remove(Ext));
    Settle();
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Status().contains(QStringLiteral("was deleted on disk"))) << Status().toStdString();
    Form->Save_Click();
    EXPECT_TRUE(Choices.empty());
    EXPECT_TRUE(Bytes_Of(Ext).startsWith("'CellWrt Generated Sprites\r\n"));
    EXPECT_TRUE(State->Sprites_Saved);
}

TEST_F(Disk_Change_Test, The_Editors_Own_Saves_Are_No_Change) {
    for (int Round = 0; Round < 3; ++Round) {
        Paint_Blue_At_15_15();
        Form->Save_Click();
        Settle();
    }
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Choices.empty());
    EXPECT_FALSE(Form->Disk_Watch().Changed_On_Disk());
    // And a change after them is seen on the new file.
    Answers.push_back(IDNO);
    Write_In_Place(Ext, Ship_Set);
    EXPECT_TRUE(Wait_For([&] { return !Questions.empty(); }));
    EXPECT_TRUE(Form->Disk_Watch().Changed_On_Disk());
}

// The status line's news of the disk goes once it no longer holds: after the
// save that overwrote or wrote the file again, after a reload, after the file
// came back as it was. A line of another part is left as it stands.
TEST_F(Disk_Change_Test, Its_Status_Lines_Go_When_They_No_Longer_Hold) {
    const QString Changed = QStringLiteral("was changed on disk by another program");
    const QString Deleted = QStringLiteral("was deleted on disk");

    Paint_Blue_At_15_15();
    Write_In_Place(Ext, Ship_Set);
    ASSERT_TRUE(Wait_For([&] { return Status().contains(Changed); })) << Status().toStdString();
    Choice_Answers.push_back(0);  // Overwrite
    Form->Save_Click();
    ASSERT_EQ(Choices.size(), 1u);
    Choices.clear();
    EXPECT_FALSE(Status().contains(Changed)) << "after the save that overwrote it";

    Answers.push_back(IDNO);
    Write_In_Place(Ext, Ship_Set);
    ASSERT_TRUE(Wait_For([&] { return Answers.empty() && Status().contains(Changed); })) << Status().toStdString();
    Answers.push_back(IDYES);
    Write_In_Place(Ext, Ext_Set);
    ASSERT_TRUE(Wait_For([&] { return Cell(1, 15, 15) == clBackground; })) << "not reloaded";
    Settle();
    EXPECT_FALSE(Status().contains(Changed)) << "after the reload";

    const QByteArray Loaded = Bytes_Of(Ext);
    Paint_Blue_At_15_15();
    Write_In_Place(Ext, Ship_Set);
    ASSERT_TRUE(Wait_For([&] { return Status().contains(Changed); }));
    Replace_By_Rename(Ext, Loaded);  // put back, but as another file: still a change
    Settle();
    EXPECT_TRUE(Status().contains(Changed));
    Form->Open_Path(Ext);
    EXPECT_FALSE(Status().contains(Changed)) << "after the user's own load";

    Paint_Blue_At_15_15();
    ASSERT_TRUE(QFile::remove(Ext));
    ASSERT_TRUE(Wait_For([&] { return Status().contains(Deleted); })) << Status().toStdString();
    Form->Save_Click();
    EXPECT_TRUE(Choices.empty());
    EXPECT_FALSE(Status().contains(Deleted)) << "after the save that wrote it again";

    // Another part's line over the watch's stays.
    Paint_Blue_At_15_15();
    ASSERT_TRUE(QFile::remove(Ext));
    ASSERT_TRUE(Wait_For([&] { return Status().contains(Deleted); }));
    Form->statusBar()->showMessage(QStringLiteral("another line"));
    Form->Save_Click();
    EXPECT_EQ(Status(), QStringLiteral("another line"));
}
