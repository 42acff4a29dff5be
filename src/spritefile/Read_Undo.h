#pragma once
// What a read of a sprite file changes in a set, kept so that a read that
// fails leaves the set exactly as it was: the size and the range, and the
// former value of each cell the read is about to write. Only those cells are
// kept, so the cost follows the file's own cells (a 255-sprite file of 16 x 16
// keeps 255 KB) rather than the whole store (4 MB).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Variables.h"

class TRead_Undo {
public:
    // Keeps Set's size and range; no cell yet.
    explicit TRead_Undo(TSprite_Set& Set);
    // Puts back everything kept unless Keep_Changes has run.
    ~TRead_Undo();
    TRead_Undo(const TRead_Undo&) = delete;
    TRead_Undo& operator=(const TRead_Undo&) = delete;

    // Makes room for the cells of Sprites squares of Width x Height, the most
    // a header lets the read write, so that keeping them copies each once.
    void Expect_Cells(std::size_t Sprites, int Width, int Height);

    // Keeps the cells of the Width x Height square of sprite Sprite (a sprite
    // of the store, each side 0 to 64) that are not kept yet. Call it before
    // the read writes into that square. Raises only when the memory for them
    // cannot be had, and then keeps what it kept before.
    void Keep_Cells(std::size_t Sprite, int Width, int Height);

    // The read succeeded: the set keeps what it read.
    void Keep_Changes() noexcept { Kept = true; }

private:
    // The cells of one call of Keep_Cells that found new ones: those of the
    // square From_Width x From_Height grown to To_Width x To_Height, column
    // by column, in the order they are stored in Cells.
    struct TGrowth {
        std::uint8_t Sprite;
        std::uint8_t From_Width, From_Height, To_Width, To_Height;
    };

    TSprite_Set& Set;
    std::int32_t Sprite_Width, Sprite_Height, First_Sprite, Last_Sprite;
    // The square kept so far for each sprite.
    std::array<std::uint8_t, Sprite_Count> Kept_Width{};
    std::array<std::uint8_t, Sprite_Count> Kept_Height{};
    std::vector<TGrowth> Growths;
    std::vector<TColor> Cells;
    bool Kept = false;
};
