#include "spritefile/Read_Undo.h"

#include <algorithm>

namespace {

// Room in Items for Extra more, growing it by at least half as the vector
// itself would, so that many small calls cost time in proportion to the sum.
template <typename T>
void Make_Room(std::vector<T>& Items, std::size_t Extra) {
    if (Items.capacity() - Items.size() < Extra)
        Items.reserve(std::max(Items.size() + Extra, Items.capacity() + Items.capacity() / 2));
}

// Calls Each(X, First_Row, Rows) for the cells of square To_Width x To_Height
// of a sprite outside its square From_Width x From_Height, column by column:
// in a column of the smaller square the rows below it, in a column beyond it
// the whole column of the larger square.
template <typename TEach>
void For_Each_New_Column(int From_Width, int From_Height, int To_Width, int To_Height, TEach&& Each) {
    for (int X = 0; X < To_Width; ++X) {
        const int First_Row = X < From_Width ? From_Height : 0;
        if (First_Row < To_Height) Each(static_cast<std::size_t>(X), First_Row, To_Height - First_Row);
    }
}

}  // namespace

TRead_Undo::TRead_Undo(TSprite_Set& Set_)
    : Set(Set_),
      Sprite_Width(Set_.Sprite_Width),
      Sprite_Height(Set_.Sprite_Height),
      First_Sprite(Set_.First_Sprite),
      Last_Sprite(Set_.Last_Sprite) {}

void TRead_Undo::Expect_Cells(std::size_t Sprites, int Width, int Height) {
    Make_Room(Growths, Sprites);
    Make_Room(Cells, Sprites * static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
}

void TRead_Undo::Keep_Cells(std::size_t Sprite, int Width, int Height) {
    const int From_Width = Kept_Width[Sprite];
    const int From_Height = Kept_Height[Sprite];
    if (Width <= From_Width && Height <= From_Height) return;
    const int To_Width = std::max(From_Width, Width);
    const int To_Height = std::max(From_Height, Height);
    std::size_t New_Cells = 0;
    For_Each_New_Column(From_Width, From_Height, To_Width, To_Height,
                        [&](std::size_t, int, int Rows) { New_Cells += static_cast<std::size_t>(Rows); });
    // Room first, so that nothing is recorded when the memory runs out.
    Make_Room(Growths, 1);
    Make_Room(Cells, New_Cells);
    Growths.push_back({static_cast<std::uint8_t>(Sprite), static_cast<std::uint8_t>(From_Width),
                       static_cast<std::uint8_t>(From_Height), static_cast<std::uint8_t>(To_Width),
                       static_cast<std::uint8_t>(To_Height)});
    const TSprite& Cells_Of = Set.Sprites[Sprite];
    For_Each_New_Column(From_Width, From_Height, To_Width, To_Height, [&](std::size_t X, int First_Row, int Rows) {
        for (int Y = First_Row; Y < First_Row + Rows; ++Y) Cells.push_back(Cells_Of.Cell(static_cast<int>(X), Y));
    });
    Kept_Width[Sprite] = static_cast<std::uint8_t>(To_Width);
    Kept_Height[Sprite] = static_cast<std::uint8_t>(To_Height);
}

TRead_Undo::~TRead_Undo() {
    if (Kept) return;
    Set.Sprite_Width = Sprite_Width;
    Set.Sprite_Height = Sprite_Height;
    Set.First_Sprite = First_Sprite;
    Set.Last_Sprite = Last_Sprite;
    const TColor* Next = Cells.data();
    for (const TGrowth& Growth : Growths) {
        TSprite& Sprite = Set.Sprites[Growth.Sprite];
        Sprite.Fit(Growth.To_Width, Growth.To_Height);
        For_Each_New_Column(Growth.From_Width, Growth.From_Height, Growth.To_Width, Growth.To_Height,
                            [&](std::size_t X, int First_Row, int Rows) {
                                std::copy_n(Next, Rows, Sprite.Column_Cells(static_cast<int>(X)) + First_Row);
                                Next += Rows;
                            });
    }
}
