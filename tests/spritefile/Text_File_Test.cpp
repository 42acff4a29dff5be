// The text layer: how bytes split into lines, the Windows-1252 conversion, and
// writing a file in place of another, also through symbolic links, and onto
// what is no file.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "File_Test_Support.h"
#include "support/Bound_Socket.h"
#include "support/Ordinary_User.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Text_File.h"

namespace {

// The lines of a file as the reader's loop sees them: read while not at the end.
std::vector<std::string> Lines_Of(const std::string& Path) {
    // At_End is asked before each read because Read_Line gives an empty line at the end instead of
    // failing, and a loop that read first would add a line the file does not have. An empty file
    // therefore gives no lines at all.
    TText_Reader Reader(Path);
    std::vector<std::string> Lines;
    while (!Reader.At_End()) Lines.emplace_back(Reader.Read_Line());
    return Lines;
}

// One input of raw bytes and the lines that the loop in Lines_Of must collect from it.
struct TSplit_Case {
    // Also becomes the last part of the test's name, so it has to be unique in the table and hold
    // only letters, digits and underscores.
    const char* Name;
    // A plain literal is cut at its first NUL when it becomes a std::string, so a case that holds
    // a NUL needs the s suffix.
    std::string Bytes;
    std::vector<std::string> Lines;
};

// A case shows as its name in failure reports.
void PrintTo(const TSplit_Case& Case, std::ostream* Out) { *Out << Case.Name; }

class Text_Reader_Split : public testing::TestWithParam<TSplit_Case> {};

TEST_P(Text_Reader_Split, Gives_The_Lines) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("text");
    Write_Bytes(Path, GetParam().Bytes);
    EXPECT_EQ(Lines_Of(Path), GetParam().Lines);
}

using namespace std::string_literals;

// LF ends a line, and a CR is dropped wherever it stands: "a\rb\r\rc\r\nd\re" loses its five CRs,
// leaving "abc", LF, "de". A lone CR still counts as data, so it gives one empty line and not
// none. Ctrl-Z at the start of a line is the end of the text, while inside a line it ends that
// line and reading goes on behind it. Literals are split after \x1A because a hex escape takes in
// every hex digit that follows, and "cd" or "ab" would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Text_Reader_Split,
    testing::Values(TSplit_Case{"Empty_File", "", {}}, TSplit_Case{"Lf_Only", "ab\ncd\n", {"ab", "cd"}},
                    TSplit_Case{"Cr_Lf", "ab\r\ncd\r\n", {"ab", "cd"}},
                    TSplit_Case{"Mixed_Ends", "a\nb\r\nc", {"a", "b", "c"}},
                    TSplit_Case{"Last_Line_Without_End", "ab\ncd", {"ab", "cd"}},
                    TSplit_Case{"Blank_Lines", "\n\r\n\n", {"", "", ""}},
                    TSplit_Case{"Stray_Cr_Dropped", "a\rb\r\rc\r\nd\re", {"abc", "de"}},
                    TSplit_Case{"Cr_Before_Cr_Lf", "ab\r\r\ncd", {"ab", "cd"}},
                    TSplit_Case{"Cr_At_End_Of_Data", "ab\r", {"ab"}}, TSplit_Case{"Lone_Cr", "\r", {""}},
                    TSplit_Case{"Ctrl_Z_At_Line_Start_Ends_Text",
                                "ab\n\x1A"
                                "cd\nef\n",
                                {"ab"}},
                    TSplit_Case{"Ctrl_Z_First_Byte",
                                "\x1A"
                                "ab\n",
                                {}},
                    TSplit_Case{"Ctrl_Z_Inside_Line_Ends_Only_The_Line",
                                "ab\x1A"
                                "cd\nef",
                                {"ab", "cd", "ef"}},
                    TSplit_Case{"Ctrl_Z_After_Cr",
                                "ab\r\x1A"
                                "cd",
                                {"ab", "cd"}},
                    // Tabs, NULs and other control bytes are text; high bytes pass unchanged.
                    TSplit_Case{"Other_Bytes_Kept", "a\tb\0c\x1B\x19\xE9\xFF\n"s, {"a\tb\0c\x1B\x19\xE9\xFF"s}}),
    [](const testing::TestParamInfo<TSplit_Case>& Info) { return std::string(Info.param.Name); });

