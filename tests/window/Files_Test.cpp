// Load Sprites and Save Sprites: the question before a load, the dialogs,
// the window after a load, and what a save writes.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Window_Fixture.h"
#include "support/Temp_Folder.h"

class Files_Test : public Window_Test {
protected:
    QString Path(const QString& Name) const { return QString::fromStdString(Folder.Path(Name.toStdString())); }
    QString Dir_Path() const { return QString::fromStdString(Folder.Root().string()); }

    QString Write(const QString& Name, const QByteArray& Bytes) const {
        QFile File(Path(Name));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
        return Path(Name);
    }
    static QByteArray Bytes(const QString& File_Path) {
        QFile File(File_Path);
        if (!File.open(QIODevice::ReadOnly)) return "<missing>";
        return File.readAll();
    }

    void Load(const QString& File_Path) {
        Dialog_Answers.push_back(File_Path);
        Click(Form->Btn_Load);
    }
    void Save(const QString& File_Path) {
        Dialog_Answers.push_back(File_Path);
        Click(Form->Btn_Save);
    }
    void Paint_A_Cell(int X, int Y) {
        Click(Form->Pan_col4);
        Press(Qt::LeftButton, X * 20 + 5, Y * 20 + 5);
        Release(Qt::LeftButton, X * 20 + 5, Y * 20 + 5);
    }

    void Expect_Shown_Range(int Last) {
        EXPECT_EQ(State->First_Sprite, 1);
        EXPECT_EQ(State->Last_Sprite, Last);
        EXPECT_EQ(State->Actual_Sprite, 1);
        EXPECT_EQ(Form->Txt_First_Sprite->Text(), "1");
        EXPECT_EQ(Form->Txt_Last_Sprite->Text(), QString::number(Last));
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), 1);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), Last);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 1);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "1");
    }

    // The first row of sprite 1 of Three_Sprites as the views show it.
    static std::vector<TShown_Cell> Three_Sprites_Shown() {
        std::vector<TShown_Cell> Cells = {{0, 0, White}};
        for (int X = 7; X <= 15; ++X) Cells.push_back({X, 0, Black});
        return Cells;
    }

    TTemp_Folder Folder;
};

namespace {
// Size 16, sprites 1 to 3: the first row of sprite 1 is white, six
// transparent cells and nine black ones; sprite 2 has a red cell at (2, 1).
const QByteArray Three_Sprites =
    "'CellWrt Generated Sprites\r\n'somewhere\r\n16,3\r\n"
    "7      000000000\r\n" +
    QByteArray("\r\n").repeated(16) + "  4\r\n";

void Expect_Three_Sprites_Read(const TEditor_State& State) {
    const auto& First_Row = State.Sprites[1];
    EXPECT_EQ(First_Row[0][0], clWhite);
    for (int X = 1; X <= 6; ++X) EXPECT_EQ(First_Row[X][0], clBackground) << X;
    for (int X = 7; X <= 15; ++X) EXPECT_EQ(First_Row[X][0], clBlack) << X;
    EXPECT_EQ(State.Sprites[2][2][1], clRed);
}

struct TLoad_Case {
    const char* Name;
    bool Unsaved;
    int Answer;  // 0: no question expected
    bool Loads;
};
const TLoad_Case Load_Cases[] = {
    {"Saved_Loads_Without_Asking", false, 0, true},
    {"Unsaved_And_Yes_Loads", true, IDYES, true},
    {"Unsaved_And_No_Opens_No_Dialog", true, IDNO, false},
};
}  // namespace

class Load_Question_Test : public Files_Test, public testing::WithParamInterface<TLoad_Case> {};

