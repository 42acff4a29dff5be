// The tool's messages in the user's language, run as a shell runs it with LANG
// set: French shows the conversion error as the Maximite's editor showed it,
// every other language reads English.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Tool_Test_Support.h"

namespace {

TEST(Tool_Language, A_Bad_Header_Number_Is_Reported_In_The_Users_Language) {
    const QTemporaryDir Dir;
    const QString Path = Dir.filePath("bad.spr");
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("16,x\r\n");
    File.close();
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

}  // namespace
