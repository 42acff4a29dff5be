// Hostile sprite files loaded through Load Sprites and the open dialog: each
// load ends either with the file loaded and the window showing it, or with one
// error box and the editor exactly as it was, views included. Then inputs that
// never end or inflate without bound, through the load and the paste, each
// measured in time and memory.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Window_Fixture.h"
#include "support/Hostile_Inputs.h"
#include "support/Resource_Use.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Hostile_Files.h"

namespace {

// The colour a cell of Value shows on the grid and in the mini view.
QRgb Shown_As(TColor Value) {
    if (Value == clBackground) return Teal;
    return qRgb(static_cast<int>(Value & 0xFF), static_cast<int>((Value >> 8) & 0xFF),
                static_cast<int>((Value >> 16) & 0xFF));
}

// What the window shows besides the cells: fields, scroll bar, label, views.
struct TWindow_Picture {
    QString First_Field, Last_Field, Label;
    int Scroll_Min, Scroll_Max, Scroll_Position;
    QImage Grid, Mini;
};

class Hostile_Load : public Window_Test, public testing::WithParamInterface<THostile_File> {
protected:
    TWindow_Picture Picture() const {
        return {Form->Txt_First_Sprite->Text(),      Form->Txt_Last_Sprite->Text(),
                Form->Lbl_Actual_Sprite->Caption(),  Form->Scroll_Actual_Sprite->Min(),
                Form->Scroll_Actual_Sprite->Max(),   Form->Scroll_Actual_Sprite->Position(),
                Form->Img_Sprite->Canvas().Bitmap(), Form->Img_Mini->Canvas().Bitmap()};
    }

    // The fields, the scroll bar and the label agree with the settings, and the
    // views show the square of the actual sprite.
    void Expect_Window_Shows_The_State() {
        EXPECT_EQ(Form->Txt_First_Sprite->Text().toStdString(), IntToStr(State->First_Sprite));
        EXPECT_EQ(Form->Txt_Last_Sprite->Text().toStdString(), IntToStr(State->Last_Sprite));
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Min(), State->First_Sprite);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Max(), State->Last_Sprite);
        EXPECT_EQ(Form->Scroll_Actual_Sprite->Position(), State->Actual_Sprite);
        EXPECT_EQ(Form->Lbl_Actual_Sprite->Caption().toStdString(), IntToStr(State->Actual_Sprite));
        EXPECT_GE(State->First_Sprite, 1);
        EXPECT_LE(State->First_Sprite, State->Last_Sprite);
        EXPECT_LE(State->Last_Sprite, Max_Sprite_Number);
        const int Square = Square_Width(*State);
        for (int X = 0; X < Square; ++X)
            for (int Y = 0; Y < Square; ++Y) {
                const QRgb Want = Shown_As(Cell(State->Actual_Sprite, X, Y));
                // A point of the cell box off its X mark, and the mini box.
                ASSERT_EQ(Pixel(Form->Img_Sprite, X * 20 + 5, Y * 20 + 3), Want) << "grid cell " << X << ", " << Y;
                ASSERT_EQ(Pixel(Form->Img_Mini, X * 2, Y * 2), Want) << "mini cell " << X << ", " << Y;
            }
    }
};

