// The recovery copy: written after an edit, gone once the set is saved and
// when the editor closes; a second editor (this test program run again as a
// child process) keeps a copy of its own, which survives its SIGKILL and is
// offered back at the next start, restoring the set exactly as it was, unsaved.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStatusBar>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Window_Fixture.h"
#include "document/Recovery_Copy.h"
#include "support/Temp_Folder.h"

namespace {

// Every part of the set a restore gives back, as text: the size, the range,
// the file, the target, the user's comments and each cell of sprites 1 to 255
// within the size.
std::string Set_Dump(const TSprite_Document& Document) {
    const TSprite_Set& Set = Document.State();
    std::ostringstream Out;
    Out << Set.Sprite_Width << " x " << Set.Sprite_Height << ", " << Set.First_Sprite << " to " << Set.Last_Sprite
        << ", saved " << Set.Sprites_Saved << ", file " << Document.File().toStdString() << ", target "
        << static_cast<int>(Document.Target().Target) << "/" << Document.Target().Transparent_Colour << "\n";
    for (const std::string& Comment : Document.Comments()) Out << Comment << "\n";
    for (int N = 1; N <= Max_Sprite_Number; ++N) {
        Out << N << ":";
        for (int Y = 0; Y < Set.Sprite_Height; ++Y)
            for (int X = 0; X < Set.Sprite_Width; ++X)
                Out << " " << std::hex
                    << Set.Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)]
                                  [static_cast<std::size_t>(Y)]
                    << std::dec;
        Out << "\n";
    }
    return Out.str();
}

std::string Text_Of(const QString& Path) {
    std::ifstream In(Path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(In), {}};
}

bool Wait_For(const std::function<bool()>& Done, int Most_Ms) {
    QElapsedTimer Clock;
    Clock.start();
    while (!Done() && Clock.elapsed() < Most_Ms) QTest::qWait(20);
    return Done();
}

QStringList Copies_In(const QString& Folder) { return QDir(Folder).entryList({QStringLiteral("*.spr")}, QDir::Files); }

// A 24 x 12 set for the PicoMite with a comment of its own: sprite 1 has a
// red cell at (0, 0).
const QByteArray Pico_Set =
    "'CellWrt Generated Sprites\r\n'x\r\n'Target: PicoMite mode 0\r\n'my walker\r\n24,2,12\r\n4\r\n";

}  // namespace

// The second editor: run by Recovery_Test as a child process, skipped
// otherwise. It loads the file it is given (or none), edits, waits until its
// copy is written, tells the set it holds, then waits to be killed.
class Recovery_Child : public Window_Test {};

TEST_F(Recovery_Child, Edits_Then_Waits_To_Be_Killed) {
    const QString Talk = qEnvironmentVariable("CELLWRIGHT_RECOVERY_CHILD");
    if (Talk.isEmpty()) GTEST_SKIP() << "run by Recovery_Test as a second editor";
    const QString Name = qEnvironmentVariable("CELLWRIGHT_RECOVERY_NAME");
    const QString File = qEnvironmentVariable("CELLWRIGHT_RECOVERY_FILE");
    Form->Recovery().Set_Interval(50);
    if (!File.isEmpty()) Form->Open_Path(File);
    Type(Form->Txt_First_Sprite, "2");
    Type(Form->Txt_Last_Sprite, "7");
    Form->Scroll_Actual_Sprite->Set_Position(3);
    Click(Form->Pan_col2);
    for (const QPoint Cell : {QPoint(0, 0), QPoint(5, 3), QPoint(11, 11)}) {
        const int Size = State->Case_Size;
        Press(Qt::LeftButton, Cell.x() * Size + 2, Cell.y() * Size + 2);
        Release(Qt::LeftButton, Cell.x() * Size + 2, Cell.y() * Size + 2);
    }
    if (Name == QStringLiteral("b")) Form->Choose_Target(TTarget::Mmb4l);
    ASSERT_FALSE(State->Sprites_Saved);
    ASSERT_TRUE(Wait_For([&] { return QFile::exists(Form->Recovery().Copy_Path()); }, 5000));
    QTest::qWait(300);  // the copy of the last step
    {
        std::ofstream Out((Talk + "/" + Name + ".expected").toStdString(), std::ios::binary);
        Out << Set_Dump(Form->Document());
    }
    QFile Ready(Talk + "/" + Name + ".ready");
    ASSERT_TRUE(Ready.open(QIODevice::WriteOnly));
    Ready.close();
    QTest::qWait(60000);
}

