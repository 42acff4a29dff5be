// A very large text pasted as a sprite's rows: only the rows the sprite takes
// are read, so the paste costs a bounded amount of memory beyond the text the
// clipboard holds, and pastes what a small text of the same rows pastes.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <iostream>

#include "Window_Fixture.h"
#include "support/Hostile_Inputs.h"
#include "support/Resource_Use.h"

namespace {

constexpr qsizetype Text_Characters = qsizetype{100} << 20;

// Text repeated to about 100 MB, then Tail.
QString Large_Text(const QString& Head, const QString& Repeated, const QString& Tail) {
    QString Text = Head;
    Text.reserve(Text_Characters + Tail.size() + Head.size());
    while (Text.size() < Text_Characters) Text += Repeated;
    return Text + Tail;
}

}  // namespace

class Paste_Bound_Test : public Window_Test {};

TEST_F(Paste_Bound_Test, A_100_MB_Text_Pastes_Its_Rows_Within_A_Few_Megabytes) {
    struct TCase {
        const char* Name;
        QString Head, Repeated, Tail;
        TColor Cell_0_0, Cell_15_15;
        std::string Information;  // the box about characters that are no colour, if any
    };
    const QString Row_4 = QStringLiteral("4444444444444444\r\n");
    const TCase Cases[] = {
        {"rows without end", QString(), Row_4, QString(), clRed, clRed, ""},
        {"one line without end", QStringLiteral("7"), QStringLiteral("1"), QString(), clWhite, clBackground, ""},
        {"comments, then a row", QString(), QStringLiteral("' a comment line\n"), QStringLiteral("G7\n"), clBackground,
         clBackground, "1 cell of the pasted rows holds a character that is no colour on any of the machines"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        {
            auto Data = std::make_unique<QMimeData>();
            Data->setText(Large_Text(Case.Head, Case.Repeated, Case.Tail));
            QGuiApplication::clipboard()->setMimeData(Data.release());
        }
        const std::int64_t Tail_Line = Case.Tail.isEmpty()
                                           ? 0
                                           : QGuiApplication::clipboard()->mimeData()->text().count(u'\n');

        const TStep_Meter Meter;
        Form->Act_Paste_Sprite->trigger();
        const TResource_Use Use = Meter.Stop();
        QGuiApplication::clipboard()->clear();

        std::cout << "[ measured ] paste of " << Case.Name << ": " << Use.Seconds << " s, " << Use.Peak_MB
                  << " MB more\n";
        if (Memory_Is_Measurable) {
            EXPECT_LT(Use.Peak_MB, 16);
        }
        EXPECT_LT(Use.Seconds, Hostile_Most_Seconds);
        EXPECT_EQ(Cell(1, 0, 0), Case.Cell_0_0);
        EXPECT_EQ(Cell(1, 15, 15), Case.Cell_15_15);
        const std::vector<std::string> Shown = Take_Informations();
        if (Case.Information.empty()) {
            EXPECT_TRUE(Shown.empty());
        } else {
            ASSERT_EQ(Shown.size(), 1u);
            EXPECT_EQ(Shown[0].rfind(Case.Information, 0), 0u) << Shown[0];
            // The line of that character counts every comment line before it.
            EXPECT_NE(Shown[0].find("on line " + std::to_string(Tail_Line) + ")"), std::string::npos) << Shown[0];
        }
    }
}
