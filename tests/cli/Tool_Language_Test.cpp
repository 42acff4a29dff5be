// The tool's messages in the user's language, run as a shell runs it with LANG
// set: French shows the conversion error as the Maximite's editor showed it,
// and the exports' errors and warnings in French; every other language reads
// English.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Tool_Test_Support.h"

namespace {

// The path of a file Name in Dir that holds Bytes.
QString Written_File(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes) {
    const QString Path = Dir.filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
    return Path;
}

TEST(Tool_Language, A_Bad_Header_Number_Is_Reported_In_The_Users_Language) {
    const QTemporaryDir Dir;
    const QString Path = Written_File(Dir, "bad.spr", "16,x\r\n");
    const struct {
        const char* Lang;
        const char* Message;
    } Cases[] = {
        {"fr_FR.UTF-8", "''x'' n'est pas une valeur enti\u00e8re valide"},
        {"fr_CA.UTF-8", "''x'' n'est pas une valeur enti\u00e8re valide"},
        {"en_GB.UTF-8", "\"x\" is not a valid integer value"},
        {"C.UTF-8", "\"x\" is not a valid integer value"},
        {"de_DE.UTF-8", "\"x\" is not a valid integer value"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Lang);
        const TTool_Run Run = Run_Tool({"info", Path}, {}, {}, Language_Environment(Case.Lang));
        EXPECT_EQ(Run.Exit, 1);
        ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
        EXPECT_TRUE(Run.Err_Lines().front().contains(QString::fromUtf8(Case.Message))) << Run.Errors();
    }
}

// The export layer's texts: an error and a warning of to-blit, each one
// sentence of the language with its numbers and names (the colour's too).
TEST(Tool_Language, The_Exports_Errors_And_Warnings_Are_In_The_Users_Language) {
    const QTemporaryDir Dir;
    const QString Path = Written_File(Dir, "hex.spr", "16,1\r\n0123456789ABCDEF\r\n");
    const QString Out = Dir.filePath("out.bas");
    const struct {
        const char* Lang;
        const char* Error;
        const char* Warning;
    } Cases[] = {
        {"fr_FR.UTF-8",
         ": la case (8, 0) du sprite 1 est gris clair (8), une couleur sans code RGB121, comme 7 autres cases : BLIT "
         "MEMORY ne dessine que les seize couleurs RGB121 (--nearest prend la plus proche)",
         ": avertissement : 8 cases de couleurs sans code RGB121 prises au code le plus proche, la premi\u00e8re "
         "\u00e9tant la case (8, 0) du sprite 1, gris clair (8)"},
        {"C.UTF-8",
         ": cell (8, 0) of sprite 1 is light grey (8), a colour with no RGB121 code, and so are 7 other cells: BLIT "
         "MEMORY draws only the sixteen RGB121 colours (--nearest takes the nearest)",
         ": warning: 8 cells of colours with no RGB121 code taken to the nearest code, the first cell (8, 0) of "
         "sprite 1 is light grey (8)"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Lang);
        const QProcessEnvironment Environment = Language_Environment(Case.Lang);
        const TTool_Run Refused = Run_Tool({"to-blit", Path, Out, "--target", "cmm2"}, {}, {}, Environment);
        EXPECT_EQ(Refused.Exit, 1);
        ASSERT_EQ(Refused.Err_Lines().size(), 1) << Refused.Errors();
        EXPECT_EQ(Refused.Err_Lines()[0], "cellwright-tool: " + Path + QString::fromUtf8(Case.Error));
        const TTool_Run Nearest = Run_Tool({"to-blit", Path, Out, "--target", "cmm2", "--nearest"}, {}, {},
                                           Environment);
        EXPECT_EQ(Nearest.Exit, 0) << Nearest.Errors();
        ASSERT_FALSE(Nearest.Err_Lines().isEmpty());
        EXPECT_EQ(Nearest.Err_Lines()[0], "cellwright-tool: " + Path + QString::fromUtf8(Case.Warning));
    }
}

// The sheet layer's texts under from-png: a side that does not fit the sprites.
TEST(Tool_Language, A_Sheets_Error_Is_In_The_Users_Language) {
    const QTemporaryDir Dir;
    const QString Set = Written_File(Dir, "hex.spr", "16,1\r\n0123456789ABCDEF\r\n");
    const QString Sheet = Dir.filePath("hex.png");
    ASSERT_EQ(Run_Tool({"to-png", Set, Sheet, "--scale", "2"}).Exit, 0);
    const struct {
        const char* Lang;
        const char* Error;
    } Cases[] = {
        {"fr_FR.UTF-8",
         ": la largeur de 32 pixels de la planche n'est pas un multiple de la taille de sprite 10 (5 cases \u00e0 "
         "l'\u00e9chelle 2)"},
        {"C.UTF-8", ": the sheet's width of 32 pixels is no multiple of the sprite size 10 (5 cells at scale 2)"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Lang);
        const TTool_Run Run = Run_Tool({"from-png", Sheet, Dir.filePath("out.spr"), "--size", "5", "--scale", "2"}, {},
                                       {}, Language_Environment(Case.Lang));
        EXPECT_EQ(Run.Exit, 1);
        ASSERT_EQ(Run.Err_Lines().size(), 1) << Run.Errors();
        EXPECT_EQ(Run.Err_Lines()[0], "cellwright-tool: " + Sheet + QString::fromUtf8(Case.Error));
    }
}

}  // namespace
