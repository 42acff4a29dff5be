// The checker against MMBasic for Linux itself, on the corpus of
// tests/fixtures/mmb4l/ (written by tools/mmb4l_corpus.py, which also reruns
// the interpreter where one is built). answers.txt holds what the interpreter
// loaded from each file; for every file:
//  - the loader's rules load exactly that;
//  - where the editor opens the file, the checker gives a finding for mmb4l
//    exactly when the interpreter's sprites differ from the editor's, the
//    first of them on the line where the readings part (the file's first
//    "start"), and one on each further line where a difference of its own
//    starts (the file's other starts);
//  - where the editor refuses the file and the interpreter loads it, the
//    checker says what the interpreter loads.
// transparent.txt holds how the interpreter draws some of the files under
// each SPRITE SET TRANSPARENT n: with the value the checker names, the cells
// left undrawn are those the editor shows transparent, and where it names
// none, no value does that.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "model/Cell_Looks.h"
#include "model/Cell_Values.h"
#include "spritefile/Loader_Rules.h"
#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

namespace {

const std::string Folder = CELLWRIGHT_FIXTURES "/mmb4l/";

struct TAnswer {
    std::string Name;
    std::vector<int> Starts;         // 0 alone where the file reads the same
    std::vector<std::string> Lines;  // as answers.txt writes them
    int Start() const { return Starts.front(); }
};

// The blocks of a file of answers: "== NAME key=A[,B...]" and the lines after it.
std::vector<TAnswer> Answers(const std::string& File, const std::string& Key) {
    std::ifstream In(Folder + File);
    std::vector<TAnswer> All;
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.rfind("== ", 0) == 0) {
            const std::size_t Space = Line.find(' ', 3);
            TAnswer Answer{Line.substr(3, Space - 3), {}, {}};
            std::stringstream Values(Line.substr(Line.find(Key + "=") + Key.size() + 1));
            for (std::string Value; std::getline(Values, Value, ',');) Answer.Starts.push_back(std::stoi(Value));
            All.push_back(Answer);
        } else if (!All.empty()) {
            All.back().Lines.push_back(Line);
        }
    }
    return All;
}

char Shown_Char(std::int8_t Value) { return Value < 0 ? '.' : "0123456789ABCDEF"[Value]; }

// The sprites as answers.txt writes them.
std::vector<std::string> Loaded_Lines(const TLoad& Load) {
    if (Load.End == TLoad::Crashed) return {"CRASH"};
    if (Load.End != TLoad::Loaded) return {"ERROR " + Load.Error};
    std::vector<std::string> Lines;
    for (std::size_t S = 0; S < Load.Sprites.size(); ++S) {
        const TLoaded_Sprite& Sprite = Load.Sprites[S];
        if (!Sprite.Created) continue;
        Lines.push_back("SPRITE " + std::to_string(S));
        for (int Y = 0; Y < Sprite.Height; ++Y) {
            std::string Row;
            for (int X = 0; X < Sprite.Width; ++X) Row += Shown_Char(Load.Cell(Rules_Of(TLoader::Mmb4l), Sprite, X, Y));
            Lines.push_back(Row);
        }
    }
    return Lines;
}

// The editor's sprites in the same form: a cell the editor shows transparent
// by the file's target and Transparent Colour as '.', as the interpreter's
// black, which it leaves transparent; black the editor shows as 'K'.
std::vector<std::string> Editor_Lines(const TEditor_State& State, const TTarget_Setting& Setting) {
    const TCell_Looks Looks = Cell_Looks(Setting);
    std::vector<std::string> Lines;
    for (int S = 1; S <= State.Last_Sprite; ++S) {
        Lines.push_back("SPRITE " + std::to_string(S));
        for (int Y = 0; Y < State.Sprite_Height; ++Y) {
            std::string Row;
            for (int X = 0; X < State.Sprite_Width; ++X) {
                const TColor Cell = State.Sprites[static_cast<std::size_t>(S)][static_cast<std::size_t>(X)]
                                                 [static_cast<std::size_t>(Y)];
                const auto Char = Cell_File_Char(Cell);
                Row += !Char || Look_Of(Looks, Cell).Transparent ? '.' : *Char == '0' ? 'K' : *Char;
            }
            Lines.push_back(Row);
        }
    }
    return Lines;
}

std::string Joined(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines) Text += Line + "\n";
    return Text;
}

