#pragma once
// One sprite: 64 x 64 cells indexed [column x][row y], x and y 0..63, as every
// part of the program reads and writes them (Sprite[X][Y]).
//
// A sprite holds only the cells it has been given: the top-left Columns() x
// Rows() of them, column after column (the cells of one column adjacent).
// Every cell outside those holds one value, the sprite's rest: transparent for
// the store's sprites, 0 for a sprite made with TSprite{} (as a zeroed array
// of cells was). So a sprite of a 16 x 16 set holds its 256 cells, and one
// that was never drawn in holds none; what it holds grows when a cell outside
// is written and shrinks when the set does (Clear_Outside).
//
// Reading a cell never changes what is held. Writing one through Sprite[X][Y]
// first makes room for it; so does any access to a cell of a sprite that is
// not const. Code that writes many cells makes room once (Fit) and writes
// through Column_Cells.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "sysutils/Colors.h"

class TSprite {
public:
    // Columns and rows of a sprite.
    static constexpr int Side = 64;

    class TColumn;
    class TConst_Column;
    class TIterator;
    class TConst_Iterator;

    // Every cell 0.
    constexpr TSprite() = default;
    // Every cell Every; no cell held.
    constexpr explicit TSprite(TColor Every) : Rest_(Every) {}
    TSprite(const TSprite& Other);
    TSprite& operator=(const TSprite& Other);
    TSprite(TSprite&&) noexcept = default;
    TSprite& operator=(TSprite&&) noexcept = default;
    ~TSprite() = default;

    // Cell (X, Y), 0 <= X, Y < 64.
    TColor Cell(int X, int Y) const {
        assert(X >= 0 && X < Side && Y >= 0 && Y < Side);
        return X < Columns_ && Y < Rows_ ? Cells_[static_cast<std::size_t>(X) * Rows_ + static_cast<std::size_t>(Y)]
                                         : Rest_;
    }
    // Cell (X, Y) to write, held from now on.
    TColor& Cell_Ref(int X, int Y) {
        assert(X >= 0 && X < Side && Y >= 0 && Y < Side);
        if (X >= Columns_ || Y >= Rows_) Fit(X + 1, Y + 1);
        return Cells_[static_cast<std::size_t>(X) * Rows_ + static_cast<std::size_t>(Y)];
    }

    // Holds at least the top-left Width x Height cells (each bounded to
    // 0..64), the new ones with the value they had.
    void Fit(int Width, int Height);
    // The Rows() cells of column X, X < Columns(); after Fit(W, H) the column
    // of any X < W holds at least H of them.
    TColor* Column_Cells(int X) { return Cells_.get() + static_cast<std::size_t>(X) * Rows_; }
    const TColor* Column_Cells(int X) const { return Cells_.get() + static_cast<std::size_t>(X) * Rows_; }

    // Every cell takes Value; the cells held stay held, as room for the next
    // writes.
    void Fill(TColor Value);
    // Every cell outside the top-left Width x Height takes Value. When Value
    // is the rest, the cells outside are no longer held.
    void Clear_Outside(int Width, int Height, TColor Value);

    int Columns() const { return Columns_; }
    int Rows() const { return Rows_; }
    TColor Rest() const { return Rest_; }
    // The bytes of cells held beyond the object itself.
    std::size_t Held_Bytes() const { return Held() * sizeof(TColor); }

    // The cells as a 64 x 64 array: Sprite[X] is column X, Sprite[X][Y] its cell Y.
    TColumn operator[](std::size_t X);
    TConst_Column operator[](std::size_t X) const;
    TIterator begin();
    TIterator end();
    TConst_Iterator begin() const;
    TConst_Iterator end() const;

    // Equal when all 64 x 64 cells are, whatever each holds.
    friend bool operator==(const TSprite& A, const TSprite& B);

private:
    std::size_t Held() const { return static_cast<std::size_t>(Columns_) * Rows_; }
    // Columns_ x Rows_ cells, column after column; none when either is 0. A
    // plain array rather than a vector: a store and the steps of a history
    // hold many sprites, each 16 bytes besides its cells.
    std::unique_ptr<TColor[]> Cells_;
    std::uint8_t Columns_ = 0;
    std::uint8_t Rows_ = 0;
    TColor Rest_ = 0;
};

