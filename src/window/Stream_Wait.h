#pragma once
// Files that are no files: a FIFO (a named pipe) or a character device, which
// the system would let a load or a save wait on without end (a FIFO with no
// writer, or with no reader). The editor never hands its window to such a
// wait: it opens them without waiting, and when nothing comes within a moment
// it shows a box that says what it is waiting for, with a Cancel button,
// while the window goes on drawing. The command-line tool waits as cat does.

#include <QWidget>

#include <optional>
#include <string>
#include <utility>

// True when Path (its links followed) is a FIFO or a character device.
bool Is_Stream_Path(const std::string& Path);

// All bytes of the FIFO or device at Path, read without blocking: up to its
// end, or once it has given more than Largest_Text_File_Bytes, refused as a
// read of the text layer refuses it. None when the user cancelled the wait.
// Raises EInOutError naming the path when it cannot be opened or read.
std::optional<std::string> Read_Stream(QWidget* Parent, const std::string& Path);

// A handle kept open, closed with the object.
class TOpen_Handle {
public:
    explicit TOpen_Handle(int Handle = -1) : Handle(Handle) {}
    TOpen_Handle(TOpen_Handle&& Other) noexcept : Handle(std::exchange(Other.Handle, -1)) {}
    TOpen_Handle& operator=(TOpen_Handle&&) = delete;
    ~TOpen_Handle();
    int Value() const { return Handle; }

private:
    int Handle;
};

// Waits until the FIFO at Path has a reader, so that a save's opening of it
// returns at once; nothing for any other path. None when the user cancelled
// the wait; else a handle that keeps the FIFO open to its reader until the
// save has opened it itself.
std::optional<TOpen_Handle> Wait_For_Stream_Reader(QWidget* Parent, const std::string& Path);
