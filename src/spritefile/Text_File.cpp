#include "spritefile/Text_File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "sysutils/SysUtils.h"

namespace {

constexpr char LF = 10;
constexpr char CR = 13;
constexpr char Ctrl_Z = 26;

// Bytes asked of the file per read, and the least free room kept for one.
constexpr std::size_t Chunk = 64 * 1024;

// Characters of the Windows-1252 bytes 0x80..0x9F. The unassigned bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D stand for the control characters of their number.
constexpr std::array<char32_t, 32> High_Controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Char_Of_Ansi(unsigned char Byte) {
    if (Byte >= 0x80 && Byte <= 0x9F) return High_Controls[Byte - 0x80];
    return Byte;
}

// The Windows-1252 byte of Char, or "?" when it has none.
char Ansi_Of_Char(char32_t Char) {
    if (Char < 0x80 || (Char >= 0xA0 && Char <= 0xFF)) return static_cast<char>(Char);
    for (std::size_t I = 0; I < High_Controls.size(); ++I)
        if (High_Controls[I] == Char) return static_cast<char>(0x80 + I);
    return '?';
}

void Append_Utf8(std::string& Out, char32_t Char) {
    if (Char < 0x80) {
        Out += static_cast<char>(Char);
    } else if (Char < 0x800) {
        Out += static_cast<char>(0xC0 | (Char >> 6));
        Out += static_cast<char>(0x80 | (Char & 0x3F));
    } else {
        // Windows-1252 holds nothing beyond the Basic Multilingual Plane.
        Out += static_cast<char>(0xE0 | (Char >> 12));
        Out += static_cast<char>(0x80 | ((Char >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Char & 0x3F));
    }
}

// Decodes one character of well-formed UTF-8 at Text[I] and moves I past it.
// A malformed sequence gives none; I then moves past its longest well-formed
// beginning (at least one byte), which becomes a single "?".
bool Decode_Utf8(std::string_view Text, std::size_t& I, char32_t& Char) {
    const auto Lead = static_cast<unsigned char>(Text[I++]);
    if (Lead < 0x80) {
        Char = Lead;
        return true;
    }
    int Length;
    unsigned char Low = 0x80, High = 0xBF;  // bounds of the second byte
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        if (Lead == 0xE0) Low = 0xA0;   // no overlong forms
        if (Lead == 0xED) High = 0x9F;  // no surrogates
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        if (Lead == 0xF0) Low = 0x90;
        if (Lead == 0xF4) High = 0x8F;  // nothing above U+10FFFF
    } else {
        return false;
    }
    Char = Lead & (0x7F >> Length);
    for (int K = 1; K < Length; ++K) {
        if (I == Text.size()) return false;
        const auto Byte = static_cast<unsigned char>(Text[I]);
        if (Byte < (K == 1 ? Low : 0x80) || Byte > (K == 1 ? High : 0xBF)) return false;
        Char = (Char << 6) | (Byte & 0x3F);
        ++I;
    }
    return true;
}

void Append_Ansi(std::string& Out, std::string_view Utf8_Text) {
    std::size_t I = 0;
    while (I < Utf8_Text.size()) {
        // Runs of ASCII, all that sprite rows and headers hold, pass unchanged;
        // eight bytes at a time are tested for a byte with its top bit set.
        const std::size_t Run_Start = I;
        while (I + 8 <= Utf8_Text.size()) {
            std::uint64_t Word;
            std::memcpy(&Word, Utf8_Text.data() + I, 8);
            if ((Word & 0x8080808080808080u) != 0) break;
            I += 8;
        }
        while (I < Utf8_Text.size() && static_cast<unsigned char>(Utf8_Text[I]) < 0x80) ++I;
        Out.append(Utf8_Text.data() + Run_Start, I - Run_Start);
        if (I == Utf8_Text.size()) break;
        char32_t Char;
        Out += Decode_Utf8(Utf8_Text, I, Char) ? Ansi_Of_Char(Char) : '?';
    }
}

// Offset of the first LF, CR or Ctrl-Z in Data[From, To), or To when there is
// none. Sixteen bytes are compared with the three at once (SSE2, which every
// x86-64 processor has); the last few bytes, and other processors, test eight
// bytes at a time for any byte below 27, looking at them singly only then.
std::size_t Find_Line_Break(const char* Data, std::size_t From, std::size_t To) {
    std::size_t I = From;
#if defined(__SSE2__)
    const __m128i Lfs = _mm_set1_epi8(LF);
    const __m128i Crs = _mm_set1_epi8(CR);
    const __m128i Ctrl_Zs = _mm_set1_epi8(Ctrl_Z);
    for (; I + 16 <= To; I += 16) {
        const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Data + I));
        const __m128i Breaks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(Bytes, Lfs), _mm_cmpeq_epi8(Bytes, Crs)),
                                            _mm_cmpeq_epi8(Bytes, Ctrl_Zs));
        if (const int Mask = _mm_movemask_epi8(Breaks); Mask != 0)
            return I + static_cast<std::size_t>(__builtin_ctz(Mask));
    }
