// The Transparent Colour menu names each entry's characters and colour for
// the target, and the palette marks the colour the choice hides, in its own
// colour, so that the PicoMite's 0 is told apart from the transparent entry.

#include <QActionGroup>
#include <QMenu>

#include "Window_Fixture.h"

namespace {

class Transparent_Menu_Test : public Window_Test {
protected:
    QString Entry(int Colour) const { return Form->Transparent_Group->actions()[Colour]->text(); }
    bool Marked(int Number) const { return Form->Colour_Panel(Number)->frameShadow() == QFrame::Sunken; }
    QRgb Colour_Of(int Number) const {
        return Form->Colour_Panel(Number)->palette().color(QPalette::Window).rgb() | 0xFF000000u;
    }
};

TEST_F(Transparent_Menu_Test, Entries_Name_Characters_And_Colours_And_The_Palette_Marks_The_Choice) {
    // The Colour Maximites have no SPRITE SET TRANSPARENT: no number hides a
    // character there, and none names a colour of the sixteen they lack.
    for (const TTarget Target : {TTarget::Cmm1, TTarget::Cmm2}) {
        Form->Target_Group->actions()[static_cast<int>(Target_Slot(Target))]->trigger();
        for (int Colour = 0; Colour <= Max_Transparent_Colour; ++Colour)
            EXPECT_EQ(Entry(Colour), QStringLiteral("%1 \u2014 no character").arg(Colour)) << Target_Name(Target);
        EXPECT_TRUE(Form->Act_No_Transparent_Colour->isVisible());
        EXPECT_FALSE(Form->Act_No_Transparent_Colour->isEnabled());
        EXPECT_EQ(Form->Menu_Transparent->actions().value(0), Form->Act_No_Transparent_Colour);
    }
    Form->Target_Group->actions()[static_cast<int>(Target_Slot(TTarget::Picomite))]->trigger();
    EXPECT_FALSE(Form->Act_No_Transparent_Colour->isVisible());
    EXPECT_EQ(Entry(0), "0 \u2014 0, black");
    EXPECT_EQ(Entry(4), "4 \u2014 A, midgreen");
    EXPECT_EQ(Entry(12), "12 \u2014 E, brown");
    // Colour 0 hidden, drawn black and marked; the transparent entry keeps its teal.
    EXPECT_TRUE(Marked(0));
    EXPECT_EQ(Colour_Of(0), Black);
    EXPECT_EQ(Pixel(Form->Img_Transparent, 5, 12), Teal);

    Form->Transparent_Group->actions()[12]->trigger();
    EXPECT_TRUE(Form->Transparent_Group->actions()[12]->isChecked());
    EXPECT_TRUE(Marked(14));  // E
    EXPECT_EQ(Colour_Of(14), qRgb(0xFF, 0x80, 0x00));
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(Colour_Of(0), Black);
    EXPECT_EQ(Form->Colour_Panel(14)->toolTip(), "E \u2014 brown (the Transparent Colour: shown transparent)");

    Form->Target_Group->actions()[static_cast<int>(Target_Slot(TTarget::Picomite_Mode1))]->trigger();
    EXPECT_EQ(Entry(12), "12 \u2014 C, brown");
    Form->Target_Group->actions()[static_cast<int>(Target_Slot(TTarget::Mmb4l))]->trigger();
    EXPECT_EQ(Entry(0), "0 \u2014 0 and A, black");
    EXPECT_EQ(Entry(12), "12 \u2014 brown, no character");
}

}  // namespace
