#pragma once
// The sprite size dialog: a width and a height, each 1 to 64, asked modally
// with OK and Cancel. Tests replace it with an answerer.

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct TSprite_Size {
    int Width = 16;
    int Height = 16;
    bool operator==(const TSprite_Size&) const = default;
};

// Shows the dialog titled Title with Proposed filled in: the size chosen, or
// none on Cancel.
std::optional<TSprite_Size> Ask_Sprite_Size(QWidget* Parent, const QString& Title, TSprite_Size Proposed);

// Replaceable answerer: takes the title and the proposed size, returns the
// answer; an empty function restores the real dialog.
using TSize_Answerer = std::function<std::optional<TSprite_Size>(const QString& Title, TSprite_Size Proposed)>;
void Set_Size_Answerer(TSize_Answerer Answerer);
