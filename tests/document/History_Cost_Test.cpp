// What the history holds, counted as History_Bytes counts it: the cells of a
// set of 16 x 16 cost 1 KB a sprite, a load's step keeps only the sprites the
// file changed, moved out of the store by the reader, and 1,000 strokes keep
// about 1 KB each.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/Sprite_Document.h"
#include "spritefile/Sprite_File.h"

namespace {

constexpr std::size_t Sprite_Bytes_16 = 16 * 16 * sizeof(TColor);
// What a step may hold besides its cells: itself, and its list of sprites.
constexpr std::size_t Step_Overhead = 512;
constexpr std::size_t Per_Sprite_Overhead = sizeof(TSprite_Cells);

// A file of 255 sprites of 16 x 16: every cell of sprite N is Digit(N), but
// for cell (0, 0) of sprite Odd_One, which is "7".
std::string Set_File(char (*Digit)(int), int Odd_One = 0) {
    std::string Text = "'test\r\n16,255\r\n";
    for (int N = 1; N <= 255; ++N)
        for (int Y = 0; Y < 16; ++Y) {
            std::string Row(16, Digit(N));
            if (N == Odd_One && Y == 0) Row[0] = '7';
            Text += Row + "\r\n";
        }
    return Text;
}
char By_Number(int N) { return static_cast<char>('0' + N % 7); }
char By_Number_Shifted(int N) { return static_cast<char>('0' + (N + 3) % 7); }

class History_Cost : public testing::Test {
protected:
    std::unique_ptr<TEditor_State> State = std::make_unique<TEditor_State>();
    TSprite_Document Document{*State};

    // Loads Text as the window loads a file: one step from the reader's
    // former cells. Gives the bytes the step added to the history.
    std::size_t Load(const std::string& Text) {
        const std::size_t Before = Document.History_Bytes();
        Document.Replace_Set(
            QStringLiteral("Load Sprites"), [&] { return std::move(Read_Sprite_Text(*State, Text).Replaced); }, 1,
            [] { return 1; });
        return Document.History_Bytes() - Before;
    }
};

TEST_F(History_Cost, A_Load_Step_Keeps_The_Former_Cells_Of_The_Sprites_The_File_Changed_Only) {
    // Over a fresh set every former sprite is transparent: no cell is kept.
    EXPECT_LT(Load(Set_File(By_Number)), Step_Overhead + 255 * Per_Sprite_Overhead);
    const TSprite_Store First = State->Sprites;
    // The same file again changes nothing.
    EXPECT_LT(Load(Set_File(By_Number)), Step_Overhead);
    // A file that differs in one cell of sprite 9 keeps that sprite's 1 KB.
    const std::size_t One = Load(Set_File(By_Number, 9));
    EXPECT_GE(One, Sprite_Bytes_16);
    EXPECT_LT(One, Sprite_Bytes_16 + Step_Overhead + Per_Sprite_Overhead);
    // A file that changes every sprite keeps 255 of them, 1 KB each.
    const std::size_t All = Load(Set_File(By_Number_Shifted));
    EXPECT_GE(All, 255 * Sprite_Bytes_16);
    EXPECT_LT(All, 255 * (Sprite_Bytes_16 + Per_Sprite_Overhead) + Step_Overhead);
    // The steps give back what each load replaced.
    Document.History().undo();
    EXPECT_EQ(State->Sprites[9][0][0], Palette_Color(7));
    Document.History().undo();
    EXPECT_TRUE(State->Sprites == First);
    Document.History().setIndex(Document.History().count());
    EXPECT_EQ(State->Sprites[9][5][5], Palette_Color(By_Number_Shifted(9) - '0'));
}

TEST_F(History_Cost, A_Thousand_Strokes_On_A_Set_Of_16_x_16_Keep_About_1_KB_Each) {
    for (int Stroke = 0; Stroke < 1200; ++Stroke) {
        Document.Begin_Stroke(QStringLiteral("Paint"), 1);
        for (int X = 0; X < 3; ++X) Document.Paint_Stroke_Cell(1, X, Stroke % 16, Palette_Color(Stroke % 8));
        Document.End_Stroke();
    }
    EXPECT_EQ(Document.History().count(), TSprite_Document::Undo_Limit);
    EXPECT_LT(Document.History_Bytes(), std::size_t{1000} * (Sprite_Bytes_16 + 256));
    // The store's sprites hold only their 16 x 16 cells, and those not drawn in none.
    EXPECT_EQ(State->Sprites[1].Held_Bytes(), Sprite_Bytes_16);
    EXPECT_EQ(State->Sprites[2].Held_Bytes(), 0u);
}

}  // namespace
