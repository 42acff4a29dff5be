// The error boxes say what is wrong and what to do: a text file whose first
// line holds a comma is named as no sprite file, with the line read as its
// header.

#include "Window_Fixture.h"
#include "support/Temp_Folder.h"

namespace {

class Error_Messages_Test : public Window_Test {
protected:
    TTemp_Folder Folder;
};

TEST_F(Error_Messages_Test, A_Text_File_Is_Named_As_No_Sprite_File) {
    const QString File = Write_File(QDir(QString::fromStdString(Folder.Path(""))), "letter.txt",
                                    "Hello, world\r\nHow are you?\r\n");
    Dialog_Answers.push_back(File);
    Click(Form->Btn_Load);
    EXPECT_EQ(Take_Errors(), std::vector<std::string>{"\"" + File.toStdString() +
                                                      "\" is not a sprite file: its line 1, \"Hello, world\", is no "
                                                      "header (\"Hello\" is not a valid integer value). Open a sprite "
                                                      "file, or make that line a header such as \"16,4\"."});
    EXPECT_EQ(State->Last_Sprite, 30);
}

}  // namespace
