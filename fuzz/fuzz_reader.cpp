// Fuzz target of the sprite file reader: any bytes, read into a fresh editor
// state. A read either fails and leaves the state exactly as it was, or
// succeeds with a size and a range the store can hold, no cell of the former
// set in sprite 0, and a report that agrees with itself: rows in file
// order inside the store, a first character that is no colour exactly when
// such cells were counted. A successful read is then saved and read back, and
// the second read must give the same cells of the square for every sprite the
// file holds, and nothing else, reporting no character that is no colour and
// no row beyond the count.
//
// The reader takes a path, so each input goes into one file in memory-backed
// storage (/dev/shm where it exists), rewritten in place for every input.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/Variables.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Sprite_File.h"

namespace {

// Stops the run with a message: libFuzzer reports the abort as a crash and
// keeps the input that caused it.
[[noreturn]] void Fail(const std::string& What) {
    std::fprintf(stderr, "fuzz_reader: %s\n", What.c_str());
    std::abort();
}

void Check(bool Condition, const std::string& What) {
    if (!Condition) Fail(What);
}

std::string Work_Folder() {
    std::error_code Ignored;
    if (std::filesystem::is_directory("/dev/shm", Ignored)) return "/dev/shm";
    return std::filesystem::temp_directory_path().string();
}

// The two files of this process: the input, and the file a successful read is
// saved to. Both are removed after every input, as libFuzzer may end the run
// without running exit handlers.
struct TPaths {
    std::string Input;
    std::string Saved;
};

const TPaths& Paths() {
    static const TPaths Value = [] {
        const std::string Stem = Work_Folder() + "/cellwright-fuzz-reader-" + std::to_string(getpid());
        return TPaths{Stem + ".spr", Stem + "-saved.spr"};
    }();
    return Value;
}

void Write_Input(const std::string& Path, const std::uint8_t* Data, std::size_t Size) {
    const int Handle = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (Handle < 0) Fail("cannot create " + Path);
    std::size_t Done = 0;
    while (Done < Size) {
        const ssize_t Count = write(Handle, Data + Done, Size - Done);
        if (Count <= 0) Fail("cannot write " + Path);
        Done += static_cast<std::size_t>(Count);
    }
    close(Handle);
}

bool Same_Settings(const TEditor_State& A, const TEditor_State& B) {
    return A.Sprite_Width == B.Sprite_Width && A.Sprite_Height == B.Sprite_Height && A.First_Sprite == B.First_Sprite &&
           A.Last_Sprite == B.Last_Sprite && A.Actual_Sprite == B.Actual_Sprite && A.Case_Size == B.Case_Size &&
           A.Mini_Case_Size == B.Mini_Case_Size && A.Case_X == B.Case_X && A.Case_Y == B.Case_Y &&
           A.Mouse_State == B.Mouse_State && A.Act_Color == B.Act_Color && A.Sprites_Saved == B.Sprites_Saved &&
           A.Range_Question_Answered == B.Range_Question_Answered && A.Anim_From == B.Anim_From &&
           A.Anim_To == B.Anim_To && A.Anim_Frame == B.Anim_Frame && A.Anim_Interval == B.Anim_Interval &&
           A.File_Name == B.File_Name && A.App_Path == B.App_Path;
}

bool Same_Cells(const TSprite& A, const TSprite& B) { return A == B; }

bool Same_Store(const TEditor_State& A, const TEditor_State& B) { return A.Sprites == B.Sprites; }

// Everything Same_Settings compares, and the scratch sprite, from From.
void Copy_Settings(TEditor_State& To, const TEditor_State& From) {
    To.Sprite_Width = From.Sprite_Width;
    To.Sprite_Height = From.Sprite_Height;
    To.First_Sprite = From.First_Sprite;
    To.Last_Sprite = From.Last_Sprite;
    static_cast<TView_State&>(To) = From;
    To.Sprites_Saved = From.Sprites_Saved;
    To.Range_Question_Answered = From.Range_Question_Answered;
    To.Anim_From = From.Anim_From;
    To.Anim_To = From.Anim_To;
    To.Anim_Frame = From.Anim_Frame;
    To.Anim_Interval = From.Anim_Interval;
    To.File_Name = From.File_Name;
    To.App_Path = From.App_Path;
    To.Temp_Sprite = From.Temp_Sprite;
}

// Makes To equal to From again, writing only the sprites that differ: a read
// changes a few of the store's 256, and copying all 4 MB for every input
// took most of the run. True when To already held From's cells.
bool Restore(TEditor_State& To, const TEditor_State& From) {
    bool Same = true;
    for (std::size_t S = 0; S < Sprite_Count; ++S) {
        if (Same_Cells(To.Sprites[S], From.Sprites[S])) continue;
        To.Sprites[S] = From.Sprites[S];
        Same = false;
    }
    Copy_Settings(To, From);
    return Same;
}

// The states of the harness, allocated once; between inputs Read holds the
// patterned state, Expected and Back a fresh one.
struct TStates {
    TEditor_State Read;      // the state the input is read into
    TEditor_State Expected;  // what a state should hold after a step
    TEditor_State Back;      // the saved file read back
};

// The states every input starts from, made once: a fresh one, and one whose
// every cell holds a colour that depends on where it is, so that a row of
// spaces shows as a change as well.
const TEditor_State& Fresh_State() {
    static const TEditor_State Value;
    return Value;
}

const TEditor_State& Patterned_State() {
    static const TEditor_State Value = [] {
        TEditor_State State;
        State.File_Name = Paths().Input;
        for (std::size_t S = 0; S < Sprite_Count; ++S)
            for (std::size_t X = 0; X < Sprite_Cells; ++X)
                for (std::size_t Y = 0; Y < Sprite_Cells; ++Y)
                    State.Sprites[S][X][Y] = Palette[(S + X + Y) % Palette.size()].Color;
        return State;
    }();
    return Value;
}

TStates& States() {
    static const auto Value = [] {
        auto All = std::make_unique<TStates>();
        All->Read = Patterned_State();
        return All;
    }();
    return *Value;
}

// The size and range of a read that succeeded fit the store.
void Check_Read_Invariants(const TEditor_State& State) {
    Check(State.Sprite_Width == State.Sprite_Height || (State.Sprite_Width >= 1 && State.Sprite_Height >= 1),
          "width " + std::to_string(State.Sprite_Width) + " apart from height " + std::to_string(State.Sprite_Height) +
              " below 1");
    Check(State.Sprite_Width <= Sprite_Cells && State.Sprite_Height <= Sprite_Cells,
          "size " + std::to_string(State.Sprite_Width) + " x " + std::to_string(State.Sprite_Height) + " above 64");
    Check(State.First_Sprite == 1, "first sprite " + std::to_string(State.First_Sprite));
    Check(State.Last_Sprite <= Max_Sprite_Number, "last sprite " + std::to_string(State.Last_Sprite));
}

// The report of a read agrees with the state it was read into.
void Check_Result(const TRead_Result& Result, const TEditor_State& State) {
    Check(Result.Header_Line >= 1, "a read without a header line succeeded");
    Check(Result.Rows.size() <= static_cast<std::size_t>(Max_Sprite_Number * Sprite_Cells),
          std::to_string(Result.Rows.size()) + " rows listed");
    std::int64_t Previous = Result.Header_Line;
    // A message is made only for a row that fails: a read lists up to 16,320.
    for (const TRow_Place& Place : Result.Rows) {
        if (Place.Line <= Previous) Fail("rows listed out of file order at line " + std::to_string(Place.Line));
        if (Place.Sprite < 1 || Place.Sprite > Max_Sprite_Number || Place.Row < 0 || Place.Row >= State.Sprite_Height)
            Fail("row listed outside the store at line " + std::to_string(Place.Line));
        Previous = Place.Line;
    }
    Check((Result.Non_Colour_Cells == 0) == (Result.First_Non_Colour_Line == 0),
          "count and first place of the characters that are no colour disagree");
    if (Result.Non_Colour_Cells > 0) {
        Check(!Color_Of_File_Char(Result.First_Non_Colour_Char).has_value(),
              "the first character reported is a colour");
        Check(Result.First_Non_Colour_Column >= 1 && Result.First_Non_Colour_Column <= Sprite_Cells,
              "first character that is no colour at column " + std::to_string(Result.First_Non_Colour_Column));
    }
    Check((Result.Rows_Beyond_Count == 0) == (Result.First_Row_Beyond_Line == 0),
          "count and first line of the rows beyond the count disagree");
}

// Saves what was read and reads it back into a fresh state. The file holds
// sprites 1..Last_Sprite, the width x height cells of each: those come back, every
// other cell stays transparent, and the header gives the size and the count.
void Check_Round_Trip(TEditor_State& Read) {
    Read.File_Name = Paths().Saved;
    Save_File(Read);

    TEditor_State& Back = States().Back;
    Back.File_Name = Paths().Saved;
    const TRead_Result Result = Read_Sprite_File(Back);
    Check(Result.Non_Colour_Cells == 0, "a saved file holds characters that are no colour");
    Check(Result.Rows_Beyond_Count == 0, "a saved file holds rows beyond its count");

    Check(Back.Sprite_Height == Read.Sprite_Height && Back.Sprite_Width == Read.Sprite_Width,
          "size " + std::to_string(Read.Sprite_Height) + " read back as " + std::to_string(Back.Sprite_Height));
    Check(Back.First_Sprite == 1, "first sprite read back as " + std::to_string(Back.First_Sprite));
    const std::int32_t Written = std::max(Read.Last_Sprite, 0);
    Check(Back.Last_Sprite == Written,
          "last sprite " + std::to_string(Read.Last_Sprite) + " read back as " + std::to_string(Back.Last_Sprite));

    // The store as the saved file gives it: the width x height cells of
    // sprites 1..Written from what was read, every other cell transparent.
    TEditor_State& Expected = States().Expected;
    const std::size_t Width = static_cast<std::size_t>(Square_Width(Read));
    const std::size_t Height = static_cast<std::size_t>(Square_Height(Read));
    for (std::int32_t S = 1; S <= Written; ++S) {
        TSprite& Cells = Expected.Sprites[S];
        Cells.Fit(static_cast<int>(Width), static_cast<int>(Height));
        for (std::size_t X = 0; X < Width; ++X)
            for (std::size_t Y = 0; Y < Height; ++Y)
                Cells.Column_Cells(static_cast<int>(X))[Y] = Read.Sprites[S].Cell(static_cast<int>(X),
                                                                                  static_cast<int>(Y));
    }
    if (!Same_Store(Back, Expected)) {
        for (std::size_t S = 0; S < Sprite_Count; ++S)
            if (!Same_Cells(Back.Sprites[S], Expected.Sprites[S]))
                Fail("sprite " + std::to_string(S) + " read back wrong");
    }
    // Both stores are fresh again but for the sprites the file held.
    for (std::int32_t S = 1; S <= Written; ++S) {
        Back.Sprites[S] = Transparent_Sprite;
        Expected.Sprites[S] = Transparent_Sprite;
    }
    Copy_Settings(Back, Fresh_State());
}

// Reads one input and checks the outcome; see the top of the file.
void Check_Input(const std::uint8_t* Data, std::size_t Size) {
    Write_Input(Paths().Input, Data, Size);

    TStates& All = States();
    TEditor_State& State = All.Read;
    const TEditor_State& Former = Patterned_State();  // State as it was before

    bool Read = false;
    TRead_Result Result;
    try {
        Result = Read_Sprite_File(State);
        Read = true;
    } catch (const EConvertError&) {
    } catch (const EInOutError&) {
    }
    if (!Read) {
        const bool Same_Rest = Same_Cells(State.Temp_Sprite, Former.Temp_Sprite) && Same_Settings(State, Former);
        Check(Restore(State, Former) && Same_Rest, "a failed read changed the state");
        return;
    }

    Check_Read_Invariants(State);
    Check_Result(Result, State);
    // A read replaces the whole set, so sprite 0, which no file sets, holds
    // no cell of the former set.
    Check(Same_Cells(State.Sprites[0], Transparent_Sprite), "a read left cells of the former set in sprite 0");
    // Only the cells and the settings a header sets may change. Expected's
    // store stays fresh: State's is compared with nothing here.
    Copy_Settings(All.Expected, Former);
    All.Expected.Sprite_Width = State.Sprite_Width;
    All.Expected.Sprite_Height = State.Sprite_Height;
    All.Expected.First_Sprite = State.First_Sprite;
    All.Expected.Last_Sprite = State.Last_Sprite;
    Check(Same_Cells(State.Temp_Sprite, All.Expected.Temp_Sprite) && Same_Settings(State, All.Expected),
          "a read changed a setting that no header sets");
    Copy_Settings(All.Expected, Fresh_State());
    Check_Round_Trip(State);
    Restore(State, Former);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    Check_Input(Data, Size);
    unlink(Paths().Input.c_str());
    unlink(Paths().Saved.c_str());
    return 0;
}