#endif
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    for (;;) {
        while (I + 8 <= To) {
            std::uint64_t Word;
            std::memcpy(&Word, Data + I, 8);
            if (((Word - Ones * 27) & ~Word & Highs) != 0) break;
            I += 8;
        }
        const std::size_t Stop = std::min(I + 8, To);
        for (; I < Stop; ++I) {
            const char C = Data[I];
            if (C == LF || C == CR || C == Ctrl_Z) return I;
        }
        if (I == To) return To;
    }
}

// What failed: the message's Source, %1 the path, %2 the reason.
constexpr const char* Cannot_Open = QT_TRANSLATE_NOOP("SysUtils", "Cannot open \"%1\": %2.");
constexpr const char* Cannot_Read = QT_TRANSLATE_NOOP("SysUtils", "Cannot read \"%1\": %2.");
constexpr const char* Cannot_Save = QT_TRANSLATE_NOOP("SysUtils", "Cannot save \"%1\": %2.");

[[noreturn]] void Raise(const char* Source, const std::string& Path, int Error_Number) {
    throw EInOutError(Message_Text(Source, {Path, Error_Reason(Error_Number)}));
}

[[noreturn]] void Raise_Too_Large(const std::string& Path) {
    throw EInOutError(Message_Text(
        QT_TRANSLATE_NOOP("SysUtils",
                          "Cannot read \"%1\": it holds more than %2 MB, far more than a sprite file holds."),
        {Path, std::to_string(Largest_Text_File_Bytes >> 20)}));
}

// Opens Path for reading and tells what it is in Info. A folder is refused,
// and so is a regular file past the limit, at once by its size, so that a
// sparse file of any size costs nothing; a device or a pipe is refused once it
// has given more than the limit.
int Open_For_Reading(const std::string& Path, struct stat& Info) {
    const int Handle = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Handle < 0) Raise(Cannot_Open, Path, errno);
    int Error_Number = 0;
    if (fstat(Handle, &Info) != 0)
        Error_Number = errno;
    else if (S_ISDIR(Info.st_mode))
        Error_Number = EISDIR;
    if (Error_Number != 0) {
        close(Handle);
        Raise(Cannot_Open, Path, Error_Number);
    }
    if (S_ISREG(Info.st_mode) && static_cast<std::uint64_t>(Info.st_size) > Largest_Text_File_Bytes) {
        close(Handle);
        Raise_Too_Large(Path);
    }
    return Handle;
}

// The file a save replaces: Path itself, or, where Path is a symbolic link,
// the file at the end of its chain of links, so that the links stay and their
// target takes the new content. A relative link counts from its own folder.
// Sets Error_Number to ELOOP for a chain that does not end.
std::string Save_Target(const std::string& Path, int& Error_Number) {
    constexpr int Most_Links = 40;  // as the system's own limit on a path
    std::filesystem::path Target = Path;
    for (int Links = 0;; ++Links) {
        std::error_code Error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(Target, Error))) return Target.string();
        if (Links == Most_Links) {
            Error_Number = ELOOP;
            return Target.string();
        }
        const std::filesystem::path Link = std::filesystem::read_symlink(Target, Error);
        if (Error) {
            Error_Number = Error.value();
            return Target.string();
        }
        Target = Link.is_absolute() ? Link : Target.parent_path() / Link;
    }
}

