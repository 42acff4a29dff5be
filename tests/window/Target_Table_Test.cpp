// The seventeen cell values on each of the five targets: the colour the grid
// draws, the character the file holds and the colour of the PNG sheet, against
// the colours the family's machines show (red, green, blue; "T" where the
// machine leaves the cell transparent, which the grid shows as the teal box).
// A second table holds what MMBasic for Linux itself loaded from the files
// saved here for the PicoMite and for MMBasic for Linux.

#include <QImage>

#include <fstream>
#include <iterator>
#include <string>

#include "Window_Fixture.h"
#include "model/Cell_Values.h"
#include "sheet/Sprite_Sheet.h"
#include "spritefile/Sprite_File.h"
#include "support/Temp_Folder.h"

namespace {

constexpr QRgb T = 0x01000000;  // shown transparent

struct TTarget_Row {
    TTarget Target;
    QRgb Colours[Cell_Value_Count];  // space, 0 to 9, A to F
};

const TTarget_Row Family[] = {
    // The Colour Maximite: 8 to F are no colour there, drawn in the PicoMite's colours with the mark.
    {TTarget::Cmm1,
     {T, 0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x004000, 0x0040FF, 0x008000,
      0x0080FF, 0xFF4000, 0xFF40FF, 0xFF8000, 0xFF80FF}},
    // The Colour Maximite 2: 0 is opaque black; light grey, grey, orange, pink, gold, salmon, beige, brown.
    {TTarget::Cmm2,
     {T, 0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00C0, 0xFFFF00, 0xFFFFFF, 0x808080, 0x404040, 0xFFA500,
      0xFFA0AB, 0xFFD700, 0xFA8072, 0xF5F5DC, 0xA52A2A}},
    // The PicoMite, mode 0: space and 0 are colour 0, transparent by default.
    {TTarget::Picomite,
     {T, T, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x004000, 0x0040FF, 0x008000,
      0x0080FF, 0xFF4000, 0xFF40FF, 0xFF8000, 0xFF80FF}},
    // The PicoMite, mode 1: the RGB121 order.
    {TTarget::Picomite_Mode1,
     {T, T, 0x0000FF, 0x004000, 0x0040FF, 0x008000, 0x0080FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFF4000,
      0xFF40FF, 0xFF8000, 0xFF80FF, 0xFFFF00, 0xFFFFFF}},
    // MMBasic for Linux: A to F read as colours 0 to 5 (A as black, transparent).
    {TTarget::Mmb4l,
     {T, T, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00C0, 0xFFFF00, 0xFFFFFF, 0x004000, 0x0040FF, T, 0x0000FF,
      0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00C0}},
};

std::string Read_Bytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

class Target_Table_Test : public Window_Test {
protected:
    TTemp_Folder Folder;
};

// Sprite 1 holds the seventeen values: row 0 space and 0 to E, row 1 F.
void Put_All_Values(TEditor_State& Into) {
    for (int Index = 0; Index < Cell_Value_Count; ++Index)
        Into.Sprites[1][static_cast<std::size_t>(Index % 16)][static_cast<std::size_t>(Index / 16)] =
            Cell_Values[static_cast<std::size_t>(Index)].Color;
}

TEST_F(Target_Table_Test, Every_Cell_Value_On_Every_Target_Draws_Saves_And_Sheets_As_The_Machine_Shows_It) {
    Put_All_Values(*State);
    const QRgb Teal = qRgb(0x00, 0x80, 0x80);
    for (const TTarget_Row& Row : Family) {
        SCOPED_TRACE(std::string(Target_Name(Row.Target)));
        Form->Choose_Target(Row.Target);
        Form->Redraw_Act_Sprite();  // the cells were set behind the document
        TSheet_Layout Layout;
        Layout.Target = Form->Document().Target();
        const QImage Sheet = Sprites_To_Sheet(*State, Layout);
        for (int Index = 0; Index < Cell_Value_Count; ++Index) {
            SCOPED_TRACE("character '" + std::string(1, File_Char_Of_Index(Index)) + "'");
            const int X = Index % 16, Y = Index / 16;
            const QRgb Want = Row.Colours[Index];
            // A point of the cell box off the X mark, the dot and the misread mark.
            EXPECT_EQ(Pixel(Form->Img_Sprite, X * 20 + 10, Y * 20 + 15) & 0xFFFFFF,
                      (Want == T ? Teal : Want) & 0xFFFFFF);
            const QRgb Png = Sheet.pixel(X, Y);
            if (Want == T)
                EXPECT_EQ(qAlpha(Png), 0);
            else
                EXPECT_EQ(Png, 0xFF000000 | Want);
        }

        // Every character saved as itself: the target line, then the rows.
        TEditor_State Saved = *State;
        Saved.File_Name = Folder.Path("all.spr");
        Saved.First_Sprite = Saved.Last_Sprite = 1;
        Save_File(Saved, Form->Document().Target());
        const std::string Bytes = Read_Bytes(Saved.File_Name);
        const std::string Rows = " 0123456789ABCDE\r\nF               \r\n";
        EXPECT_NE(Bytes.find("16,1\r\n" + Rows), std::string::npos) << Bytes;
        // The Colour Maximite's too: its rows hold 8 to F, which would
        // otherwise reopen as the PicoMite's.
        EXPECT_NE(Bytes.find("'Target: " + std::string(Target_Line_Name(Row.Target)) + "\r\n"), std::string::npos)
            << Bytes;
    }
}

// What MMBasic for Linux (thwill1000/mmb4l at 20367c75) loaded from two files
// saved here, one for the PicoMite and one for MMBasic for Linux: sprite 1's
// rows "0123", "4567", "89AB", "CDEF" as the pixels it made (AARRGGBB, alpha 0
// transparent), the same for both files. The editor draws each character the
// interpreter reads correctly (space, 0 to 9) in that colour on both targets,
// and on the MMBasic for Linux target A to F as well, as the interpreter reads
// them.
const QRgb Interpreter_Pixels[16] = {0x00000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00C0,
                                     0xFFFFFF00, 0xFFFFFFFF, 0xFF004000, 0xFF0040FF, 0x00000000, 0xFF0000FF,
                                     0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00C0};

TEST_F(Target_Table_Test, The_Editor_Draws_What_MMBasic_For_Linux_Loaded) {
    for (int N = 0; N < 16; ++N)
        State->Sprites[1][static_cast<std::size_t>(N % 4)][static_cast<std::size_t>(N / 4)] = Cell_Of_Colour_Number(N);
    State->Sprite_Width = State->Sprite_Height = 4;
    for (const TTarget Target : {TTarget::Mmb4l, TTarget::Picomite}) {
        SCOPED_TRACE(std::string(Target_Name(Target)));
        TSheet_Layout Layout;
        Layout.Target = {Target, 0};
        const QImage Sheet = Sprites_To_Sheet(*State, Layout);
        // The PicoMite target shows A to F in the PicoMite's colours, which the
        // interpreter does not read: only 0 to 9 are compared there.
        const int Compared = Target == TTarget::Mmb4l ? 16 : 10;
        for (int N = 0; N < Compared; ++N) {
            SCOPED_TRACE("colour number " + std::to_string(N));
            // The one shade apart: magenta is FF00FF on the PicoMite itself,
            // FF00C0 in MMBasic for Linux.
            const QRgb Want = Target == TTarget::Picomite && N == 5 ? 0xFFFF00FF : Interpreter_Pixels[N];
            const QRgb Got = Sheet.pixel(N % 4, N / 4);
            if (qAlpha(Want) == 0)
                EXPECT_EQ(qAlpha(Got), 0);
            else
                EXPECT_EQ(Got, Want);
        }
    }
}

}  // namespace
