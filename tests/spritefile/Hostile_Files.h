#pragma once
// Hostile sprite files, made at test time: empty and truncated files, random
// bytes, headers the store has no room for, lines of 15 MB, four million header
// lines, files at and past the largest size read, a folder and a file that is
// gone by the time it is read. The reader tests and the window's load tests run
// the same table.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "model/Variables.h"
#include "spritefile/Text_File.h"

// A fresh folder for the hostile files, in memory-backed storage where the
// system has one (/dev/shm), so that files of hundreds of megabytes cost no
// disk traffic. Removed with everything in it at the end of the test.
inline std::filesystem::path Memory_Backed_Temp_Root() {
    std::error_code Error;
    return std::filesystem::is_directory("/dev/shm", Error) ? std::filesystem::path("/dev/shm")
                                                            : std::filesystem::temp_directory_path();
}

class THostile_Folder : public TTemp_Folder {
public:
    THostile_Folder() : TTemp_Folder(Memory_Backed_Temp_Root()) {}
};

// How a read of the file ends.
enum class THostile_Outcome {
    Loaded,        // read; the size and the range fit the store
    Refused,       // EInOutError: the file is unreadable, holds no header or a size too large
    Not_A_Number,  // EConvertError: a header number is not an integer
    Either,        // random content: read or refused, consistent both ways
};

struct THostile_File {
    const char* Name;
    // Makes what lies at Path when the user chooses it.
    std::function<void(const std::string& Path)> Make;
    THostile_Outcome Outcome;
    // Further checks of a loaded state against the state before the read.
    std::function<void(const TEditor_State& After, const TEditor_State& Before)> Check_Loaded;
    // The file is removed after it was chosen and before it is read.
    bool Removed_After_The_Choice = false;
};

// Test names show the case by its name.
inline void PrintTo(const THostile_File& File, std::ostream* Out) { *Out << File.Name; }

// Writes Head, then Unit Count times, then Tail, in blocks of a few megabytes,
// so that a file of hundreds of megabytes is made in a fraction of a second.
inline void Write_Repeated(const std::string& Path, const std::string& Head, const std::string& Unit, std::size_t Count,
                           const std::string& Tail) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Head;
    const std::size_t Units_Per_Block = std::max<std::size_t>(1, (4u << 20) / std::max<std::size_t>(1, Unit.size()));
    std::string Block;
    Block.reserve(Units_Per_Block * Unit.size());
    for (std::size_t I = 0; I < Units_Per_Block; ++I) Block += Unit;
    std::size_t Left = Count;
    while (Left >= Units_Per_Block) {
        Out.write(Block.data(), static_cast<std::streamsize>(Block.size()));
        Left -= Units_Per_Block;
    }
    Out.write(Block.data(), static_cast<std::streamsize>(Left * Unit.size()));
    Out << Tail;
    ASSERT_TRUE(Out.good()) << Path;
}

// Count bytes from a fixed seed, each drawn from Alphabet (all 256 bytes when
// it is empty).
inline std::string Random_Bytes(std::size_t Count, std::uint32_t Seed, const std::string& Alphabet = "") {
    std::mt19937 Engine(Seed);
    std::string Bytes(Count, '\0');
    for (char& Byte : Bytes)
        Byte = Alphabet.empty() ? static_cast<char>(Engine() & 0xFF) : Alphabet[Engine() % Alphabet.size()];
    return Bytes;
}

inline std::function<void(const std::string&)> Bytes_File(std::string Bytes) {
    return [Bytes](const std::string& Path) { Write_Bytes(Path, Bytes); };
}

