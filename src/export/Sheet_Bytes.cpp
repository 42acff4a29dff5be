/*
 * Moves sheets between bytes and images: picks the decoder by the leading bytes, encodes an
 * indexed PNG, and prepares a decoded sheet and its options for cutting into sprites.
 */
#include "export/Sheet_Bytes.h"

#include <algorithm>

#include <QBuffer>
#include <QImageReader>

#include "export/Bmp_Sheet.h"
#include "sheet/Indexed_Sheet.h"
#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "sysutils/SysUtils.h"

QImage Decode_Sheet(const QByteArray& Bytes) {
    if (Bytes.startsWith("\x89PNG")) return Decode_Png_Sheet(Bytes);
    if (Bytes.startsWith("BM")) return Decode_Bmp_Sheet(Bytes);
    QBuffer Probe;
    Probe.setData(Bytes);
    // Reached only when neither signature matched; the probe serves just to name the format in the
    // error.
    Probe.open(QIODevice::ReadOnly);
    const QByteArray Format = QImageReader::imageFormat(&Probe);
    if (Format.isEmpty())
        throw EInOutError(Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is not a PNG image, nor a BMP one")));
    throw EInOutError(
        Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is not a PNG image, nor a BMP one (it holds a %1 image)"),
                     {Format.toUpper().toStdString()}));
}

QByteArray Png_Sheet_Bytes(const TEditor_State& State, const TSheet_Layout& Layout) {
    QImage Sheet = Sprites_To_Indexed_Sheet(State, Layout);
    // The resolution Qt gives a new image follows the screen, which the tool
    // has none of: the editor writes the tool's, 100 dots an inch.
    Sheet.setDotsPerMeterX(3937);
    Sheet.setDotsPerMeterY(3937);
    return Encode_Png_Sheet(Sheet);
}

int Default_Sheet_Columns(std::int32_t First, std::int32_t Last) {
    // One column per sprite, up to 16: sprites 1 to 5 give 5, 1 to 40 give 16, and a reversed
    // range gives 1.
    return static_cast<int>(std::clamp<std::int32_t>(Last - First + 1, 1, 16));
}

void Prepare_Sheet_Cut(QImage& Sheet, TCut_Options& Options, const TTarget_Setting& Fallback,
                       const std::optional<TTarget>& Given) {
    // A given target replaces only the target; the transparent colour still comes from the
    // setting.
    const auto With_Given = [&Given](const TTarget_Setting& Setting) {
        return Given ? TTarget_Setting{*Given, Setting.Transparent_Colour} : Setting;
    };
    Options.Target = With_Given(Fallback);
    // The setting must be read before Sheet is replaced below. Without one, the fallback stands
    // and Cell_Keys keeps the caller's value.
    if (const std::optional<TTarget_Setting> Carried = Indexed_Sheet_Setting(Sheet)) {
        Sheet = Cell_Key_Sheet(Sheet);
        Options.Cell_Keys = true;
        Options.Target = With_Given(*Carried);
    }
}
