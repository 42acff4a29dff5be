// The files an export writes: which two paths name one file, and several files
// written all or none.

#include <gtest/gtest.h>

#include <QFile>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export/Export_File.h"
#include "spritefile/File_Test_Support.h"
#include "support/Temp_Folder.h"
#include "sysutils/SysUtils.h"

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

TEST(Export_File, Same_File_Sees_One_File_Under_Any_Name) {
    TTemp_Folder Folder;
    Write_Bytes(Folder.Path("a.spr"), "16,1\r\n");
    Write_Bytes(Folder.Path("b.spr"), "16,1\r\n");
    std::filesystem::create_directory(Folder.Path("sub"));
    std::filesystem::create_directory_symlink(Folder.Path("sub"), Folder.Path("sub_link"));
    std::filesystem::create_symlink(Folder.Path("a.spr"), Folder.Path("link.spr"));
    ASSERT_EQ(::link(Folder.Path("a.spr").c_str(), Folder.Path("hard.spr").c_str()), 0);
    struct TCase {
        std::string A, B;
        bool Same;
    };
    const TCase Cases[] = {
        {"a.spr", "a.spr", true},
        {"a.spr", "./a.spr", true},
        {"a.spr", "sub/../a.spr", true},
        {"a.spr", "link.spr", true},
        {"a.spr", "hard.spr", true},
        {"a.spr", "b.spr", false},
        {"a.spr", "new.spr", false},
        // Files not there yet: the same path, also through a linked folder.
        {"new.bas", "./new.bas", true},
        {"sub/new.bas", "sub_link/new.bas", true},
        {"sub/new.bas", "new.bas", false},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(Same_File(Q(Folder.Path(Case.A)), Q(Folder.Path(Case.B))), Case.Same) << Case.A << " " << Case.B;
    // A device is written, never replaced.
    EXPECT_FALSE(Same_File("/dev/null", "/dev/null"));
}

TEST(Export_File, Several_Files_Are_Written_All_Or_None) {
    TTemp_Folder Folder;
    const QString Main = Q(Folder.Path("game.bin"));
    const QString Side = Q(Folder.Path("game.bas"));
    Write_Bytes(Main.toStdString(), "the user's own file");
    // The side file's folder does not exist: the main file is left as it was.
    const QString Missing = Q(Folder.Path("no/game.bas"));
    QString Failed;
    EXPECT_THROW(Write_Export_Files({{Main, "blocks"}, {Missing, "index"}}, &Failed), EInOutError);
    EXPECT_EQ(Failed, Missing);
    EXPECT_EQ(Read_Bytes(Main.toStdString()), "the user's own file");
    // Two names of one file: refused before anything is written.
    std::filesystem::create_symlink(Main.toStdString(), Side.toStdString());
    EXPECT_THROW(Write_Export_Files({{Main, "blocks"}, {Side, "index"}}, &Failed), EInOutError);
    EXPECT_EQ(Failed, Side);
    EXPECT_EQ(Read_Bytes(Main.toStdString()), "the user's own file");
    EXPECT_EQ(Folder.Entries(), (std::vector<std::string>{"game.bas", "game.bin"})) << "no temporary file left";
    QFile::remove(Side);
    Write_Export_Files({{Main, "blocks"}, {Side, "index"}});
    EXPECT_EQ(Read_Bytes(Main.toStdString()), "blocks");
    EXPECT_EQ(Read_Bytes(Side.toStdString()), "index");
}

}  // namespace