TEST_P(Hostile_Load, Ends_Loaded_Or_With_An_Error_Box) {
    const THostile_File& Case = GetParam();
    THostile_Folder Folder;
    const std::string Path = Folder.Path("hostile.spr");
    Case.Make(Path);

    // A lived-in editor: range 1 to 40, sprite 3 shown, every cell red.
    Type(Form->Txt_Last_Sprite, "40");
    Form->Scroll_Actual_Sprite->Set_Position(3);
    Fill_Store(*State, Palette_Color(4));
    Form->Redraw_Act_Sprite();
    ASSERT_EQ(State->Actual_Sprite, 3);
    ASSERT_TRUE(State->Sprites_Saved);

    Set_Dialog_Answerer([&](const TFile_Dialog& Dialog) -> std::optional<QString> {
        Dialog_Titles.push_back(Dialog.Title);
        if (Case.Removed_After_The_Choice) std::filesystem::remove(Path);
        return QString::fromStdString(Path);
    });
    const auto Former = std::make_unique<TEditor_State>(*State);
    const TWindow_Picture Former_Picture = Picture();

    Click(Form->Btn_Load);

    ASSERT_EQ(Dialog_Titles.size(), 1u);
    EXPECT_EQ(Dialog_Titles[0], QStringLiteral("Load a Sprite file"));
    EXPECT_EQ(State->File_Name, Path);
    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_LE(Shown.size(), 1u);
    const bool Loaded = Shown.empty();
    if (Case.Outcome != THostile_Outcome::Either) {
        EXPECT_EQ(Loaded, Case.Outcome == THostile_Outcome::Loaded) << (Loaded ? "loaded" : Shown[0].substr(0, 300));
    }

    if (Loaded) {
        Expect_Fits_The_Store(*State);
        EXPECT_TRUE(State->Sprites_Saved);
        EXPECT_EQ(State->Actual_Sprite, 1);
        EXPECT_EQ(State->Sprites[0], Transparent_Sprite);  // a load replaces the whole set
        EXPECT_EQ(State->Temp_Sprite, Former->Temp_Sprite);
        Expect_Window_Shows_The_State();
        if (Case.Check_Loaded) Case.Check_Loaded(*State, *Former);
        return;
    }
    // A failed load changes nothing but the path taken from the dialog.
    Former->File_Name = Path;
    Expect_Same_State(*State, *Former);
    const TWindow_Picture After = Picture();
    EXPECT_EQ(After.First_Field, Former_Picture.First_Field);
    EXPECT_EQ(After.Last_Field, Former_Picture.Last_Field);
    EXPECT_EQ(After.Label, Former_Picture.Label);
    EXPECT_EQ(After.Scroll_Min, Former_Picture.Scroll_Min);
    EXPECT_EQ(After.Scroll_Max, Former_Picture.Scroll_Max);
    EXPECT_EQ(After.Scroll_Position, Former_Picture.Scroll_Position);
    EXPECT_TRUE(After.Grid == Former_Picture.Grid) << "the grid was redrawn";
    EXPECT_TRUE(After.Mini == Former_Picture.Mini) << "the mini view was redrawn";
    Expect_Short_Message(Shown[0], Path);
    if (Case.Outcome == THostile_Outcome::Refused) {
        EXPECT_NE(Shown[0].find("\"" + Path + "\""), std::string::npos) << Shown[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Hostile_Load, testing::ValuesIn(Hostile_Files()), Hostile_File_Name);

// The hostile inputs the editor can be given: a path for the load, PNG bytes
// for the paste.
std::vector<THostile_Input> Inputs_Where(bool (*Keep)(const THostile_Input&)) {
    std::vector<THostile_Input> Kept;
    for (const THostile_Input& Input : Hostile_Inputs())
        if (Keep(Input)) Kept.push_back(Input);
    return Kept;
}

void Expect_Within_Bounds(const TResource_Use& Use, const char* Name) {
    std::cout << "[ measured ] " << Name << ": " << Use.Seconds << " s, " << Use.Peak_MB << " MB more\n";
    EXPECT_LT(Use.Seconds, Hostile_Most_Seconds);
    if (Memory_Is_Measurable) {
        EXPECT_LT(Use.Peak_MB, Hostile_Most_MB);
    }
}

class Hostile_Input_Load : public Window_Test, public testing::WithParamInterface<THostile_Input> {};

TEST_P(Hostile_Input_Load, Is_Refused_In_Bounded_Time_And_Memory) {
    const THostile_Input& Input = GetParam();
    THostile_Folder Folder;
    std::unique_ptr<TFifo_Feeder> Feeder;
    const std::string Path = Input.Make(Folder, Feeder);
    Set_Dialog_Answerer([&](const TFile_Dialog&) -> std::optional<QString> { return QString::fromStdString(Path); });
    auto Former = std::make_unique<TEditor_State>(*State);
    Former->File_Name = Path;

    const TStep_Meter Meter;
    Click(Form->Btn_Load);
    const TResource_Use Use = Meter.Stop();
    Feeder.reset();

    Expect_Within_Bounds(Use, Input.Name);
    const std::vector<std::string> Shown = Take_Errors();
    ASSERT_EQ(Shown.size(), 1u);
    if (Input.Past_16_MB) {
        EXPECT_NE(Shown[0].find("more than 16 MB"), std::string::npos) << Shown[0];
    }
    Expect_Same_State(*State, *Former);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Hostile_Input_Load, testing::ValuesIn(Inputs_Where([](const THostile_Input& Input) {
                             return !Input.On_Standard_Input;
                         })),
                         Hostile_Input_Name);

class Hostile_Input_Paste : public Window_Test, public testing::WithParamInterface<THostile_Input> {};

// A PNG on the clipboard, as another program offers it: its pixels are
// pasted, its text chunks never inflated.
TEST_P(Hostile_Input_Paste, Pastes_The_Pixels_In_Bounded_Time_And_Memory) {
    const THostile_Input& Input = GetParam();
    auto Data = std::make_unique<QMimeData>();
    Data->setData(QStringLiteral("image/png"), Input.Png_Bytes());
    QGuiApplication::clipboard()->setMimeData(Data.release());
    ASSERT_EQ(State->Actual_Sprite, 1);
    ASSERT_EQ(Cell(1, 0, 0), clBackground);

    const TStep_Meter Meter;
    Form->Act_Paste_Sprite->trigger();
    const TResource_Use Use = Meter.Stop();
    QGuiApplication::clipboard()->clear();

    Expect_Within_Bounds(Use, Input.Name);
    EXPECT_TRUE(Errors.empty()) << Errors[0];
    EXPECT_TRUE(Informations.empty()) << Informations[0];
    EXPECT_EQ(Cell(1, 0, 0), clWhite);
    EXPECT_EQ(Cell(1, 1, 0), clBackground);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Hostile_Input_Paste,
                         testing::ValuesIn(Inputs_Where([](const THostile_Input& Input) { return Input.Is_Png; })),
                         Hostile_Input_Name);

}  // namespace
