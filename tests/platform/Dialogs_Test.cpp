// The boxes and dialogs: the error box's text rule, the folder rule of the file
// dialogs, the answerers, and the real Qt boxes driven as a user would.
#include "Platform_Test_Support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <optional>

#include "platform/Application.h"
#include "support/Modal_Widgets.h"

namespace {

QString Canonical_Folder(const QString& Folder) { return QFileInfo(Folder).canonicalFilePath(); }

TEST(Platform_Error_Box, Appends_A_Full_Stop_When_The_Last_Character_Lies_Above_The_Full_Stop) {
    struct TCase {
        QString Message, Shown;
    };
    const TCase Cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"x?", "x?."},   // '?' is 0x3F
        {"x/", "x/."},   // '/' is 0x2F, the first character above '.'
        {"x-", "x-"},    // '-' is 0x2D
        {"(a)", "(a)"},  // ')' is 0x29
        {"a ", "a "},
        {"Erreur 103", "Erreur 103."},
        {"''x'' n'est pas une valeur entière valide", "''x'' n'est pas une valeur entière valide."},
        {"fichier é", "fichier é."},
        {"", ""},
    };
    for (const TCase& Case : Cases) EXPECT_EQ(Error_Box_Text(Case.Message), Case.Shown) << Case.Message.toStdString();
}

TEST(Platform_Error_Box, The_Listener_Receives_The_Text_The_Box_Would_Show) {
    TError_Recorder Errors;
    Show_Error_Box(QStringLiteral("abc"));
    EXPECT_EQ(Errors.Texts, std::vector<std::string>{"abc."});
}

