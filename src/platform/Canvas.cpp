#include "platform/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/System_Colors.h"

namespace {

int Sign(std::int64_t Value) { return (Value > 0) - (Value < 0); }

// Sets Count pixels from Row on to Value, four to a store where it can: the
// cell boxes are short rows, many of them.
void Fill_Row(QRgb* Row, int Count, QRgb Value) {
    const QRgb Quad[4] = {Value, Value, Value, Value};
    int I = 0;
    for (; I + 4 <= Count; I += 4) std::memcpy(Row + I, Quad, sizeof Quad);
    for (; I < Count; ++I) Row[I] = Value;
}

// I * Delta / N with the quotient truncated toward zero, as every rounding of
// the program is, for 0 <= I < N and |Delta| <= N, N below 2^32: the product of
// the magnitudes fits 64 bits unsigned.
std::int64_t Truncated_Step(std::int64_t I, std::int64_t Delta, std::int64_t N) {
    const std::uint64_t Magnitude = static_cast<std::uint64_t>(I) * static_cast<std::uint64_t>(std::llabs(Delta)) /
                                    static_cast<std::uint64_t>(N);
    return Delta < 0 ? -static_cast<std::int64_t>(Magnitude) : static_cast<std::int64_t>(Magnitude);
}

// True when Inner lies within Outer; an empty Outer holds nothing.
bool Holds(const QRect& Outer, const QRect& Inner) {
    return !Outer.isEmpty() && Inner.left() >= Outer.left() && Inner.right() <= Outer.right() &&
           Inner.top() >= Outer.top() && Inner.bottom() <= Outer.bottom();
}

}  // namespace

TCanvas::TCanvas(QWidget* Owner, int Width, int Height)
    : Owner_(Owner), Bitmap_(std::max(Width, 0), std::max(Height, 0), QImage::Format_RGB32) {
    Bitmap_.fill(To_Rgb(clBlack));
}

void TCanvas::Resize(int Width, int Height, int Scale) {
    Scale_ = std::max(Scale, 1);
    Bitmap_ = QImage(std::max(Width, 0) * Scale_, std::max(Height, 0) * Scale_, QImage::Format_RGB32);
    Bitmap_.setDevicePixelRatio(Scale_);
    Bitmap_.fill(To_Rgb(clBlack));
    Pending_ = QRect();
    if (Owner_ != nullptr) Owner_->update();
}

void TCanvas::Fill(int L, int T, int R, int B, TColor Color) {
    L = std::max(L, 0);
    T = std::max(T, 0);
    R = std::min(R, Bitmap_.width());
    B = std::min(B, Bitmap_.height());
    if (L >= R || T >= B) return;
    const QRgb Value = To_Rgb(Color);
    // The bitmap is reached once per drawing: each scanLine() call would
    // check again that the image is not shared.
    const TRows Rows(Bitmap_);
    for (int Y = T; Y < B; ++Y) Fill_Row(Rows[Y] + L, R - L, Value);
    Changed(QRect(L, T, R - L, B - T));
}

