// Load Sprites replaces the whole set: no cell of the former set stays, the
// sprites that rows past the header's count make are part of the set (the
// range reaches them, the status line says so, a save writes them), and the
// user's comment lines go back into the file, undo of the load giving back the
// former ones. Driven by the buttons, the range field and the keys.

#include <QComboBox>
#include <QStatusBar>

#include "Window_Fixture.h"
#include "support/Temp_Folder.h"

namespace {

QByteArray Rows(int Count, const QByteArray& Row) {
    QByteArray Text;
    for (int I = 0; I < Count; ++I) Text += Row + "\r\n";
    return Text;
}

class Whole_Set_Load_Test : public Window_Test {
protected:
    QString Write(const QString& Name, const QByteArray& Bytes) { return Write_File(QDir(Dir.path()), Name, Bytes); }
    void Load(const QString& File) {
        Dialog_Answers.push_back(File);
        Click(Form->Btn_Load);
    }
    QByteArray Save_As(const QString& File) {
        Dialog_Answers.push_back(File);
        Click(Form->Btn_Save);
        QFile In(File);
        return In.open(QIODevice::ReadOnly) ? In.readAll() : QByteArray("<missing>");
    }
    QByteArray Head(const QString& File) const { return "'CellWrt Generated Sprites\r\n'" + File.toUtf8() + "\r\n"; }
    QString Status() const {
        const auto* const Bar = Form->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        return Bar != nullptr ? Bar->currentMessage() : QString();
    }
    QTemporaryDir Dir;
};

// A walker of two full sprites, then a file of one sprite of two white rows:
// rows 2 to 15 show transparent, raising Last Sprite to 2 shows sprite 2
// transparent, and Save As writes nothing of the walker.
TEST_F(Whole_Set_Load_Test, A_Load_Keeps_No_Cell_Of_The_Former_File) {
    Load(Write("walker.spr", "16,2\r\n" + Rows(32, "5555555555555555")));
    const QString Two_Rows = Write("two_rows.spr", "16,1\r\n" + Rows(2, "7777777777777777"));
    Load(Two_Rows);

    std::vector<TShown_Cell> White_Rows;
    for (int X = 0; X < 16; ++X) White_Rows.insert(White_Rows.end(), {{X, 0, White}, {X, 1, White}});
    EXPECT_TRUE(Views_Show(White_Rows, TSeam::Any));
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "1");

    Type(Form->Txt_Last_Sprite, "2");
    QTest::keyClick(Form->Txt_Last_Sprite, Qt::Key_Return);
    Form->Scroll_Actual_Sprite->Set_Position(2);
    EXPECT_EQ(State->Actual_Sprite, 2);
    EXPECT_TRUE(Views_Show({}, TSeam::Any));

    const QString Out = QDir(Dir.path()).filePath("out.spr");
    EXPECT_EQ(Save_As(Out), Head(Out) + "16,2\r\n" + Rows(2, "7777777777777777") + Rows(30, "                "));
    EXPECT_TRUE(Questions.empty());
}

// "2,1" and two sprites of rows, as a Tetris set that says 8 and holds 9: the
// range is 1 to 2, the status line says the header counts fewer, and Save
// writes both sprites under a header that counts them.
TEST_F(Whole_Set_Load_Test, Rows_Past_The_Count_Make_Sprites_Of_The_Set) {
    Load(Write("short_count.spr", "2,1\r\n11\r\n11\r\n22\r\n22\r\n"));
    EXPECT_EQ(Form->Txt_First_Sprite->Text(), "1");
    EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "2");
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 2);
    EXPECT_EQ(Status(), "The header counts fewer sprites (1) than its rows make (2): all 2 are loaded");

    const QString Out = QDir(Dir.path()).filePath("out.spr");
    EXPECT_EQ(Save_As(Out), Head(Out) + "2,2\r\n11\r\n11\r\n22\r\n22\r\n");

    // A file whose header counts its rows leaves the line empty.
    Load(Write("plain.spr", "2,1\r\n11\r\n11\r\n"));
    EXPECT_EQ(Status(), QString());
}

// The user's comment lines are saved after the two generated lines; undo of
// a load gives back the former file's comments with its cells, and Save then
// writes those.
TEST_F(Whole_Set_Load_Test, Comments_Are_Saved_And_Undo_Of_A_Load_Gives_Them_Back) {
    Load(Write("flappy.spr", "' flappy bird frames\r\n' drawn by hand\r\n1,1\r\n7\r\n"));
    const QString Out = QDir(Dir.path()).filePath("out.spr");
    EXPECT_EQ(Save_As(Out), Head(Out) + "' flappy bird frames\r\n' drawn by hand\r\n1,1\r\n7\r\n");

    Load(Write("other.spr", "'CellWrt Generated Sprites\r\n'/else/where.spr\r\n'by Ann\r\n1,1\r\n4\r\n"));
    EXPECT_EQ(Save_As(Out), Head(Out) + "'by Ann\r\n1,1\r\n4\r\n");

    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 0, 0), clWhite);
    EXPECT_EQ(Save_As(Out), Head(Out) + "' flappy bird frames\r\n' drawn by hand\r\n1,1\r\n7\r\n");
    EXPECT_TRUE(Questions.empty());
}

// The line about colours 8 to F follows the target in force: chosen in the
// tool bar after the load, it names the machine now chosen; a line the user
// has seen go (another message over it) does not come back.
TEST_F(Whole_Set_Load_Test, The_Status_Line_Follows_The_Target_In_Force) {
    Load(QStringLiteral(CELLWRIGHT_FIXTURES "/window/bird_picomite.spr"));
    EXPECT_EQ(Status(),
              "This file uses colours 8 to F: shown as the PicoMite shows them; Sprite \u2192 Target changes it");
    Form->Combo_Target->setFocus();
    QTest::keyClick(Form->Combo_Target, Qt::Key_Up);  // the PicoMite to the Colour Maximite 2
    EXPECT_EQ(Form->Document().Target().Target, TTarget::Cmm2);
    EXPECT_EQ(Status(),
              "This file uses colours 8 to F: shown as the Colour Maximite 2 shows them; Sprite \u2192 "
              "Target changes it");
    QTest::keyClick(Form->Combo_Target, Qt::Key_Up);
    EXPECT_EQ(Status(),
              "This file uses colours 8 to F, which the Colour Maximite does not have: each is drawn marked; "
              "Sprite \u2192 Target changes it");
    Form->statusBar()->showMessage(QStringLiteral("another"));
    QTest::keyClick(Form->Combo_Target, Qt::Key_Down);
    EXPECT_EQ(Status(), "another");
}

}  // namespace
