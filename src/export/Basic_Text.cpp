/*
 * Builds pieces of BASIC source from names, numbers and lines, and measures the finished text.
 * Table_Sub flattens its rows into one list of values, which Data_Lines breaks into DATA lines.
 * Listing_Bytes turns lines into bytes, and Check_Program_Size relies on the two-byte line ends it
 * writes when it counts them off.
 */
#include "export/Basic_Text.h"

#include <QFileInfo>

#include <string>

#include "export/Export_Messages.h"
#include "sysutils/SysUtils.h"

QString Basic_Name(const QString& Text, int Longest) {
    QString Name;
    // Only ASCII passes, so an accented letter becomes "_" although isLetterOrNumber accepts it.
    for (const QChar Char : Text) {
        const bool Plain = Char.unicode() < 0x80 && (Char.isLetterOrNumber() || Char == '_');
        Name += Plain ? Char : QChar('_');
    }
    if (Name.isEmpty()) Name = QStringLiteral("sprites");
    // The prefix goes on before the cut, so the result stays within Longest: "9 lives" gives
    // "S9_lives", or "S9_l" when Longest is 4.
    if (!Name[0].isLetter()) Name.prepend('S');
    return Name.left(Longest);
}

QString Name_Of_File(const QString& File) { return Basic_Name(QFileInfo(File).completeBaseName(), 20); }

QStringList Data_Lines(const QStringList& Items) {
    QStringList Lines;
    QString Line;
    for (const QString& Item : Items) {
        // The 2 counts the ", " before the item. An item too long for the limit still gets a line
        // of its own, as only a line that already holds something is closed.
        if (!Line.isEmpty() && Line.size() + 2 + Item.size() > Longest_Basic_Line) {
            Lines << Line;
            Line.clear();
        }
        if (Line.isEmpty()) {
            Line.reserve(Longest_Basic_Line);
            Line += QLatin1String("DATA ");
        } else
            Line += QLatin1String(", ");
        Line += Item;
    }
    if (!Line.isEmpty()) Lines << Line;
    return Lines;
}

QStringList Table_Sub(const QString& Sub, const QString& Label, const QStringList& Columns, std::int32_t First,
                      const std::vector<std::vector<std::int64_t>>& Rows) {
    QStringList Parameters, Reads;
    for (const QString& Column : Columns) {
        Parameters << Column + "() AS INTEGER";
        Reads << Column + "(CW_N)";
    }
    const std::int32_t Last = First + static_cast<std::int32_t>(Rows.size()) - 1;
    QStringList Lines{"SUB " + Sub + "(" + Parameters.join(", ") + ")",
                      "  LOCAL INTEGER CW_N",
                      "  READ SAVE",
                      "  RESTORE " + Label,
                      "  FOR CW_N = " + QString::number(First) + " TO " + QString::number(Last),
                      "    READ " + Reads.join(", "),
                      "  NEXT CW_N",
                      "  READ RESTORE",
                      "END SUB",
                      Label + ":"};
    QStringList Items;
    // Values go row by row, in the order the READ takes its columns, so a row with more or fewer
    // values than Columns would shift every later one into the wrong array.
    for (const auto& Row : Rows)
        for (const std::int64_t Value : Row) Items << QString::number(Value);
    return Lines + Data_Lines(Items);
}

QByteArray Listing_Bytes(const QStringList& Lines) { return (Lines.join("\r\n") + "\r\n").toUtf8(); }

void Check_Program_Size(const QByteArray& Listing, std::int64_t Binary_Bytes) {
    // "SUB A" and "DATA 1, 2" with their line ends are 18 bytes; 4 off for the ends and 4 for the
    // keyword leave 10.
    const std::int64_t Needed = Listing.size() - 2 * Listing.count('\n') - 4 * Listing.count("\nDATA ") + Binary_Bytes;
    if (Needed <= Program_Memory_Bytes) return;
    // Rounded up, so a need of 500,001 reads as 501 KB, not as the limit itself.
    const std::string Needed_Kb = std::to_string((Needed + 999) / 1000);
    const std::string Memory_Kb = std::to_string(Program_Memory_Bytes / 1000);
    throw EExport_Error(
        Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                       "the listing needs about %1 KB of program memory, more than the %2 KB that "
                                       "MMBasic for Linux has for it (it would stop with \"Program too long\"); "
                                       "export fewer sprites at a time (--sprites A-B)"),
                     {Needed_Kb, Memory_Kb}),
        Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                       "The listing needs about %1 KB of program memory, more than the %2 KB that "
                                       "MMBasic for Linux has for it (it would stop with \"Program too long\"). "
                                       "Export fewer sprites at a time (a smaller range of Sprites)"),
                     {Needed_Kb, Memory_Kb}));
}
