#include "sheet/Png_Chunks.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <string>

#include "sysutils/SysUtils.h"

namespace {

constexpr qsizetype Signature_Size = 8;
// Length, type, and CRC around a chunk's data.
constexpr qsizetype Length_Size = 4;
constexpr qsizetype Type_Size = 4;
constexpr qsizetype Crc_Size = 4;
constexpr quint32 Longest_Chunk = 0x7FFFFFFFu;

const std::array<QByteArray, 5> Kept_Types = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};

// The one text chunk a sheet may keep: a tEXt chunk of at most
// Largest_Sheet_Text bytes whose keyword is Sheet_Text_Keyword, uncompressed
// and short, which the decoder reads as the image's text.
bool Is_Sheet_Text(const QByteArray& Type, const QByteArray& Bytes, qsizetype Data, quint32 Length) {
    const QByteArray Keyword = QByteArray(Sheet_Text_Keyword) + '\0';
    return Type == "tEXt" && Length <= Largest_Sheet_Text && Length >= quint32(Keyword.size()) &&
           Bytes.size() - Data >= Keyword.size() && Bytes.mid(Data, Keyword.size()) == Keyword;
}

bool Is_Letter(char Byte) { return (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z'); }

// A chunk whose type begins with a capital letter must be understood to
// decode the image.
bool Is_Critical(const QByteArray& Type) { return Type[0] >= 'A' && Type[0] <= 'Z'; }

}  // namespace

TPng_Chunks Critical_Png_Chunks(const QByteArray& Bytes) {
    TPng_Chunks Result;
    // While every chunk so far is kept, the kept bytes are the file's own
    // first bytes and nothing is copied; the first chunk left out starts the
    // copy.
    bool Copying = false;
    qsizetype At = Signature_Size;
    while (Bytes.size() - At >= Length_Size + Type_Size) {
        const quint32 Length = qFromBigEndian<quint32>(Bytes.constData() + At);
        const QByteArray Type = Bytes.mid(At + Length_Size, Type_Size);
        for (const char Byte : Type)
            if (!Is_Letter(Byte))
                throw EInOutError(
                    Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a damaged PNG image: a chunk has no type")));
        const std::string Name = Type.toStdString();
        if (Length > Longest_Chunk)
            throw EInOutError(
                Message_Text(QT_TRANSLATE_NOOP("SysUtils", "is a damaged PNG image: its %1 chunk claims %2 bytes"),
                             {Name, std::to_string(Length)}));
        const qsizetype Whole = Length_Size + Type_Size + qsizetype(Length) + Crc_Size;
        if (Bytes.size() - At < Whole) break;  // cut short: the decoder gets no part of it
        bool Kept = Is_Sheet_Text(Type, Bytes, At + Length_Size + Type_Size, Length);
        for (const QByteArray& Kept_Type : Kept_Types) Kept = Kept || Type == Kept_Type;
        if (Kept) {
            if (Copying) Result.Bytes.append(Bytes.constData() + At, Whole);
        } else if (Is_Critical(Type)) {
            throw EInOutError(Message_Text(
                QT_TRANSLATE_NOOP("SysUtils", "is a damaged PNG image: it holds an unknown critical chunk %1"),
                {Name}));
        } else if (!Copying) {
            Result.Bytes = Bytes.left(At);
            Copying = true;
        }
        At += Whole;
        if (Type == "IEND") {
            Result.Complete = true;
            break;
        }
    }
    // A whole file shares its bytes.
    if (!Copying) Result.Bytes = Bytes.left(std::min(At, Bytes.size()));
    return Result;
}
