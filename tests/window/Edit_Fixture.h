#pragma once
// What the menu, undo and clipboard tests share: a temporary folder for sprite
// files, strokes, file commands through the dialogs, and a record of the
// editor's whole visible state to compare after undo and redo.

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sstream>
#include <utility>

#include "Window_Fixture.h"
#include "spritefile/Sprite_File.h"

class Edit_Test : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    // A new window over a new state, with nothing asked or shown yet.
    // A box the test didn't take fails it here, as at the test's end.
    void Restart() {
        Form.reset();
        Expect_No_Box_Left();
        State = std::make_unique<TEditor_State>();
        Questions.clear();
        Captions.clear();
        Errors.clear();
        Dialog_Titles.clear();
        Informations.clear();
        Form = std::make_unique<TForm1>(*State);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    QString Path(const QString& Name) const { return Dir.filePath(Name); }

    // A sprite file holding sprites 1..Last, sprite N's cell (N mod 16, 0)
    // red and, with Size below 16, that size.
    QString Write_Sprite_File(const QString& Name, int Last, int Size = 16, TColor Color = clRed) const {
        TEditor_State File_State;
        File_State.Sprite_Width = File_State.Sprite_Height = Size;
        File_State.First_Sprite = 1;
        File_State.Last_Sprite = Last;
        for (int N = 1; N <= Last; ++N) File_State.Sprites[N][N % Size][0] = Color;
        File_State.File_Name = Path(Name).toStdString();
        Save_File(File_State);
        return Path(Name);
    }

    static QByteArray Bytes(const QString& File_Path) {
        QFile File(File_Path);
        if (!File.open(QIODevice::ReadOnly)) return "<missing>";
        return File.readAll();
    }

    // Load Sprites and Save Sprites through their buttons, the dialog answered
    // with File_Path; a load with unsaved edits is answered Yes.
    void Load(const QString& File_Path) {
        if (!State->Sprites_Saved) Answers.push_back(IDYES);
        Dialog_Answers.push_back(File_Path);
        Click(Form->Btn_Load);
    }
    void Save_As(const QString& File_Path) {
        Dialog_Answers.push_back(File_Path);
        Click(Form->Btn_Save);
    }

    // A stroke with Button through the cells listed, pressed on the first,
    // released on the last.
    void Stroke(Qt::MouseButton Button, std::vector<std::pair<int, int>> Cells) {
        auto At = [](int Cell) { return Cell * 20 + 10; };
        Press(Button, At(Cells.front().first), At(Cells.front().second));
        for (const auto& [X, Y] : Cells) Move(At(X), At(Y));
        Release(Button, At(Cells.back().first), At(Cells.back().second));
    }
    void Paint(int Palette_Number, std::vector<std::pair<int, int>> Cells) {
        TPanel* Panels[] = {Form->Pan_col0, Form->Pan_col1, Form->Pan_col2, Form->Pan_col3,
                            Form->Pan_col4, Form->Pan_col5, Form->Pan_col6, Form->Pan_col7};
        Click(Panels[Palette_Number]);
        Stroke(Qt::LeftButton, std::move(Cells));
    }

    void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
        QWidget* Target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Form.get();
        QTest::keyClick(Target, Key, Modifiers);
    }

    void Undo() { Form->Act_Undo->trigger(); }
    void Redo() { Form->Act_Redo->trigger(); }

    // What the user can see of the editor and what a save would write. The
    // active colour is left out: choosing it is no step.
    struct TRecord {
        std::array<TSprite, Sprite_Count> Sprites;
        std::int32_t Width, Height, First, Last, Actual;
        bool Saved;
        QString First_Field, Last_Field, Label, Title;
        int Min, Max, Position;
        bool Modified;

        bool operator==(const TRecord&) const = default;
    };

    TRecord Record() const {
        return {State->Sprites,
                State->Sprite_Width,
                State->Sprite_Height,
                State->First_Sprite,
                State->Last_Sprite,
                State->Actual_Sprite,
                State->Sprites_Saved,
                Form->Txt_First_Sprite->Text(),
                Form->Txt_Last_Sprite->Text(),
                Form->Lbl_Actual_Sprite->Caption(),
                Form->windowTitle(),
                Form->Scroll_Actual_Sprite->Min(),
                Form->Scroll_Actual_Sprite->Max(),
                Form->Scroll_Actual_Sprite->Position(),
                Form->isWindowModified()};
    }

    // The differences between two records, for a failure message.
    static std::string Differences(const TRecord& Got, const TRecord& Want) {
        std::ostringstream Out;
        // Per sprite the number of cells that differ and the first of them.
        for (int N = 0; N < Sprite_Count; ++N) {
            int Count = 0;
            for (int X = 0; X < Sprite_Cells; ++X)
                for (int Y = 0; Y < Sprite_Cells; ++Y)
                    if (Got.Sprites[N][X][Y] != Want.Sprites[N][X][Y] && ++Count == 1)
                        Out << " sprite " << N << " cell (" << X << ", " << Y << ") holds " << std::hex
                            << Got.Sprites[N][X][Y] << " not " << Want.Sprites[N][X][Y] << std::dec;
            if (Count > 1) Out << " and " << Count - 1 << " more cells";
            if (Count > 0) Out << ';';
        }
        auto Field = [&](const char* Name, const auto& A, const auto& B) {
            if (!(A == B)) Out << ' ' << Name << " differs;";
        };
        Field("size", std::pair(Got.Width, Got.Height), std::pair(Want.Width, Want.Height));
        Field("range", std::pair(Got.First, Got.Last), std::pair(Want.First, Want.Last));
        Field("actual sprite", Got.Actual, Want.Actual);
        Field("Sprites_Saved", Got.Saved, Want.Saved);
        Field("range fields", std::pair(Got.First_Field, Got.Last_Field), std::pair(Want.First_Field, Want.Last_Field));
        Field("label", Got.Label, Want.Label);
        Field("title", Got.Title, Want.Title);
        Field("scroll bar", std::tuple(Got.Min, Got.Max, Got.Position), std::tuple(Want.Min, Want.Max, Want.Position));
        Field("modified mark", Got.Modified, Want.Modified);
        return Out.str();
    }

    QTemporaryDir Dir;
};

#define EXPECT_RECORD(Got, Want) EXPECT_TRUE((Got) == (Want)) << Edit_Test::Differences((Got), (Want))