// At_End only reports; it does not stop the reader. Here it turns true at the Ctrl-Z, false again
// once a read has passed that byte, and true for good when the data is used up.
TEST(Text_Reader, Read_Without_End_Test_Gives_An_Empty_Line) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("text");
    Write_Bytes(Path,
                "h\n\x1A"
                "row\n");
    TText_Reader Reader(Path);
    EXPECT_EQ(Reader.Read_Line(), "h");
    EXPECT_TRUE(Reader.At_End());
    // In front of the Ctrl-Z the line is empty and reading moves past it.
    EXPECT_EQ(Reader.Read_Line(), "");
    EXPECT_FALSE(Reader.At_End());
    EXPECT_EQ(Reader.Read_Line(), "row");
    EXPECT_TRUE(Reader.At_End());
    // At the end of the data every further read gives an empty line.
    EXPECT_EQ(Reader.Read_Line(), "");
    EXPECT_EQ(Reader.Read_Line(), "");
}

// Line ends that straddle the reader's chunks, and a line many chunks long with
// lone CRs spread through it.
TEST(Text_Reader, Long_Lines_Across_Chunks) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("text");
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 Random(7);
    std::string Bytes, Long;
    std::vector<std::string> Expected;
    // The first line fills offsets 0 to 65534, which puts its CR at 65535 and its LF at 65536, on
    // either side of a 64 KiB boundary. The later lengths move the line ends a few bytes past such
    // boundaries.
    for (std::size_t Length : {65535u, 65536u, 131070u, 131071u, 131072u}) {
        Expected.push_back(std::string(Length, 'x'));
        Bytes += Expected.back() + "\r\n";
    }
    for (int I = 0; I < 5'000'000; ++I) {
        // The codes run from 32 to 121, so no LF, CR or Ctrl-Z can arise here and split the long
        // line.
        const char C = static_cast<char>(' ' + Random() % 90);
        Long += C;
        Bytes += C;
        // The CR goes into the file's bytes but not into Long, since the reader has to drop it.
        // About 5,000 of them are spread over the line.
        if (Random() % 1000 == 0) Bytes += '\r';
    }
    Expected.push_back(Long);
    // This CR LF ends the long line. The text behind it has no line end, so the last line is
    // closed by the end of the data.
    Bytes += "\r\ntail";
    Expected.push_back("tail");
    Write_Bytes(Path, Bytes);
    const auto Lines = Lines_Of(Path);
    ASSERT_EQ(Lines.size(), Expected.size());
    // EXPECT_EQ would print both strings on a mismatch, up to five million characters; this form
    // reports only the line's index.
    for (std::size_t I = 0; I < Lines.size(); ++I) EXPECT_TRUE(Lines[I] == Expected[I]) << "line " << I;
}

// The try block only constructs the reader, so the error has to come from opening and not from a
// later read. ADD_FAILURE does not leave the loop, so the second path is tried even when the first
// one opens.
TEST(Text_Reader, File_Errors_Name_The_Path) {
    TTemp_Folder Folder;
    for (const std::string& Path : {Folder.Path("missing"), Folder.Path("")}) {
        try {
            TText_Reader Reader(Path);
            ADD_FAILURE() << Path << " opened";
        } catch (const EInOutError& Error) {
            EXPECT_NE(Error.Message().find("\"" + Path + "\""), std::string::npos) << Error.Message();
        }
    }
}

// Utf8 may hold malformed bytes on purpose; Ansi is the exact result in Windows-1252.
struct TConvert_Case {
    const char* Name;
    std::string Utf8;
    std::string Ansi;
};

void PrintTo(const TConvert_Case& Case, std::ostream* Out) { *Out << Case.Name; }

class Utf8_To_Ansi_Case : public testing::TestWithParam<TConvert_Case> {};

