#pragma once
// What a load of a sprite file changes in a set, kept so that a load that
// fails leaves the set exactly as it was: the size and the range, and the
// sprites the load replaces. A load replaces the whole set, so every sprite
// that holds a cell is moved aside whole before the first row is read, and a
// transparent one takes its place: nothing is copied, whatever the set's size.
// A load that succeeds hands the sprites it replaced on (Take_Replaced), for
// its undo step.

#include <cstdint>
#include <vector>

#include "model/Variables.h"

class TRead_Undo {
public:
    // Keeps Set's size and range; no sprite yet.
    explicit TRead_Undo(TSprite_Set& Set);
    // Puts back everything kept unless Keep_Changes has run.
    ~TRead_Undo();
    TRead_Undo(const TRead_Undo&) = delete;
    TRead_Undo& operator=(const TRead_Undo&) = delete;

    // The set is about to be replaced: every sprite of it that is not all
    // transparent is moved aside, a transparent sprite left in its place.
    // Raises only when the memory for the list cannot be had, and then the
    // set is as it was.
    void Clear_Set();

    // The read succeeded: the set keeps what it read.
    void Keep_Changes() noexcept { Kept = true; }

    // After Keep_Changes: the former cells of each sprite whose cells the
    // load changed, in the order of their numbers; none of a sprite the file
    // left as it was. The undo then holds no sprite.
    std::vector<TSprite_Cells> Take_Replaced();

private:
    TSprite_Set& Set;
    std::int32_t Sprite_Width, Sprite_Height, First_Sprite, Last_Sprite;
    bool Cleared = false;
    std::vector<TSprite_Cells> Former;  // by number, each moved out of the set
    bool Kept = false;
};
