#pragma once
// Comparison of two editor states that names the first cell in which they
// differ.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/Variables.h"

// The first cell in which two stores or scratch sprites differ, or an empty text.
inline std::string First_Store_Difference(const TEditor_State& Actual, const TEditor_State& Expected) {
    const auto Differs = [](const TSprite& A, const TSprite& B, const std::string& Name) -> std::string {
        for (std::size_t X = 0; X < Sprite_Cells; ++X)
            for (std::size_t Y = 0; Y < Sprite_Cells; ++Y)
                if (A[X][Y] != B[X][Y]) {
                    std::ostringstream Out;
                    Out << Name << "[" << X << "][" << Y << "] is 0x" << std::hex << A[X][Y] << ", expected 0x"
                        << B[X][Y];
                    return Out.str();
                }
        return "";
    };
    for (std::size_t S = 0; S < Actual.Sprites.size(); ++S)
        if (auto Text = Differs(Actual.Sprites[S], Expected.Sprites[S], "Sprites[" + std::to_string(S) + "]");
            !Text.empty())
            return Text;
    return Differs(Actual.Temp_Sprite, Expected.Temp_Sprite, "Temp_Sprite");
}

// Every member of the two states is the same.
inline void Expect_Same_State(const TEditor_State& Actual, const TEditor_State& Expected) {
    const std::string Cells = First_Store_Difference(Actual, Expected);
    EXPECT_TRUE(Actual == Expected) << (Cells.empty() ? "the cells agree; a setting differs" : Cells);
}