TEST_P(Load_Question_Test, Asks_Only_With_Unsaved_Edits) {
    const TLoad_Case& C = GetParam();
    const QString File = Write("three.spr", Three_Sprites);
    Form->Scroll_Actual_Sprite->setValue(5);
    Paint_A_Cell(4, 4);  // sprite 5, outside the file's three sprites
    if (!C.Unsaved) State->Sprites_Saved = true;
    if (C.Answer != 0) Answers = {C.Answer};
    if (C.Loads) Dialog_Answers.push_back(File);

    Click(Form->Btn_Load);

    if (C.Answer != 0) {
        ASSERT_EQ(Questions.size(), 1u);
        EXPECT_EQ(Questions[0], "Are you sure you want to Load new Sprites without save the actual ones?");
        EXPECT_EQ(Captions[0], "WARNING");
    }
    if (C.Loads) {
        EXPECT_EQ(Dialog_Titles, std::vector<QString>{"Load a Sprite file"});
        EXPECT_EQ(QString::fromStdString(State->File_Name), File);
        Expect_Three_Sprites_Read(*State);
        Expect_Shown_Range(3);
        EXPECT_TRUE(State->Sprites_Saved);
        // The load replaces the whole set: the red cell of sprite 5 is gone.
        EXPECT_EQ(Cell(5, 4, 4), clBackground);
        EXPECT_TRUE(Views_Show(Three_Sprites_Shown(), TSeam::Any));
    } else {
        EXPECT_TRUE(Dialog_Titles.empty());
        EXPECT_EQ(State->Actual_Sprite, 5);
        EXPECT_EQ(State->Last_Sprite, 30);
        EXPECT_EQ(Cell(1, 0, 0), clBackground);
        EXPECT_FALSE(State->Sprites_Saved);
    }
    EXPECT_EQ(Questions.size(), C.Answer != 0 ? 1u : 0u);
    EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, Load_Question_Test, testing::ValuesIn(Load_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Files_Test, Cancel_In_Either_Dialog_Ends_The_Command_With_Nothing_Changed) {
    State->File_Name = "/earlier/choice.spr";
    Paint_A_Cell(0, 0);
    const TEditor_State Before = *State;

    Answers = {IDYES};
    Dialog_Answers = {std::nullopt};
    Click(Form->Btn_Load);
    Dialog_Answers = {std::nullopt};
    Click(Form->Btn_Save);

    EXPECT_EQ(Dialog_Titles, (std::vector<QString>{"Load a Sprite file", "Save a Sprite File"}));
    EXPECT_EQ(State->File_Name, "/earlier/choice.spr");
    EXPECT_FALSE(State->Sprites_Saved);
    EXPECT_TRUE(State->Sprites == Before.Sprites);
    EXPECT_EQ(State->Last_Sprite, 30);
    EXPECT_TRUE(QDir(Dir_Path()).isEmpty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Files_Test, Failed_Load_Changes_Nothing) {
    struct Case {
        const char* Name;
        QByteArray Content;  // empty: the file does not exist
        const char* Error;   // exact text, or empty: the text names the file
    };
    const Case Cases[] = {
        {"missing.spr", {}, ""},
        // A header number that is no integer: the message names the file (Error_Messages_Test has its words).
        {"bad_header.spr", "16,2\r\n7777\r\nabc,3\r\n", ""},
        {"bad_last.spr", "8,1\r\n4444\r\n16,2x\r\n", ""},
        {"too_large.spr", "65,3\r\n", ""},
    };
    Form->Scroll_Actual_Sprite->setValue(4);
    Paint_A_Cell(1, 1);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString File = C.Content.isEmpty() ? Path(C.Name) : Write(C.Name, C.Content);
        const TEditor_State Before = *State;
        Answers = {IDYES};

        Load(File);

        const std::vector<std::string> Shown = Take_Errors();
        ASSERT_EQ(Shown.size(), 1u);
        if (*C.Error != '\0')
            EXPECT_EQ(Shown[0], C.Error);
        else
            EXPECT_NE(Shown[0].find(File.toStdString()), std::string::npos) << Shown[0];
        EXPECT_TRUE(State->Sprites == Before.Sprites);
        EXPECT_EQ(State->Sprite_Width, 16);
        EXPECT_EQ(State->Sprite_Height, 16);
        EXPECT_EQ(State->First_Sprite, 1);
        EXPECT_EQ(State->Last_Sprite, 30);
        EXPECT_EQ(State->Actual_Sprite, 4);
        EXPECT_FALSE(State->Sprites_Saved);
        // The dialog's choice is kept as the file name, as after every dialog.
        EXPECT_EQ(QString::fromStdString(State->File_Name), File);
        EXPECT_EQ(Form->Txt_Last_Sprite->Text(), "30");
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), 4);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption(), "4");
        EXPECT_TRUE(Views_Show({{1, 1, Red}}));
    }
}

