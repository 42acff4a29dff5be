#pragma once
// The sprite size dialog: a width and a height, each 1 to 64, and when choices
// are given one of them (the target machine of a new set), asked modally with
// OK and Cancel. Tests replace it with an answerer, or drive the real one.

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

// A warning about a size (and choice) that may be taken all the same, or an
// empty text.
using TSize_Warning = std::function<QString(const TSprite_Size& Size)>;

// Shows the dialog titled Title with Proposed filled in, and Choices under
// Choice_Label when there are any: the size chosen, or none on Cancel. Each
// side has its range as its tool tip; while one is out of range, a line under
// the fields says so and OK is held back. Otherwise that line shows Warning's
// text for the size and choice in hand, if any, and OK stays.
std::optional<TSprite_Size> Ask_Sprite_Size(QWidget* Parent, const QString& Title, TSprite_Size Proposed,
                                            const QString& Choice_Label = {}, const QStringList& Choices = {},
                                            const TSize_Warning& Warning = {});

// Replaceable answerer: takes the title and the proposed size, returns the
// answer; an empty function restores the real dialog.
using TSize_Answerer = std::function<std::optional<TSprite_Size>(const QString& Title, TSprite_Size Proposed)>;
void Set_Size_Answerer(TSize_Answerer Answerer);
