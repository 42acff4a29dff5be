// The program file's path and title, the window font and the window's frame.
#include "Platform_Test_Support.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include "platform/Application.h"

namespace {

TEST(Platform_Application, The_Folder_Of_A_Path_Keeps_Its_Last_Separator) {
    const std::pair<QString, QString> Cases[] = {
        {"/usr/bin/cellwright", "/usr/bin/"}, {"/cellwright", "/"}, {"/a/b/", "/a/b/"}, {"cellwright", ""}, {"", ""},
    };
    for (const auto& [Path, Folder] : Cases) EXPECT_EQ(Extract_File_Path(Path), Folder) << Path.toStdString();
}

// The boxes carry the program's name, whatever the program file is called.
TEST(Platform_Application, The_Title_Is_The_Programs_Name) {
    EXPECT_TRUE(QFileInfo(ExeName()).isAbsolute());
    EXPECT_TRUE(ExeName().endsWith(QStringLiteral("/cellwright_platform_tests")));
    EXPECT_EQ(Application_Title(), QStringLiteral("Cellwright"));
}

TEST(Platform_Application, The_Window_Font_Is_Tahoma_11_Pixels_When_Installed) {
    const QFont Font = Window_Font();
    EXPECT_EQ(Font.pixelSize(), 11);
    if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    EXPECT_EQ(QFontInfo(Font).family(), QStringLiteral("Tahoma"));
}

TEST(Platform_Application, The_Window_Has_A_Fixed_Client_Area_And_Only_A_Close_Box) {
    TForm Form(608, 464, QStringLiteral("Cellwright for Colour Maximite"));
    Form.menuBar()->addMenu(QStringLiteral("File"));
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    // The client area keeps its size below the menu bar; the window grows by
    // the menu bar's height and cannot be resized.
    EXPECT_EQ(Form.Client()->size(), QSize(608, 464));
    EXPECT_EQ(Form.centralWidget(), Form.Client());
    const int Bar = Form.menuBar()->height();
    EXPECT_GT(Bar, 0);
    EXPECT_EQ(Form.Client()->geometry().topLeft(), QPoint(0, Bar));
    EXPECT_EQ(Form.size(), QSize(608, 464 + Bar));
    EXPECT_EQ(Form.minimumSize(), Form.size());
    EXPECT_EQ(Form.maximumSize(), Form.size());
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Cellwright for Colour Maximite"));
    const Qt::WindowFlags Flags = Form.windowFlags();
    EXPECT_EQ(Flags & Qt::WindowType_Mask, Qt::Window);  // a normal window with a taskbar entry, not a tool window
    EXPECT_TRUE(Flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form.font().pixelSize(), 11);
}

}  // namespace
