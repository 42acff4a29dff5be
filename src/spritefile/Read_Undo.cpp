/*
 * Rolls a sprite set back when a load fails, by moving its sprites out and in. Clear_Set lists the
 * moved sprites by ascending number, so Take_Replaced and the destructor can each pair list and
 * set in one pass. Take_Replaced empties that list, so Keep_Changes must come first.
 */
#include "spritefile/Read_Undo.h"

#include <utility>

TRead_Undo::TRead_Undo(TSprite_Set& Set_)
    : Set(Set_),
      Sprite_Width(Set_.Sprite_Width),
      Sprite_Height(Set_.Sprite_Height),
      First_Sprite(Set_.First_Sprite),
      Last_Sprite(Set_.Last_Sprite) {}

void TRead_Undo::Clear_Set() {
    if (Cleared) return;
    // Counting first lets the reserve fail before any sprite has moved, and spares the loop a
    // reallocation.
    std::size_t Count = 0;
    for (const TSprite& Sprite : Set.Sprites) Count += Sprite != Transparent_Sprite;
    Former.reserve(Count);
    for (std::size_t N = 0; N < Set.Sprites.size(); ++N) {
        TSprite& Sprite = Set.Sprites[N];
        if (Sprite == Transparent_Sprite) continue;
        Former.push_back({static_cast<std::int32_t>(N), std::exchange(Sprite, TSprite(clBackground))});
    }
    Cleared = true;
}

std::vector<TSprite_Cells> TRead_Undo::Take_Replaced() {
    std::vector<TSprite_Cells> Replaced;
    // If 2 and 5 were moved aside and the file sets 2 identically and 3 anew, the result is 3 as
    // transparent and 5 with its former cells.
    auto Next = Former.begin();
    for (std::size_t N = 0; N < Set.Sprites.size(); ++N) {
        const TSprite& Now = Set.Sprites[N];
        if (Next != Former.end() && Next->Number == static_cast<std::int32_t>(N)) {
            if (Next->Cells != Now) Replaced.push_back(std::move(*Next));
            ++Next;
        } else if (Now != Transparent_Sprite) {
            // Transparent before the load: its former cells hold nothing.
            Replaced.push_back({static_cast<std::int32_t>(N), TSprite(clBackground)});
        }
    }
    Former.clear();
    Replaced.shrink_to_fit();
    return Replaced;
}

TRead_Undo::~TRead_Undo() {
    if (Kept) return;
    Set.Sprite_Width = Sprite_Width;
    Set.Sprite_Height = Sprite_Height;
    Set.First_Sprite = First_Sprite;
    Set.Last_Sprite = Last_Sprite;
    // Without Clear_Set the list is empty, and the loop below would blank every sprite.
    if (!Cleared) return;
    // Every sprite not moved aside was transparent.
    auto Next = Former.begin();
    for (std::size_t N = 0; N < Set.Sprites.size(); ++N) {
        if (Next != Former.end() && Next->Number == static_cast<std::int32_t>(N))
            Set.Sprites[N] = std::move((Next++)->Cells);
        else
            Set.Sprites[N] = TSprite(clBackground);
    }
}
