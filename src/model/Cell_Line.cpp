#include "model/Cell_Line.h"

#include <algorithm>
#include <cstdint>

namespace {

std::uint64_t Magnitude(std::int64_t Value) { return static_cast<std::uint64_t>(Value < 0 ? -Value : Value); }

// The share I / Steps of the distance Delta, rounded to the nearest whole
// cell, halves away from zero. |Delta| and I are at most Steps < 2^32, so the
// product fits 64 bits.
std::int64_t Offset_At(std::int64_t Delta, std::uint64_t I, std::uint64_t Steps) {
    if (Steps == 0) return 0;
    const std::uint64_t Product = Magnitude(Delta) * I;
    std::uint64_t Cells = Product / Steps;
    if (2 * (Product % Steps) >= Steps) ++Cells;
    const auto Offset = static_cast<std::int64_t>(Cells);
    return Delta < 0 ? -Offset : Offset;
}

}  // namespace

std::vector<TCell> Cells_On_Line(int X0, int Y0, int X1, int Y1, int Width, int Height) {
    std::vector<TCell> Cells;
    const std::int64_t Dx = std::int64_t{X1} - X0;
    const std::int64_t Dy = std::int64_t{Y1} - Y0;
    const bool X_Major = Magnitude(Dx) >= Magnitude(Dy);
    const std::uint64_t Steps = X_Major ? Magnitude(Dx) : Magnitude(Dy);

    // The longer axis moves one cell per step, so the steps at which it lies
    // inside the area follow from its start and direction alone.
    const std::int64_t Start = X_Major ? X0 : Y0;
    const std::int64_t Size = X_Major ? Width : Height;
    const bool Forward = (X_Major ? Dx : Dy) >= 0;
    std::int64_t First_Step = Forward ? -Start : Start - (Size - 1);
    std::int64_t Last_Step = Forward ? Size - 1 - Start : Start;
    First_Step = std::max<std::int64_t>(First_Step, 0);
    Last_Step = std::min<std::int64_t>(Last_Step, static_cast<std::int64_t>(Steps));

    for (std::int64_t I = First_Step; I <= Last_Step; ++I) {
        const auto Step = static_cast<std::uint64_t>(I);
        const std::int64_t X = X0 + Offset_At(Dx, Step, Steps);
        const std::int64_t Y = Y0 + Offset_At(Dy, Step, Steps);
        if (X >= 0 && X < Width && Y >= 0 && Y < Height) Cells.push_back({static_cast<int>(X), static_cast<int>(Y)});
    }
    return Cells;
}
