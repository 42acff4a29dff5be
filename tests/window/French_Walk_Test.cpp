// With the French translation, a walk through every menu, button, label, tool
// tip, box title and Qt dialog of the window finds no English text: each text
// that reads the same as in the English window is a name (the machines, the
// program) or holds no word. The captions of the fixed window fit their
// controls, the font giving way where a French text is the wider; in English
// every control keeps the window's font.

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>

#include <set>

#include "Window_Fixture.h"
#include "platform/Platform_Test_Support.h"
#include "support/Temp_Folder.h"
#include "translation/Translation.h"

namespace {

// Words that read the same in both languages: names (the machines, the
// program, the file formats) and words French shares with English. A text
// that reads the same in both windows is no English text when each of its
// words is one of these.
const std::set<QString> Shared_Words = {
    QStringLiteral("Colour"),  QStringLiteral("Maximite"),    QStringLiteral("PicoMite"),  QStringLiteral("mode"),
    QStringLiteral("MMBasic"), QStringLiteral("Cellwright"),  QStringLiteral("Sprite"),    QStringLiteral("Sprites"),
    QStringLiteral("sprite"),  QStringLiteral("sprites"),     QStringLiteral("Rectangle"), QStringLiteral("cobalt"),
    QStringLiteral("cyan"),    QStringLiteral("magenta"),     QStringLiteral("fuchsia"),   QStringLiteral("orange"),
    QStringLiteral("beige"),   QStringLiteral("transparent"), QStringLiteral("PNG"),       QStringLiteral("BMP"),
    QStringLiteral("BLIT"),    QStringLiteral("MEMORY"),      QStringLiteral("BASIC"),
};

// The words of Text (runs of two letters or more, "&" marks left out).
QStringList Words_Of(const QString& Text) {
    QStringList Words;
    QString Word;
    for (const QChar C : QString(Text).remove(u'&') + u' ') {
        if (C.isLetter()) {
            Word += C;
            continue;
        }
        if (Word.size() >= 2) Words << Word;
        Word.clear();
    }
    return Words;
}

bool Only_Shared_Words(const QString& Text) {
    for (const QString& Word : Words_Of(Text))
        if (!Shared_Words.contains(Word)) return false;
    return true;
}

// A text the walk met, and where.
struct TText {
    QString Where;
    QString Text;
};

void Walk_Menu(const QMenu* Menu, const QString& Path, std::vector<TText>& Texts) {
    for (const QAction* Action : Menu->actions()) {
        if (Action->isSeparator()) continue;
        const QString Where = Path + " > " + Action->text();
        Texts.push_back({Where, Action->text()});
        if (!Action->toolTip().isEmpty() && Action->toolTip() != QString(Action->text()).remove(u'&'))
            Texts.push_back({Where + " (tool tip)", Action->toolTip()});
        if (Action->menu() != nullptr) Walk_Menu(Action->menu(), Where, Texts);
    }
}

// Every text of Root a user reads, in an order both windows share.
std::vector<TText> Texts_Of(QWidget* Root, QMenuBar* Bar) {
    std::vector<TText> Texts;
    for (const QAction* Action : Bar->actions()) {
        Texts.push_back({"menu " + Action->text(), Action->text()});
        if (Action->menu() != nullptr) Walk_Menu(Action->menu(), Action->text(), Texts);
    }
    for (const QAbstractButton* Button : Root->findChildren<QAbstractButton*>()) {
        Texts.push_back({"button " + Button->objectName(), Button->text()});
        Texts.push_back({"tool tip of button " + Button->text(), Button->toolTip()});
    }
    for (const QLabel* Label : Root->findChildren<QLabel*>())
        Texts.push_back({"label " + Label->objectName(), Label->text()});
    for (const QDockWidget* Dock : Root->findChildren<QDockWidget*>()) Texts.push_back({"dock", Dock->windowTitle()});
    for (const QToolBar* Bar_Of_Tools : Root->findChildren<QToolBar*>())
        Texts.push_back({"tool bar", Bar_Of_Tools->windowTitle()});
    for (const QComboBox* Combo : Root->findChildren<QComboBox*>()) {
        Texts.push_back({"combo tool tip", Combo->toolTip()});
        for (int I = 0; I < Combo->count(); ++I) Texts.push_back({"combo item", Combo->itemText(I)});
    }
    for (const QWidget* Widget : Root->findChildren<QWidget*>())
        if (!qobject_cast<const QAbstractButton*>(Widget) && !qobject_cast<const QComboBox*>(Widget))
            Texts.push_back({"tool tip of " + QString(Widget->metaObject()->className()), Widget->toolTip()});
    Texts.push_back({"window title", Root->windowTitle()});
    return Texts;
}

// The texts of the next modal box of type TBox, which Show brings up.
template <typename TBox>
std::vector<TText> Box_Texts(const std::function<void()>& Show) {
    std::vector<TText> Texts;
    Answer_Next_Box<TBox>([&](TBox& Box) {
        Texts.push_back({"title", Box.windowTitle()});
        for (const QAbstractButton* Button : Box.template findChildren<QAbstractButton*>())
            if (Button->isVisible()) Texts.push_back({"button", Button->text()});
        for (const QLabel* Label : Box.template findChildren<QLabel*>())
            if (Label->isVisible()) Texts.push_back({"label", Label->text()});
        Box.reject();
    });
    Show();
    return Texts;
}

class French_Walk_Test : public Window_Test {
protected:
    void TearDown() override {
        Install_Translation(QLocale(QLocale::English, QLocale::UnitedStates));
        Window_Test::TearDown();
    }
    void New_Window(const QLocale& Locale) {
        Form.reset();
        QSettings(QStringLiteral("Cellwright"), QStringLiteral("Cellwright")).remove(QStringLiteral("Recent_Files"));
        Install_Translation(Locale);
        State = std::make_unique<TEditor_State>();
        Form = std::make_unique<TForm1>(*State);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    // Everything the walk reads in the window of Locale: the window, the
    // question box, the real Yes/No box and the real open dialog.
    std::vector<TText> Walk(const QLocale& Locale) {
        New_Window(Locale);
        std::vector<TText> Texts = Texts_Of(Form.get(), Form->menuBar());
        // A load's undo entry.
        Dialog_Answers.push_back(Write_File(QDir(QString::fromStdString(Folder.Path(""))), "one.spr", "1,1\r\n7\r\n"));
        Click(Form->Btn_Load);
        Texts.push_back({"undo entry", Form->Act_Undo->text()});
        // The question box's title, through the answerer.
        Click(Form->Pan_col4);
        Press(Qt::LeftButton, 5, 5);
        Release(Qt::LeftButton, 5, 5);
        Answers = {IDNO};
        Click(Form->Btn_Clear_All);
        Texts.push_back({"question title", Captions.back()});
        // The real boxes.
        Set_Question_Answerer({});
        for (const TText& T : Box_Texts<QMessageBox>([&] { Click(Form->Btn_Clear_All); }))
            Texts.push_back({"Yes/No box " + T.Where, T.Text});
        // The load's question answered, its dialog the real one.
        SetUp_Answerers();
        Answers = {IDYES};
        Set_Dialog_Answerer({});
        for (const TText& T : Box_Texts<QFileDialog>([&] { Click(Form->Btn_Load); }))
            Texts.push_back({"open dialog " + T.Where, T.Text});
        SetUp_Answerers();
        return Texts;
    }

    // The fixture's answerers back, as its SetUp sets them.
    void SetUp_Answerers() {
        Set_Question_Answerer([this](const QString& Text, const QString& Caption) {
            Questions.push_back(Text);
            Captions.push_back(Caption);
            if (Answers.empty()) return IDNO;
            const int Answer = Answers.front();
            Answers.pop_front();
            return Answer;
        });
        Set_Dialog_Answerer([this](const TFile_Dialog& Dialog) -> std::optional<QString> {
            Dialog_Titles.push_back(Dialog.Title);
            if (Dialog_Answers.empty()) return std::nullopt;
            const std::optional<QString> Path = Dialog_Answers.front();
            Dialog_Answers.pop_front();
            return Path;
        });
    }

    // Each fixed button and label of the window: its caption's width and the
    // room it has, and whether its font is the window's.
    struct TFit {
        QString Text;
        int Width, Room;
        bool Window_Font;
    };
    std::vector<TFit> Fits() const {
        std::vector<TFit> All;
        for (const TButton* Button : Form->findChildren<TButton*>()) {
            QStyleOptionButton Option;
            Option.initFrom(Button);
            Option.text = Button->text();
            const int Room = Button->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, Button).width();
            All.push_back({Button->text(), QFontMetrics(Button->font()).horizontalAdvance(Button->text()), Room,
                           Button->font() == Button->parentWidget()->font()});
        }
        for (const TLabel* Label : Form->findChildren<TLabel*>())
            All.push_back({Label->text(), QFontMetrics(Label->font()).horizontalAdvance(Label->text()), Label->width(),
                           Label->font() == Label->parentWidget()->font()});
        return All;
    }
    TTemp_Folder Folder;
};

TEST_F(French_Walk_Test, Finds_No_English_Text_And_Every_Caption_Fits) {
    const std::vector<TText> English = Walk(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const TFit& Fit : Fits()) EXPECT_TRUE(Fit.Window_Font) << Fit.Text.toStdString() << " changed its font";
    const std::vector<TText> French = Walk(QLocale(QLocale::French, QLocale::France));
    ASSERT_EQ(French.size(), English.size());
    int Compared = 0;
    for (std::size_t I = 0; I < French.size(); ++I) {
        const QString& Text = French[I].Text;
        if (Words_Of(Text).isEmpty()) continue;
        ++Compared;
        EXPECT_TRUE(Text != English[I].Text || Only_Shared_Words(Text))
            << "English at " << French[I].Where.toStdString() << ": \"" << Text.toStdString() << "\"";
    }
    EXPECT_GT(Compared, 150);
    // Qt's own texts are French too, and the program's boxes and steps.
    const auto Has = [&](const QString& Where, const QString& Text) {
        for (const TText& T : French)
            if (T.Where == Where && T.Text == Text) return true;
        return false;
    };
    EXPECT_TRUE(Has("Yes/No box button", "&Oui"));
    EXPECT_TRUE(Has("Yes/No box button", "&Non"));
    EXPECT_TRUE(Has("open dialog button", "&Ouvrir"));
    EXPECT_TRUE(Has("Yes/No box title", "AVERTISSEMENT"));
    EXPECT_TRUE(Has("question title", "AVERTISSEMENT"));
    EXPECT_TRUE(Has("undo entry", "&Annuler Charger des sprites"));
    for (const TFit& Fit : Fits())
        EXPECT_LE(Fit.Width, Fit.Room) << "\"" << Fit.Text.toStdString() << "\" does not fit its control";
}

}  // namespace