class Recovery_Test : public Window_Test {
protected:
    // Starts this program as a second editor named Name on File.
    std::unique_ptr<QProcess> Start_Editor(const QString& Name, const QString& File) {
        auto Editor = std::make_unique<QProcess>();
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("CELLWRIGHT_TEST_STATE_HOME"), qEnvironmentVariable("XDG_STATE_HOME"));
        Environment.insert(QStringLiteral("CELLWRIGHT_RECOVERY_CHILD"), Talk);
        Environment.insert(QStringLiteral("CELLWRIGHT_RECOVERY_NAME"), Name);
        Environment.insert(QStringLiteral("CELLWRIGHT_RECOVERY_FILE"), File);
        Editor->setProcessEnvironment(Environment);
        Editor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Editor->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=Recovery_Child.Edits_Then_Waits_To_Be_Killed")});
        EXPECT_TRUE(Editor->waitForStarted());
        EXPECT_TRUE(Wait_For([&] { return QFile::exists(Talk + "/" + Name + ".ready"); }, 30000))
            << "the second editor did not get ready";
        return Editor;
    }
    static void Kill(QProcess& Editor) {
        Editor.kill();  // SIGKILL
        Editor.waitForFinished();
    }

    const QString Folder = Recovery_Folder();
    TTemp_Folder Talk_Folder;
    const QString Talk = QString::fromStdString(Talk_Folder.Root().string());
};

TEST_F(Recovery_Test, A_Copy_Is_Written_After_An_Edit_And_Goes_With_A_Save_And_A_Clean_Exit) {
    Form->Recovery().Set_Interval(50);
    const QString Copy = Form->Recovery().Copy_Path();
    EXPECT_TRUE(Copy.startsWith(Folder + "/")) << Copy.toStdString();
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    ASSERT_TRUE(Wait_For([&] { return QFile::exists(Copy); }, 2000)) << "no recovery copy";
    // The copy is a sprite file, written by the same writer as a save.
    EXPECT_EQ(QByteArray::fromStdString(Text_Of(Copy)).left(27), "'CellWrt Generated Sprites\r");
    // A save makes the copy go; an undo past the save makes it again.
    TTemp_Folder Files;
    Dialog_Answers.push_back(QString::fromStdString(Files.Path("set.spr")));
    Click(Form->Btn_Save);
    EXPECT_FALSE(QFile::exists(Copy));
    Form->Act_Undo->trigger();
    ASSERT_TRUE(Wait_For([&] { return QFile::exists(Copy); }, 2000));
    // A clean exit removes it; nothing is left to offer.
    Answers.push_back(IDYES);  // quit with unsaved edits
    Form->close();
    Form.reset();
    EXPECT_TRUE(Copies_In(Folder).isEmpty()) << Copies_In(Folder).join(' ').toStdString();
    EXPECT_TRUE(TRecovery_Copy::Left_Behind().empty());
}

TEST_F(Recovery_Test, The_First_Step_After_A_Quiet_Spell_Is_Copied_At_Once_Then_At_Most_One_Copy_An_Interval) {
    // The interval as the program has it: a kill right after an edit must not
    // lose that edit.
    const QString Copy = Form->Recovery().Copy_Path();
    Click(Form->Pan_col4);
    Press(Qt::LeftButton, 5, 5);
    Release(Qt::LeftButton, 5, 5);
    ASSERT_TRUE(Wait_For([&] { return QFile::exists(Copy); }, 500)) << "no copy within half a second of the step";
    const std::string First = Text_Of(Copy);
    // A second step within the interval is copied once it has passed.
    Press(Qt::LeftButton, 25, 5);
    Release(Qt::LeftButton, 25, 5);
    QTest::qWait(300);
    EXPECT_EQ(Text_Of(Copy), First) << "a second copy within the interval";
    EXPECT_TRUE(Wait_For([&] { return Text_Of(Copy) != First; }, TRecovery_Copy::Default_Interval_Ms + 1000))
        << "the second step was never copied";
}

TEST_F(Recovery_Test, A_Copy_That_Cannot_Be_Written_Is_Told_Once_In_The_Status_Bar) {
    // A file where the folder of the copies should be.
    QDir(Folder).removeRecursively();
    QDir().mkpath(QFileInfo(Folder).absolutePath());
    Write_File(QDir(QFileInfo(Folder).absolutePath()), QFileInfo(Folder).fileName(), "in the way");
    int Told = 0;
    QObject::connect(&Form->Recovery(), &TRecovery_Copy::Copy_Failed, [&Told] { ++Told; });
    Click(Form->Pan_col4);
    for (int Round = 0; Round < 2; ++Round) {
        Press(Qt::LeftButton, 5, 5 + 20 * Round);
        Release(Qt::LeftButton, 5, 5 + 20 * Round);
        Form->Recovery().Write_Now();
    }
    EXPECT_EQ(Told, 1);
    EXPECT_TRUE(Form->statusBar()->currentMessage().startsWith(
        QStringLiteral("The recovery copy of the unsaved sprites could not be written: Cannot make the folder")))
        << Form->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(Take_Errors().empty());
    QFile::remove(Folder);
}

