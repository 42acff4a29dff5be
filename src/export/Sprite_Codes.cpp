/*
 * Turns sprites into RGB121 codes with a table from cell value to code, which a writer then
 * applies to the cells. Which code may stand for transparent cells depends on the colours the
 * sprites hold, and that is known only once the cells are read. So Write_With_Code_Table writes
 * first as if the Transparent Colour were free, learns from that pass which values occur, builds
 * the table again from them, and writes again only if a code changed. Colours without a code are
 * found in the second build, so an error there comes after output was already written.
 */
#include "export/Sprite_Codes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "export/Cell_Index_Rows.h"
#include "export/Export_Messages.h"
#include "export/Rgb121_Codes.h"
#include "model/Cell_Values.h"
#include "model/Target_Colour_Names.h"
#include "model/Target_Colours.h"
#include "model/Target_Transparency.h"
#include "sysutils/SysUtils.h"

namespace {

// Both marks are negative, so neither can be mistaken for a code, which is 0 to 15. They stay
// inside Code_Table_For, which replaces them before it returns.
constexpr int Transparent_Mark = -2;  // the cell is shown as transparent
constexpr int No_Code_Mark = -1;      // the cell's colour has no code

std::string Code_Text(int Code) { return std::to_string(Code) + " (" + Colour_Name_Text(Rgb121_Name(Code)) + ")"; }

}  // namespace

// Tries the setting first, then the codes upwards from 0. With setting 6 and Opaque 0x47 (codes 0,
// 1, 2 and 6 in use) it returns 3 with a warning.
TTransparent_Choice Choose_Transparent_Code(int Setting_Code, std::uint32_t Opaque, std::uint32_t Allowed) {
    const auto Free = [&](int Code) { return (Opaque >> Code & 1u) == 0 && (Allowed >> Code & 1u) != 0; };
    // Tested before Free is called, because shifting by a negative or too large Setting_Code would
    // be undefined. A setting out of range falls through to the search and is named in the warning
    // as a bare number.
    const bool In_Range = Setting_Code >= 0 && Setting_Code < Rgb121_Code_Count;
    if (In_Range && Free(Setting_Code)) return {Setting_Code, std::nullopt};
    for (int Code = 0; Code < Rgb121_Code_Count; ++Code)
        if (Free(Code))
            return {Code, Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                                         "the Transparent Colour %1 is also a colour of cells that "
                                                         "are not transparent, so the transparent cells are written "
                                                         "as %2, which no other cell is: pass %3 as the transparent "
                                                         "colour"),
                                       {In_Range ? Code_Text(Setting_Code) : std::to_string(Setting_Code),
                                        Code_Text(Code), std::to_string(Code)})};
    throw EInOutError(Message_Text(QT_TRANSLATE_NOOP(
        "SysUtils",
        "the cells that are not transparent use all sixteen colours, which leaves none for the transparent cells")));
}

