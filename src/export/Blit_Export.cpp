#include "export/Blit_Export.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

#include "export/Basic_Text.h"
#include "export/Rgb121_Codes.h"
#include "model/Targets.h"
#include "sysutils/SysUtils.h"

namespace {

constexpr char Hex_Digits[] = "0123456789ABCDEF";

// Appends Bytes[Offset..Offset + Count) as little-endian words of Count bytes,
// each as 2 x Count hex digits, most significant first.
void Append_Word(QByteArray& Out, const QByteArray& Bytes, qsizetype Offset, int Count) {
    char Digits[16];
    char* Digit = Digits;
    for (int K = Count - 1; K >= 0; --K) {
        const auto Byte = static_cast<std::uint8_t>(Bytes[Offset + K]);
        *Digit++ = Hex_Digits[Byte >> 4];
        *Digit++ = Hex_Digits[Byte & 0x0F];
    }
    Out.append(Digits, Digit - Digits);
}

// Block padded with zeros to a multiple of Multiple bytes.
QByteArray Padded(QByteArray Block, int Multiple) {
    Block.resize((Block.size() + Multiple - 1) / Multiple * Multiple, '\0');
    return Block;
}

QString Machine_Of(TTarget Target) {
    return QString::fromUtf8(Target_Display_Name(Target).data(), qsizetype(Target_Display_Name(Target).size()));
}

struct TBlocks {
    QByteArray All;                  // every block one after another, each padded to four bytes
    std::vector<QByteArray> Blocks;  // each of them, its bytes those of All
    int Compressed = 0;              // how many of them are compressed
};

// Asks the processor to bring the first Width columns of Sprite's cells
// into its cache while the sprite before is made.
void Prefetch_Cells(const TSprite& Sprite, int Width) {
    const int Columns = std::min(Width, Sprite.Columns());
    if (Columns == 0 || Sprite.Rows() == 0) return;
    const auto* Cells = reinterpret_cast<const char*>(Sprite.Column_Cells(0));
    const std::size_t Bytes = static_cast<std::size_t>(Columns) * Sprite.Rows() * sizeof(TColor);
    for (std::size_t Offset = 0; Offset < Bytes; Offset += 64) __builtin_prefetch(Cells + Offset);
}

// The blocks are written one after another into one buffer with room for
// the largest each may take, each made from its sprite's codes in a buffer
// of its own that stays in the processor's cache.
TBlocks Blocks_Of(const TSprite_Set& Set, const TCode_Table& Codes, TBlit_Compression Compression,
                  std::uint32_t& Seen) {
    TBlocks Result;
    const std::size_t Cells = static_cast<std::size_t>(Codes.Width) * static_cast<std::size_t>(Codes.Height);
    const qsizetype Room = Blit_Block_Room(Cells, Compression) + 3;
    Result.All = QByteArray(Room * (Codes.Last - Codes.First + 1), Qt::Uninitialized);
    char* const Begin = Result.All.data();
    char* Out = Begin;
    std::vector<qsizetype> Starts;
    std::vector<std::uint8_t> Sprite(Cells);
    for (std::int32_t N = Codes.First; N <= Codes.Last; ++N) {
        if (N < Codes.Last) Prefetch_Cells(Set.Sprites[static_cast<std::size_t>(N + 1)], Codes.Width);
        Seen |= Write_Sprite_Codes(Set, N, Codes, Sprite.data());
        Starts.push_back(Out - Begin);
        char* End = Write_Blit_Block(Sprite, Codes.Width, Codes.Height, Compression, Out);
        if ((static_cast<std::uint8_t>(Out[1]) & 0x80) != 0) ++Result.Compressed;
        while ((End - Begin) % 4 != 0) *End++ = '\0';
        Out = End;
    }
    Result.All.truncate(Out - Begin);
    Starts.push_back(Out - Begin);
    for (std::size_t K = 0; K + 1 < Starts.size(); ++K)
        Result.Blocks.push_back(QByteArray::fromRawData(Result.All.constData() + Starts[K], Starts[K + 1] - Starts[K]));
    return Result;
}

// The comment lines every form begins with: what the sprites are, and the
// transparent colour to pass.
QStringList Head_Comment(const TCode_Table& Codes, const TBlit_Options& Options, const TBlocks& Blocks,
                         const QString& Form_Words) {
    const std::int32_t Last = Codes.Last;
    const QString Source = QFileInfo(Options.Source).fileName().left(60).replace('"', '\'');
    QStringList Lines{QString("' Sprites %1 to %2 of %3: %4 x %5 cells for %6, %7, %8 of them compressed.")
                          .arg(Codes.First)
                          .arg(Last)
                          .arg(Source.isEmpty() ? QStringLiteral("the set") : Source)
                          .arg(Codes.Width)
                          .arg(Codes.Height)
                          .arg(Machine_Of(Options.Codes.Target.Target))
                          .arg(Form_Words)
                          .arg(Blocks.Compressed)};
    return Lines;
}

QString Transparent_Words(const TCode_Table& Codes) {
    if (!Codes.Has_Transparent)
        return QStringLiteral("' Every cell is drawn: no cell of these sprites is transparent.");
    return QString("' The transparent cells are colour %1 (%2): pass %1 as the last argument to leave them undrawn.")
        .arg(Codes.Transparent_Code)
        .arg(Rgb121_Name(Codes.Transparent_Code));
}

QString Draw_Argument(const TCode_Table& Codes) {
    return Codes.Has_Transparent ? ", " + QString::number(Codes.Transparent_Code) : QString();
}

void Append_Lines(QByteArray& Out, const QStringList& Lines) {
    for (const QString& Line : Lines) Out += Line.toUtf8() + "\r\n";
}

// Appends the 32-bit words of Block, padded with zeros to a whole number of
// 64-bit words, each as a space and eight hex digits, most significant
// first, eight words a line after the CSUB's first word. The digits are
// written into a buffer of the text's size and appended once.
void Append_Csub_Words(QByteArray& Out, const QByteArray& Block) {
    constexpr int Words_A_Line = 8;
    const qsizetype Words = (Block.size() + 7) / 8 * 2;
    std::vector<char> Text(static_cast<std::size_t>(Words * 9 + Words / Words_A_Line * 3 + 3));
    char* Digit = Text.data();
    int On_Line = 1;
    for (qsizetype Word = 0; Word < Words; ++Word) {
        if (On_Line == Words_A_Line) {
            *Digit++ = '\r';
            *Digit++ = '\n';
            *Digit++ = ' ';
            On_Line = 0;
        }
        *Digit++ = ' ';
        for (int K = 3; K >= 0; --K) {
            const qsizetype At = Word * 4 + K;
            const auto Byte = At < Block.size() ? static_cast<std::uint8_t>(Block[At]) : std::uint8_t{0};
            *Digit++ = Hex_Digits[Byte >> 4];
            *Digit++ = Hex_Digits[Byte & 0x0F];
        }
        ++On_Line;
    }
    Out.append(Text.data(), Digit - Text.data());
}

QByteArray Csub_Form(const TCode_Table& Codes, const TBlit_Options& Options, const TBlocks& Blocks,
                     const QString& Name) {
    QByteArray Out;
    // Each byte of a block takes two digits and a quarter of a space, each
    // CSUB its name, its first word and its ends.
    qsizetype Room = 1024;
    for (const QByteArray& Block : Blocks.Blocks) Room += Block.size() * 9 / 4 + Block.size() / 16 + 64;
    Out.reserve(Room);
    Append_Lines(Out, Head_Comment(Codes, Options, Blocks, "one CSUB each"));
    Append_Lines(Out,
                 {"' Draw sprite n at x, y: BLIT MEMORY PEEK(CFUNADDR " + Name + "_n), x, y" + Draw_Argument(Codes),
                  Transparent_Words(Codes)});
    for (std::size_t K = 0; K < Blocks.Blocks.size(); ++K) {
        // The block fills a whole number of 64-bit words: MMBasic for Linux
        // pads every CSUB to one after its offset word, but PEEK(CFUNADDR)
        // steps over a CSUB by its words alone, and finds the next one only
        // where no padding stands between them.
        Out += "CSUB " + (Name + "_" + QString::number(Codes.First + static_cast<int>(K))).toUtf8() + "\r\n";
        // The first word is the offset of the data in words, as
        // PEEK(CFUNADDR) reads it: the block follows at once.
        Out += "  00000000";
        Append_Csub_Words(Out, Blocks.Blocks[K]);
        Out += "\r\nEND CSUB\r\n";
    }
    return Out;
}

QByteArray Array_Form(const TCode_Table& Codes, const TBlit_Options& Options, const TBlocks& Blocks,
                      const QString& Name) {
    QByteArray Data;
    std::vector<qsizetype> Offsets;
    for (const QByteArray& Block : Blocks.Blocks) {
        Offsets.push_back(Data.size());
        Data += Block;
    }
    Data = Padded(Data, 8);
    const std::int32_t Last = Codes.Last;
    const QString Sub = "CW_Blit_" + Name;
    const QString Label = "CW_Blit_Data_" + Name;
    const QString Words = QString::number(Data.size() / 8);
    QByteArray Out;
    Append_Lines(Out, Head_Comment(Codes, Options, Blocks, "in the integer array " + Name + "()"));
    Append_Lines(Out, {"' Draw sprite n at x, y: BLIT MEMORY PEEK(VARADDR " + Name + "()) + " + Name + "_AT(n), x, y" +
                           Draw_Argument(Codes),
                       Transparent_Words(Codes),
                       "' " + Sub + " fills both arrays from its own DATA: it declares its variable LOCAL, reads from",
                       "' the label " + Label + " and gives the program's READ its place back (READ SAVE, READ",
                       "' RESTORE). It takes OPTION BASE 0, the default.",
                       "DIM INTEGER " + Name + "(" + QString::number(Data.size() / 8 - 1) + "), " + Name + "_AT(" +
                           QString::number(Last) + ")",
                       Sub,
                       "SUB " + Sub,
                       "  LOCAL INTEGER CW_K",
                       "  READ SAVE",
                       "  RESTORE " + Label,
                       "  FOR CW_K = 0 TO " + QString::number(Data.size() / 8 - 1),
                       "    READ " + Name + "(CW_K)",
                       "  NEXT CW_K",
                       "  FOR CW_K = " + QString::number(Codes.First) + " TO " + QString::number(Last),
                       "    READ " + Name + "_AT(CW_K)",
                       "  NEXT CW_K",
                       "  READ RESTORE",
                       "END SUB",
                       Label + ":"});
    // DATA lines of whole words, "&H" and sixteen digits each.
    constexpr int Words_A_Line = 11;
    for (qsizetype Offset = 0; Offset < Data.size(); Offset += 8) {
        Out += Offset / 8 % Words_A_Line == 0 ? "DATA &H" : ", &H";
        Append_Word(Out, Data, Offset, 8);
        if (Offset / 8 % Words_A_Line == Words_A_Line - 1 || Offset + 8 == Data.size()) Out += "\r\n";
    }
    QStringList Items;
    for (const qsizetype Offset : Offsets) Items << QString::number(Offset);
    Append_Lines(Out, Data_Lines(Items));
    return Out;
}

QByteArray Binary_Index(const TCode_Table& Codes, const TBlit_Options& Options, const TBlocks& Blocks,
                        const QString& Name) {
    std::vector<std::vector<std::int64_t>> Rows;
    qsizetype Offset = 0;
    for (const QByteArray& Block : Blocks.Blocks) {
        Rows.push_back({Offset, Codes.Width, Codes.Height});
        Offset += Block.size();
    }
    const QString Sub = "CW_Index_" + Name;
    QStringList Lines = Head_Comment(Codes, Options, Blocks, "one block after another in a binary file");
    Lines << "' " + Sub + " puts each sprite's offset in the file, its width and its height into the three"
          << "' arrays it is given, indexed by sprite number. Load the file at an address a that is a multiple"
          << "' of four; draw sprite n at x, y: BLIT MEMORY a + Offset(n), x, y" + Draw_Argument(Codes)
          << Transparent_Words(Codes);
    Lines << Table_Sub(Sub, "CW_Index_Data_" + Name, {"CW_O", "CW_W", "CW_H"}, Codes.First, Rows);
    return Listing_Bytes(Lines);
}

}  // namespace

