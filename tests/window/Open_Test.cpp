// Files handed over by the desktop: a file dropped from a file manager loads,
// after the load question when there are unsaved edits; drops of anything but
// one local file are refused; a path handed over at start loads as the open
// dialog's would, and a failed read shows the error box.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <memory>

#include "Window_Fixture.h"
#include "support/Temp_Folder.h"
#include "platform/Run_Handler.h"

namespace {

class Open_Test : public Window_Test {
protected:
    QString Write(const QString& Name, const QByteArray& Bytes) const {
        return Write_File(QDir(QString::fromStdString(Folder.Root().string())), Name, Bytes);
    }

    static std::unique_ptr<QMimeData> Files(const QList<QUrl>& Urls) {
        auto Data = std::make_unique<QMimeData>();
        Data->setUrls(Urls);
        return Data;
    }

    // Drags Data over the grid and drops it there, as a file manager does,
    // then lets the event loop run the load. Whether the window took the drag.
    bool Drop_On_The_Grid(const QMimeData& Data) {
        const QPoint At(100, 100);
        QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Form->Img_Sprite, &Enter);
        if (!Enter.isAccepted()) return false;
        QDropEvent Drop(QPointF(At), Qt::CopyAction, &Data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Form->Img_Sprite, &Drop);
        QCoreApplication::processEvents();
        return Drop.isAccepted();
    }

    void Paint_Red(int X, int Y) {
        Click(Form->Pan_col4);
        Press(Qt::LeftButton, X * 20 + 5, Y * 20 + 5);
        Release(Qt::LeftButton, X * 20 + 5, Y * 20 + 5);
    }

    TTemp_Folder Folder;
};

// Size 16, sprites 1 to 2: a white cell at (1, 0) of sprite 1.
const QByteArray Two_Sprites = "16,2\r\n 7\r\n";

TEST_F(Open_Test, Dropped_File_Loads_Without_A_Question_When_The_Set_Is_Saved) {
    const QString File = Write("two.spr", Two_Sprites);
    ASSERT_TRUE(Drop_On_The_Grid(*Files({QUrl::fromLocalFile(File)})));
    EXPECT_EQ(QString::fromStdString(State->File_Name), File);
    EXPECT_EQ(State->Last_Sprite, 2);
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "2");
    EXPECT_TRUE(Views_Show({{1, 0, White}}, TSeam::Any));
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Open_Test, Dropped_File_Asks_First_When_There_Are_Unsaved_Edits) {
    const QString File = Write("two.spr", Two_Sprites);
    Paint_Red(5, 5);

    Answers = {IDNO};
    ASSERT_TRUE(Drop_On_The_Grid(*Files({QUrl::fromLocalFile(File)})));
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0], "Are you sure you want to Load new Sprites without save the actual ones?");
    EXPECT_EQ(Captions[0], "WARNING");
    EXPECT_EQ(State->Last_Sprite, 30);
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_TRUE(State->File_Name.empty());
    EXPECT_TRUE(Views_Show({{5, 5, Red}}));

    Answers = {IDYES};
    ASSERT_TRUE(Drop_On_The_Grid(*Files({QUrl::fromLocalFile(File)})));
    EXPECT_EQ(Questions.size(), 2u);
    EXPECT_EQ(State->Last_Sprite, 2);
    EXPECT_TRUE(State->Sprites_Saved);
    // The file's set replaces the edited one: the red cell is gone.
    EXPECT_TRUE(Views_Show({{1, 0, White}}, TSeam::Any));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Open_Test, Drops_Of_Anything_But_One_Local_File_Are_Refused) {
    const QString File = Write("two.spr", Two_Sprites);
    QMimeData Text;
    Text.setText(File);
    EXPECT_FALSE(Drop_On_The_Grid(Text));
    EXPECT_FALSE(Drop_On_The_Grid(*Files({QUrl::fromLocalFile(File), QUrl::fromLocalFile(File)})));
    EXPECT_FALSE(Drop_On_The_Grid(*Files({QUrl(QStringLiteral("https://example.org/two.spr"))})));
    EXPECT_EQ(State->Last_Sprite, 30);
    EXPECT_TRUE(State->File_Name.empty());
}

// A dropped file that is no sprite file ends in the error box, nothing changed.
TEST_F(Open_Test, Dropped_File_That_Fails_Shows_The_Error_Box) {
    const QString File = Write("notes.txt", "just some text\r\n");
    ASSERT_TRUE(Drop_On_The_Grid(*Files({QUrl::fromLocalFile(File)})));
    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find("holds no sprite header"), std::string::npos) << Shown[0];
    EXPECT_EQ(State->Last_Sprite, 30);
}

// The program hands the file of its command line to Open_Path at start.
TEST_F(Open_Test, Path_Handed_Over_Loads_As_The_Dialogs_Would) {
    const QString File = Write("two.spr", Two_Sprites);
    Run_Handler([&] { Form->Open_Path(File); });
    EXPECT_EQ(QString::fromStdString(State->File_Name), File);
    EXPECT_EQ(State->Last_Sprite, 2);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 2);
    EXPECT_TRUE(Views_Show({{1, 0, White}}, TSeam::Any));

    const QString Missing = QString::fromStdString(Folder.Path("missing.spr"));
    Run_Handler([&] { Form->Open_Path(Missing); });
    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_NE(Shown[0].find(Missing.toStdString()), std::string::npos) << Shown[0];
    EXPECT_EQ(State->Last_Sprite, 2);
    EXPECT_TRUE(Questions.empty());
}

// A file named on the command line that does not exist yet names a new set:
// the title shows it and Ctrl+S writes it without a dialog. A path whose
// folder is missing and one that can't be read as a file end in the error box.
TEST_F(Open_Test, New_File_Named_At_Start_Names_A_New_Set) {
    const QString New_File = QString::fromStdString(Folder.Path("new.spr"));
    Run_Handler([&] { Form->Open_Command_Line_File(New_File); });
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("new.spr[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_FALSE(Form->isWindowModified());
    EXPECT_EQ(Form->Document().File(), New_File);
    Paint_Red(1, 0);
    EXPECT_TRUE(Form->isWindowModified());
    QTest::keyClick(Form.get(), Qt::Key_S, Qt::ControlModifier);
    QFile Written(New_File);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Written.readAll().contains("16,30\r\n 4              \r\n"));
    EXPECT_TRUE(State->Sprites_Saved);

    for (const QString& Bad :
         {QString::fromStdString(Folder.Path("no folder/new.spr")), QString::fromStdString(Folder.Root().string())}) {
        Run_Handler([&] { Form->Open_Command_Line_File(Bad); });
        const std::vector<std::string> Shown = Take_Errors();
        ASSERT_EQ(Shown.size(), 1u) << Bad.toStdString();
        EXPECT_NE(Shown[0].find(Bad.toStdString()), std::string::npos) << Shown[0];
        EXPECT_EQ(Form->Document().File(), New_File);
    }
}

}  // namespace
