#pragma once
// What the export layer tells the user, in the user's language: an error
// worded for each of the two programs that show it, and the names of colours
// as the window names them.
//
// The texts are sentences of the "SysUtils" context (Message_Text), each whole
// with %1, %2, ... where its numbers and names go. A warning is one such text
// without "warning: " before it: the tool prints it after that word, the
// window shows it as a sentence of its own.

#include <string>
#include <string_view>
#include <utility>

#include "sysutils/SysUtils.h"

// An export refused for a reason one of its options changes. Message() is
// the command line's line, which names the command's option ("--nearest"),
// so that a catch of any EInOutError prints the tool's text; Window_Message()
// names the field of the Export dialog instead, as a sentence.
class EExport_Error : public EInOutError {
public:
    EExport_Error(const std::string& Tool_Message, std::string Window_Message)
        : EInOutError(Tool_Message), Window_Message_(std::move(Window_Message)) {}
    const std::string& Window_Message() const { return Window_Message_; }

private:
    std::string Window_Message_;
};

// A colour's English name ("light grey", "cerulean") in the user's language,
// as the window's palette names it.
std::string Colour_Name_Text(std::string_view Name);
