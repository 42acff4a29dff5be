/*
 * Builds the BASIC listing that tells a program where each sprite lies on a sheet. The positions
 * come from the layout alone, counted left to right and then down, while the sheet description
 * supplies only its size and transparent colour for the remarks at the top.
 */
#include "export/Sheet_Table.h"

#include <QFileInfo>

#include "export/Basic_Text.h"
#include "export/Rgb121_Codes.h"

QByteArray Sheet_Table(const TSprite_Set& Set, const TSheet_Layout& Layout, const TBmp_Sheet& Sheet,
                       const QString& Name, const QString& Source) {
    const int Size = Square_Width(Set);
    const int Size_Y = Square_Height(Set);
    // The grid adds Scale pixels per sprite, not per cell, and the widths and heights below leave
    // it out. Sprites 16 cells wide at scale 2 with a grid start 34 pixels apart and are 32 wide.
    const int Gap = Layout.Grid ? Layout.Scale : 0;
    const std::int64_t Pitch = std::int64_t(Size) * Layout.Scale + Gap;
    const std::int64_t Pitch_Y = std::int64_t(Size_Y) * Layout.Scale + Gap;
    std::vector<std::vector<std::int64_t>> Rows;
    // K counts from 0 at sprite First, so with 16 columns K = 17 is column 1 of row 1. Columns
    // must not be 0, as it divides here.
    for (std::int32_t K = 0; K <= Layout.Last - Layout.First; ++K)
        Rows.push_back({K % Layout.Columns * Pitch, K / Layout.Columns * Pitch_Y, std::int64_t(Size) * Layout.Scale,
                        std::int64_t(Size_Y) * Layout.Scale});
    const QString Stem = Basic_Name(Name, 20);
    const QString Sub = "CW_Sheet_" + Stem;
    const QString File = QFileInfo(Source).fileName().left(60).replace('"', '\'');
    QStringList Lines{QString("' Sprites %1 to %2 of %3 on a sheet of %4 x %5 pixels, %6 x %7 cells at %8 a cell.")
                          .arg(Layout.First)
                          .arg(Layout.Last)
                          .arg(File.isEmpty() ? QStringLiteral("the set") : File)
                          .arg(Sheet.Width)
                          .arg(Sheet.Height)
                          .arg(Size)
                          .arg(Size_Y)
                          .arg(Layout.Scale),
                      "' " + Sub + " puts each sprite's x, y, width and height on the sheet into the four arrays",
                      "' it is given, indexed by sprite number: BLIT X(n), Y(n), x, y, W(n), H(n), page copies it."};
    if (Sheet.Has_Transparent) {
        QString Where = QString("' Its transparent cells are colour %1 (%2)")
                            .arg(Sheet.Transparent_Code)
                            .arg(Rgb121_Name(Sheet.Transparent_Code));
        // A negative index means there is no palette entry to name.
        if (Sheet.Transparent_Index >= 0) Where += QString(", index %1 of the palette").arg(Sheet.Transparent_Index);
        Lines << Where + ": leave that colour undrawn where you BLIT them.";
    } else
        Lines << "' No cell of these sprites is transparent.";
    Lines << Table_Sub(Sub, "CW_Sheet_Data_" + Stem, {"CW_X", "CW_Y", "CW_W", "CW_H"}, Layout.First, Rows);
    return Listing_Bytes(Lines);
}
