/*
 * Turns sprites into an indexed image whose pixel bytes are cell values, and recognises such an
 * image and turns it back into key pixels. Indexed_Sheet_Setting has to accept a sheet before
 * Cell_Key_Sheet gets it, since the latter reads one byte per pixel without checking the format.
 * Recognition compares the text and the palette exactly with what the writing side produces, so a
 * change to either makes sheets saved earlier unrecognised.
 */
#include "sheet/Indexed_Sheet.h"

#include <QStringList>

#include <string>

#include "model/Cell_Looks.h"
#include "model/Cell_Values.h"
#include "sheet/Png_Chunks.h"
#include "sheet/Sheet_Palette.h"
#include "sysutils/SysUtils.h"

QList<QRgb> Indexed_Colour_Table(const TTarget_Setting& Setting) {
    QList<QRgb> Table;
    for (const TCell_Look& Look : Cell_Looks(Setting)) {
        const TColor Colour = Look.Colour;
        if (Colour == clBackground) {
            // clBackground refers to a system colour and holds no RGB value, so its entry is
            // transparent black.
            Table << 0u;
            continue;
        }
        // A cell the target shows transparent keeps its colour at alpha 0, so
        // that an image editor still tells its entry apart from the others.
        const QRgb Rgb = qRgb(static_cast<int>(Colour & 0xFFu), static_cast<int>((Colour >> 8) & 0xFFu),
                              static_cast<int>((Colour >> 16) & 0xFFu));
        // TColor has red in its low byte: 0x0000FF becomes 0xFFFF0000, or 0x00FF0000 when
        // transparent.
        Table << (Look.Transparent ? Rgb & 0xFFFFFFu : Rgb);
    }
    return Table;
}

QString Sheet_Setting_Text(const TTarget_Setting& Setting) {
    const std::string_view Name = Target_Name(Setting.Target);
    return QStringLiteral("target=%1; transparent=%2")
        .arg(QString::fromLatin1(Name.data(), static_cast<qsizetype>(Name.size())))
        .arg(Setting.Transparent_Colour);
}

std::optional<TTarget_Setting> Setting_Of_Sheet_Text(const QString& Text) {
    const QStringList Parts = Text.split(QStringLiteral("; "));
    if (Parts.size() != 2 || !Parts[0].startsWith(QStringLiteral("target=")) ||
        !Parts[1].startsWith(QStringLiteral("transparent=")))
        return std::nullopt;
    // 7 and 12 are the lengths of "target=" and "transparent=".
    const std::optional<TTarget> Target = Target_Named(Parts[0].mid(7).toStdString());
    bool Number = false;
    const int Colour = Parts[1].mid(12).toInt(&Number);
    if (!Target || !Number || Colour < 0 || Colour > Max_Transparent_Colour) return std::nullopt;
    const TTarget_Setting Setting{*Target, Colour};
    // Writing the setting out again refuses spellings that toInt accepts, such as
    // "transparent=012", so each setting has exactly one text.
    if (Sheet_Setting_Text(Setting) != Text) return std::nullopt;
    return Setting;
}

QImage Sprites_To_Indexed_Sheet(const TEditor_State& State, const TSheet_Layout& Layout) {
    // Key pixels tell cell values apart even where the target shows them in the same colour; the
    // caller's layout stays as it was.
    TSheet_Layout Keys = Layout;
    Keys.Cell_Keys = true;
    const QImage Keyed = Sprites_To_Sheet(State, Keys);
    QImage Sheet(Keyed.size(), QImage::Format_Indexed8);
    if (Sheet.isNull())
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "no memory for a sheet of %1 x %2"),
                                       {std::to_string(Keyed.width()), std::to_string(Keyed.height())}));
    Sheet.setColorTable(Indexed_Colour_Table(Layout.Target));
    // A key pixel's blue is its index; transparent is 0.
    for (int Y = 0; Y < Keyed.height(); ++Y) {
        const auto* From = reinterpret_cast<const QRgb*>(Keyed.constScanLine(Y));
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes: a
        // width of 17 takes 20.
        uchar* To = Sheet.scanLine(Y);
        for (int X = 0; X < Keyed.width(); ++X) To[X] = static_cast<uchar>(qBlue(From[X]));
    }
    Sheet.setText(QString::fromLatin1(Sheet_Text_Keyword), Sheet_Setting_Text(Layout.Target));
    return Sheet;
}

std::optional<TTarget_Setting> Indexed_Sheet_Setting(const QImage& Sheet) {
    if (Sheet.format() != QImage::Format_Indexed8) return std::nullopt;
    const std::optional<TTarget_Setting> Setting = Setting_Of_Sheet_Text(
        Sheet.text(QString::fromLatin1(Sheet_Text_Keyword)));
    // One differing entry, alpha included, or another number of entries is enough to give no
    // setting.
    if (!Setting || Sheet.colorTable() != Indexed_Colour_Table(*Setting)) return std::nullopt;
    return Setting;
}

QImage Cell_Key_Sheet(const QImage& Sheet) {
    QImage Keyed(Sheet.size(), QImage::Format_ARGB32);
    if (Keyed.isNull())
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "no memory to convert the sheet")));
    for (int Y = 0; Y < Sheet.height(); ++Y) {
        const uchar* From = Sheet.constScanLine(Y);
        auto* To = reinterpret_cast<QRgb*>(Keyed.scanLine(Y));
        for (int X = 0; X < Sheet.width(); ++X) {
            // A pixel byte can reach 255 however short the palette is, so a matching palette does
            // not prove the indexes valid.
            if (From[X] >= Cell_Value_Count)
                throw EInOutError(Message_Text(
                    QT_TRANSLATE_NOOP("SysUtils",
                                      "pixel (%1, %2) holds palette entry %3, past the %4 of the cell values"),
                    {std::to_string(X), std::to_string(Y), std::to_string(From[X]), std::to_string(Cell_Value_Count)}));
            To[X] = TSheet_Palette::Index_Key(From[X]);
        }
    }
    return Keyed;
}
