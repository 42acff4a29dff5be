/*
 * Copies, grows, shrinks, fills and compares sprites that hold just a top-left block of their 64 x
 * 64 cells, one rest value standing for the others. The block lies column after column, so a
 * cell's place depends on the row count, and a change of rows moves the columns to a new array.
 * Fit, which makes room outside the block, may replace that array and so ends pointers taken
 * earlier.
 */
#include "model/Sprite.h"

#include <algorithm>
#include <utility>

namespace {

int Bounded(int Cells) { return std::clamp(Cells, 0, TSprite::Side); }

}  // namespace

TSprite::TSprite(const TSprite& Other) : Columns_(Other.Columns_), Rows_(Other.Rows_), Rest_(Other.Rest_) {
    if (Held() == 0) return;
    Cells_ = std::make_unique_for_overwrite<TColor[]>(Held());
    std::copy_n(Other.Cells_.get(), Held(), Cells_.get());
}

TSprite& TSprite::operator=(const TSprite& Other) {
    if (this == &Other) return *this;
    // The room held is used again when it has the size.
    if (Held() != Other.Held())
        Cells_ = Other.Held() == 0 ? nullptr : std::make_unique_for_overwrite<TColor[]>(Other.Held());
    // The sizes change only after the allocation, so one that throws leaves this sprite as it was.
    // Held() below then counts the new cells.
    Columns_ = Other.Columns_;
    Rows_ = Other.Rows_;
    Rest_ = Other.Rest_;
    std::copy_n(Other.Cells_.get(), Held(), Cells_.get());
    return *this;
}

// Neither size shrinks here: a 16 x 16 sprite asked for 21 x 4 comes to hold 21 x 16, 336 cells.
void TSprite::Fit(int Width, int Height) {
    const int Columns = std::max<int>(Columns_, Bounded(Width));
    const int Rows = std::max<int>(Rows_, Bounded(Height));
    if (Columns == Columns_ && Rows == Rows_) return;
    std::unique_ptr<TColor[]> Grown;
    const std::size_t Count = static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows);
    if (Count > 0) {
        Grown = std::make_unique_for_overwrite<TColor[]>(Count);
        std::fill_n(Grown.get(), Count, Rest_);
        // The columns held keep their cells; with as many rows they lie as before.
        for (int X = 0; X < Columns_ && Rows_ > 0; ++X)
            std::copy_n(Column_Cells(X), Rows_, Grown.get() + static_cast<std::size_t>(X) * Rows);
    }
    Cells_ = std::move(Grown);
    Columns_ = static_cast<std::uint8_t>(Columns);
    Rows_ = static_cast<std::uint8_t>(Rows);
}

void TSprite::Fill(TColor Value) {
    Rest_ = Value;
    std::fill_n(Cells_.get(), Held(), Value);
}

void TSprite::Clear_Outside(int Width, int Height, TColor Value) {
    Width = Bounded(Width);
    Height = Bounded(Height);
    if (Value != Rest_) {
        // Cells outside take a value other than the rest: all of them are held.
        Fit(Side, Side);
        // With 16 x 16 kept, column 3 is filled from row 16 and column 20 from row 0. Rest_ stays
        // as it was, but no cell reads it once all 4096 are held.
        for (int X = 0; X < Side; ++X)
            std::fill(Column_Cells(X) + (X < Width ? Height : 0), Column_Cells(X) + Side, Value);
        return;
    }
    const int Columns = std::min<int>(Columns_, Width);
    const int Rows = std::min<int>(Rows_, Height);
    if (Columns == Columns_ && Rows == Rows_) return;
    // When either size comes to 0, both are stored as 0 beside the null array.
    const bool Any = Columns > 0 && Rows > 0;
    std::unique_ptr<TColor[]> Kept;
    if (Any) {
        Kept = std::make_unique_for_overwrite<TColor[]>(static_cast<std::size_t>(Columns) * Rows);
        for (int X = 0; X < Columns; ++X)
            std::copy_n(Column_Cells(X), Rows, Kept.get() + static_cast<std::size_t>(X) * Rows);
    }
    Cells_ = std::move(Kept);
    Columns_ = static_cast<std::uint8_t>(Any ? Columns : 0);
    Rows_ = static_cast<std::uint8_t>(Any ? Rows : 0);
}

void TSprite::TColumn::fill(TColor Value) {
    if (Value == Sprite_->Rest_) {
        // The cells past those held have that value already.
        if (X_ < Sprite_->Columns_) std::fill_n(Sprite_->Column_Cells(X_), Sprite_->Rows_, Value);
        return;
    }
    // On an empty sprite, filling column 5 makes it hold 6 x 64 cells, columns 0 to 4 with the
    // rest.
    std::fill_n(begin(), Side, Value);
}

// end() calls this again; the second Fit finds the room made and returns, so both pointers lie in
// one array.
TColor* TSprite::TColumn::begin() {
    Sprite_->Fit(X_ + 1, Side);
    return Sprite_->Column_Cells(X_);
}

bool operator==(const TSprite& A, const TSprite& B) {
    // One that holds no cell is its rest everywhere (a transparent sprite).
    const auto Uniform_Equal = [](const TSprite& Uniform, const TSprite& Other) {
        // A full sprite never shows its rest, so a differing one must not make it unequal.
        const bool Full = Other.Columns_ == TSprite::Side && Other.Rows_ == TSprite::Side;
        const TColor* const Cells = Other.Cells_.get();
        return (Full || Other.Rest_ == Uniform.Rest_) &&
               std::all_of(Cells, Cells + Other.Held(), [&](TColor C) { return C == Uniform.Rest_; });
    };
    if (A.Held() == 0) return Uniform_Equal(A, B);
    if (B.Held() == 0) return Uniform_Equal(B, A);
    if (A.Columns_ == B.Columns_ && A.Rows_ == B.Rows_)
        return (A.Rest_ == B.Rest_ || (A.Columns_ == TSprite::Side && A.Rows_ == TSprite::Side)) &&
               std::equal(A.Cells_.get(), A.Cells_.get() + A.Held(), B.Cells_.get());
    const int Columns = std::max(A.Columns_, B.Columns_);
    const int Rows = std::max(A.Rows_, B.Rows_);
    // Past the larger of the two, both hold their rests.
    if ((Columns < TSprite::Side || Rows < TSprite::Side) && A.Rest_ != B.Rest_) return false;
    // Cell() gives the rest where one sprite holds less: 64 x 16 against 16 x 64 compares the two
    // rests at (40, 40).
    for (int X = 0; X < Columns; ++X)
        for (int Y = 0; Y < Rows; ++Y)
            if (A.Cell(X, Y) != B.Cell(X, Y)) return false;
    return true;
}