TEST_P(Utf8_To_Ansi_Case, Converts) { EXPECT_EQ(Utf8_To_Ansi(GetParam().Utf8), GetParam().Ansi); }

// A well-formed character that the code page lacks gives one question mark however many bytes it
// has: the four bytes F0 9F 98 80 become a single one. A sequence cut short also gives one, and
// the byte that broke it is still converted, so E2 82 61 becomes "?a". Bytes that can begin no
// valid sequence give one each, hence five for C0 AF ED A0 80. U+0081 passes as byte 81, which the
// code page leaves unassigned, but U+0080 does not, because byte 80 is the euro sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8_To_Ansi_Case,
    testing::Values(TConvert_Case{"Ascii", "'C:\\a b,c", "'C:\\a b,c"},
                    TConvert_Case{"Latin_1", "Zo\xC3\xAB \xC3\xA9t\xC3\xA9 \xC3\xBF", "Zo\xEB \xE9t\xE9 \xFF"},
                    TConvert_Case{"High_Controls", "\xE2\x82\xAC \xC5\xA0 \xE2\x84\xA2 \xC5\xB8",
                                  "\x80 \x8A \x99 \x9F"},
                    TConvert_Case{"Unassigned_Bytes_Round_Trip", "\xC2\x81\xC2\x9D", "\x81\x9D"},
                    TConvert_Case{"Not_In_The_Code_Page", "\xCE\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80 \xC2\x80", "? ? ? ?"},
                    TConvert_Case{"Invalid_Lead_Bytes",
                                  "a\xFF"
                                  "b\x80"
                                  "c",
                                  "a?b?c"},
                    TConvert_Case{"Truncated_At_End", "a\xE2\x82", "a?"},
                    TConvert_Case{"Truncated_Before_Ascii",
                                  "\xE2\x82"
                                  "a\xC3",
                                  "?a?"},
                    TConvert_Case{"Overlong_And_Surrogate", "\xC0\xAF\xED\xA0\x80", "?????"},
                    TConvert_Case{"Above_Unicode", "\xF4\x90\x80\x80", "????"}),
    [](const testing::TestParamInfo<TConvert_Case>& Info) { return std::string(Info.param.Name); });

// The fixed strings pin the actual characters, which a round trip alone cannot do: two tables with
// the same mistake would still undo each other. The round trip then shows that the bytes 1 to 255
// all map to different characters.
TEST(Ansi_To_Utf8, Every_Byte_Has_Its_Character) {
    EXPECT_EQ(Ansi_To_Utf8("a,\xE9\x80\x81\xFF"), "a,\xC3\xA9\xE2\x82\xAC\xC2\x81\xC3\xBF");
    std::string All;
    for (int Byte = 1; Byte < 256; ++Byte) All += static_cast<char>(Byte);
    EXPECT_EQ(Utf8_To_Ansi(Ansi_To_Utf8(All)), All);
}

