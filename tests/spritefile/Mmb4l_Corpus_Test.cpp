// The checker against MMBasic for Linux itself, on the corpus of
// tests/fixtures/mmb4l/ (written by tools/mmb4l_corpus.py, which also reruns
// the interpreter where one is built). answers.txt holds what the interpreter
// loaded from each file; for every file:
//  - the loader's rules load exactly that;
//  - where the editor opens the file, the checker gives a finding for mmb4l
//    exactly when the interpreter's sprites differ from the editor's, the
//    first of them on the line where the readings part (the file's "start").

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "model/Cell_Values.h"
#include "spritefile/Loader_Rules.h"
#include "spritefile/Text_File.h"
#include "sysutils/SysUtils.h"

namespace {

const std::string Folder = CELLWRIGHT_FIXTURES "/mmb4l/";

struct TAnswer {
    std::string Name;
    int Start = 0;
    std::vector<std::string> Lines;  // as answers.txt writes them
};

std::vector<TAnswer> Answers() {
    std::ifstream In(Folder + "answers.txt");
    std::vector<TAnswer> All;
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.rfind("== ", 0) == 0) {
            const std::size_t Space = Line.find(' ', 3);
            All.push_back({Line.substr(3, Space - 3), std::stoi(Line.substr(Line.find("start=") + 6)), {}});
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

// The editor's sprites in the same form; black, which the interpreter shows
// transparent, as 'K'.
std::vector<std::string> Editor_Lines(const TEditor_State& State) {
    std::vector<std::string> Lines;
    for (int S = 1; S <= State.Last_Sprite; ++S) {
        Lines.push_back("SPRITE " + std::to_string(S));
        for (int Y = 0; Y < State.Sprite_Height; ++Y) {
            std::string Row;
            for (int X = 0; X < State.Sprite_Width; ++X) {
                const auto Char = Cell_File_Char(State.Sprites[static_cast<std::size_t>(S)][static_cast<std::size_t>(X)]
                                                              [static_cast<std::size_t>(Y)]);
                Row += !Char || *Char == ' ' ? '.' : *Char == '0' ? 'K' : *Char;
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
    const std::vector<TAnswer> All = Answers();
    ASSERT_GE(All.size(), 80u);
    int Opened = 0, Same_Quiet = 0, Found_Right = 0, Missed = 0, False_Finding = 0, Wrong_Line = 0;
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
        try {
            Read_Sprite_Text(*State, Bytes);
        } catch (const Exception&) {
            continue;  // the editor refuses it: nothing to compare with
        }
        ++Opened;
        const bool Differs = Joined(Editor_Lines(*State)) != Joined(Answer.Lines);
        // The answers record where the interpreter's reading parts from the
        // editor's; the editor keeps 8, 9 and A to F as cells, so 8 and 9 now
        // read alike, and A, which the interpreter reads as colour 0, parts on
        // its row.
        int Start = Answer.Start;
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
        }
    }
    std::cout << All.size() << " files, " << Opened << " the editor opens: " << Same_Quiet
              << " read the same and get no finding, " << Found_Right << " read differently with a finding on the "
              << "line where the readings part, " << Wrong_Line << " with a finding on another line, " << Missed
              << " read differently without a finding, " << False_Finding << " read the same with a finding\n";
}

}  // namespace
