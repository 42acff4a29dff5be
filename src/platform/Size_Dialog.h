#pragma once
// The sprite size dialog: a width and a height, each 1 to 64, and when choices
// are given one of them (the target machine of a new set), asked modally with
// OK and Cancel. Tests replace it with an answerer.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

struct TSprite_Size {
    int Width = 16;
    int Height = 16;
    int Choice = 0;  // the choice taken, an index into the choices given
    bool operator==(const TSprite_Size&) const = default;
};

// Shows the dialog titled Title with Proposed filled in, and Choices under
// Choice_Label when there are any: the size chosen, or none on Cancel.
std::optional<TSprite_Size> Ask_Sprite_Size(QWidget* Parent, const QString& Title, TSprite_Size Proposed,
                                            const QString& Choice_Label = {}, const QStringList& Choices = {});

// Replaceable answerer: takes the title and the proposed size, returns the
// answer; an empty function restores the real dialog.
using TSize_Answerer = std::function<std::optional<TSprite_Size>(const QString& Title, TSprite_Size Proposed)>;
void Set_Size_Answerer(TSize_Answerer Answerer);