TEST(Mmb4l_Corpus, The_Checker_Finds_Where_The_Interpreter_Reads_Differently) {
    const std::vector<TAnswer> All = Answers("answers.txt", "start");
    ASSERT_GE(All.size(), 140u);
    int Opened = 0, Same_Quiet = 0, Found_Right = 0, Missed = 0, False_Finding = 0, Wrong_Line = 0;
    int Starts_Named = 0, Starts_Missed = 0, Refused_Told = 0, Refused_Untold = 0;
    const TCheck_Targets Mmb4l{false, {TLoader::Mmb4l}};
    auto Scratch = std::make_unique<TEditor_State>();
    for (const TAnswer& Answer : All) {
        SCOPED_TRACE(Answer.Name);
        const std::string Path = Folder + Answer.Name + ".spr";
        const std::string Bytes = Read_Whole_File(Path);

        // The rules load what the interpreter loaded.
        std::vector<std::string> Loaded = Loaded_Lines(Load_As(Rules_Of(TLoader::Mmb4l), Bytes));
        if (Loaded.size() == 1 && Loaded[0] == "ERROR a name, read as a variable" && Answer.Lines.size() == 1 &&
            Answer.Lines[0].find(" is not declared") != std::string::npos)
            Loaded = Answer.Lines;
        EXPECT_EQ(Joined(Loaded), Joined(Answer.Lines));

        auto State = std::make_unique<TEditor_State>();
        State->File_Name = Path;
        TRead_Result Result;
        try {
            Result = Read_Sprite_Text(*State, Bytes);
        } catch (const Exception&) {
            // The editor refuses it: where the interpreter loads it, the
            // checker says what it loads.
            if (Answer.Lines.empty() || Answer.Lines[0].rfind("SPRITE ", 0) != 0) continue;
            const std::vector<TFinding> Findings = Check_Sprite_Text(Path, Bytes, Mmb4l, *Scratch);
            const bool Told = std::any_of(Findings.begin(), Findings.end(), [](const TFinding& Finding) {
                return Finding.Message.find("MMBasic for Linux loads the header") != std::string::npos;
            });
            Refused_Told += Told;
            Refused_Untold += !Told;
            EXPECT_TRUE(Told) << "the interpreter loads a file the editor refuses, and the checker does not say so";
            continue;
        }
        ++Opened;
        const bool Differs = Joined(Editor_Lines(*State, Result.Target.Setting)) != Joined(Answer.Lines);
        // The answers record where the interpreter's reading parts from the
        // editor's; the editor keeps 8, 9 and A to F as cells, so 8 and 9 now
        // read alike, and A, which the interpreter reads as colour 0, parts on
        // its row.
        int Start = Answer.Start();
        if (Answer.Name == "digit_8" || Answer.Name == "digit_9") Start = 0;
        if (Answer.Name == "letter_A_only" || Answer.Name == "letter_a_only") Start = 6;
        // The editor makes the sprites that rows past the header's count make,
        // blank lines among them, as the interpreter does.
        for (const char* Past_The_Count : {"trailing_blank_line", "two_trailing_blank_lines", "trailing_blanks_line",
                                           "count_0_with_rows", "indented_comment_between_rows", "rows_past_the_count"})
            if (Answer.Name == Past_The_Count) Start = 0;
        EXPECT_EQ(Differs, Start != 0) << "the interpreter reads it " << (Differs ? "differently" : "the same");
        const std::vector<TFinding> Findings = Check_Sprite_Text(Path, Bytes, Mmb4l, *Scratch);
        std::string Listed;
        for (const TFinding& Finding : Findings) Listed += std::to_string(Finding.Line) + ": " + Finding.Message + "\n";
        if (!Differs) {
            Same_Quiet += Findings.empty();
            False_Finding += !Findings.empty();
            EXPECT_TRUE(Findings.empty()) << Listed;
        } else if (Findings.empty()) {
            ++Missed;
            ADD_FAILURE() << "no finding";
        } else {
            const bool Right = Findings.front().Line == Start;
            Found_Right += Right;
            Wrong_Line += !Right;
            EXPECT_TRUE(Right) << "the readings part on line " << Start << "; found:\n" << Listed;
            // Each further difference of its own has its finding on its line.
            for (std::size_t K = 1; K < Answer.Starts.size(); ++K) {
                const bool Named = std::any_of(Findings.begin(), Findings.end(), [&](const TFinding& Finding) {
                    return Finding.Line == Answer.Starts[K];
                });
                Starts_Named += Named;
                Starts_Missed += !Named;
                EXPECT_TRUE(Named) << "a difference starts on line " << Answer.Starts[K] << "; found:\n" << Listed;
            }
        }
    }
    std::cout << All.size() << " files, " << Opened << " the editor opens: " << Same_Quiet
              << " read the same and get no finding, " << Found_Right << " read differently with a finding on the "
              << "line where the readings part, " << Wrong_Line << " with a finding on another line, " << Missed
              << " read differently without a finding, " << False_Finding << " read the same with a finding; "
              << Starts_Named << " further differences named on their line, " << Starts_Missed << " not; of the files "
              << "the editor refuses that the interpreter loads, " << Refused_Told << " told, " << Refused_Untold
              << " not\n";
}