// Column X of a sprite to read.
class TSprite::TConst_Column {
public:
    class TCell_Iterator {
    public:
        TCell_Iterator(const TSprite* Sprite, int X, int Y) : Sprite_(Sprite), X_(X), Y_(Y) {}
        TColor operator*() const { return Sprite_->Cell(X_, Y_); }
        TCell_Iterator& operator++() {
            ++Y_;
            return *this;
        }
        bool operator==(const TCell_Iterator& Other) const { return Y_ == Other.Y_; }

    private:
        const TSprite* Sprite_;
        int X_;
        int Y_;
    };
    TConst_Column(const TSprite& Sprite, int X) : Sprite_(&Sprite), X_(X) {}
    TColor operator[](std::size_t Y) const { return Sprite_->Cell(X_, static_cast<int>(Y)); }
    TCell_Iterator begin() const { return {Sprite_, X_, 0}; }
    TCell_Iterator end() const { return {Sprite_, X_, Side}; }
    static constexpr std::size_t size() { return Side; }

private:
    friend class TSprite::TConst_Iterator;
    const TSprite* Sprite_;
    int X_;
};

// Column X of a sprite that may be written. Writing a cell, filling the
// column or walking its cells to write them makes room for what is written.
class TSprite::TColumn {
public:
    TColumn(TSprite& Sprite, int X) : Sprite_(&Sprite), X_(X) {}
    TColor& operator[](std::size_t Y) { return Sprite_->Cell_Ref(X_, static_cast<int>(Y)); }
    TColor operator[](std::size_t Y) const { return Sprite_->Cell(X_, static_cast<int>(Y)); }
    // Every cell of the column takes Value.
    void fill(TColor Value);
    // The column's 64 cells to write.
    TColor* begin();
    TColor* end() { return begin() + Side; }
    // The column's 64 cells to read.
    TConst_Column::TCell_Iterator begin() const;
    TConst_Column::TCell_Iterator end() const;
    TConst_Column Cells() const;
    static constexpr std::size_t size() { return Side; }

private:
    friend class TSprite::TIterator;
    TSprite* Sprite_;
    int X_;
};

// A walk over the columns. It yields a reference to a column it holds, so
// that "for (auto& Column : Sprite)" reads as it does over an array.
class TSprite::TIterator {
public:
    TIterator(TSprite& Sprite, int X) : Column_(Sprite, X) {}
    TColumn& operator*() { return Column_; }
    TIterator& operator++() {
        ++Column_.X_;
        return *this;
    }
    bool operator==(const TIterator& Other) const { return Column_.X_ == Other.Column_.X_; }

private:
    TColumn Column_;
};

class TSprite::TConst_Iterator {
public:
    TConst_Iterator(const TSprite& Sprite, int X) : Column_(Sprite, X) {}
    const TConst_Column& operator*() const { return Column_; }
    TConst_Iterator& operator++() {
        ++Column_.X_;
        return *this;
    }
    bool operator==(const TConst_Iterator& Other) const { return Column_.X_ == Other.Column_.X_; }

private:
    TConst_Column Column_;
};

inline TSprite::TColumn TSprite::operator[](std::size_t X) { return {*this, static_cast<int>(X)}; }
inline TSprite::TConst_Column TSprite::operator[](std::size_t X) const { return {*this, static_cast<int>(X)}; }
inline TSprite::TIterator TSprite::begin() { return {*this, 0}; }
inline TSprite::TIterator TSprite::end() { return {*this, Side}; }
inline TSprite::TConst_Iterator TSprite::begin() const { return {*this, 0}; }
inline TSprite::TConst_Iterator TSprite::end() const { return {*this, Side}; }
inline TSprite::TConst_Column TSprite::TColumn::Cells() const { return {*Sprite_, X_}; }
inline TSprite::TConst_Column::TCell_Iterator TSprite::TColumn::begin() const { return Cells().begin(); }
inline TSprite::TConst_Column::TCell_Iterator TSprite::TColumn::end() const { return Cells().end(); }
