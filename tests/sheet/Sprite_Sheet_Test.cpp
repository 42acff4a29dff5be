// Sheets drawn from sprites and cut back into them: the pixels of each colour,
// where each sprite and cell lands, transparency both ways, the exact and the
// nearest colour, and the refusals, which leave the state as it was.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "model/Sprite_Operations.h"
#include "sheet/Sheet_Palette.h"
#include "sheet/Sprite_Sheet.h"
#include "spritefile/File_Test_Support.h"
#include "sysutils/SysUtils.h"

namespace {

// The Maximite's colours 0..7 as sheet pixels.
constexpr QRgb Pixels[8] = {0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF,
                            0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};

// The exact and the nearest search must both turn a palette pixel back into the same cell value,
// so a colour that is already exact is never shifted by the nearest search.
TEST(Sheet_Palette, Each_Colour_Has_Its_Pixel_And_Back) {
    for (int Number = 0; Number < 8; ++Number) {
        EXPECT_EQ(Sheet_Pixel(Palette_Color(Number)), Pixels[Number]) << "colour " << Number;
        EXPECT_EQ(Exact_Cell_Color(Pixels[Number]), Palette_Color(Number)) << "colour " << Number;
        EXPECT_EQ(Nearest_Cell_Color(Pixels[Number]), Palette_Color(Number)) << "colour " << Number;
    }
    EXPECT_EQ(qAlpha(Sheet_Pixel(clBackground)), 0);
    // A cell value outside the palette draws as a fully transparent pixel, just as the background
    // does, not as a colour of its own.
    EXPECT_EQ(qAlpha(Sheet_Pixel(0x123456)), 0);
}

// Three results are kept apart: a palette colour, clBackground for a pixel with alpha below 128,
// and an empty optional for an opaque pixel that matches no colour exactly.
TEST(Sheet_Palette, Alpha_Below_128_Is_Transparent_And_Other_Colours_Are_None) {
    EXPECT_EQ(Exact_Cell_Color(qRgba(255, 0, 0, 127)), clBackground);
    EXPECT_EQ(Exact_Cell_Color(qRgba(255, 0, 0, 128)), Palette_Color(4));
    EXPECT_FALSE(Exact_Cell_Color(qRgb(254, 0, 0)).has_value());
    EXPECT_EQ(Nearest_Cell_Color(qRgb(240, 16, 16)), Palette_Color(4));
    // A grey of 100 lies 100 from 0 and 155 from 255 in each channel, so it goes to black; a grey
    // of 200 lies 55 from 255 and goes to white.
    EXPECT_EQ(Nearest_Cell_Color(qRgb(100, 100, 100)), Palette_Color(0));
    EXPECT_EQ(Nearest_Cell_Color(qRgb(200, 200, 200)), Palette_Color(7));
    // Alpha decides before nearness: the grey that just gave white is background at alpha 10.
    EXPECT_EQ(Nearest_Cell_Color(qRgba(200, 200, 200, 10)), clBackground);
}

TEST(Sprite_Sheet, Draws_Each_Sprite_At_Its_Place_With_Gaps_At_A_Scale) {
    auto State = std::make_unique<TEditor_State>();
    State->Sprites[1][0][0] = Palette_Color(7);
    State->Sprites[2][15][15] = Palette_Color(4);
    State->Sprites[3][1][0] = Palette_Color(2);
    TSheet_Layout Layout;
    Layout.First = 1;
    Layout.Last = 3;
    Layout.Columns = 2;
    Layout.Scale = 2;
    // The gap is one cell wide, so it grows with the scale. Sprite 2 therefore starts at x = 16 *
    // 2 + 2 = 34, and sprite 3, first in the second row, at y = 34.
    Layout.Grid = true;
    const QImage Sheet = Sprites_To_Sheet(*State, Layout);
    // Two columns of 32 pixels with a gap of 2, two rows.
    ASSERT_EQ(Sheet.size(), QSize(66, 66));
    EXPECT_EQ(Sheet.pixel(0, 0), Pixels[7]);
    EXPECT_EQ(Sheet.pixel(1, 1), Pixels[7]);
    EXPECT_EQ(qAlpha(Sheet.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(Sheet.pixel(32, 0)), 0);  // the gap
    EXPECT_EQ(qAlpha(Sheet.pixel(33, 0)), 0);
    // Cell (15, 15) covers pixels 30 and 31 from its sprite's corner both ways; pixel 29 still
    // belongs to cell 14, which is empty.
    EXPECT_EQ(Sheet.pixel(34 + 30, 30), Pixels[4]);
    EXPECT_EQ(Sheet.pixel(34 + 31, 31), Pixels[4]);
    EXPECT_EQ(qAlpha(Sheet.pixel(34 + 29, 30)), 0);
    // The first index of a sprite is X and the second is Y: cell [1][0] of sprite 3 begins at x =
    // 2, on the sprite's top row at 34. Swapped indexes would put it at (0, 36).
    EXPECT_EQ(Sheet.pixel(2, 34), Pixels[2]);
    EXPECT_EQ(Sheet.pixel(3, 35), Pixels[2]);
    EXPECT_EQ(qAlpha(Sheet.pixel(34, 34)), 0);  // no fourth sprite
}

TEST(Sprite_Sheet, Refuses_What_It_Cannot_Draw) {
    auto State = std::make_unique<TEditor_State>();
    TSheet_Layout Layout;
    Layout.Last = 0;
    EXPECT_THROW(Sprites_To_Sheet(*State, Layout), EInOutError);
    Layout.Last = 255;
    // 255 sprites of 16 * 64 = 1024 pixels a side come to 1,069,547,520 bytes at 4 bytes a pixel.
    Layout.Scale = 64;
    EXPECT_THROW(Sprites_To_Sheet(*State, Layout), EInOutError);  // 1 GB of pixels
    // The scale goes back to 1 so that the sprite width of 0 is the reason left for a refusal.
    Layout.Scale = 1;
    State->Sprite_Width = 0;
    EXPECT_THROW(Sprites_To_Sheet(*State, Layout), EInOutError);
}

QImage Blank_Sheet(int Width, int Height) {
    // QImage leaves new pixels uninitialised, so the fill is needed before a test sets single
    // pixels. ARGB32 stores colour and alpha unmultiplied, so a pixel with alpha 127 keeps its
    // exact bytes.
    QImage Sheet(Width, Height, QImage::Format_ARGB32);
    Sheet.fill(Qt::transparent);
    return Sheet;
}

TEST(Sprite_Sheet, Cuts_In_Sheet_Order_And_Drops_Empty_Sprites_At_The_End) {
    QImage Sheet = Blank_Sheet(32, 32);  // four sprites of 16, the last two empty
    Sheet.setPixel(2, 3, Pixels[2]);
    Sheet.setPixel(16 + 15, 0, Pixels[5]);
    Sheet.setPixel(16 + 14, 0, qRgba(255, 255, 255, 127));
    auto State = std::make_unique<TEditor_State>();
    // The store starts full of colour, so any cell the cut fails to clear shows, even in sprites
    // beyond the new range.
    Fill_Store(*State, Palette_Color(1));
    const TCut_Result Result = Sheet_To_Sprites(Sheet, {}, *State);
    EXPECT_EQ(Result.Sprite_Count, 2);
    EXPECT_EQ(State->Last_Sprite, 2);
    EXPECT_EQ(State->First_Sprite, 1);
    EXPECT_EQ(State->Sprite_Width, 16);
    EXPECT_EQ(State->Sprites[1][2][3], Palette_Color(2));
    EXPECT_EQ(State->Sprites[2][15][0], Palette_Color(5));
    EXPECT_EQ(State->Sprites[2][14][0], clBackground);
    EXPECT_EQ(State->Sprites[3][0][0], clBackground);  // the store was cleared
}

TEST(Sprite_Sheet, Cuts_A_Grid_Sheet_Of_Small_Sprites) {
    QImage Sheet = Blank_Sheet(3 * 8 + 2, 8);  // three sprites of 8, one pixel apart
    // Sprites of 8 with a gap of 1 start every 9 pixels, at 0, 9 and 18. Pixel 2 * 9 + 7 = 25 is
    // the sheet's last column, cell (7, 7) of sprite 3.
    Sheet.setPixel(2 * 9 + 7, 7, Pixels[3]);
    Sheet.setPixel(8, 0, Pixels[7]);  // in a gap: not read
    TCut_Options Options;
    Options.Size = 8;
    Options.Grid = true;
    auto State = std::make_unique<TEditor_State>();
    // Sprites 1 and 2 are empty but still count, because sprite 3 after them has a coloured cell;
    // empty sprites are dropped at the end only.
    EXPECT_EQ(Sheet_To_Sprites(Sheet, Options, *State).Sprite_Count, 3);
    EXPECT_EQ(State->Sprite_Height, 8);
    EXPECT_EQ(State->Sprites[3][7][7], Palette_Color(3));
    EXPECT_FALSE(Check_Sprite_Pixels(*State, 1));
}

TEST(Sprite_Sheet, Names_The_First_Pixel_That_Is_No_Colour_Or_Takes_The_Nearest) {
    QImage Sheet = Blank_Sheet(32, 16);
    Sheet.setPixel(20, 5, qRgb(0x12, 0x34, 0x56));
    // This pixel matches no colour either, but the error must name the earlier one. Its x of 20 is
    // cell 20 - 16 = 4 of sprite 2.
    Sheet.setPixel(21, 5, qRgb(0xF0, 0x10, 0x10));
    auto State = std::make_unique<TEditor_State>();
    // A value unlike the usual range makes it visible if the refused cut resets the range before
    // it throws.
    State->Last_Sprite = 77;
    const auto Before = std::make_unique<TEditor_State>(*State);
    try {
        Sheet_To_Sprites(Sheet, {}, *State);
        FAIL() << "no error";
    } catch (const EInOutError& Error) {
        EXPECT_EQ(Error.Message(),
                  "pixel (20, 5) of colour #123456, cell (4, 5) of sprite 2, is none of the eight colours");
    }
    Expect_Same_State(*State, *Before);

    TCut_Options Options;
    Options.Nearest = true;
    const TCut_Result Result = Sheet_To_Sprites(Sheet, Options, *State);
    // Both inexact pixels are counted. The channels 0x12, 0x34 and 0x56 are each nearer 0 than
    // 255, which gives black; 0xF0, 0x10, 0x10 gives red.
    EXPECT_EQ(Result.Nearest_Pixels, 2);
    EXPECT_EQ(State->Sprites[2][4][5], Palette_Color(0));
    EXPECT_EQ(State->Sprites[2][5][5], Palette_Color(4));
}

TEST(Sprite_Sheet, Refuses_Sheets_That_Do_Not_Fit) {
    struct TRefusal {
        QImage Sheet;
        TCut_Options Options;
        std::string Message;
    };
    TCut_Options Grid;
    Grid.Grid = true;
    QImage Many = Blank_Sheet(16 * 16, 16 * 17);  // 272 sprites, the last one coloured
    // Without this pixel the sprites past 255 would be empty ones at the end; colouring the last
    // makes number 272 one that must be stored.
    Many.setPixel(Many.width() - 1, Many.height() - 1, Pixels[7]);
    // With gaps, n sprites of 16 need 17n - 1 pixels: 16, 33, 50. A width of 32 thus fails with a
    // grid, while 33 fails without one.
    const TRefusal Refusals[] = {
        {Blank_Sheet(33, 16), {}, "the sheet's width of 33 pixels is no multiple of the sprite size 16"},
        {Blank_Sheet(16, 8), {}, "the sheet's height of 8 pixels is no multiple of the sprite size 16"},
        {Blank_Sheet(32, 16), Grid,
         "the sheet's width of 32 pixels does not hold sprites of 16 pixels one pixel apart"},
        {Blank_Sheet(1, 1), {}, "the sheet's width of 1 pixels"},
        {Blank_Sheet(32, 32), {}, "the sheet holds no sprite with a coloured cell"},
        {Many, {}, "the sheet holds more than 255 sprites: sprite 272 has a coloured cell"},
    };
    for (const TRefusal& Refusal : Refusals) {
        auto State = std::make_unique<TEditor_State>();
        const auto Before = std::make_unique<TEditor_State>(*State);
        try {
            Sheet_To_Sprites(Refusal.Sheet, Refusal.Options, *State);
            ADD_FAILURE() << "no error for " << Refusal.Message;
        } catch (const EInOutError& Error) {
            // Only a part of the message has to match, so an entry may give just its beginning, as
            // the 1 by 1 sheet does.
            EXPECT_NE(Error.Message().find(Refusal.Message), std::string::npos) << Error.Message();
        }
        Expect_Same_State(*State, *Before);
    }
}

TEST(Sprite_Sheet, Drawing_Then_Cutting_Gives_Back_Every_Cell) {
    auto State = std::make_unique<TEditor_State>();
    // Y runs through 16 successive values, so every column of a sprite meets all nine palette
    // entries. Sprite 255 is therefore not empty and is not dropped from the count.
    for (std::size_t S = 1; S <= 255; ++S)
        for (std::size_t X = 0; X < 16; ++X)
            for (std::size_t Y = 0; Y < 16; ++Y) State->Sprites[S][X][Y] = Palette[(S * 7 + X * 3 + Y) % 9].Color;
    TSheet_Layout Layout;
    Layout.Last = 255;
    Layout.Grid = true;
    auto Back = std::make_unique<TEditor_State>();
    TCut_Options Options;
    Options.Grid = true;
    EXPECT_EQ(Sheet_To_Sprites(Sprites_To_Sheet(*State, Layout), Options, *Back).Sprite_Count, 255);
    EXPECT_EQ(First_Store_Difference(*Back, *State), "");
}

TEST(Sprite_Sheet, A_Sheet_Drawn_At_A_Scale_Cuts_Back_At_It_And_Shows_It) {
    auto State = std::make_unique<TEditor_State>();
    // A step in X moves the palette index by 3 and a step in Y by 7, neither a multiple of 9, so
    // neighbouring cells take different entries and cannot merge into larger blocks.
    for (std::size_t S = 1; S <= 5; ++S)
        for (std::size_t X = 0; X < 16; ++X)
            for (std::size_t Y = 0; Y < 16; ++Y) State->Sprites[S][X][Y] = Palette[(S * 5 + X * 3 + Y * 7) % 9].Color;
    for (const int Scale : {1, 2, 3, 7}) {
        for (const bool Grid : {false, true}) {
            SCOPED_TRACE("scale " + std::to_string(Scale) + (Grid ? " with a grid" : ""));
            TSheet_Layout Layout;
            Layout.Last = 5;
            Layout.Columns = 2;
            Layout.Scale = Scale;
            Layout.Grid = Grid;
            const QImage Sheet = Sprites_To_Sheet(*State, Layout);
            TCut_Options Options;
            Options.Scale = Scale;
            Options.Grid = Grid;
            EXPECT_EQ(Block_Scale(Sheet, Options), Scale);
            auto Back = std::make_unique<TEditor_State>();
            // Five sprites in two columns leave a sixth place free in the third row; it is cut as
            // an empty sprite at the end and dropped.
            EXPECT_EQ(Sheet_To_Sprites(Sheet, Options, *Back).Sprite_Count, 5);
            EXPECT_EQ(First_Store_Difference(*Back, *State), "");
        }
    }
}

TEST(Sprite_Sheet, Block_Scale_Is_The_Largest_Scale_Whose_Sprites_Fit_The_Sheet) {
    QImage Blocks = Blank_Sheet(48, 48);
    for (int Y = 0; Y < 48; ++Y)
        for (int X = 0; X < 48; ++X) Blocks.setPixel(X, Y, Pixels[(X / 3 * 5 + Y / 3) % 8]);
    // Sprites of 4 cells would fit 48 pixels even at scale 12, so here the 3-pixel blocks, not the
    // sheet's size, limit the answer.
    TCut_Options Size_4;
    Size_4.Size = 4;
    TCut_Options Grid;
    Grid.Grid = true;
    QImage Almost = Blocks.copy();
    // The block's colour index is (15 * 5 + 15) % 8 = 2 and this pixel gets 3, so one corner pixel
    // is enough to rule out scale 3.
    Almost.setPixel(47, 47, Pixels[(47 / 3 * 5 + 47 / 3 + 1) % 8]);
    struct TCase {
        const char* Name;
        QImage Sheet;
        TCut_Options Options;
        int Scale;
    };
    // At scale 2 with a grid, two sprites take 32 + 2 + 32 = 66 pixels. Without the grid no scale
    // fits a width of 66, and the answer falls back to 1.
    const TCase Cases[] = {
        {"blocks of 3", Blocks, {}, 3},
        {"blocks of 3, sprites of 4 cells", Blocks, Size_4, 3},
        {"one pixel off", Almost, {}, 1},
        // One colour throughout: the largest scale at which sprites of 16 fit.
        {"one colour", Blank_Sheet(32, 32), {}, 2},
        {"one colour, sprites 2 pixels apart", Blank_Sheet(66, 32), Grid, 2},
        {"one colour, no fit", Blank_Sheet(66, 32), {}, 1},
        {"scale 1", Blank_Sheet(16, 16), {}, 1},
    };
    for (const TCase& Case : Cases) EXPECT_EQ(Block_Scale(Case.Sheet, Case.Options), Case.Scale) << Case.Name;
}

}  // namespace

namespace {

// The fast test of Exact_Cell_Color against a plain search of the palette,
// over every pixel whose bytes are each one of a set of telling values.
TEST(Sheet_Palette, Exact_Colour_Agrees_With_A_Search_Of_The_Palette) {
    // These values sit at and beside 0, 128 and 255, where a shortcut on the bytes would slip. Of
    // the 343 combinations only the eight made of 0 and 0xFF alone are palette colours.
    const int Values[] = {0, 1, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    for (const int Red : Values)
        for (const int Green : Values)
            for (const int Blue : Values) {
                // TColor keeps red in its lowest byte while QRgb keeps blue there, so pure red is
                // 0x0000FF here but 0xFFFF0000 as a pixel.
                const TColor Color = static_cast<TColor>(Red | Green << 8 | Blue << 16);
                std::optional<TColor> Expected;
                for (int Number = 0; Number < 8; ++Number)
                    if (Palette_Color(Number) == Color) Expected = Color;
                // Comparing optionals checks both ways at once: a palette colour must be found,
                // and any other must give no value. qRgb sets alpha to 255, so transparency plays
                // no part.
                EXPECT_EQ(Exact_Cell_Color(qRgb(Red, Green, Blue)), Expected) << Red << "," << Green << "," << Blue;
            }
}

}  // namespace