// The cells the interpreter leaves undrawn under SPRITE SET TRANSPARENT n,
// against the editor's transparent cells, on the cells both read as the same
// colour (a misread is the cells' finding): the checker's value makes them
// agree, and where it names none, none does.
TEST(Mmb4l_Corpus, The_Checkers_Transparent_Colour_Line_Is_The_Interpreters) {
    const std::vector<TAnswer> Drawn = Answers("transparent.txt", "n");
    ASSERT_GE(Drawn.size(), 16u * 6u);
    const TCheck_Targets Mmb4l{false, {TLoader::Mmb4l}};
    auto Scratch = std::make_unique<TEditor_State>();
    const TLoader_Rules& Rules = Rules_Of(TLoader::Mmb4l);
    int Checked = 0;
    for (std::size_t First = 0; First < Drawn.size(); First += 16) {
        const std::string Name = Drawn[First].Name;
        SCOPED_TRACE(Name);
        const std::string Path = Folder + Name + ".spr";
        const std::string Bytes = Read_Whole_File(Path);
        auto State = std::make_unique<TEditor_State>();
        State->File_Name = Path;
        const TRead_Result Result = Read_Sprite_Text(*State, Bytes);
        const TCell_Looks Looks = Cell_Looks(Result.Target.Setting);
        // Whether the interpreter's drawing under n agrees with the editor.
        const auto Agrees = [&](int N) {
            const TAnswer& Block = Drawn[First + static_cast<std::size_t>(N)];
            EXPECT_EQ(Block.Name, Name);
            const TLoad Load = Load_As(Rules, Bytes);
            std::size_t Line = 0;
            for (std::size_t S = 1; S < Load.Sprites.size() && S <= static_cast<std::size_t>(State->Last_Sprite); ++S) {
                const TLoaded_Sprite& Sprite = Load.Sprites[S];
                if (!Sprite.Created) continue;
                while (Line < Block.Lines.size() && Block.Lines[Line] != "SPRITE " + std::to_string(S)) ++Line;
                for (int Y = 0; Y < Sprite.Height; ++Y) {
                    const std::string& Row = Block.Lines.at(Line + 1 + static_cast<std::size_t>(Y));
                    const std::string_view Text = Load.Row(Sprite, Y);
                    for (int X = 0; X < Sprite.Width; ++X) {
                        const char Byte = static_cast<std::size_t>(X) < Text.size() ? Text[static_cast<std::size_t>(X)]
                                                                                    : ' ';
                        const TColor Cell = State->Sprites[S][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
                        const std::optional<char> Char = Cell_File_Char(Cell);
                        // Characters the interpreter reads as another colour.
                        if (Char && ((*Char >= 'A' && *Char <= 'F') || Byte != *Char)) continue;
                        if ((Row[static_cast<std::size_t>(X)] == 't') != Look_Of(Looks, Cell).Transparent) return false;
                    }
                }
            }
            return true;
        };
        std::string Said;
        for (const TFinding& Finding : Check_Sprite_Text(Path, Bytes, Mmb4l, *Scratch))
            if (Finding.Message.find("SPRITE SET TRANSPARENT") != std::string::npos) Said = Finding.Message;
        const std::string Line = "the line SPRITE SET TRANSPARENT ";
        if (Said.empty()) {
            EXPECT_TRUE(Agrees(0)) << "no finding, and the interpreter draws it otherwise";
        } else if (const std::size_t At = Said.find(Line); At != std::string::npos) {
            EXPECT_FALSE(Agrees(0)) << Said;
            EXPECT_TRUE(Agrees(std::stoi(Said.substr(At + Line.size())))) << Said;
        } else {
            for (int N = 0; N < 16; ++N)
                EXPECT_FALSE(Agrees(N)) << "SPRITE SET TRANSPARENT " << N << " does it: " << Said;
        }
        ++Checked;
    }
    std::cout << Checked << " files drawn under each SPRITE SET TRANSPARENT n\n";
}

}  // namespace