// The folder part of Path with its trailing "/", or "" for a bare name.
std::string Folder_Of(const std::string& Path) {
    const std::size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

// Forces the names in Folder to disk, so that a crash right after a rename
// cannot lose the new name. A folder this process may not open for reading
// cannot be synced, and a file system that cannot sync a folder answers
// EINVAL; both leave the rename as the system keeps it. Any other failure
// gives its error number.
int Sync_Folder(const std::string& Folder) {
    const int Handle = open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Handle < 0) return 0;
    const int Error_Number = fsync(Handle) == 0 || errno == EINVAL ? 0 : errno;
    close(Handle);
    return Error_Number;
}

// The permission bits a newly created file gets: 0666 less the process's umask.
mode_t New_File_Mode() {
    const mode_t Mask = umask(0);
    umask(Mask);
    return 0666 & ~Mask;
}

}  // namespace

void Raise_File_Error(TFile_Action Action, const std::string& Path, int Error_Number) {
    Raise(Action == TFile_Action::Open   ? Cannot_Open
          : Action == TFile_Action::Read ? Cannot_Read
                                         : Cannot_Save,
          Path, Error_Number);
}

void Raise_Text_Too_Large(const std::string& Path) { Raise_Too_Large(Path); }

std::string Utf8_To_Ansi(std::string_view Utf8_Text) {
    std::string Out;
    Out.reserve(Utf8_Text.size());
    Append_Ansi(Out, Utf8_Text);
    return Out;
}

std::string Ansi_To_Utf8(std::string_view Ansi_Text) {
    std::string Out;
    Out.reserve(Ansi_Text.size());
    for (const char C : Ansi_Text) Append_Utf8(Out, Char_Of_Ansi(static_cast<unsigned char>(C)));
    return Out;
}

// ---- Reading ----

TText_Reader::TText_Reader(const std::string& Path_) : Path(Path_) {
    struct stat Info;
    Handle = Open_For_Reading(Path, Info);
    Capacity = 2 * Chunk;
    Buffer.reset(static_cast<char*>(std::malloc(Capacity)));
    if (!Buffer) {
        close(Handle);
        Raise(Cannot_Read, Path, ENOMEM);
    }
}

void TText_Reader::TFree::operator()(char* Block) const { std::free(Block); }

TText_Reader::~TText_Reader() { close(Handle); }

bool TText_Reader::Fill() {
    if (Data_Ended) return false;
    if (Next > 0) {
        std::memmove(Buffer.get(), Buffer.get() + Next, Filled - Next);
        Filled -= Next;
        Next = 0;
    }
    if (Capacity - Filled < Chunk) {
        // A line longer than the buffer: double it, so that a line of any length
        // costs time in proportion to its length, up to room for the most bytes
        // ever read.
        const std::size_t New_Capacity = std::min(std::max(2 * Capacity, Filled + Chunk),
                                                  Largest_Text_File_Bytes + 1 + Chunk);
        char* const Grown = static_cast<char*>(std::realloc(Buffer.get(), New_Capacity));
        if (Grown == nullptr) Raise(Cannot_Read, Path, ENOMEM);
        (void)Buffer.release();
        Buffer.reset(Grown);
        Capacity = New_Capacity;
    }
    for (;;) {
        // One byte past the limit is asked for, so that a file of exactly the
        // limit reads and a longer one is told at once.
        const std::size_t Wanted = std::min(Capacity - Filled, Largest_Text_File_Bytes + 1 - Total);
        const ssize_t Count = read(Handle, Buffer.get() + Filled, Wanted);
        if (Count > 0) {
            Filled += static_cast<std::size_t>(Count);
            Total += static_cast<std::size_t>(Count);
            if (Total > Largest_Text_File_Bytes) Raise_Too_Large(Path);
            return true;
        }
        if (Count == 0) {
            Data_Ended = true;
            return false;
        }
        if (errno != EINTR) Raise(Cannot_Read, Path, errno);
    }
}

