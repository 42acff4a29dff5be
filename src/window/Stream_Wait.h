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
#include <string_view>

// True when Path (its links followed) is a FIFO or a character device.
bool Is_Stream_Path(const std::string& Path);

// All bytes of the FIFO or device at Path, read without blocking: up to its
// end, or once it has given more than Largest_Text_File_Bytes, refused as a
// read of the text layer refuses it. None when the user cancelled the wait.
// Raises EInOutError naming the path when it cannot be opened or read.
std::optional<std::string> Read_Stream(QWidget* Parent, const std::string& Path);

// True when Path (its links followed) is a FIFO.
bool Is_Fifo_Path(const std::string& Path);

// Writes Bytes into the FIFO at Path without blocking: once a program reads
// it (the wait for one shows the box), as fast as it reads, the box showing
// again while it reads nothing. True once all of Bytes is written; false when
// the user cancelled the wait. A reader that goes before the end is a file
// error (EPIPE, the signal held back), never the end of the editor.
bool Write_Stream(QWidget* Parent, const std::string& Path, std::string_view Bytes);
