// The information box: the real Qt box with its caption, text, icon and OK
// button, and the listener that stands in for it in tests.
#include "Platform_Test_Support.h"

#include "platform/Info_Box.h"

namespace {

TEST(Platform_Info_Box, IsAnInformationBoxWithOkThatWaitsForTheAnswer) {
    QString Caption, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool Only_Ok = false;
    Answer_Next_Box([&](QMessageBox& Box) {
        Caption = Box.windowTitle();
        Text = Box.text();
        Icon = Box.icon();
        Only_Ok = Box.buttons().size() == 1 && Box.button(QMessageBox::Ok) != nullptr;
        Box.button(QMessageBox::Ok)->click();
    });
    Show_Info_Box(nullptr, QStringLiteral("Paste Sprite"), QStringLiteral("3 pixels"));
    EXPECT_EQ(Caption, "Paste Sprite");
    EXPECT_EQ(Text, "3 pixels");
    EXPECT_EQ(Icon, QMessageBox::Information);
    EXPECT_TRUE(Only_Ok);
}

TEST(Platform_Info_Box, AListenerReceivesTheBoxInsteadOfTheUser) {
    std::vector<std::pair<QString, QString>> Seen;
    Set_Info_Listener([&](const QString& Caption, const QString& Text) { Seen.emplace_back(Caption, Text); });
    Show_Info_Box(nullptr, QStringLiteral("About Cellwright"), QStringLiteral("Cellwright"));
    Set_Info_Listener({});
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].first, "About Cellwright");
    EXPECT_EQ(Seen[0].second, "Cellwright");
}

}  // namespace