std::string Read_Whole_File(const std::string& Path) {
    struct stat Info;
    const int Handle = Open_For_Reading(Path, Info);
    int Error_Number = 0;
    // Read straight into the string, one byte more than the size told, so
    // that the end shows without a second pass; a file that grows goes on, a
    // device or a pipe up to one byte past the limit.
    std::string Bytes;
    std::size_t Filled = 0;
    Bytes.resize((S_ISREG(Info.st_mode) ? static_cast<std::size_t>(Info.st_size) : Chunk) + 1);
    for (;;) {
        if (Filled == Bytes.size()) Bytes.resize(std::min(Bytes.size() * 2, Largest_Text_File_Bytes + 1));
        const ssize_t Count = read(Handle, Bytes.data() + Filled, Bytes.size() - Filled);
        if (Count == 0) break;
        if (Count < 0) {
            if (errno == EINTR) continue;
            Error_Number = errno;
            close(Handle);
            Raise(Cannot_Read, Path, Error_Number);
        }
        Filled += static_cast<std::size_t>(Count);
        if (Filled > Largest_Text_File_Bytes) {
            close(Handle);
            Raise_Too_Large(Path);
        }
    }
    close(Handle);
    Bytes.resize(Filled);
    return Bytes;
}

bool TText_Reader::At_End() {
    if (Next == Filled && !Fill()) return true;
    return Buffer[Next] == Ctrl_Z;
}

std::string_view TText_Reader::Read_Line() {
    // The line is gathered in place from Buffer[Next]: Kept bytes of it are
    // final, Scanned bytes have been looked at. They differ once a lone CR has
    // been left out, and the rest of the line then moves down over it.
    std::size_t Kept = 0;
    std::size_t Scanned = 0;
    for (;;) {
        char* Line = Buffer.get() + Next;
        std::size_t Available = Filled - Next;
        if (Scanned == Available) {
            if (!Fill()) {
                Line = Buffer.get() + Next;
                Next = Filled;
                return {Line, Kept};
            }
            continue;
        }
        const std::size_t Break = Find_Line_Break(Line, Scanned, Available);
        if (Kept != Scanned) std::memmove(Line + Kept, Line + Scanned, Break - Scanned);
        Kept += Break - Scanned;
        Scanned = Break;
        if (Break == Available) continue;
        if (Line[Break] != CR) {
            Next += Break + 1;
            return {Line, Kept};
        }
        if (Break + 1 == Available) {
            // The CR is the last byte read: what follows it decides.
            const bool More = Fill();
            Line = Buffer.get() + Next;
            Available = Filled - Next;
            if (!More) {
                Next = Filled;
                return {Line, Kept};
            }
        }
        if (Line[Break + 1] == LF) {
            Next += Break + 2;
            return {Line, Kept};
        }
        Scanned = Break + 1;
    }
}

// ---- Writing ----

TText_Writer::TText_Writer(const std::string& Path_) : Path(Path_) {
    if (Path.empty()) Fail(ENOENT);
    // A node that is no file is not replaced by one. The system follows the
    // links of Path here, also those of /dev/stdout, which name no file.
    if (struct stat Node; stat(Path.c_str(), &Node) == 0 && !S_ISREG(Node.st_mode) && !S_ISDIR(Node.st_mode)) {
        Open_Node(Node.st_mode);
        return;
    }
    int Link_Error = 0;
    Target_Path = Save_Target(Path, Link_Error);
    if (Link_Error != 0) Fail(Link_Error);
    struct stat Info;
    mode_t Mode;
    if (stat(Target_Path.c_str(), &Info) == 0) {
        if (S_ISDIR(Info.st_mode)) Fail(EISDIR);
        // A file that could not be opened for writing is not replaced either.
        if (faccessat(AT_FDCWD, Target_Path.c_str(), W_OK, AT_EACCESS) != 0) {
            const int Error_Number = errno;
            if (Error_Number != EACCES && Error_Number != EPERM && Error_Number != EROFS) Fail(Error_Number);
            throw EInOutError(
                Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                               "Cannot save \"%1\": the file may not be written to (%2). Save it under "
                                               "another name, or into another folder."),
                             {Path, Error_Reason(Error_Number)}));
        }
        Mode = Info.st_mode & 07777;
    } else if (errno == ENOENT) {
        Mode = New_File_Mode();
    } else {
        Fail(errno);
    }
    const std::string Folder = Folder_Of(Target_Path);
    // The name is cut so that the temporary name stays within the system's limit
    // on a name even when the target's own name is close to it.
    const std::string Name = Target_Path.substr(Folder.size(), 200);
    std::string Template = Folder + "." + Name + ".XXXXXX";
    Handle = mkostemp(Template.data(), O_CLOEXEC);
    if (Handle < 0) Fail_In_Folder(errno, Folder);
    Temp_Path = Template;
    if (fchmod(Handle, Mode) != 0) {
        const int Error_Number = errno;
        close(Handle);
        unlink(Temp_Path.c_str());
        Fail(Error_Number);
    }
    Pending.reserve(Chunk + 256);
}

