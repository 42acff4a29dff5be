// File -> Export and File -> Import through their real dialogs: each written
// file holds exactly the bytes cellwright-tool writes with the same options,
// the dialogs propose the working range and the set's target and remember the
// rest, and an import is one undo step that reads the sheet as from-bmp does.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <map>

#include "Window_Fixture.h"
#include "platform/Run_Handler.h"
#include "spritefile/Sprite_File.h"
#include "support/Temp_Folder.h"

namespace {

const QString Bird = QStringLiteral(CELLWRIGHT_FIXTURES "/window/bird_picomite.spr");

// What the test sets in a dialog's fields, by their object names: numbers for
// spin boxes, "true"/"false" for check boxes, the value of a combo box's entry,
// a line edit's text.
using TFields = std::map<QString, QString>;

class Export_Test : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // Each test starts from the dialogs' own proposals.
        QSettings Settings(QStringLiteral("Cellwright"), QStringLiteral("Cellwright"));
        for (const char* Group : {"Export_Png", "Export_Bmp", "Export_Blit", "Export_Basic", "Import_Sheet"})
            Settings.remove(QString::fromLatin1(Group));
        Dialog_Answers.push_back(Bird);
        Run_Handler([this] { Form->Btn_LoadClick(); });
    }

    // Fills the next modal dialog's fields with Fields and presses OK, once
    // it is shown; Seen gets the values the dialog proposed before, Check_Texts
    // the texts of its check boxes.
    void Answer_Dialog(const TFields& Fields, TFields* Seen = nullptr, TFields* Check_Texts = nullptr) {
        QTimer::singleShot(0, [Fields, Seen, Check_Texts] {
            auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Dialog, nullptr);
            if (Check_Texts != nullptr)
                for (auto* Box : Dialog->findChildren<QCheckBox*>()) (*Check_Texts)[Box->objectName()] = Box->text();
            if (Seen != nullptr) {
                for (auto* Box : Dialog->findChildren<QSpinBox*>())
                    (*Seen)[Box->objectName()] = QString::number(Box->value());
                for (auto* Box : Dialog->findChildren<QComboBox*>())
                    (*Seen)[Box->objectName()] = Box->currentData().toString();
                for (auto* Box : Dialog->findChildren<QCheckBox*>())
                    (*Seen)[Box->objectName()] = Box->isChecked() ? "true" : "false";
            }
            for (const auto& [Name, Value] : Fields) {
                if (auto* Box = Dialog->findChild<QSpinBox*>(Name))
                    Box->setValue(Value.toInt());
                else if (auto* Combo = Dialog->findChild<QComboBox*>(Name))
                    Combo->setCurrentIndex(Combo->findData(Value));
                else if (auto* Check = Dialog->findChild<QCheckBox*>(Name))
                    Check->setChecked(Value == "true");
                else if (auto* Line = Dialog->findChild<QLineEdit*>(Name))
                    Line->setText(Value);
                else
                    ADD_FAILURE() << "no field " << Name.toStdString();
            }
            QTest::mouseClick(Dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    }

    // Runs the handler of an export or import.
    void Run(const std::function<void()>& Handler) { Run_Handler(Handler); }

    // The bytes cellwright-tool writes with Arguments.
    static QByteArray Tool_Bytes(const QStringList& Arguments, const QString& Output) {
        QProcess Tool;
        Tool.start(CELLWRIGHT_TOOL, Arguments);
        EXPECT_TRUE(Tool.waitForFinished(60000));
        EXPECT_EQ(Tool.exitCode(), 0) << Tool.readAllStandardError().toStdString();
        QFile File(Output);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Output.toStdString();
        return File.readAll();
    }

    static QByteArray File_Bytes(const QString& Path) {
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
        return File.readAll();
    }

    TTemp_Folder Folder;
    QString Path(const char* Name) const { return QString::fromStdString(Folder.Path(Name)); }
};

TEST_F(Export_Test, Each_Export_Writes_What_Its_Command_Writes) {
    // PNG Sheet: the range and the target proposed from the set.
    TFields Proposed;
    Answer_Dialog({{"scale", "2"}, {"columns", "3"}, {"grid", "true"}}, &Proposed);
    Dialog_Answers.push_back(Path("editor.png"));
    Run([this] { Form->Export().Png_Click(); });
    EXPECT_EQ(Proposed["first"], "1");
    EXPECT_EQ(Proposed["last"], "1");
    EXPECT_EQ(Proposed["target"], "picomite");
    EXPECT_EQ(File_Bytes(Path("editor.png")), Tool_Bytes({"to-png", Bird, Path("tool.png"), "--scale", "2", "--columns",
                                                          "3", "--grid", "--sprites", "1-1", "--target", "picomite"},
                                                         Path("tool.png")));

    // BMP Sheet with its table, for another target.
    Answer_Dialog({{"depth", "4"},
                   {"scale", "1"},
                   {"columns", "16"},
                   {"grid", "false"},
                   {"table", "true"},
                   {"target", "picomite1"}});
    Dialog_Answers.push_back(Path("editor.bmp"));
    Run([this] { Form->Export().Bmp_Click(); });
    EXPECT_EQ(File_Bytes(Path("editor.bmp")),
              Tool_Bytes({"to-bmp", Bird, Path("tool.bmp"), "--depth", "4", "--columns", "16", "--target", "picomite1",
                          "--table", Path("tool.bas"), "--sprites", "1-1"},
                         Path("tool.bmp")));
    EXPECT_EQ(File_Bytes(Path("editor.bas")), File_Bytes(Path("tool.bas")));

    // BLIT MEMORY data, every form.
    for (const QString Form_Name : {"csub", "array", "binary"}) {
        SCOPED_TRACE(Form_Name.toStdString());
        Answer_Dialog({{"form", Form_Name}, {"compress", "yes"}, {"name", "bird"}, {"nearest", "false"}});
        const QString Out = Path(Form_Name == "binary" ? "editor.bin" : "editor_blit.bas");
        Dialog_Answers.push_back(Out);
        // The index goes into editor.bas, the BMP's table until now.
        if (Form_Name == "binary") Answers.push_back(IDYES);
        Run([this] { Form->Export().Blit_Click(); });
        QStringList Arguments{"to-blit", Bird,   Path("tool_blit.out"), "--form", Form_Name,  "--compress", "yes",
                              "--name",  "bird", "--sprites",           "1-1",    "--target", "picomite"};
        if (Form_Name == "binary") Arguments << "--index" << Path("tool_index.bas");
        EXPECT_EQ(File_Bytes(Out), Tool_Bytes(Arguments, Path("tool_blit.out")));
        if (Form_Name == "binary") {
            EXPECT_EQ(File_Bytes(Path("editor.bas")), File_Bytes(Path("tool_index.bas")));
        }
    }

    // The BASIC listing, as to-basic writes it.
    Answer_Dialog({{"form", "file"}, {"name", "bird.spr"}, {"start", "3"}, {"prefix", "BD_"}});
    Dialog_Answers.push_back(Path("listing.bas"));
    Run([this] { Form->Export().Basic_Click(); });
    EXPECT_EQ(File_Bytes(Path("listing.bas")),
              Tool_Bytes({"to-basic", Bird, "-o", Path("tool_listing.bas"), "--form", "file", "--name", "bird.spr",
                          "--target", "picomite", "--sprites", "1-1", "--start", "3", "--prefix", "BD_"},
                         Path("tool_listing.bas")));
    EXPECT_TRUE(Take_Errors().empty());

    // The options chosen last are proposed again.
    TFields Again;
    Answer_Dialog({}, &Again);
    Dialog_Answers.push_back(std::nullopt);
    Run([this] { Form->Export().Bmp_Click(); });
    EXPECT_EQ(Again["depth"], "4");
    EXPECT_EQ(Again["table"], "true");
    EXPECT_EQ(Again["target"], "picomite");
}

// The sheet options as the dialog proposes them are the command's defaults:
// without --columns a sheet has 16 sprites a row, or as many as are drawn
// when fewer (the bird's one sprite here).
TEST_F(Export_Test, The_Untouched_Sheet_Options_Write_What_The_Command_Writes_Without_Them) {
    TFields Proposed;
    Answer_Dialog({}, &Proposed);
    Dialog_Answers.push_back(Path("editor.png"));
    Run([this] { Form->Export().Png_Click(); });
    EXPECT_EQ(Proposed["columns"], "0");  // shown as the command's default
    EXPECT_EQ(File_Bytes(Path("editor.png")), Tool_Bytes({"to-png", Bird, Path("tool.png")}, Path("tool.png")));
    EXPECT_EQ(QImage(Path("editor.png")).width(), 12);

    Answer_Dialog({{"table", "true"}});
    Dialog_Answers.push_back(Path("editor.bmp"));
    Run([this] { Form->Export().Bmp_Click(); });
    EXPECT_EQ(File_Bytes(Path("editor.bmp")),
              Tool_Bytes({"to-bmp", Bird, Path("tool.bmp"), "--table", Path("tool.bas")}, Path("tool.bmp")));
    EXPECT_EQ(File_Bytes(Path("editor.bas")), File_Bytes(Path("tool.bas")));
    EXPECT_TRUE(Take_Errors().empty());
}

// The save dialog asks about the file it names; the table of a sheet and the
// index of binary blocks go beside it, into FOO.bas, which may be the user's
// own program: replaced only after a Yes, and after a No nothing is written.
TEST_F(Export_Test, A_Side_File_That_Exists_Is_Replaced_Only_After_A_Question) {
    const QByteArray Own = "10 PRINT \"my own game\"\n";
    struct TCase {
        const char* Output;
        const char* Side;
        TFields Fields;
        std::function<void(TForm1&)> Export;
        const char* Question;
    };
    const TCase Cases[] = {
        {"game.bmp", "game.bas", {{"table", "true"}}, [](TForm1& F) { F.Export().Bmp_Click(); }, "The table goes"},
        {"game.bin", "game.bas", {{"form", "binary"}}, [](TForm1& F) { F.Export().Blit_Click(); }, "The index goes"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Output);
        const QString Side = Path(Case.Side);
        const QString Output = Path(Case.Output);
        QFile::remove(Output);
        Write_File(QDir(Path("")), Case.Side, Own);
        for (const int Answer : {IDNO, IDYES}) {
            Questions.clear();
            Answers.push_back(Answer);
            Answer_Dialog(Case.Fields);
            Dialog_Answers.push_back(Output);
            Run([&] { Case.Export(*Form); });
            ASSERT_EQ(Questions.size(), 1u);
            EXPECT_TRUE(Questions[0].startsWith(Case.Question)) << Questions[0].toStdString();
            EXPECT_TRUE(Questions[0].contains(Side)) << Questions[0].toStdString();
            if (Answer == IDNO) {
                EXPECT_EQ(File_Bytes(Side), Own);
                EXPECT_FALSE(QFile::exists(Output));
            } else {
                EXPECT_NE(File_Bytes(Side), Own);
                EXPECT_TRUE(QFile::exists(Output));
            }
        }
        // No question once the side file is not there.
        QFile::remove(Side);
        Questions.clear();
        Answer_Dialog(Case.Fields);
        Dialog_Answers.push_back(Output);
        Run([&] { Case.Export(*Form); });
        EXPECT_TRUE(Questions.empty());
        EXPECT_TRUE(QFile::exists(Side));
    }
    EXPECT_TRUE(Take_Errors().empty());
}

// The window words a refused export its own way: where the tool's line names
// --nearest, the box names the dialog's check box, as a sentence.
TEST_F(Export_Test, A_Failed_Export_Names_The_Dialogs_Own_Check_Box_And_Writes_Nothing) {
    // The Colour Maximite 2 has no RGB121 code for the bird's E (beige).
    TFields Check_Texts;
    Answer_Dialog({{"form", "csub"}, {"target", "cmm2"}, {"nearest", "false"}}, nullptr, &Check_Texts);
    Run([this] { Form->Export().Blit_Click(); });
    const std::vector<std::string> Errors = Take_Errors();
    ASSERT_EQ(Errors.size(), 1u);
    ASSERT_FALSE(Check_Texts["nearest"].isEmpty());
    EXPECT_EQ(Errors[0].rfind("Cell (4, 0) of sprite 1 is beige (E), a colour with no RGB121 code, and so are 88 "
                              "other cells: BLIT MEMORY draws only the sixteen RGB121 colours.",
                              0),
              0u)
        << Errors[0];
    EXPECT_NE(Errors[0].find("\"" + Check_Texts["nearest"].toStdString() + "\""), std::string::npos) << Errors[0];
    EXPECT_EQ(Errors[0].find("--nearest"), std::string::npos) << Errors[0];
    EXPECT_TRUE(QDir(Path("")).isEmpty());
}

// The listing's refusals name the dialog's fields where the tool's name its
// options (--form, --target, --start, --sprites).
TEST_F(Export_Test, A_Refused_Listing_Names_The_Dialogs_Fields) {
    const struct {
        TFields Fields;
        const char* Shown;
    } Cases[] = {
        {{{"target", "cmm1"}, {"form", "array"}, {"start", "1"}},
         "The Colour Maximite has no SPRITE LOADARRAY for the form \"Loaded with SPRITE LOADARRAY\": choose a Target "
         "that has it, the Colour Maximite 2 or the PicoMite."},
        {{{"target", "cmm1"}, {"form", "file"}, {"start", "3"}},
         "The SPRITE LOAD of the Colour Maximite takes no start number: it loads from sprite 1, so \"Loaded as the "
         "sprites from\" must be 1."},
        {{{"target", "picomite"}, {"form", "file"}, {"start", "64"}, {"last", "1"}},
         "SPRITE LOAD on The PicoMite loads no sprite from sprite 64: pick a lower number in \"Loaded as the sprites "
         "from\""},
        {{{"target", "picomite"}, {"form", "file"}, {"start", "63"}, {"last", "2"}},
         "The listing carries 2 sprites, and SPRITE LOAD on The PicoMite loads at most 1 from sprite 63: pick a part "
         "of them in Sprites, such as 1 to 1."},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Shown);
        Answer_Dialog(Case.Fields);
        Run([this] { Form->Export().Basic_Click(); });
        const std::vector<std::string> Errors = Take_Errors();
        ASSERT_EQ(Errors.size(), 1u);
        EXPECT_EQ(Errors[0], Case.Shown);
    }
    EXPECT_TRUE(QDir(Path("")).isEmpty());
}