namespace {
struct TSize_Case {
    const char* Name;
    int Last;  // 30 leaves both range texts as they were
};
const TSize_Case Size_Cases[] = {{"Range_Texts_Unchanged", 30}, {"Range_Texts_Changed", 2}};
}  // namespace

class Size_Change_Test : public Files_Test, public testing::WithParamInterface<TSize_Case> {};

TEST_P(Size_Change_Test, Redraws_The_Views_Whole_For_The_New_Size) {
    const QByteArray Last = QByteArray::number(GetParam().Last);
    Paint_A_Cell(12, 12);
    State->Sprites_Saved = true;

    Load(Write("eight.spr", "8," + Last + "\r\n4\r\n"));
    EXPECT_EQ(State->Sprite_Width, 8);
    EXPECT_EQ(State->Sprite_Height, 8);
    Expect_Shown_Range(GetParam().Last);
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    EXPECT_EQ(Cell(1, 12, 12), clBackground);  // the file sets no cell there
    // Lines at 0, 20, ... 160, each 160 pixels long, those at 160 visible;
    // black beyond column and row 7, the mini preview black beyond 16 pixels.
    EXPECT_TRUE(Views_Show({{0, 0, Red}}, TSeam::Any, 8));

    Load(Write("sixteen.spr", "16," + Last + "\r\n          4\r\n"));
    EXPECT_EQ(State->Sprite_Width, 16);
    Expect_Shown_Range(GetParam().Last);
    // The spaces of the row made (0, 0) transparent again; (12, 12) stays so.
    EXPECT_TRUE(Views_Show({{10, 0, Red}}, TSeam::Any));
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Loads, Size_Change_Test, testing::ValuesIn(Size_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

namespace {
struct TRange_Load_Case {
    const char* Name;
    const char* Header_Last;
    const char* Typed_First;  // typed into First Sprite before the load, or null
    bool Unsaved;
    int Last;
};
const TRange_Load_Case Range_Load_Cases[] = {
    {"Fields_At_The_Start", "40", nullptr, false, 40},
    {"First_Field_At_Five", "40", "5", false, 40},
    {"Unsaved_Asks_Only_The_Load_Question", "40", "5", true, 40},
    {"Last_Above_255", "300", nullptr, false, 255},
    // The row makes sprite 1, which is part of the set whatever the count.
    {"Last_Below_One_With_A_Row", "0", nullptr, false, 1},
};
}  // namespace

class Range_Load_Test : public Files_Test, public testing::WithParamInterface<TRange_Load_Case> {};

TEST_P(Range_Load_Test, Applies_The_File_Range_And_Shows_Sprite_One) {
    const TRange_Load_Case& C = GetParam();
    if (C.Typed_First != nullptr) Type(Form->Txt_First_Sprite, C.Typed_First);
    if (C.Unsaved) {
        Paint_A_Cell(9, 9);
        Answers = {IDYES};
    }
    Load(Write("range.spr", QByteArray("16,") + C.Header_Last + "\r\n   5\r\n"));

    Expect_Shown_Range(C.Last);
    EXPECT_TRUE(State->Sprites_Saved);
    EXPECT_TRUE(Views_Show({{3, 0, To_Rgb(clFuchsia)}}, TSeam::Any));
    EXPECT_EQ(Questions.size(), C.Unsaved ? 1u : 0u);
    EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Headers, Range_Load_Test, testing::ValuesIn(Range_Load_Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Files_Test, Save_Writes_The_Range_And_Load_Gives_It_Back) {
    const TColor Colors[] = {clBackground, clBlack, clBlue, clLime, clAqua, clRed, clFuchsia, clYellow, clWhite};
    // Sprite 1 holds every cell value along its first row; sprite 30 one blue cell.
    for (int X = 0; X < 9; ++X) Set_Cell(1, X, 0, Colors[X]);
    Set_Cell(30, 15, 15, clBlue);
    Set_Cell(31, 0, 0, clRed);  // beyond the range: not written
    const QString File = Path("set.spr");

    Save(File);
    EXPECT_EQ(Dialog_Titles, std::vector<QString>{"Save a Sprite File"});
    EXPECT_EQ(QString::fromStdString(State->File_Name), File);
    EXPECT_TRUE(State->Sprites_Saved);

    QByteArray Expected = "'CellWrt Generated Sprites\r\n'" + File.toUtf8() + "\r\n16,30\r\n";
    const QByteArray Blank_Row = "                \r\n";
    Expected += " 01234567       \r\n";
    for (int Row = 1; Row < 30 * 16 - 1; ++Row) Expected += Blank_Row;
    Expected += "               1\r\n";
    const QByteArray Written = Bytes(File);
    EXPECT_EQ(Written, Expected);

    auto Expected_Store = State->Sprites;
    Expected_Store[31] = State->Sprites[0];  // empty again after Clear All
    Click(Form->Btn_Clear_All);
    Load(File);
    EXPECT_TRUE(State->Sprites == Expected_Store);
    Expect_Shown_Range(30);
    EXPECT_EQ(State->Sprite_Width, 16);

    Save(File);
    EXPECT_EQ(Bytes(File), Written);
    EXPECT_TRUE(Questions.empty());
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(QDir(Dir_Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"set.spr"});
}

TEST_F(Files_Test, Saved_Range_From_Above_One_Counts_The_Sprites_Written) {
    Type(Form->Txt_Last_Sprite, "5");
    Type(Form->Txt_First_Sprite, "3");
    Set_Cell(3, 0, 0, clRed);
    Set_Cell(5, 1, 1, clWhite);
    const QString File = Path("three.spr");
    Save(File);
    const QList<QByteArray> Lines = Bytes(File).split('\n');
    ASSERT_EQ(Lines.size(), 3 + 3 * 16 + 1);
    EXPECT_EQ(Lines[2], "16,3\r");

    // Read back, the three blocks land on sprites 1 to 3 and the range is 1..3.
    Load(File);
    Expect_Shown_Range(3);
    EXPECT_EQ(Cell(1, 0, 0), clRed);
    EXPECT_EQ(Cell(3, 1, 1), clWhite);
}

TEST_F(Files_Test, Load_After_Save_Asks_Nothing_Until_The_Next_Edit) {
    const QString File = Path("set.spr");
    Paint_A_Cell(6, 6);
    Save(File);
    Load(File);
    EXPECT_TRUE(Questions.empty());
    EXPECT_EQ(Cell(1, 6, 6), clRed);

    Paint_A_Cell(7, 7);
    Answers = {IDNO};
    Click(Form->Btn_Load);
    EXPECT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Dialog_Titles.size(), 2u);  // the save and the first load only
}

namespace {
// The working folder of the process, put back when the test ends.
class TWorking_Folder {
public:
    explicit TWorking_Folder(const QString& Folder) { EXPECT_TRUE(QDir::setCurrent(Folder)) << Folder.toStdString(); }
    ~TWorking_Folder() { QDir::setCurrent(Former_); }
    TWorking_Folder(const TWorking_Folder&) = delete;
    TWorking_Folder& operator=(const TWorking_Folder&) = delete;

private:
    QString Former_ = QDir::currentPath();
};

QString Canonical(const QString& Folder) { return QFileInfo(Folder).canonicalFilePath(); }
}  // namespace

// Before any file was chosen, both dialogs open in the folder the editor was
// started from; started from the desktop's menu ("/" or the program's own
// folder, such as /usr/bin where a save fails) in the home folder instead.
TEST_F(Files_Test, Dialogs_First_Open_In_The_Working_Folder) {
    struct Case {
        const char* Name;
        QString Working, Shown;
    };
    const QString Program_Folder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    const Case Cases[] = {
        {"a folder of the user's", Dir_Path(), Dir_Path()},
        {"the root, as from the menu", "/", QDir::homePath()},
        {"the program's folder", Program_Folder, QDir::homePath()},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TWorking_Folder Working(C.Working);
        Dialogs_Shown.clear();
        Dialog_Answers = {std::nullopt, std::nullopt};
        Click(Form->Btn_Load);
        Click(Form->Btn_Save);
        ASSERT_EQ(Dialogs_Shown.size(), 2u);
        for (const TFile_Dialog& Shown : Dialogs_Shown) {
            EXPECT_EQ(Canonical(Shown.InitialDir()), Canonical(C.Shown));
            EXPECT_EQ(Shown.Filters, (QStringList{"Sprite files (*.spr)", "All files (*)"}));
            EXPECT_EQ(Shown.DefaultExt, "spr");
            EXPECT_EQ(Shown.FileName, "");
        }
        EXPECT_EQ(Dialogs_Shown[0].Kind, TDialog_Kind::Open);
        EXPECT_EQ(Dialogs_Shown[1].Kind, TDialog_Kind::Save);
    }
}

// Then both open in the folder of the last file loaded or saved, and the save
// dialog proposes that file's name.
TEST_F(Files_Test, Dialogs_Follow_The_Last_File_And_Save_Proposes_Its_Name) {
    ASSERT_TRUE(QDir(Dir_Path()).mkdir("other"));
    const QString Saved = Path("set.spr");
    Save(Saved);
    Dialogs_Shown.clear();
    Dialog_Answers = {std::nullopt, std::nullopt};
    Click(Form->Btn_Load);
    Click(Form->Btn_Save);
    ASSERT_EQ(Dialogs_Shown.size(), 2u);
    EXPECT_EQ(Dialogs_Shown[0].InitialDir(), Dir_Path());
    EXPECT_EQ(Dialogs_Shown[0].FileName, "");
    EXPECT_EQ(Dialogs_Shown[1].InitialDir(), Dir_Path());
    EXPECT_EQ(Dialogs_Shown[1].FileName, "set.spr");

    const QString Loaded = Path("other/walk.spr");
    ASSERT_TRUE(QFile::copy(Saved, Loaded));
    Load(Loaded);
    Dialogs_Shown.clear();
    Dialog_Answers = {std::nullopt};
    Click(Form->Btn_Save);
    ASSERT_EQ(Dialogs_Shown.size(), 1u);
    EXPECT_EQ(Dialogs_Shown[0].InitialDir(), Path("other"));
    EXPECT_EQ(Dialogs_Shown[0].FileName, "walk.spr");
    // Clear All keeps the last file's folder for the dialogs.
    Click(Form->Btn_Clear_All);
    Dialogs_Shown.clear();
    Dialog_Answers = {std::nullopt};
    Click(Form->Btn_Load);
    EXPECT_EQ(Dialogs_Shown.at(0).InitialDir(), Path("other"));
    EXPECT_TRUE(Errors.empty());
}

// "40" typed into Last Sprite with unsaved edits and No to both questions,
// then Load (as from a menu, the focus staying in the field) of a file whose
// range is 1..40: the fields already read 1 and 40, yet the range applies.
// Before, the scroll bar stayed on 1..30 while the range was 1..40.
TEST_F(Files_Test, Load_Applies_The_File_Range_Also_When_The_Fields_Already_Show_It) {
    const QString File = Write("forty.spr", "16,40\r\n   5\r\n");
    Paint_A_Cell(9, 9);
    Answers = {IDNO, IDNO, IDYES};
    Type(Form->Txt_Last_Sprite, "40");
    ASSERT_EQ(Form->Txt_Last_Sprite->Text(), "40");
    ASSERT_EQ(Form->Scroll_Actual_Sprite->Max(), 30);
    Dialog_Answers.push_back(File);
    Run_Handler([this] { Form->Btn_LoadClick(); });
    EXPECT_EQ(Questions.size(), 3u);
    Expect_Shown_Range(40);
    Click(Form->Butt_Stop);
    EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), 40);
    EXPECT_TRUE(Errors.empty());
}