namespace {

// The table of the range when the cell values its sprites hold are Seen.
TCode_Table Code_Table_For(const TSprite_Set& Set, const TCode_Options& Options, std::uint32_t Seen) {
    // Called twice for one export: with Seen 0 it checks only the size and range and gives the
    // provisional table, and with the real Seen it also settles the transparent code, the warnings
    // and the colours without a code.
    const int Width = Square_Width(Set);
    const int Height = Square_Height(Set);
    if (Width < 1 || Height < 1)
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "the sprite size %1 x %2 leaves no cell to write"),
                                       {IntToStr(Set.Sprite_Width), IntToStr(Set.Sprite_Height)}));
    // Keeps every N of the loops below within sprites 1 to Max_Sprite_Number, since N indexes
    // Set.Sprites directly.
    if (Options.First < 1 || Options.Last > Max_Sprite_Number || Options.Last < Options.First)
        throw EInOutError(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "no sprites to write in %1-%2 (sprites are numbered 1 to 255)"),
                         {IntToStr(Options.First), IntToStr(Options.Last)}));
    const TTarget Target = Options.Target.Target;
    // The code, or a mark, of each cell value on the target.
    std::array<int, Cell_Value_Count> Codes{};
    // Filled only where Codes holds No_Code_Mark; the other entries stay 0 and are not read.
    std::array<int, Cell_Value_Count> Nearest{};
    for (int Index = 0; Index < Cell_Value_Count; ++Index) {
        const auto I = static_cast<std::size_t>(Index);
        const TColor Colour = Target_Colour(Target, Index);
        // Transparency is tested before the colour's code, so a value the target leaves undrawn is
        // marked even when its colour has a code of its own.
        if (Shows_Transparent(Target, Index, Options.Target.Transparent_Colour) || Colour == clBackground)
            Codes[I] = Transparent_Mark;
        else if (const auto Code = Rgb121_Code_Of(Colour))
            Codes[I] = *Code;
        else {
            Codes[I] = No_Code_Mark;
            Nearest[I] = Nearest_Rgb121_Code(Colour);
        }
    }

    TCode_Table Result;
    Result.Width = Width;
    Result.Height = Height;
    Result.First = Options.First;
    Result.Last = Options.Last;
    // Which cell values occur decides the transparent code and what the user
    // is told; the cells are read only for a colour without a code.
    std::uint32_t Opaque = 0;
    qint64 Without_Code = 0;
    // Only values that occur count, so a colour the sprites don't use neither blocks a transparent
    // code nor raises an error. With Seen 0 the loop leaves Opaque 0 and Has_Transparent false.
    for (int Index = 0; Index < Cell_Value_Count; ++Index) {
        const auto I = static_cast<std::size_t>(Index);
        if ((Seen >> Index & 1u) == 0) continue;
        // A value without a code reserves its nearest code, because its cells will be written as
        // that code. Otherwise the transparent code could be the same one, and those cells would
        // vanish when drawn.
        if (Codes[I] == Transparent_Mark)
            Result.Has_Transparent = true;
        else if (Codes[I] == No_Code_Mark)
            Opaque |= 1u << Nearest[I];
        else
            Opaque |= 1u << Codes[I];
    }
    // The cells without a code, and the first of them, row by row, sprite by
    // sprite: its column, row, sprite number, colour name and character.
    std::string First_X, First_Y, First_Sprite, First_Colour, First_Char;
    const auto Without = [&](int Index) { return Codes[static_cast<std::size_t>(Index)] == No_Code_Mark; };
    // The cells are scanned only when a value that occurs has no code. One scan counts the cells
    // of all such values together, so the loop over values stops after the first it meets; going
    // on would count them again.
    if (std::any_of(Codes.begin(), Codes.end(), [&](int Code) { return Code == No_Code_Mark; }))
        for (int Index = 0; Index < Cell_Value_Count; ++Index)
            if ((Seen >> Index & 1u) != 0 && Without(Index)) {
                std::vector<std::uint8_t> Indexes(static_cast<std::size_t>(Width * Height));
                for (std::int32_t N = Options.First; N <= Options.Last; ++N) {
                    Cell_Index_Rows(Set.Sprites[static_cast<std::size_t>(N)], Width, Height, Indexes.data());
                    for (std::size_t C = 0; C < Indexes.size(); ++C) {
                        if (!Without(Indexes[C])) continue;
                        // The count goes up for each such cell, but only the first, which finds it
                        // at 0, goes on to be described.
                        if (Without_Code++ > 0) continue;
                        // C runs row by row, so in a sprite 16 wide C = 35 is column 3, row 2,
                        // both counted from 0.
                        First_X = std::to_string(static_cast<int>(C) % Width);
                        First_Y = std::to_string(static_cast<int>(C) / Width);
                        First_Sprite = std::to_string(N);
                        First_Colour = Colour_Name_Text(Target_Colour_Name(Target, Indexes[C]));
                        First_Char = std::string(1, File_Char_Of_Index(Indexes[C]));
                    }
                }
                break;
            }
    if (Without_Code > 0) {
        const std::string Others = std::to_string(Without_Code - 1);
        // Without Nearest the export ends here. Each error carries two texts, one naming the
        // command-line option and one naming the tick box.
        if (!Options.Nearest) {
            if (Without_Code == 1)
                throw EExport_Error(
                    Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                                   "cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 "
                                                   "code: BLIT MEMORY draws only the sixteen RGB121 colours "
                                                   "(--nearest takes the nearest)"),
                                 {First_X, First_Y, First_Sprite, First_Colour, First_Char}),
                    Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                                   "Cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 "
                                                   "code: BLIT MEMORY draws only the sixteen RGB121 colours. Tick "
                                                   "\"Take a colour without an RGB121 code to the nearest\" to take "
                                                   "the nearest code"),
                                 {First_X, First_Y, First_Sprite, First_Colour, First_Char}));
            throw EExport_Error(
                Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                               "cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 code, "
                                               "and so are %6 other cells: BLIT MEMORY draws only the sixteen RGB121 "
                                               "colours (--nearest takes the nearest)"),
                             {First_X, First_Y, First_Sprite, First_Colour, First_Char, Others}),
                Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                               "Cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 code, "
                                               "and so are %6 other cells: BLIT MEMORY draws only the sixteen RGB121 "
                                               "colours. Tick \"Take a colour without an RGB121 code to the "
                                               "nearest\" to take the nearest code"),
                             {First_X, First_Y, First_Sprite, First_Colour, First_Char, Others}));
        }
        Result.Warnings << QString::fromStdString(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                           "%1 cells of colours with no RGB121 code taken to the nearest code, the "
                                           "first cell (%2, %3) of sprite %4 is %5 (%6)"),
                         {std::to_string(Without_Code), First_X, First_Y, First_Sprite, First_Colour, First_Char}));
    }
    // With no transparent cell nothing can clash, so Opaque is passed as 0. A setting in range is
    // then kept, and sprites that use all sixteen colours don't raise an error.
    const TTransparent_Choice Choice = Choose_Transparent_Code(Options.Target.Transparent_Colour,
                                                               Result.Has_Transparent ? Opaque : 0u);
    Result.Transparent_Code = Choice.Code;
    if (Result.Has_Transparent && Choice.Warning) Result.Warnings << QString::fromStdString(*Choice.Warning);
    // Replaces the marks, so that each entry is a plain code a writer can look up without further
    // tests.
    for (std::size_t I = 0; I < Codes.size(); ++I)
        Result.Codes[I] = static_cast<std::uint8_t>(Codes[I] == Transparent_Mark ? Choice.Code
                                                    : Codes[I] == No_Code_Mark   ? Nearest[I]
                                                                                 : Codes[I]);
    return Result;
}

}  // namespace