void TCanvas::Line(int X0, int Y0, int X1, int Y1, TColor Color) {
    // 64-bit arithmetic: the difference of two far-apart ints does not fit an int.
    const std::int64_t Dx = std::int64_t{X1} - X0;
    const std::int64_t Dy = std::int64_t{Y1} - Y0;
    const std::int64_t N = std::max(std::llabs(Dx), std::llabs(Dy));
    if (N == 0) return;

    // Along the major axis pixel i lies at Major0 + i * Major_Step, so the steps
    // that fall on the surface form one range; only those are visited.
    const bool X_Major = std::llabs(Dx) >= std::llabs(Dy);
    const std::int64_t Major0 = X_Major ? X0 : Y0;
    const std::int64_t Minor0 = X_Major ? Y0 : X0;
    const std::int64_t Minor_Delta = X_Major ? Dy : Dx;
    const int Major_Step = Sign(X_Major ? Dx : Dy);
    const int Minor_Step = Sign(Minor_Delta);
    const std::int64_t Major_Size = X_Major ? Bitmap_.width() : Bitmap_.height();
    const std::int64_t Minor_Size = X_Major ? Bitmap_.height() : Bitmap_.width();
    std::int64_t First, Past;
    if (Major_Step > 0) {
        First = std::max<std::int64_t>(0, -Major0);
        Past = std::min(N, Major_Size - Major0);
    } else {
        First = std::max<std::int64_t>(0, Major0 - Major_Size + 1);
        Past = std::min(N, Major0 + 1);
    }

    const QRgb Value = To_Rgb(Color);
    const TRows Rows(Bitmap_);
    if (Minor_Delta == 0 || std::llabs(Minor_Delta) == N) {
        // Straight and 45-degree lines step exactly on both axes: the steps
        // whose minor coordinate is on the surface narrow the range further,
        // and its pixels lie a fixed distance apart in the bitmap.
        if (Minor_Step > 0) {
            First = std::max(First, -Minor0);
            Past = std::min(Past, Minor_Size - Minor0);
        } else if (Minor_Step < 0) {
            First = std::max(First, Minor0 - Minor_Size + 1);
            Past = std::min(Past, Minor0 + 1);
        } else if (Minor0 < 0 || Minor0 >= Minor_Size) {
            return;
        }
        if (First >= Past) return;
        const auto Pixel_At = [&](std::int64_t I) {
            const int Major = static_cast<int>(Major0 + I * Major_Step);
            const int Minor = static_cast<int>(Minor0 + I * Minor_Step);
            return X_Major ? QPoint(Major, Minor) : QPoint(Minor, Major);
        };
        const QPoint Start = Pixel_At(First);
        const QPoint End = Pixel_At(Past - 1);
        const std::ptrdiff_t Stride = Rows.Stride();
        const std::ptrdiff_t Step = X_Major ? Major_Step + Minor_Step * Stride : Major_Step * Stride + Minor_Step;
        QRgb* const Base = Rows[Start.y()] + Start.x();
        for (std::int64_t K = 0; K < Past - First; ++K) Base[K * Step] = Value;
        Changed(QRect(QPoint(std::min(Start.x(), End.x()), std::min(Start.y(), End.y())),
                      QPoint(std::max(Start.x(), End.x()), std::max(Start.y(), End.y()))));
        return;
    }
    int Left = std::numeric_limits<int>::max(), Top = Left, Right = -1, Bottom = -1;
    for (std::int64_t I = First; I < Past; ++I) {
        // Any other slope: step I lies at I * Minor_Delta / N, truncated.
        const std::int64_t Minor = Minor0 + Truncated_Step(I, Minor_Delta, N);
        if (Minor < 0 || Minor >= Minor_Size) continue;
        const int Major = static_cast<int>(Major0 + I * Major_Step);
        const int X = X_Major ? Major : static_cast<int>(Minor);
        const int Y = X_Major ? static_cast<int>(Minor) : Major;
        Rows[Y][X] = Value;
        Left = std::min(Left, X);
        Top = std::min(Top, Y);
        Right = std::max(Right, X);
        Bottom = std::max(Bottom, Y);
    }
    if (Right >= 0) Changed(QRect(QPoint(Left, Top), QPoint(Right, Bottom)));
}

void TCanvas::Changing(const QRect& Area) {
    const QRect On_Surface = Area & Bitmap_.rect();
    if (!On_Surface.isEmpty()) Changed(On_Surface);
}

void TCanvas::Changed(const QRect& Changed) {
    if (Owner_ == nullptr || Holds(Pending_, Changed)) return;
    Pending_ |= Changed;
    if (Scale_ == 1) {
        Owner_->update(Pending_);
        return;
    }
    // The owner's pixels that hold the changed ones of the bitmap.
    const int S = Scale_;
    Owner_->update(
        QRect(QPoint(Pending_.left() / S, Pending_.top() / S), QPoint(Pending_.right() / S, Pending_.bottom() / S)));
}

QRgb TCanvas::Pixel(int X, int Y) const { return Bitmap_.valid(X, Y) ? Bitmap_.pixel(X, Y) : 0; }