TText_Writer::~TText_Writer() {
    if (Handle >= 0) close(Handle);
    if (!Committed && !Temp_Path.empty()) unlink(Temp_Path.c_str());
}

// Opens a character device or a FIFO where it is, as cp writes one; a block
// device or a socket is refused.
void TText_Writer::Open_Node(unsigned Kind) {
    if (S_ISBLK(Kind))
        throw EInOutError(Message_Text(
            QT_TRANSLATE_NOOP("SysUtils",
                              "Cannot save \"%1\": it is a block device (a disk), which a save does not write over."),
            {Path}));
    if (S_ISSOCK(Kind))
        throw EInOutError(Message_Text(
            QT_TRANSLATE_NOOP("SysUtils", "Cannot save \"%1\": it is a socket, which cannot be opened as a file."),
            {Path}));
    // A FIFO waits here for its reader, as it does for any program writing to it.
    do Handle = open(Path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    while (Handle < 0 && errno == EINTR);
    if (Handle < 0) Fail(errno);
    Direct = true;
    Pending.reserve(Chunk + 256);
}

void TText_Writer::Fail(int Error_Number) const { Raise(Cannot_Save, Path, Error_Number); }

void TText_Writer::Fail_In_Folder(int Error_Number, const std::string& Folder) const {
    if (Error_Number != EACCES && Error_Number != EPERM && Error_Number != EROFS) Fail(Error_Number);
    // The folder as the user names it: without its closing slash, but "/" for the root.
    const std::string Name = Folder.size() > 1 && Folder.back() == '/' ? Folder.substr(0, Folder.size() - 1)
                                                                       : (Folder.empty() ? std::string(".") : Folder);
    throw EInOutError(
        Message_Text(QT_TRANSLATE_NOOP("SysUtils",
                                       "Cannot save \"%1\": the folder \"%2\" may not be written to (%3). Save into "
                                       "another folder, such as your home folder."),
                     {Path, Name, Error_Reason(Error_Number)}));
}

void TText_Writer::Write_Line(std::string_view Utf8_Text) {
    Append_Ansi(Pending, Utf8_Text);
    Pending += "\r\n";
    if (Pending.size() >= Chunk) Flush();
}

void TText_Writer::Write_Bytes(std::string_view Ansi_Bytes) {
    if (Pending.size() + Ansi_Bytes.size() < Chunk) {
        Pending.append(Ansi_Bytes);
        return;
    }
    Flush();
    Write_All(Ansi_Bytes.data(), Ansi_Bytes.size());
}

void TText_Writer::Flush() {
    Write_All(Pending.data(), Pending.size());
    Pending.clear();
}

void TText_Writer::Write_All(const char* Data, std::size_t Size) {
    std::size_t Done = 0;
    while (Done < Size) {
        const ssize_t Count = write(Handle, Data + Done, Size - Done);
        if (Count > 0)
            Done += static_cast<std::size_t>(Count);
        else if (Count == 0)
            Fail(EIO);
        else if (errno != EINTR)
            Fail(errno);
    }
}

void TText_Writer::Finish() {
    if (Finished) return;
    Flush();
    const bool Synced = Direct || fsync(Handle) == 0;
    if (!Synced) Fail(errno);
    const int Result = close(Handle);
    Handle = -1;
    // A device's close may be interrupted once the bytes are out.
    if (Result != 0 && !(Direct && errno == EINTR)) Fail(errno);
    Finished = true;
}

void TText_Writer::Commit() {
    Finish();
    // A device or a FIFO has no copy to sync and no name to replace.
    if (Direct) {
        Committed = true;
        return;
    }
    if (rename(Temp_Path.c_str(), Target_Path.c_str()) != 0) Fail(errno);
    Committed = true;
    if (const int Error_Number = Sync_Folder(Folder_Of(Target_Path)); Error_Number != 0) Fail(Error_Number);
}