TEST(Text_Writer, Lines_End_With_Cr_Lf_In_Windows_1252) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("text");
    TText_Writer Writer(Path);
    // Write_Line takes UTF-8: the e with an accent becomes the single byte E9, and the omega,
    // which the code page lacks, a question mark.
    Writer.Write_Line("caf\xC3\xA9 \xCE\xA9");
    Writer.Write_Line("");
    Writer.Write_Line(std::string(100'000, 'x'));
    // The writer is still alive when the file is read and the folder listed, so Commit itself, not
    // the destructor, has to put the bytes under the final name and leave no temporary file.
    Writer.Commit();
    EXPECT_EQ(Read_Bytes(Path), "caf\xE9 ?\r\n\r\n" + std::string(100'000, 'x') + "\r\n");
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"text"});
}

TEST(Text_Writer, Abandoned_Write_Leaves_The_Former_File) {
    TTemp_Folder Folder;
    const std::string Path = Folder.Path("text");
    Write_Bytes(Path, "former\r\n");
    {
        // The inner block destroys the writer without a Commit. Its destructor has to discard what
        // was written, and the checks come after the block so that they see the result.
        TText_Writer Writer(Path);
        Writer.Write_Line(std::string(200'000, 'x'));
    }
    EXPECT_EQ(Read_Bytes(Path), "former\r\n");
    EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"text"});
}

// Writes one line to Path through a text writer: "saved", or the error's message.
std::string Write_Through(const std::string& Path) {
    // Opening, writing and committing all lie inside the try, so a refusal at any of these steps
    // comes back as its message. "saved" is reached only when Commit has returned. An exception of
    // another type passes through and fails the calling test.
    try {
        TText_Writer Writer(Path);
        Writer.Write_Line("new");
        Writer.Commit();
        return "saved";
    } catch (const EInOutError& Error) {
        return Error.Message();
    }
}

struct TLink_Case {
    const char* Name;
    // The links from link.spr on, each to the next name; the last names the
    // target, files/set.spr, which exists unless Dangling.
    std::vector<std::string> Chain;
    // When set, the target is not created beforehand, so the save has to make it and there is no
    // former mode to compare.
    bool Dangling;
};

void PrintTo(const TLink_Case& Case, std::ostream* Out) { *Out << Case.Name; }

class Text_Writer_Link : public testing::TestWithParam<TLink_Case> {};

// The target takes the new content and keeps its mode; every link stays as it
// was, and no temporary file is left in either folder.
TEST_P(Text_Writer_Link, Replaces_The_Target_And_Keeps_The_Links) {
    const TLink_Case& Case = GetParam();
    TTemp_Folder Folder;
    std::filesystem::create_directory(Folder.Path("files"));
    const std::string Target = Folder.Path("files/set.spr");
    // The mode is set explicitly because the one Write_Bytes leaves can depend on the umask.
    if (!Case.Dangling) {
        Write_Bytes(Target, "former\r\n");
        chmod(Target.c_str(), 0640);
    }
    // Links holds the names of the links, and its last entry is the one created next. For the
    // chain middle.spr, files/set.spr the first pass makes link.spr point to middle.spr and adds
    // middle.spr; the second makes middle.spr point to files/set.spr and adds nothing, as that is
    // the target.
    std::vector<std::string> Links = {"link.spr"};
    for (std::size_t I = 0; I < Case.Chain.size(); ++I) {
        std::string To = Case.Chain[I];
        // The temporary folder is known only at run time, so the table of cases holds this word in
        // place of the full path.
        if (To == "ABSOLUTE") To = Target;
        std::filesystem::create_symlink(To, Folder.Path(Links.back()));
        if (I + 1 < Case.Chain.size()) Links.push_back(Case.Chain[I]);
    }

    EXPECT_EQ(Write_Through(Folder.Path("link.spr")), "saved");

    EXPECT_EQ(Read_Bytes(Target), "new\r\n");
    // is_symlink looks at the link itself and does not follow it. A save that renamed its new file
    // over the link would leave a regular file here.
    for (const std::string& Link : Links) EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path(Link))) << Link;
    struct stat Info {};
    ASSERT_EQ(stat(Target.c_str(), &Info), 0);
    if (!Case.Dangling) {
        EXPECT_EQ(Info.st_mode & 07777, 0640u);
    }
    // The listing must match in order and in full, so a leftover temporary file would show as an
    // extra entry. For the chain of two it is files, link.spr, middle.spr.
    std::vector<std::string> Expected = Links;
    Expected.push_back("files");
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Folder.Entries(), Expected);
    EXPECT_EQ(TTemp_Folder::Entries_Of(Folder.Path("files")), std::vector<std::string>{"set.spr"});
}

INSTANTIATE_TEST_SUITE_P(Links, Text_Writer_Link,
                         testing::Values(TLink_Case{"Relative", {"files/set.spr"}, false},
                                         TLink_Case{"Absolute", {"ABSOLUTE"}, false},
                                         TLink_Case{"Chain_Of_Two", {"middle.spr", "files/set.spr"}, false},
                                         TLink_Case{"Dangling_Makes_The_Target", {"files/set.spr"}, true}),
                         [](const testing::TestParamInfo<TLink_Case>& Info) { return std::string(Info.param.Name); });

