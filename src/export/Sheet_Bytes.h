#pragma once
// A sheet's bytes as an image, PNG or BMP by what they hold, as from-png,
// from-bmp and File -> Import read them.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <optional>

#include "model/Targets.h"

// The largest file or stream taken as a sheet of either kind.
constexpr qint64 Largest_Sheet_Bytes = qint64(64) * 1024 * 1024;

// Decodes Bytes as the PNG or the BMP image they hold. Raises EInOutError
// "is not a PNG image, nor a BMP one" for any other bytes (naming the format
// when Qt knows it), and what Decode_Png_Sheet and Decode_Bmp_Sheet raise.
QImage Decode_Sheet(const QByteArray& Bytes);

// The PNG bytes of Layout's sprites of State, as to-png writes them.
// Raises what Sprites_To_Sheet and Encode_Png_Sheet raise.
struct TSheet_Layout;
struct TEditor_State;
QByteArray Png_Sheet_Bytes(const TEditor_State& State, const TSheet_Layout& Layout);

// The sprites per row of a sheet of sprites First..Last when no count is
// given: 16, or as many as are drawn when fewer (to-png, to-bmp and the
// editor's sheet exports alike).
int Default_Sheet_Columns(std::int32_t First, std::int32_t Last);

// Makes Sheet ready to be cut as from-png and File -> Import cut it, and sets
// Options.Target: a sheet that to-png wrote is read by its palette indexes
// (TCut_Options::Cell_Keys) for the target it names, Given's machine in its
// place when given; any other sheet by its colours, for Given's machine with
// Fallback's Transparent Colour, or Fallback itself.
struct TCut_Options;
void Prepare_Sheet_Cut(QImage& Sheet, TCut_Options& Options, const TTarget_Setting& Fallback,
                       const std::optional<TTarget>& Given);