inline TColor Cell_Of(const TEditor_State& State, int Sprite, int X, int Y) {
    return State.Sprites[static_cast<std::size_t>(Sprite)][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
}

// The size and the range after a read, and whether every cell is transparent
// (the file set none; a load replaces the whole set, so none of the cells
// from before stays).
inline std::function<void(const TEditor_State&, const TEditor_State&)> Expect_Header(std::int32_t Size,
                                                                                     std::int32_t Last,
                                                                                     bool All_Transparent) {
    return [=](const TEditor_State& After, const TEditor_State& Before) {
        EXPECT_EQ(After.Sprite_Height, Size);
        EXPECT_EQ(After.Sprite_Width, Size);
        EXPECT_EQ(After.First_Sprite, 1);
        EXPECT_EQ(After.Last_Sprite, Last);
        if (All_Transparent) {
            TEditor_State Transparent = Before;
            Transparent.Sprites = TSprite_Store(Sprite_Count, Transparent_Sprite);
            EXPECT_EQ(First_Store_Difference(After, Transparent), "");
        }
    };
}

// Row Y of Sprite holds the colour of Digit in all of its 16 cells.
// The 16 cells of row Y of a 16 x 16 sprite hold Digit.
inline void Expect_Row(const TEditor_State& State, int Sprite, int Y, char Digit) {
    const TColor Color = Color_Of(Digit);
    for (int X = 0; X < 16; ++X)
        ASSERT_EQ(Cell_Of(State, Sprite, X, Y), Color) << "sprite " << Sprite << " cell (" << X << ", " << Y << ")";
}

inline std::vector<THostile_File> Hostile_Files() {
    using namespace std::string_literals;
    const std::string Row_7 = std::string(16, '7') + "\r\n";
    return {
        {"Empty_File", Bytes_File(""), THostile_Outcome::Refused, {}},
        {"Only_Ctrl_Z", Bytes_File("\x1A"), THostile_Outcome::Refused, {}},
        {"Random_Bytes", Bytes_File(Random_Bytes(64 * 1024, 20240611)), THostile_Outcome::Either, {}},
        {"Random_Lines_Of_File_Characters",
         Bytes_File(Random_Bytes(64 * 1024, 7, "0123456789 ,,,$xX+-'\r\n\n\n\x1A")),
         THostile_Outcome::Either,
         {}},
        {"Size_2147483647", Bytes_File("2147483647,1\r\n" + Row_7), THostile_Outcome::Refused, {}},
        {"Size_Minus_2147483648", Bytes_File("-2147483648,1\r\n" + Row_7), THostile_Outcome::Loaded,
         Expect_Header(INT32_MIN, 1, true)},
        {"Size_Hex_FFFFFFFF", Bytes_File("$FFFFFFFF,1\r\n" + Row_7), THostile_Outcome::Loaded,
         Expect_Header(-1, 1, true)},
        {"Size_65", Bytes_File("65,1\r\n" + std::string(65, '7') + "\r\n"), THostile_Outcome::Refused, {}},
        {"Height_65", Bytes_File("16,1,65\r\n" + Row_7), THostile_Outcome::Refused, {}},
        {"Height_2147483647", Bytes_File("16,1,2147483647\r\n" + Row_7), THostile_Outcome::Refused, {}},
        {"Width_0_Height_16", Bytes_File("0,1,16\r\n" + Row_7), THostile_Outcome::Refused, {}},
        {"Size_0", Bytes_File("0,1\r\n" + Row_7 + Row_7), THostile_Outcome::Loaded, Expect_Header(0, 1, true)},
        {"Last_Sprite_100000", Bytes_File("16,100000\r\n" + Row_7), THostile_Outcome::Loaded,
         [](const TEditor_State& After, const TEditor_State&) {
             EXPECT_EQ(After.Last_Sprite, Max_Sprite_Number);
             Expect_Row(After, 1, 0, '7');
         }},
        {"Rows_Of_300_Sprites",
         [](const std::string& Path) { Write_Repeated(Path, "16,300\r\n", "0123456701234567\r\n", 300 * 16, ""); },
         THostile_Outcome::Loaded,
         [](const TEditor_State& After, const TEditor_State&) {
             EXPECT_EQ(After.Last_Sprite, Max_Sprite_Number);
             EXPECT_EQ(Cell_Of(After, Max_Sprite_Number, 15, 15), Color_Of('7'));
             EXPECT_EQ(After.Sprites[0], Transparent_Sprite);
         }},
        // Lines and header numbers as long as the largest file allows; the file
        // of exactly that size loads, one byte more is refused.
        {"One_Line_Of_15_MB",
         [](const std::string& Path) {
             Write_Repeated(Path, "16,1\r\n", "3", 15u << 20, "\r\n" + std::string(16, '0'));
         },
         THostile_Outcome::Loaded,
         [](const TEditor_State& After, const TEditor_State&) {
             Expect_Row(After, 1, 0, '3');
             Expect_Row(After, 1, 1, '0');
         }},
        {"Header_Number_Of_15_MB",
         [](const std::string& Path) { Write_Repeated(Path, "16,", "7", 15u << 20, "\r\n" + std::string(16, '0')); },
         THostile_Outcome::Not_A_Number,
         {}},
        {"Four_Million_Header_Lines", [](const std::string& Path) { Write_Repeated(Path, "", "1,1\n", 4'000'000, ""); },
         THostile_Outcome::Loaded,
         [](const TEditor_State& After, const TEditor_State& Before) {
             // Each header takes the next line as its row: the second header
             // line of each pair paints cell (0, 0) of sprite 1.
             Expect_Header(1, 1, false)(After, Before);
             EXPECT_EQ(Cell_Of(After, 1, 0, 0), Color_Of('1'));
         }},
        {"Exactly_The_Largest_File",
         [](const std::string& Path) {
             const std::string Head = "16,1\r\n";
             Write_Repeated(Path, Head, "5", Largest_Text_File_Bytes - Head.size(), "");
         },
         THostile_Outcome::Loaded,
         [](const TEditor_State& After, const TEditor_State&) { Expect_Row(After, 1, 0, '5'); }},
        {"One_Byte_Past_The_Largest_File",
         [](const std::string& Path) {
             const std::string Head = "16,1\r\n";
             Write_Repeated(Path, Head, "5", Largest_Text_File_Bytes - Head.size() + 1, "");
         },
         THostile_Outcome::Refused,
         {}},
        {"One_Line_Of_200_MB",
         [](const std::string& Path) {
             Write_Repeated(Path, "16,1\r\n", "3", 200u << 20, "\r\n" + std::string(16, '0'));
         },
         THostile_Outcome::Refused,
         {}},
        {"A_Folder",
         [](const std::string& Path) { std::filesystem::create_directory(Path); },
         THostile_Outcome::Refused,
         {}},
        {"Removed_Before_The_Read", Bytes_File("16,1\r\n" + Row_7), THostile_Outcome::Refused, {}, true},
    };
}

inline std::string Hostile_File_Name(const testing::TestParamInfo<THostile_File>& Info) { return Info.param.Name; }

// An error message quotes at most the beginning of what a file holds: a
// message of megabytes would take the error box minutes to lay out.
inline void Expect_Short_Message(const std::string& Message, const std::string& Path) {
    EXPECT_LE(Message.size(), 300 + Path.size()) << Message.substr(0, 300);
}

// What the store and the settings must satisfy after any read that succeeded.
inline void Expect_Fits_The_Store(const TEditor_State& State) {
    EXPECT_EQ(State.Sprite_Width, State.Sprite_Height);
    EXPECT_LE(State.Sprite_Height, Sprite_Cells);
    EXPECT_EQ(State.First_Sprite, 1);
    EXPECT_LE(State.Last_Sprite, Max_Sprite_Number);
}
