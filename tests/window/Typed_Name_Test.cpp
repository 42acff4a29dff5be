// The real Load dialog, a name typed into it as a user types it: a file
// without an extension opens as named, whatever the filter shown.

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "Window_Fixture.h"
#include "support/Modal_Widgets.h"
#include "support/Temp_Folder.h"

namespace {

// Types Name into the dialog's name field until the dialog holds it as its
// choice for a few rounds (it reads the folder in the background and may take
// a typed name back), then accepts it as its Open button does.
void Type_Name_And_Open(QFileDialog* Dialog, const QString& Name, const QString& Chosen) {
    auto* Typing = new QTimer(Dialog);
    auto Held = std::make_shared<int>(0);
    QObject::connect(Typing, &QTimer::timeout, Dialog, [Dialog, Typing, Held, Name, Chosen] {
        if (Dialog->selectedFiles() != QStringList{Chosen}) {
            if (auto* List = Dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
                List->selectionModel()->clear();
            Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Name);
            *Held = 0;
            return;
        }
        if (++*Held < 5) return;
        Typing->stop();
        QTimer::singleShot(0, Dialog, [Dialog] { static_cast<QDialog*>(Dialog)->accept(); });
    });
    Typing->start(10);
}

}  // namespace

class Typed_Name_Test : public Window_Test {};

TEST_F(Typed_Name_Test, A_Name_Without_Extension_Typed_Into_The_Load_Dialog_Opens_That_File) {
    TTemp_Folder Folder;
    const QDir Dir(QString::fromStdString(Folder.Root().string()));
    const QString Path = Write_File(Dir, QStringLiteral("noext"), "'c\r\n'd\r\n16,2\r\n4\r\n");
    State->File_Name = Dir.filePath(QStringLiteral("other.spr")).toStdString();  // the dialog opens there
    for (const QString& Filter : {QStringLiteral("Sprite files (*.spr)"), QStringLiteral("All files (*)")}) {
        SCOPED_TRACE(Filter.toStdString());
        Set_Dialog_Answerer({});
        State->Sprites[1][0][0] = clBackground;
        bool Shown = false;
        QFileDialog* Open_Dialog = nullptr;
        // A box the dialog shows ("noext.spr File not found") fails the test
        // and ends the dialog.
        Drive_Modal_Widgets([&](QWidget& Widget) {
            if (auto* Box = qobject_cast<QMessageBox*>(&Widget)) {
                ADD_FAILURE() << "the dialog said: " << Box->text().toStdString();
                Box->accept();
                QTimer::singleShot(50, Open_Dialog, [Open_Dialog] { Open_Dialog->reject(); });
                return false;
            }
            Open_Dialog = qobject_cast<QFileDialog*>(&Widget);
            EXPECT_NE(Open_Dialog, nullptr);
            if (Open_Dialog == nullptr) return false;
            Shown = true;
            Open_Dialog->selectNameFilter(Filter);
            Type_Name_And_Open(Open_Dialog, QStringLiteral("noext"), Path);
            return true;
        });
        Click(Form->Btn_Load);
        EXPECT_TRUE(Shown);
        EXPECT_TRUE(Take_Errors().empty());
        EXPECT_EQ(Form->Document().File(), Path);
        EXPECT_EQ(Cell(1, 0, 0), clRed);
        EXPECT_EQ(State->Last_Sprite, 2);
    }
}