// The two links point at each other, so following them never arrives at a file. The message has to
// name the path that was asked for and carry the system's text for ELOOP, and both names must
// still be in the folder.
TEST(Text_Writer, A_Loop_Of_Links_Fails_Naming_The_Path) {
    TTemp_Folder Folder;
    std::filesystem::create_symlink("b.spr", Folder.Path("a.spr"));
    std::filesystem::create_symlink("a.spr", Folder.Path("b.spr"));
    const std::string Outcome = Write_Through(Folder.Path("a.spr"));
    EXPECT_NE(Outcome.find("\"" + Folder.Path("a.spr") + "\""), std::string::npos) << Outcome;
    EXPECT_NE(Outcome.find(std::strerror(ELOOP)), std::string::npos) << Outcome;
    EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"a.spr", "b.spr"}));
}

// The temporary file goes beside the target: a save through a link whose own
// folder takes no new file still goes through (as user 65534 when run as the
// superuser, whom no mode refuses).
// A node that is no file: a character device, also through a link, takes the
// bytes where it is and stays a device; a socket is refused, saying why.
TEST(Text_Writer, A_Device_Is_Written_Where_It_Is_And_A_Socket_Is_Refused) {
    TTemp_Folder Folder;
    const std::string Socket_Path = Folder.Path("sock");
    const TBound_Socket Socket(Socket_Path);
    // Without a socket at this path the save would simply create a file there, so the test stops
    // here if binding failed.
    ASSERT_TRUE(Socket.Bound()) << Socket_Path << ": " << std::strerror(errno);
    EXPECT_EQ(Write_Through(Socket_Path),
              "Cannot save \"" + Socket_Path + "\": it is a socket, which cannot be opened as a file.");

    const std::string Null = Folder.Path("null");
    // Making a device node usually needs the superuser. The skip leaves the test at this point,
    // but the socket has been checked by then.
    if (mknod(Null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "a character device cannot be made here (mknod: " << std::strerror(errno)
                     << "), so writing onto one is not tested";
    std::filesystem::create_symlink("null", Folder.Path("link"));
    for (const std::string& Path : {Null, Folder.Path("link")}) {
        EXPECT_EQ(Write_Through(Path), "saved") << Path;
        // symlink_status examines the node itself. Replacing it by rename, as is done for a
        // regular file, would turn the device into a file.
        EXPECT_TRUE(std::filesystem::is_character_file(std::filesystem::symlink_status(Null)));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path("link")));
    EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"link", "null", "sock"}));
}

TEST(Text_Writer, The_Temporary_File_Goes_Beside_The_Links_Target) {
    TTemp_Folder Folder;
    std::filesystem::create_directory(Folder.Path("links"));
    std::filesystem::create_directory(Folder.Path("files"));
    Write_Bytes(Folder.Path("files/set.spr"), "former\r\n");
    // A relative target counts from the folder that holds the link, so it leads up out of links
    // and down into files, whatever the working directory is.
    std::filesystem::create_symlink("../files/set.spr", Folder.Path("links/set.spr"));
    // Mode 0500 lets the owner list and enter the folder but not add or rename entries in it. A
    // temporary file placed beside the link would be refused; one beside the target is not. The
    // link has to exist before the mode is set.
    const TUser_Run Run = Run_As_Ordinary_User(
        Folder.Root(), [&] { chmod(Folder.Path("links").c_str(), 0500); },
        [&] { return Write_Through(Folder.Path("links/set.spr")); });
    // Where the run as an ordinary user is not possible the test is skipped with the reason, since
    // there is then no outcome to judge.
    if (!Run.Ran) GTEST_SKIP() << Run.Reason;
    EXPECT_EQ(Run.Outcome, "saved");
    EXPECT_EQ(Read_Bytes(Folder.Path("files/set.spr")), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path("links/set.spr")));
}

}  // namespace