// The warnings of an export are shown as sentences, without the tool's
// "warning: ", over what the tool writes with the same options.
TEST_F(Export_Test, The_Warnings_Of_An_Export_Are_Shown_As_Sentences) {
    Answer_Dialog({{"form", "csub"}, {"compress", "auto"}, {"name", "bird"}, {"target", "cmm2"}, {"nearest", "true"}});
    Dialog_Answers.push_back(Path("editor.bas"));
    Run([this] { Form->Export().Blit_Click(); });
    EXPECT_TRUE(Take_Errors().empty());
    const std::vector<std::string> Shown = Take_Informations();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0],
              "89 cells of colours with no RGB121 code taken to the nearest code, the first cell (4, 0) of sprite 1 "
              "is beige (E).\nThe Transparent Colour 0 (black) is also a colour of cells that are not transparent, so "
              "the transparent cells are written as 1 (blue), which no other cell is: pass 1 as the transparent "
              "colour.");
    EXPECT_EQ(File_Bytes(Path("editor.bas")), Tool_Bytes({"to-blit", Bird, Path("tool.bas"), "--name", "bird",
                                                          "--sprites", "1-1", "--target", "cmm2", "--nearest"},
                                                         Path("tool.bas")));
}

TEST_F(Export_Test, Import_Reads_A_Sheet_Into_The_Sprites_From_A_Number_On_As_One_Step) {
    const QString Sheet = Path("bird.bmp");
    Tool_Bytes({"to-bmp", Bird, Sheet, "--scale", "2"}, Sheet);
    const TSprite Before = State->Sprites[3];
    Answer_Dialog(
        {{"start", "3"}, {"width", "12"}, {"height", "12"}, {"scale", "2"}, {"grid", "false"}, {"nearest", "false"}});
    Dialog_Answers.push_back(Sheet);
    Run([this] { Form->Export().Import_Sheet_Click(); });
    EXPECT_TRUE(Take_Errors().empty());
    // The cells from-bmp cuts from the same sheet, as its sprite 1.
    const QString Cut = Path("cut.spr");
    Tool_Bytes({"from-bmp", Sheet, Cut, "--size", "12", "--scale", "2", "--target", "picomite"}, Cut);
    TEditor_State From_Tool;
    From_Tool.File_Name = Cut.toStdString();
    Read_Sprite_File(From_Tool);
    for (int X = 0; X < 12; ++X)
        for (int Y = 0; Y < 12; ++Y)
            ASSERT_EQ(State->Sprites[3][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)],
                      From_Tool.Sprites[1][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)])
                << "cell " << X << ", " << Y;
    EXPECT_EQ(State->Last_Sprite, 3);
    EXPECT_EQ(State->Actual_Sprite, 3);
    Form->Document().History().undo();
    EXPECT_EQ(State->Sprites[3], Before);
    EXPECT_EQ(State->Last_Sprite, 1);
}

