// Entry of the Qt test suites: a QApplication on the offscreen platform (unless
// QT_QPA_PLATFORM says otherwise), then every GoogleTest case. Listing the cases
// needs no application. The user's settings (recent files) go to a temporary
// folder, never into the real user's.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

int main(int Argc, char** Argv) {
    testing::InitGoogleTest(&Argc, Argv);
    for (int I = 1; I < Argc; ++I)
        if (std::strcmp(Argv[I], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(Argc, Argv);
    const QTemporaryDir Settings_Folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings_Folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings_Folder.path());
    // The recovery copies too, unless a test that runs this program as a
    // second editor names the folder of the first.
    const QTemporaryDir State_Folder;
    if (qEnvironmentVariableIsEmpty("CELLWRIGHT_TEST_STATE_HOME"))
        qputenv("XDG_STATE_HOME", State_Folder.path().toLocal8Bit());
    else
        qputenv("XDG_STATE_HOME", qgetenv("CELLWRIGHT_TEST_STATE_HOME"));
    return RUN_ALL_TESTS();
}
