// cellwright-tool info FILE...: what a sprite file holds, as the editor reads it.

#include <array>
#include <cstdio>

#include "model/Sprite_Operations.h"
#include "sysutils/SysUtils.h"
#include "cli/Tool.h"

namespace {

// "1-3, 5, 7-9" of the sprite numbers for which Has is true, or "none".
template <typename TPredicate>
QString Number_Ranges(std::int32_t First, std::int32_t Last, TPredicate Has) {
    QStringList Ranges;
    for (std::int32_t N = First; N <= Last; ++N) {
        if (!Has(N)) continue;
        std::int32_t End = N;
        while (End < Last && Has(End + 1)) ++End;
        Ranges << (End == N ? QString::number(N) : QString("%1-%2").arg(N).arg(End));
        N = End;
    }
    return Ranges.isEmpty() ? QString("none") : Ranges.join(", ");
}

QString Describe(const TEditor_State& State) {
    const std::int32_t Last = std::min(State.Last_Sprite, Max_Sprite_Number);
    const int Size = Square_Width(State);
    // Cells of each colour in the squares of the file's sprites; index 0 is transparent.
    std::array<qint64, Palette.size()> Cells{};
    for (std::int32_t N = 1; N <= Last; ++N)
        for (int X = 0; X < Size; ++X)
            for (int Y = 0; Y < Size; ++Y) {
                const TColor Color = State.Sprites[static_cast<std::size_t>(N)][static_cast<std::size_t>(X)]
                                                  [static_cast<std::size_t>(Y)];
                for (std::size_t Entry = 0; Entry < Palette.size(); ++Entry)
                    if (Palette[Entry].Color == Color) ++Cells[Entry];
            }
    QStringList Colors;
    for (std::size_t Entry = 1; Entry < Palette.size(); ++Entry)
        if (Cells[Entry] > 0)
            Colors << QString("%1 (%2)").arg(Color_Name(static_cast<int>(Entry) - 1)).arg(Cells[Entry]);
    if (Cells[0] > 0) Colors << QString("transparent (%1)").arg(Cells[0]);

    QString Text;
    Text += QString("  size:     %1 x %1\n").arg(State.Sprite_Width);
    Text += Last >= 1 ? QString("  sprites:  %1 (1-%1)\n").arg(Last) : QString("  sprites:  0\n");
    Text += "  content:  " + Number_Ranges(1, Last, [&](std::int32_t N) { return Check_Sprite_Pixels(State, N); }) +
            "\n";
    Text += "  colours:  " + (Colors.isEmpty() ? QString("none") : Colors.join(", ")) + "\n";
    return Text;
}

}  // namespace

int Run_Info(const QStringList& Arguments) {
    QCommandLineParser Parser;
    Parser.addPositionalArgument("FILE", "Sprite files to describe.", "FILE...");
    if (const auto Exit = Parse_Command(Parser, Arguments, "info FILE...",
                                        "Shows the size of each sprite file, its number of sprites, which of them "
                                        "hold a coloured cell and how many cells of each colour it holds.",
                                        1, -1))
        return *Exit;
    int Exit_Code = Exit_Ok;
    for (const QString& File : Parser.positionalArguments()) {
        try {
            const auto State = Read_Sprite_Set(File);
            Write_Standard_Output((File + ":\n" + Describe(*State)).toUtf8());
        } catch (const Exception& Error) {
            Print_Error(File, Error.Message());
            Exit_Code = Exit_Failed;
        }
    }
    return Exit_Code;
}
