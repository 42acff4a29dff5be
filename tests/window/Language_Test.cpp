// The interface's language: English unless the user's locale has a
// translation; French shows the platform's messages as the Maximite's
// editor showed them, and the boxes carry the program's name.

#include <QAbstractButton>
#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>

#include "Window_Fixture.h"
#include "platform/Platform_Test_Support.h"
#include "platform/Run_Handler.h"
#include "platform/Size_Dialog.h"
#include "translation/Translation.h"

namespace {

class Language_Test : public Window_Test {
protected:
    void TearDown() override {
        Set_Size_Answerer({});
        Install_Translation(QLocale(QLocale::English, QLocale::UnitedStates));
        Window_Test::TearDown();
    }

    // A window made once the translation is in place, as at start-up.
    void New_Window(const QLocale& Locale) {
        Form.reset();
        Install_Translation(Locale);
        State = std::make_unique<TEditor_State>();
        Form = std::make_unique<TForm1>(*State);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    // The messages of an emptied First Sprite and of a refused scroll-bar
    // range, as the error box shows them.
    std::vector<std::string> Platform_Messages() {
        Type(Form->Txt_First_Sprite, "");
        QTest::keyClick(Form->Txt_First_Sprite, Qt::Key_Return);
        QCoreApplication::processEvents();
        Run_Handler([&] { Form->Scroll_Actual_Sprite->Set_Max(-1); });
        return Take_Errors();
    }
};

TEST_F(Language_Test, French_Shows_The_Platform_Messages_In_French_And_English_In_English) {
    New_Window(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Platform_Messages(), (std::vector<std::string>{"'''' n'est pas une valeur enti\u00e8re valide.",
                                                             "Propri\u00e9t\u00e9 scrollbar hors limites."}));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Sans titre[*] \u2014 Cellwright pour Colour Maximite"));
    EXPECT_EQ(Form->menuBar()->actions().front()->text(), "&Fichier");
    // The captions of the fixed window read French too; where one is wider
    // than its button, the button's font gives way (French_Walk_Test).
    EXPECT_EQ(Form->Btn_Load->text(), "Charger des sprites");
    EXPECT_EQ(Form->Butt_CopyNext->text(), "Copier au suivant");

    New_Window(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(Platform_Messages(),
              (std::vector<std::string>{"\"\" is not a valid integer value.", "Scroll bar property out of range."}));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Untitled[*] \u2014 Cellwright for Colour Maximite"));
    EXPECT_EQ(Form->menuBar()->actions().front()->text(), "&File");

    // A language without a translation reads English.
    New_Window(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Platform_Messages().front(), "\"\" is not a valid integer value.");
}

// The controls of the set's target, their undo step and the palette's colour
// names read French too.
TEST_F(Language_Test, French_Names_The_Target_Its_Controls_And_The_Palettes_Colours) {
    New_Window(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Form->Menu_Target->title(), "&Cible");
    EXPECT_EQ(Form->Menu_Transparent->title(), "&Couleur transparente");
    EXPECT_EQ(Form->Combo_Target->itemText(1), "Colour Maximite 2 (et MMBasic pour Windows)");
    Form->Target_Group->actions()[1]->trigger();
    EXPECT_EQ(Form->Document().History().undoText(), "Cible Colour Maximite 2 (et MMBasic pour Windows)");
    EXPECT_EQ(Form->Pan_col1->toolTip(), "1 \u2014 bleu");
    EXPECT_EQ(Form->Colour_Panel(8)->toolTip(), "8 \u2014 gris clair");
}

// The texts of the set's size read French: the menu entries, the real New
// dialog (its title, labels and targets), Set Size's title, question and undo
// step, the rotations' tool tip at 24 x 12, and New's question and undo step.
TEST_F(Language_Test, French_Names_The_Sizes_Entries_Dialog_Questions_And_Steps) {
    New_Window(QLocale(QLocale::French, QLocale::France));
    QStringList New_Dialog;
    Answer_Next_Box<QDialog>([&](QDialog& Dialog) {
        New_Dialog << Dialog.windowTitle();
        for (const QLabel* Label : Dialog.findChildren<QLabel*>())
            if (!Label->text().isEmpty()) New_Dialog << Label->text();  // the refusal line is empty
        New_Dialog << Dialog.findChild<QComboBox*>()->itemText(4);
    });
    Form->Act_New->trigger();  // the real dialog, cancelled

    QStringList Size_Titles;
    Set_Size_Answerer([&](const QString& Title, TSprite_Size) {
        Size_Titles << Title;
        return std::optional<TSprite_Size>(TSprite_Size{24, 12});
    });
    Set_Cell(1, 15, 15, clRed);
    Answers = {IDYES, IDYES};
    Form->Act_Set_Size->trigger();
    const QString Set_Size_Step = Form->Document().History().undoText();
    const QString Rotation_Tip = Form->Butt_RotateL->toolTip();
    Form->Act_New->trigger();
    ASSERT_EQ(Questions.size(), 2u);

    const std::pair<QString, const char*> Texts[] = {
        {Form->Act_New->text(), "&Nouveau\u2026"},
        {Form->Act_Set_Size->text(), "&Taille des sprites\u2026"},
        {New_Dialog.join(" | "),
         "Nouveau jeu de sprites | Largeur (cases) : | Hauteur (cases) : | Cible : | MMBasic pour Linux"},
        {Size_Titles.join(" | "), "Taille des sprites | Nouveau jeu de sprites"},
        {Questions[0],
         "Des sprites ont des cases hors de 24 \u00d7 12, que la nouvelle taille supprime. Changer la taille ?"},
        {Set_Size_Step, "Taille des sprites"},
        {Rotation_Tip, "La rotation demande des sprites carr\u00e9s ; ceux-ci ont 24 \u00d7 12 cases."},
        {Questions[1],
         "Voulez-vous vraiment commencer un nouveau jeu de sprites sans enregistrer les sprites actuels ?"},
        {Form->Document().History().undoText(), "Nouveau jeu de sprites"},
    };
    for (const auto& [Shown, French] : Texts) EXPECT_EQ(Shown.toStdString(), French);
}

// The real error box is titled with the program's name, not the file's.
TEST_F(Language_Test, The_Error_Box_Carries_The_Programs_Name) {
    New_Window(QLocale(QLocale::French, QLocale::France));
    Set_Error_Listener({});
    QString Title, Text;
    Answer_Next_Box([&](QMessageBox& Box) {
        Title = Box.windowTitle();
        Text = Box.text();
        Box.button(QMessageBox::Ok)->click();
    });
    Type(Form->Txt_First_Sprite, "");
    QTest::keyClick(Form->Txt_First_Sprite, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Title, "Cellwright");
    EXPECT_EQ(Text, "'''' n'est pas une valeur enti\u00e8re valide.");
}

}  // namespace