// A file that is no sheet is named in front of what the layer says it is.
TEST_F(Export_Test, Import_Of_A_File_That_Is_No_Sheet_Names_It) {
    const QString Text = Path("notes.png");
    Write_File(QDir(Path("")), "notes.png", "GIF89a, not a sheet");
    Answer_Dialog({});
    Dialog_Answers.push_back(Text);
    Run([this] { Form->Export().Import_Sheet_Click(); });
    const std::vector<std::string> Errors = Take_Errors();
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "\"" + Text.toStdString() + "\" is not a PNG image, nor a BMP one (it holds a GIF image)");
}

// The import proposes the actual sprite each time, not the last import's start.
TEST_F(Export_Test, Import_Proposes_The_Actual_Sprite) {
    const QString Sheet = Path("bird.png");
    Tool_Bytes({"to-png", Bird, Sheet, "--scale", "2"}, Sheet);
    Answer_Dialog({{"start", "5"}, {"width", "12"}, {"height", "12"}, {"scale", "2"}});
    Dialog_Answers.push_back(Sheet);
    Run([this] { Form->Export().Import_Sheet_Click(); });
    ASSERT_EQ(State->Actual_Sprite, 5);
    for (const int Actual : {2, 1}) {
        Form->Scroll_Actual_Sprite->setValue(Actual);
        ASSERT_EQ(State->Actual_Sprite, Actual);
        TFields Proposed;
        Answer_Dialog({}, &Proposed);
        Dialog_Answers.push_back(std::nullopt);
        Run([this] { Form->Export().Import_Sheet_Click(); });
        EXPECT_EQ(Proposed["start"], QString::number(Actual));
        EXPECT_EQ(Proposed["scale"], "2");  // the other options as last time
    }
}