// Write must be fit to run twice, with the second run replacing what the first one made.
TCode_Table Write_With_Code_Table(const TSprite_Set& Set, const TCode_Options& Options,
                                  const std::function<std::uint32_t(const TCode_Table&)>& Write) {
    const TCode_Table First_Try = Code_Table_For(Set, Options, 0);
    const std::uint32_t Seen = Write(First_Try);
    TCode_Table Table = Code_Table_For(Set, Options, Seen);
    // The two tables can differ only in the code of transparent values, since the other codes
    // depend on the target alone. If the Transparent Colour is 0 and an opaque cell has code 0
    // too, the first pass writes both as 0, and the second writes the transparent ones as 1 if
    // that is free. The second result is ignored, as the cells haven't changed.
    if (!std::equal(std::begin(Table.Codes), std::end(Table.Codes), std::begin(First_Try.Codes))) Write(Table);
    return Table;
}

std::uint32_t Write_Sprite_Codes(const TSprite_Set& Set, std::int32_t N, const TCode_Table& Table, std::uint8_t* Out) {
    return Cell_Code_Rows(Set.Sprites[static_cast<std::size_t>(N)], Table.Width, Table.Height, Table.Codes, Out);
}

TSprite_Codes Sprite_Codes_Of(const TSprite_Set& Set, const TCode_Options& Options) {
    TSprite_Codes Result;
    TCode_Table Table = Write_With_Code_Table(Set, Options, [&](const TCode_Table& Try) {
        // Assigned afresh on each call, so a second pass starts from new buffers. Sprite First
        // goes to position 0.
        Result.Sprites.assign(static_cast<std::size_t>(Try.Last - Try.First + 1),
                              std::vector<std::uint8_t>(static_cast<std::size_t>(Try.Width * Try.Height)));
        std::uint32_t Seen = 0;
        for (std::int32_t N = Try.First; N <= Try.Last; ++N)
            Seen |= Write_Sprite_Codes(Set, N, Try, Result.Sprites[static_cast<std::size_t>(N - Try.First)].data());
        return Seen;
    });
    // Taken from the returned table, whose codes match those now in Result.Sprites whether one
    // pass was made or two.
    Result.Width = Table.Width;
    Result.Height = Table.Height;
    Result.First = Table.First;
    Result.Has_Transparent = Table.Has_Transparent;
    Result.Transparent_Code = Table.Transparent_Code;
    Result.Warnings = std::move(Table.Warnings);
    return Result;
}
