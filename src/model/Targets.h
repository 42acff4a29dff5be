#pragma once
// The machines a set of sprites is made for, and their names: on the command
// line, in a menu or a combo box, and in a sprite file's target line.
//
// The target decides how each cell's character looks and which cells show as
// transparent (Target_Colours, Target_Transparency, Target_Misreads); it never
// changes a cell.

#include <array>
#include <optional>
#include <string_view>

enum class TTarget {
    Cmm1,            // the Colour Maximite
    Cmm2,            // the Colour Maximite 2, and MMBasic for Windows, which reads its files alike
    Picomite,        // the PicoMite family, SPRITE LOAD f$,n,0
    Picomite_Mode1,  // the PicoMite family, SPRITE LOAD f$,n,1: the RGB121 order
    Mmb4l,           // MMBasic for Linux
};

constexpr int Target_Count = 5;

// In the order of the menu and the combo box.
constexpr std::array<TTarget, Target_Count> All_Targets = {TTarget::Cmm1, TTarget::Cmm2, TTarget::Picomite,
                                                           TTarget::Picomite_Mode1, TTarget::Mmb4l};

// The target of a new set at first start, and of a file that names none and
// uses only the Colour Maximite's characters.
constexpr TTarget Default_Target = TTarget::Cmm1;

// Position of Target in All_Targets, for the tables indexed by target.
constexpr std::size_t Target_Slot(TTarget Target) { return static_cast<std::size_t>(Target); }

// The command-line name, as the checker names the loaders: "cmm1", "cmm2",
// "picomite", "picomite1", "mmb4l".
std::string_view Target_Name(TTarget Target);

// The name in the menu and the combo box, e.g. "Colour Maximite 2 (also
// MMBasic for Windows)".
std::string_view Target_Display_Name(TTarget Target);

// The name in a sprite file's target line, e.g. "PicoMite mode 0".
std::string_view Target_Line_Name(TTarget Target);

// The target of a command-line name as Target_Name gives it, or none.
std::optional<TTarget> Target_Named(std::string_view Name);

// True when Target's SPRITE LOAD takes sprites of Width x Height cells: the
// Colour Maximite loads 16 x 16 only, the others any size.
constexpr bool Loads_Sprite_Size(TTarget Target, int Width, int Height) {
    return Target != TTarget::Cmm1 || (Width == 16 && Height == 16);
}

// The highest Transparent Colour, as SPRITE SET TRANSPARENT takes it (0 to 15).
constexpr int Max_Transparent_Colour = 15;

// The target of a set with its Transparent Colour: the colour number, as
// SPRITE SET TRANSPARENT n takes it, that the machine leaves transparent where
// it has such a setting (the PicoMite and MMBasic for Linux).
struct TTarget_Setting {
    TTarget Target = Default_Target;
    int Transparent_Colour = 0;
    bool operator==(const TTarget_Setting&) const = default;
};
