#pragma once
// The chunks of a PNG file that a sheet needs. Text chunks (tEXt, zTXt, iTXt)
// and every other ancillary chunk say nothing about the pixels, yet the
// decoder would inflate compressed text without bound; so only the chunks that
// make the image go on to it, and one short uncompressed text chunk of the
// sheet's own.

#include <QByteArray>

// The keyword of the one text chunk that goes on to the decoder with them: a
// tEXt chunk of at most Largest_Sheet_Text bytes, by which a sheet names the
// target its cells are for (Indexed_Sheet).
constexpr char Sheet_Text_Keyword[] = "Cellwright";
constexpr quint32 Largest_Sheet_Text = 1024;

// The chunks of a PNG that make its pixels.
struct TPng_Chunks {
    // The signature, then the IHDR, PLTE, tRNS, IDAT and IEND chunks as they
    // stand in the file, CRCs included, in the file's order: a PNG that decodes
    // to the same pixels as the whole file.
    QByteArray Bytes;
    // The chunks ended in IEND; false for a file cut short.
    bool Complete = false;
};

// The chunks of Bytes, a PNG from its signature on, that make its pixels, and
// the sheet's own text chunk; every other ancillary chunk is left out unread. Stops at IEND or at a chunk the
// file cuts short. Raises EInOutError "is a damaged PNG image: ..." for a chunk
// whose type is no four letters or whose length passes 2^31 - 1, and for a
// critical chunk that a PNG decoder does not know, as the decoder would.
TPng_Chunks Critical_Png_Chunks(const QByteArray& Bytes);
