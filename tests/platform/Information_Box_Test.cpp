// The information box: the real Qt box with its caption, plain text, icon and
// OK button, and the listener that stands in for it in tests.
#include "Platform_Test_Support.h"

#include "platform/Application.h"
#include "platform/Information_Box.h"

namespace {

// Runs both forms of Show_Information_Box, first against a real QMessageBox and then against a
// listener. In the first test the callback copies the box's properties into locals and presses OK,
// and the checks run once the call has returned. In the second test the listener collects the
// texts, so no answer has to be queued.
TEST(Platform_Information_Box, IsAnInformationBoxWithOkThatWaitsForTheAnswer) {
    struct TCase {
        QString Caption;  // empty: the form without a caption
        QString Expected_Caption;
    };
    for (const TCase& Case : {TCase{QString(), Application_Title()}, TCase{"Paste Sprite", "Paste Sprite"}}) {
        QString Caption, Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        bool Only_Ok = false;
        Qt::TextFormat Format = Qt::AutoText;
        // Has to be queued before the box is shown: the polling timer finds the box from within
        // the event loop that the blocking call runs.
        Answer_Next_Box([&](QMessageBox& Box) {
            Caption = Box.windowTitle();
            Text = Box.text();
            Icon = Box.icon();
            Format = Box.textFormat();
            Only_Ok = Box.buttons().size() == 1 && Box.button(QMessageBox::Ok) != nullptr;
            Box.button(QMessageBox::Ok)->click();
        });
        if (Case.Caption.isEmpty())
            Show_Information_Box(nullptr, QStringLiteral("<b>3</b> pixels"));
        else
            Show_Information_Box(nullptr, Case.Caption, QStringLiteral("<b>3</b> pixels"));
        EXPECT_EQ(Caption, Case.Expected_Caption);
        EXPECT_EQ(Text, "<b>3</b> pixels");
        // With the format left to detection the tags would be taken as markup; plain text shows
        // them literally.
        EXPECT_EQ(Format, Qt::PlainText);
        EXPECT_EQ(Icon, QMessageBox::Information);
        EXPECT_TRUE(Only_Ok);
    }
}

TEST(Platform_Information_Box, AListenerReceivesTheTextInsteadOfTheUser) {
    std::vector<QString> Seen;
    Set_Information_Listener([&](const QString& Text) { Seen.push_back(Text); });
    Show_Information_Box(nullptr, QStringLiteral("About Cellwright"), QStringLiteral("Cellwright"));
    Show_Information_Box(nullptr, QStringLiteral("loaded"));
    // The listener holds a reference to the local Seen, so it is removed before the test ends.
    Set_Information_Listener({});
    EXPECT_EQ(Seen, (std::vector<QString>{"Cellwright", "loaded"}));
}

}  // namespace
