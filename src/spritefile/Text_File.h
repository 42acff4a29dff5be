#pragma once
// The text layer of the sprite file: lines read from and written to a file in
// Windows-1252, the stand-in for the system's 8-bit code page.
//
// Reading: a line is the bytes up to the first LF, CR LF or Ctrl-Z (byte 26), or
// up to the end of the data, without any CR that is not followed by LF; reading
// moves past that LF, CR LF or Ctrl-Z. The text is at its end when no byte is
// left or the next byte is a Ctrl-Z. The file is read in large chunks and a line
// is found in one pass over its bytes, so the time is linear in the file's size
// whatever the length of its lines. No more than Largest_Text_File_Bytes are
// read: a longer file, or one that never ends (a device, a pipe fed without
// end), is refused as soon as it passes that size, so the memory stays bounded.
//
// Writing: each line is converted from UTF-8 to Windows-1252 and ends with CR LF;
// text already in Windows-1252 may also be written as it stands.
// The file is written under a temporary name beside the target and renamed over
// it only once all of it is on disk, so a failed write leaves the former file;
// the folder is then synced, so that the new name is on disk too. A target that
// is a symbolic link keeps its link: the file it points to is replaced, with
// the temporary file beside that file. A rename gives the target a new file,
// so other hard links to the former file keep the former content.
// A target that exists and is neither a file nor a folder is no file to
// replace: a character device (such as /dev/null) or a FIFO is opened and
// written directly, as cp writes it, and a block device or a socket is refused.
//
// Every file error raises EInOutError with a message that names the path.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The most bytes a file read as text may hold: 16 MB. The largest set, 255
// sprites of 64 x 64 cells, takes about 1.1 MB.
constexpr std::size_t Largest_Text_File_Bytes = std::size_t(16) * 1024 * 1024;

// Windows-1252 bytes of Utf8_Text. A character that Windows-1252 cannot hold,
// and every malformed UTF-8 sequence, becomes "?".
std::string Utf8_To_Ansi(std::string_view Utf8_Text);
// UTF-8 text of Windows-1252 bytes. Every byte has a character: the five bytes
// that Windows-1252 leaves unassigned stand for the control characters of the
// same number, as the system's conversion does.
std::string Ansi_To_Utf8(std::string_view Ansi_Text);

// The file errors of this layer, for a reader or writer of its own (the
// window's reading and writing of a FIFO without waiting): "Cannot open
// "Path": <reason>." (or read, or save) with the system's reason for
// Error_Number, and the refusal of more than Largest_Text_File_Bytes; each in
// the user's language, as this layer's own.
enum class TFile_Action { Open, Read, Save };
[[noreturn]] void Raise_File_Error(TFile_Action Action, const std::string& Path, int Error_Number);
[[noreturn]] void Raise_Text_Too_Large(const std::string& Path);

// All bytes of the file at Path, for a reader that goes over them more than
// once. Raises EInOutError naming the path when it cannot be opened or read,
// is a folder, or holds more than Largest_Text_File_Bytes, as TText_Reader does.
std::string Read_Whole_File(const std::string& Path);

// Lines of one file, read front to back. The file is open from construction to
// destruction.
class TText_Reader {
public:
    // Opens Path for reading. Raises EInOutError when it does not exist, is a
    // folder, cannot be opened, or is a file larger than Largest_Text_File_Bytes.
    explicit TText_Reader(const std::string& Path);
    ~TText_Reader();
    TText_Reader(const TText_Reader&) = delete;
    TText_Reader& operator=(const TText_Reader&) = delete;

    // True when no byte is left or the next byte is a Ctrl-Z.
    bool At_End();

    // Reads the next line, in the file's own bytes, without its line end. At the
    // end of the data, or in front of a Ctrl-Z, the line is empty; in front of a
    // Ctrl-Z reading moves past it. The text stays valid until the next call on
    // this reader. Raises EInOutError when the file cannot be read, when it
    // goes on past Largest_Text_File_Bytes, or when a line is too long for the
    // memory left.
    std::string_view Read_Line();

private:
    // Moves the bytes from Next on to the front of the buffer, making room as
    // needed, and reads more of the file behind them. False when the file has
    // no more bytes.
    bool Fill();

    std::string Path;
    int Handle = -1;
    // Grown with realloc, which moves the pages of a large buffer instead of
    // copying them, so a very long line is not copied at every doubling.
    struct TFree {
        void operator()(char* Block) const;
    };
    std::unique_ptr<char[], TFree> Buffer;
    std::size_t Capacity = 0;
    std::size_t Next = 0;    // first byte not yet read as part of a line
    std::size_t Filled = 0;  // end of the bytes read from the file
    std::size_t Total = 0;   // bytes read from the file so far
    bool Data_Ended = false;
};

// A file being written line by line, replacing Path once Commit has run.
class TText_Writer {
public:
    // Creates the temporary file beside Path, or beside the file that the
    // symbolic link Path leads to; opens a character device or a FIFO at Path
    // itself. Raises EInOutError when that is a folder, a block device or a
    // socket, an existing file there may not be written, its folder cannot take
    // a new file, or the chain of links does not end.
    explicit TText_Writer(const std::string& Path);
    // Removes the temporary file when Commit has not completed.
    ~TText_Writer();
    TText_Writer(const TText_Writer&) = delete;
    TText_Writer& operator=(const TText_Writer&) = delete;

    // Appends Utf8_Text converted to Windows-1252, then CR LF.
    void Write_Line(std::string_view Utf8_Text);

    // Appends Ansi_Bytes as they stand: text already in Windows-1252, its line
    // ends included. A large block is written straight from the caller's memory.
    void Write_Bytes(std::string_view Ansi_Bytes);

    // Writes out what is pending, forces it to disk and renames it over the
    // target, then forces the folder's new name to disk. The file has the mode
    // of the file it replaces (or that of a plain new file). Raises EInOutError
    // on any failure; before the rename the target is then untouched. A device
    // or a FIFO is written and closed.
    void Commit();

    // The part of Commit before the rename: writes out what is pending and
    // forces it to disk (a device or a FIFO: closes it). A caller replacing
    // several files runs it on each before committing any, so that a failure
    // leaves every target untouched. Raises EInOutError on failure.
    void Finish();

private:
    void Open_Node(unsigned Kind);
    void Flush();
    void Write_All(const char* Data, std::size_t Size);
    [[noreturn]] void Fail(int Error_Number) const;
    // A failure to make a file in Folder: one that names the folder when it
    // may not be written to.
    [[noreturn]] void Fail_In_Folder(int Error_Number, const std::string& Folder) const;

    std::string Path;         // as the caller named it, for the messages
    std::string Target_Path;  // the file replaced: Path, or the end of its links
    std::string Temp_Path;
    int Handle = -1;
    std::string Pending;
    bool Committed = false;
    bool Finished = false;
    bool Direct = false;  // a device or a FIFO, written where it is
};