TEST(Platform_Error_Box, The_Real_Box_Has_An_Error_Icon_An_OK_Button_And_The_Program_Title) {
    bool Seen = false;
    Answer_Next_Box([&](QMessageBox& Box) {
        Seen = true;
        EXPECT_EQ(Box.icon(), QMessageBox::Critical);
        EXPECT_EQ(Box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(Box.windowTitle(), Application_Title());
        EXPECT_EQ(Box.text(), QStringLiteral("\"/tmp/<b>set.spr\" introuvable."));
        EXPECT_EQ(Box.textFormat(), Qt::PlainText);
        Box.button(QMessageBox::Ok)->click();
    });
    Show_Error_Box(QStringLiteral("\"/tmp/<b>set.spr\" introuvable"));
    EXPECT_TRUE(Seen);
}

TEST(Platform_Question_Box, The_Answerer_Gets_The_Text_And_Caption_And_Gives_The_Answer) {
    QString Text, Caption;
    Set_Question_Answerer([&](const QString& T, const QString& C) {
        Text = T;
        Caption = C;
        return IDNO;
    });
    EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Sure?"), QStringLiteral("WARNING")), IDNO);
    Set_Question_Answerer({});
    EXPECT_EQ(Text, QStringLiteral("Sure?"));
    EXPECT_EQ(Caption, QStringLiteral("WARNING"));
}

TEST(Platform_Question_Box, The_Real_Box_Asks_Yes_Or_No_Without_Icon_Yes_The_Default) {
    struct TCase {
        const char* Name;
        std::function<void(QMessageBox&)> Answer;
        int Result;
    };
    const TCase Cases[] = {
        {"Yes", [](QMessageBox& Box) { Box.button(QMessageBox::Yes)->click(); }, IDYES},
        {"No", [](QMessageBox& Box) { Box.button(QMessageBox::No)->click(); }, IDNO},
        {"Escape", [](QMessageBox& Box) { QTest::keyClick(&Box, Qt::Key_Escape); }, IDNO},
    };
    const QString Text = QStringLiteral(
        "Are you sure you want to Load <b>new</b> Sprites without save the actual ones?");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        bool Seen = false;
        Answer_Next_Box([&](QMessageBox& Box) {
            Seen = true;
            EXPECT_EQ(Box.icon(), QMessageBox::NoIcon);
            EXPECT_EQ(Box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(Box.defaultButton(), Box.button(QMessageBox::Yes));
            EXPECT_EQ(Box.windowTitle(), QStringLiteral("WARNING"));
            EXPECT_EQ(Box.text(), Text);
            EXPECT_EQ(Box.textFormat(), Qt::PlainText);
            Case.Answer(Box);
        });
        EXPECT_EQ(MessageBox(nullptr, Text, QStringLiteral("WARNING")), Case.Result);
        EXPECT_TRUE(Seen);
    }
}

TEST(Platform_File_Dialog, Setting_The_Initial_Folder_Drops_One_Trailing_Separator_Except_For_The_Root) {
    const std::pair<QString, QString> Cases[] = {
        {"/a/b/", "/a/b"}, {"/", "/"}, {"/a", "/a"}, {"/a/b//", "/a/b/"}, {"", ""},
    };
    for (const auto& [Folder, Kept] : Cases) {
        TFile_Dialog Dialog(TDialog_Kind::Open);
        Dialog.Set_InitialDir(Folder);
        EXPECT_EQ(Dialog.InitialDir(), Kept) << Folder.toStdString();
    }
}

TEST(Platform_File_Dialog, Execute_Takes_A_Chosen_Name_And_Keeps_The_Old_One_Otherwise) {
    struct TCase {
        const char* Name;
        std::optional<QString> Answer;
        bool Chosen;
        QString File_Name;
    };
    const TCase Cases[] = {
        {"a file", QStringLiteral("/tmp/set.spr"), true, QStringLiteral("/tmp/set.spr")},
        {"cancel", std::nullopt, false, QStringLiteral("/old.spr")},
        {"empty name", QString(), false, QStringLiteral("/old.spr")},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TFile_Dialog Dialog(TDialog_Kind::Save);
        Dialog.Title = QStringLiteral("Save a Sprite File");
        Dialog.Set_InitialDir(QStringLiteral("/usr/bin/"));
        Dialog.FileName = QStringLiteral("/old.spr");
        Set_Dialog_Answerer([&](const TFile_Dialog& Shown) -> std::optional<QString> {
            EXPECT_EQ(Shown.Kind, TDialog_Kind::Save);
            EXPECT_EQ(Shown.Title, QStringLiteral("Save a Sprite File"));
            EXPECT_EQ(Shown.InitialDir(), QStringLiteral("/usr/bin"));
            return Case.Answer;
        });
        EXPECT_EQ(Dialog.Execute(nullptr), Case.Chosen);
        Set_Dialog_Answerer({});
        EXPECT_EQ(Dialog.FileName, Case.File_Name);
    }
}

// Qt's own save dialog, driven as a user would: it opens in InitialDir with
// the proposed name and both filters, adds ".spr" to a name typed without an
// extension, and asks before replacing a file; No returns to the dialog.
TEST(Platform_File_Dialog, The_Real_Save_Dialog_Adds_The_Extension_And_Asks_Before_Replacing) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    {
        QFile Existing(Dir.filePath(QStringLiteral("old.spr")));
        ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
    }
    TFile_Dialog Dialog(TDialog_Kind::Save);
    Dialog.Title = QStringLiteral("Save a Sprite File");
    Dialog.Filters = QStringList{QStringLiteral("Sprite files (*.spr)"), QStringLiteral("All files (*)")};
    Dialog.DefaultExt = QStringLiteral("spr");
    Dialog.Set_InitialDir(Dir.path());
    Dialog.FileName = QStringLiteral("old.spr");

    // The dialog reads the folder in the background and may select the
    // proposed file late, taking a typed name back; so the name is typed again
    // until the dialog has held it as its choice for a few rounds, then the
    // dialog is accepted from the event loop, as a click on its button does.
    auto Type_Name_And_Accept = [&Dir](QWidget& Shown, const QString& Name) {
        auto* File_Dialog = qobject_cast<QFileDialog*>(&Shown);
        if (File_Dialog == nullptr) return;
        auto* Typing = new QTimer(File_Dialog);
        auto Held = std::make_shared<int>(0);
        const QStringList Chosen{QDir(Dir.path()).filePath(Name + QStringLiteral(".spr"))};
        QObject::connect(Typing, &QTimer::timeout, File_Dialog, [File_Dialog, Typing, Held, Name, Chosen] {
            if (File_Dialog->selectedFiles() != Chosen) {
                // As typing into the focused name field does, the name
                // replaces the one there and the file list's selection goes.
                if (auto* List = File_Dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
                    List->selectionModel()->clear();
                File_Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Name);
                *Held = 0;
                return;
            }
            if (++*Held < 5) return;
            Typing->stop();
            // QDialog's public accept runs the file dialog's own checks.
            QTimer::singleShot(0, File_Dialog, [File_Dialog] { static_cast<QDialog*>(File_Dialog)->accept(); });
        });
        Typing->start(10);
    };
    int Step = 0;
    Drive_Modal_Widgets([&](QWidget& Shown) {
        auto* File_Dialog = qobject_cast<QFileDialog*>(&Shown);
        EXPECT_NE(File_Dialog, nullptr);
        if (File_Dialog == nullptr) return false;
        EXPECT_EQ(File_Dialog->windowTitle(), QStringLiteral("Save a Sprite File"));
        EXPECT_EQ(Canonical_Folder(File_Dialog->directory().path()), Canonical_Folder(Dir.path()));
        EXPECT_EQ(File_Dialog->nameFilters(), Dialog.Filters);
        EXPECT_EQ(File_Dialog->selectedNameFilter(), QStringLiteral("Sprite files (*.spr)"));
        EXPECT_EQ(File_Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                  QStringLiteral("old.spr"));
        Type_Name_And_Accept(Shown, QStringLiteral("fresh"));
        ++Step;
        return false;
    });
    ASSERT_TRUE(Dialog.Execute(nullptr));
    EXPECT_EQ(Step, 1);
    EXPECT_EQ(Dialog.FileName, Dir.filePath(QStringLiteral("fresh.spr")));

    // "old" names the existing old.spr: Qt asks, No leaves the dialog open,
    // then Cancel ends it with nothing chosen.
    Dialog.FileName = QString();
    QString Question;
    QFileDialog* Open_Dialog = nullptr;
    Drive_Modal_Widgets([&](QWidget& Shown) {
        if (auto* File_Dialog = qobject_cast<QFileDialog*>(&Shown)) {
            Open_Dialog = File_Dialog;
            Type_Name_And_Accept(Shown, QStringLiteral("old"));
            return true;
        }
        if (auto* Box = qobject_cast<QMessageBox*>(&Shown)) {
            Question = Box->text();
            Box->button(QMessageBox::No)->click();
            QTimer::singleShot(50, Open_Dialog, [Open_Dialog] {
                EXPECT_TRUE(Open_Dialog->isVisible());
                Open_Dialog->reject();
            });
        }
        return false;
    });
    EXPECT_FALSE(Dialog.Execute(nullptr));
    EXPECT_TRUE(Question.contains(QStringLiteral("old.spr"))) << Question.toStdString();
    EXPECT_TRUE(Dialog.FileName.isEmpty());
}

}  // namespace