TBlit_Output Export_Blit(const TSprite_Set& Set, const TBlit_Options& Options) {
    TBlit_Output Output;
    // The blocks are made in one pass over the cells, and made again in the
    // rare set whose cells want another transparent code.
    TBlocks Blocks;
    const TCode_Table Codes = Write_With_Code_Table(Set, Options.Codes, [&](const TCode_Table& Table) {
        std::uint32_t Seen = 0;
        Blocks = Blocks_Of(Set, Table, Options.Compression, Seen);
        return Seen;
    });
    // NAME_255 must stay a name MMBasic takes.
    Output.Name = Basic_Name(Options.Name, Longest_Basic_Name - 4);
    if (Output.Name != Options.Name)
        Output.Warnings << QString::fromStdString(
            Message_Text(QT_TRANSLATE_NOOP("SysUtils", "\"%1\" is no MMBasic name; the names are made from \"%2\""),
                         {Options.Name.toStdString(), Output.Name.toStdString()}));
    Output.Warnings << Codes.Warnings;
    qint64 Binary_Bytes = 0;
    for (const QByteArray& Block : Blocks.Blocks) Binary_Bytes += (Block.size() + 7) / 8 * 8 + 16;
    switch (Options.Form) {
    case TBlit_Form::Csub:
        Output.Bytes = Csub_Form(Codes, Options, Blocks, Output.Name);
        Check_Program_Size(Output.Bytes, Binary_Bytes);
        break;
    case TBlit_Form::Array:
        Output.Bytes = Array_Form(Codes, Options, Blocks, Output.Name);
        // The array takes the data again in the variables' memory, not the program's.
        Check_Program_Size(Output.Bytes, 0);
        break;
    case TBlit_Form::Binary:
        Output.Bytes = Blocks.All;
        Output.Index = Binary_Index(Codes, Options, Blocks, Output.Name);
        break;
    }
    return Output;
}

QString Blit_Form_Name(TBlit_Form Form) {
    switch (Form) {
    case TBlit_Form::Csub: return QStringLiteral("csub");
    case TBlit_Form::Array: return QStringLiteral("array");
    case TBlit_Form::Binary: return QStringLiteral("binary");
    }
    return {};
}

QString Blit_Compression_Name(TBlit_Compression Compression) {
    switch (Compression) {
    case TBlit_Compression::Plain: return QStringLiteral("no");
    case TBlit_Compression::Compressed: return QStringLiteral("yes");
    case TBlit_Compression::Auto: return QStringLiteral("auto");
    }
    return {};
}