// A sheet to-png wrote is read by its indexes: every cell comes back, the
// transparent ones too.
TEST_F(Export_Test, Import_Reads_A_Sheet_Of_To_Png_Into_The_Same_Cells) {
    const QString Sheet = Path("bird.png");
    Tool_Bytes({"to-png", Bird, Sheet}, Sheet);
    Answer_Dialog(
        {{"start", "2"}, {"width", "12"}, {"height", "12"}, {"scale", "1"}, {"grid", "false"}, {"nearest", "false"}});
    Dialog_Answers.push_back(Sheet);
    Run([this] { Form->Export().Import_Sheet_Click(); });
    EXPECT_TRUE(Take_Errors().empty());
    EXPECT_EQ(State->Sprites[2], State->Sprites[1]);
    EXPECT_EQ(State->Last_Sprite, 2);
}

// A pixel no colour of the target matches: refused with the cut's message,
// or with the nearest colour taken and counted in a box, as Paste Sprite
// counts them.
TEST_F(Export_Test, Import_Reports_Colours_Off_The_Palette) {
    const QString Sheet = Path("off.bmp");
    Tool_Bytes({"to-bmp", Bird, Sheet}, Sheet);
    QImage Image(Sheet, "bmp");
    Image.setPixel(4, 0, qRgb(0xF0, 0x70, 0x10));  // near brown, the bird's E
    ASSERT_TRUE(Image.save(Sheet, "bmp"));
    const TSprite Before = State->Sprites[2];
    for (const bool Nearest : {false, true}) {
        Answer_Dialog({{"start", "2"},
                       {"width", "12"},
                       {"height", "12"},
                       {"scale", "1"},
                       {"grid", "false"},
                       {"nearest", Nearest ? "true" : "false"}});
        Dialog_Answers.push_back(Sheet);
        Run([this] { Form->Export().Import_Sheet_Click(); });
        if (!Nearest) {
            const std::vector<std::string> Errors = Take_Errors();
            ASSERT_EQ(Errors.size(), 1u);
            // The cut's message as a sentence of the window.
            EXPECT_EQ(Errors[0].rfind("Pixel (4, 0) of colour #F07010", 0), 0u) << Errors[0];
            EXPECT_EQ(State->Sprites[2], Before);
        }
    }
    const std::vector<std::string> Shown = Take_Informations();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0], "1 pixel had a colour outside the palette and took the nearest colour.");
    EXPECT_EQ(State->Sprites[2][4][0], clColourE);
}

}  // namespace