TEST_F(Recovery_Test, Two_Editors_Keep_Two_Copies_And_A_Killed_Ones_Set_Is_Restored_As_It_Was) {
    TTemp_Folder Files;
    const QString Walker = Write_File(QDir(QString::fromStdString(Files.Root().string())), "walker.spr", Pico_Set);
    const std::unique_ptr<QProcess> A = Start_Editor(QStringLiteral("a"), Walker);
    const std::unique_ptr<QProcess> B = Start_Editor(QStringLiteral("b"), QString());
    // Two editors at once, two copies; neither is offered while its editor runs.
    EXPECT_EQ(Copies_In(Folder).size(), 2) << Copies_In(Folder).join(' ').toStdString();
    Form->Offer_Recovery();
    EXPECT_TRUE(Questions.empty());

    Kill(*A);
    Answers.push_back(IDYES);
    Form->Offer_Recovery();
    ASSERT_EQ(Questions.size(), 1u);
    const QString Asked = Questions[0];
    EXPECT_TRUE(Asked.startsWith(
        QStringLiteral("Cellwright did not close properly; restore the unsaved sprites of walker.spr from ")))
        << Asked.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(" from \\d\\d:\\d\\d\\?$")).match(Asked).hasMatch())
        << Asked.toStdString();
    EXPECT_EQ(Set_Dump(Form->Document()), Text_Of(Talk + "/a.expected"));
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_EQ(Form->Document().File(), Walker);
    EXPECT_EQ(State->Actual_Sprite, 2);
    EXPECT_TRUE(Form->isWindowModified());
    EXPECT_TRUE(Form->windowTitle().startsWith(QStringLiteral("walker.spr"))) << Form->windowTitle().toStdString();
    // The restored set has its own copy now, in place of the killed editor's.
    ASSERT_EQ(Copies_In(Folder).size(), 2);

    // B's copy is offered once B is gone: No discards it.
    Kill(*B);
    Questions.clear();
    Answers.push_back(IDNO);
    Form->Offer_Recovery();
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("sprites of Untitled from"))) << Questions[0].toStdString();
    EXPECT_EQ(Copies_In(Folder).size(), 1);
    Questions.clear();
    Form->Offer_Recovery();
    EXPECT_TRUE(Questions.empty());
}

TEST_F(Recovery_Test, Each_Copy_Left_Behind_Is_Offered_And_A_Second_One_Restored_By_An_Editor_Of_Its_Own) {
    TTemp_Folder Files;
    const QString Walker = Write_File(QDir(QString::fromStdString(Files.Root().string())), "walker.spr", Pico_Set);
    const std::unique_ptr<QProcess> A = Start_Editor(QStringLiteral("a"), Walker);
    const std::unique_ptr<QProcess> B = Start_Editor(QStringLiteral("b"), QString());
    Kill(*A);
    Kill(*B);
    QStringList Handed_Over;
    Form->Start_Restoring_Editor = [&Handed_Over](const QString& Copy_Path) { Handed_Over.push_back(Copy_Path); };
    Answers = {IDYES, IDYES};
    Form->Offer_Recovery();
    // The newest first: B's untitled set here, A's handed to a new editor.
    ASSERT_EQ(Questions.size(), 2u);
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("sprites of Untitled from"))) << Questions[0].toStdString();
    EXPECT_TRUE(Questions[1].contains(QStringLiteral("sprites of walker.spr from"))) << Questions[1].toStdString();
    EXPECT_EQ(Set_Dump(Form->Document()), Text_Of(Talk + "/b.expected"));
    ASSERT_EQ(Handed_Over.size(), 1);
    // What that editor does with the copy (cellwright --restore): no question.
    Questions.clear();
    Form->Restore_Recovery_Copy(Handed_Over[0]);
    EXPECT_TRUE(Questions.empty());
    EXPECT_EQ(Set_Dump(Form->Document()), Text_Of(Talk + "/a.expected"));
    EXPECT_FALSE(QFile::exists(Handed_Over[0]));
}
