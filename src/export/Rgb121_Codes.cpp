/*
 * Finds the RGB121 code of a colour, exactly or by least distance, and the name of a code. Both
 * searches walk Rgb121_Colours in code order, so the position in that table is the code.
 */
#include "export/Rgb121_Codes.h"

#include <cstddef>
#include <limits>

#include "model/Target_Colours.h"

std::optional<int> Rgb121_Code_Of(TColor Colour) {
    const auto& Colours = Rgb121_Colours();
    for (int Code = 0; Code < Rgb121_Code_Count; ++Code)
        if (Colours[static_cast<std::size_t>(Code)] == Colour) return Code;
    // Tried only after the table, so a table entry of the same colour would win.
    if (Colour == Rgb(0xFF, 0x00, 0xC0)) return 9;
    return std::nullopt;
}

int Nearest_Rgb121_Code(TColor Colour) {
    const auto Channel = [](TColor Value, int Shift) { return static_cast<int>(Value >> Shift & 0xFFu); };
    int Best = 0;
    long Best_Distance = std::numeric_limits<long>::max();
    for (int Code = 0; Code < Rgb121_Code_Count; ++Code) {
        const TColor Candidate = Rgb121_Colours()[static_cast<std::size_t>(Code)];
        long Distance = 0;
        // The largest possible sum is 3 x 255 x 255 = 195075, well within a long.
        for (const int Shift : {0, 8, 16}) {
            const long Difference = Channel(Colour, Shift) - Channel(Candidate, Shift);
            Distance += Difference * Difference;
        }
        // Strictly less, so a tie keeps the lower code.
        if (Distance < Best_Distance) {
            Best_Distance = Distance;
            Best = Code;
        }
    }
    return Best;
}

const char* Rgb121_Name(int Code) {
    static const char* const Names[Rgb121_Code_Count] = {"black", "blue",  "myrtle", "cobalt",  "midgreen", "cerulean",
                                                         "green", "cyan",  "red",    "magenta", "rust",     "fuchsia",
                                                         "brown", "lilac", "yellow", "white"};
    // Codes outside 0 to 15 get a text, not a null pointer.
    return Code >= 0 && Code < Rgb121_Code_Count ? Names[Code] : "no colour";
}
