// Hostile sprite files given to the reader: each read ends either with a size
// and a range the store can hold or with an error that leaves the editor state
// exactly as it was, and no byte around the state is touched.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "File_Test_Support.h"
#include "Hostile_Files.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Sprite_File.h"

namespace {

// An editor state between two guard blocks: a read that strays past the
// store changes a guard even where no sanitizer watches.
struct TGuarded_State {
    std::array<std::uint64_t, 2048> Guard_Before;
    TEditor_State State;
    std::array<std::uint64_t, 2048> Guard_After;
};

constexpr std::uint64_t Guard_Value = 0xA5C3'5AA5'C35A'A53Cu;

std::string Guard_Damage(const TGuarded_State& Guarded) {
    for (std::size_t I = 0; I < Guarded.Guard_Before.size(); ++I)
        if (Guarded.Guard_Before[I] != Guard_Value) return "guard before the state, word " + std::to_string(I);
    for (std::size_t I = 0; I < Guarded.Guard_After.size(); ++I)
        if (Guarded.Guard_After[I] != Guard_Value) return "guard after the state, word " + std::to_string(I);
    return "";
}

// Settings other than the defaults, so that a read that resets one shows.
void Set_Lived_In_Settings(TEditor_State& State) {
    Fill_Store(State, Palette_Color(4));
    State.Last_Sprite = 40;
    State.Actual_Sprite = 3;
    State.Act_Color = Palette_Color(2);
    State.Sprites_Saved = false;
    State.Anim_From = 2;
    State.Anim_To = 9;
    State.Anim_Frame = 5;
    State.App_Path = "/opt/cellwright/";
}

class Hostile_File : public testing::TestWithParam<THostile_File> {};

TEST_P(Hostile_File, Is_Read_Or_Refused_Without_Harm) {
    const THostile_File& Case = GetParam();
    THostile_Folder Folder;
    auto Guarded = std::make_unique<TGuarded_State>();
    Guarded->Guard_Before.fill(Guard_Value);
    Guarded->Guard_After.fill(Guard_Value);
    TEditor_State& State = Guarded->State;
    Set_Lived_In_Settings(State);
    State.File_Name = Folder.Path("hostile.spr");
    Case.Make(State.File_Name);
    if (Case.Removed_After_The_Choice) std::filesystem::remove(State.File_Name);
    const auto Former = std::make_unique<TEditor_State>(State);

    THostile_Outcome Outcome = THostile_Outcome::Loaded;
    std::string Message;
    try {
        Read_Sprite_File(State);
    } catch (const EConvertError& Error) {
        Outcome = THostile_Outcome::Not_A_Number;
        Message = Error.Message();
    } catch (const EInOutError& Error) {
        Outcome = THostile_Outcome::Refused;
        Message = Error.Message();
    }
    if (Case.Outcome != THostile_Outcome::Either) {
        EXPECT_EQ(Outcome, Case.Outcome) << Message.substr(0, 300);
    }

    if (Outcome == THostile_Outcome::Loaded) {
        Expect_Fits_The_Store(State);
        // Only the cells and what a header sets may change; no row reaches
        // sprite 0, which is transparent as every cell the file sets none of.
        auto Expected = std::make_unique<TEditor_State>(*Former);
        Expected->Sprites = State.Sprites;
        Expected->Sprites[0] = Transparent_Sprite;
        Expected->Sprite_Width = State.Sprite_Width;
        Expected->Sprite_Height = State.Sprite_Height;
        Expected->First_Sprite = State.First_Sprite;
        Expected->Last_Sprite = State.Last_Sprite;
        Expect_Same_State(State, *Expected);
        if (Case.Check_Loaded) Case.Check_Loaded(State, *Former);
    } else {
        Expect_Same_State(State, *Former);
        Expect_Short_Message(Message, State.File_Name);
        if (Outcome == THostile_Outcome::Refused) {
            EXPECT_NE(Message.find("\"" + State.File_Name + "\""), std::string::npos) << Message;
        } else {
            EXPECT_EQ(Message.rfind("\"", 0), 0u) << Message;
        }
    }
    EXPECT_EQ(Guard_Damage(*Guarded), "");
}

INSTANTIATE_TEST_SUITE_P(Files, Hostile_File, testing::ValuesIn(Hostile_Files()), Hostile_File_Name);

// Inputs the fuzz targets found, kept as files.
TEST(Hostile_File_Found, Nul_In_A_Header_Number_Is_Quoted_Whole) {
    TEditor_State State;
    State.File_Name = CELLWRIGHT_FIXTURES "/spritefile/header_number_with_nul.spr";
    const TEditor_State Former = State;
    try {
        Read_Sprite_File(State);
        ADD_FAILURE() << "the file was read";
    } catch (const EConvertError& Error) {
        EXPECT_TRUE(
            Is_Header_Refusal(Error.Message(), State.File_Name, Invalid_Integer_Message(std::string("7\0x", 3))));
    }
    Expect_Same_State(State, Former);
}

// A header number longer than any header needs is quoted by its first 100
// characters, so the error box gets a message it can show.
TEST(Hostile_File_Found, Long_Header_Number_Is_Quoted_By_Its_Beginning) {
    TEditor_State State;
    State.File_Name = CELLWRIGHT_FIXTURES "/spritefile/header_number_of_1000_digits.spr";
    const TEditor_State Former = State;
    std::string Digits;
    for (int I = 0; I < 10; ++I) Digits += "1234567890";
    try {
        Read_Sprite_File(State);
        ADD_FAILURE() << "the file was read";
    } catch (const EConvertError& Error) {
        EXPECT_TRUE(Is_Header_Refusal(Error.Message(), State.File_Name, Invalid_Integer_Message(Digits + "\u2026")));
    }
    Expect_Same_State(State, Former);
}

}  // namespace
