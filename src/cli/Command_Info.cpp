// cellwright-tool info FILE...: what a sprite file holds, as the editor reads it.

#include <array>
#include <cstdio>

#include "model/Cell_Values.h"
#include "model/Sprite_Operations.h"
#include "model/Target_Colour_Names.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

// "1-3, 5, 7-9" of the sprite numbers for which Has is true, or "none".
template <typename TPredicate>
QString Number_Ranges(std::int32_t First, std::int32_t Last, TPredicate Has) {
    QStringList Ranges;
    // With Has true for 1, 2, 3 and 5 out of 1 to 6, N = 1 runs on to End = 3 and gives "1-3", 4
    // is skipped, and 5 stands alone: "1-3, 5". When Last is below First the loop does not run and
    // the answer is "none".
    for (std::int32_t N = First; N <= Last; ++N) {
        if (!Has(N)) continue;
        std::int32_t End = N;
        while (End < Last && Has(End + 1)) ++End;
        Ranges << (End == N ? QString::number(N) : QString("%1-%2").arg(N).arg(End));
        // The run is used up, and the loop's own step then moves past End.
        N = End;
    }
    return Ranges.isEmpty() ? QString("none") : Ranges.join(", ");
}

// The colour of the cell value at Index (1 to 16) as info names it: "4 red" on
// the Colour Maximite as always, the character and the target's colour name
// elsewhere ("A midgreen").
QString Cell_Name(TTarget Target, int Index) {
    // Index counts from 1 and Color_Name from 0, so index 5 asks for Color_Name(4). Indexes 9 to
    // 16 take the general form below on this target too.
    if (Target == TTarget::Cmm1 && Index <= 8) return Color_Name(Index - 1);
    return QString("%1 %2")
        .arg(QChar(File_Char_Of_Index(Index)))
        .arg(QString::fromUtf8(Target_Colour_Name(Target, Index).data(),
                               static_cast<qsizetype>(Target_Colour_Name(Target, Index).size())));
}

// The target line of info: the target and why it is the file's.
QString Target_Text(const TTarget_Choice& Choice) {
    // A string_view need not end in a null character, so its length is passed along with the data.
    const std::string_view Name = Target_Display_Name(Choice.Setting.Target);
    QString Text = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
    // A transparent colour of 0 is not mentioned.
    if (Choice.Setting.Transparent_Colour != 0)
        Text += QString(", transparent colour %1").arg(Choice.Setting.Transparent_Colour);
    switch (Choice.Source) {
    case TTarget_Source::Target_Line: return Text + " (its target line)";
    case TTarget_Source::Sixteen_Colour_Cells: return Text + " (no target line; it uses colours 8 to F)";
    // This source adds no reason, and the text stays as the name and any transparent colour.
    case TTarget_Source::No_Sixteen_Colours: break;
    }
    return Text;
}

QString Describe(const TEditor_State& State, const TTarget_Choice& Choice) {
    // The cap keeps the sprite numbers used below, as indexes and in the ranges, from passing
    // Max_Sprite_Number whatever the state holds.
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    // The square scanned comes from these functions, while the size line below prints the state's
    // own width and height. Cells outside the square are not counted.
    const int Width = Square_Width(State);
    const int Height = Square_Height(State);
    // Cells of each colour in the squares of the file's sprites; index 0 is transparent.
    std::array<qint64, Cell_Value_Count> Cells{};
    for (std::int32_t N = 1; N <= Last; ++N)
        for (int X = 0; X < Width; ++X)
            for (int Y = 0; Y < Height; ++Y) {
                const int Index = Cell_Index(State.Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)]
                                                          [static_cast<std::size_t>(Y)]);
                // A negative index means the cell's value has no entry in the table; it is left
                // out of the counts instead of indexing before the array.
                if (Index >= 0) ++Cells[static_cast<std::size_t>(Index)];
            }
    QStringList Colors;
    // Starts at 1 so that the colours come first in index order; transparent, index 0, is added
    // last. Colours with no cells are not listed.
    for (int Entry = 1; Entry < Cell_Value_Count; ++Entry)
        if (Cells[static_cast<std::size_t>(Entry)] > 0)
            Colors << QString("%1 (%2)")
                          .arg(Cell_Name(Choice.Setting.Target, Entry))
                          .arg(Cells[static_cast<std::size_t>(Entry)]);
    if (Cells[0] > 0) Colors << QString("transparent (%1)").arg(Cells[0]);

    QString Text;
    Text += QString("  size:     %1 x %2\n").arg(State.Sprite_Width).arg(State.Sprite_Height);
    // Both %1 marks are filled by the one arg: 12 sprites read "12 (1-12)". Zero has its own text,
    // since the same pattern would give "0 (1-0)".
    Text += Last >= 1 ? QString("  sprites:  %1 (1-%1)\n").arg(Last) : QString("  sprites:  0\n");
    Text += "  content:  " + Number_Ranges(1, Last, [&](std::int32_t N) { return Check_Sprite_Pixels(State, N); }) +
            "\n";
    Text += "  colours:  " + (Colors.isEmpty() ? QString("none") : Colors.join(", ")) + "\n";
    Text += "  target:   " + Target_Text(Choice) + "\n";
    return Text;
}

}  // namespace

int Run_Info(const QStringList& Arguments) {
    QCommandLineParser Parser;
    Parser.addPositionalArgument("FILE", "Sprite files to describe.", "FILE...");
    if (const auto Exit = Parse_Command(Parser, Arguments, "info FILE...",
                                        "Shows the size of each sprite file, its number of sprites, which of them "
                                        "hold a coloured cell, how many cells of each colour it holds and its target.",
                                        1, -1))
        return *Exit;
    // One file that fails sets the status for the whole run, and later files that succeed do not
    // reset it. They are still described.
    int Exit_Code = Exit_Ok;
    for (const QString& File : Parser.positionalArguments()) {
        try {
            // Declared inside the loop, so each file starts with a fresh choice and nothing
            // carries over from the one before.
            TTarget_Choice Choice;
            const auto State = Read_Sprite_Set(File, &Choice);
            // The description is complete before it is written, so a file that cannot be read
            // prints an error and no half-finished block.
            Write_Standard_Output((File + ":\n" + Describe(*State, Choice)).toUtf8());
        } catch (const Exception& Error) {
            Print_Error(File, Error.Message());
            Exit_Code = Exit_Failed;
        }
    }
    return Exit_Code;
}
