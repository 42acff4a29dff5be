// The document's own file work, without a window: a load reads the file at
// its path as one step that takes the file's cells, target, comment lines,
// bounded range and name and leaves the set saved, also from bytes read
// beforehand (a FIFO's); a failed load changes nothing; a save writes the set
// with its target and comment lines to its path and makes that file the set's.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "document/Sprite_Document.h"
#include "spritefile/Sprite_File.h"
#include "support/Temp_Folder.h"
#include "sysutils/SysUtils.h"

namespace {

class Document_Files_Test : public testing::Test {
protected:
    TEditor_State State;
    TSprite_Document Document{State};
    TTemp_Folder Folder;

    std::string Write(const std::string& Name, const std::string& Bytes) {
        const std::string Path = Folder.Path(Name);
        std::ofstream(Path, std::ios::binary) << Bytes;
        return Path;
    }
    static std::string Read(const std::string& Path) {
        std::ifstream File(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    }
    static QString Q(const std::string& Path) { return QString::fromStdString(Path); }
};

TEST_F(Document_Files_Test, Load_Is_One_Step_Taking_Cells_Target_Comments_Range_And_Name) {
    int Set_Changes = 0;
    QObject::connect(&Document, &TSprite_Document::Set_Changed, [&] { ++Set_Changes; });
    State.Sprites[1][0][0] = clRed;
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set&) {});
    // A header whose last sprite lies past the store: the range is bounded as a typed one.
    const std::string Path = Write("ship.spr", "'Target: PicoMite mode 0\r\n'a comment\r\n2,300\r\n10\r\n01\r\n");
    // The state's own field names another file: the document reads the path it is given.
    State.File_Name = Folder.Path("other.spr");
    const TRead_Result Result = Document.Load(Q(Path), QStringLiteral("Load Sprites"), State.Actual_Sprite);
    EXPECT_EQ(Result.Header_Count, 300);
    EXPECT_EQ(State.Sprite_Width, 2);
    EXPECT_EQ(State.Sprites[1][0][0], clBlue);
    EXPECT_EQ(State.Sprites[1][1][1], clBlue);
    EXPECT_EQ(State.First_Sprite, 1);
    EXPECT_EQ(State.Last_Sprite, Max_Sprite_Number);
    EXPECT_EQ(Document.Target().Target, TTarget::Picomite);
    EXPECT_EQ(Document.Comments(), std::vector<std::string>{"'a comment"});
    EXPECT_EQ(Document.File(), Q(Path));
    EXPECT_TRUE(Document.Is_Saved());
    EXPECT_TRUE(State.Sprites_Saved);
    EXPECT_EQ(Set_Changes, 1);
    EXPECT_EQ(Document.History().count(), 2);
    EXPECT_EQ(Document.History().undoText(), QStringLiteral("Load Sprites"));
    // Its undo gives back the cells, the size, the target and the file from before.
    Document.History().undo();
    EXPECT_EQ(State.Sprites[1][0][0], clRed);
    EXPECT_EQ(State.Sprite_Width, 16);
    EXPECT_EQ(Document.Target().Target, TTarget::Cmm1);
    EXPECT_TRUE(Document.File().isEmpty());
}

TEST_F(Document_Files_Test, Load_Of_Bytes_Read_Beforehand_Takes_Them_Under_The_Path) {
    // A FIFO's bytes, read by the window before the step: no file lies at the path.
    const QString Path = Q(Folder.Path("pipe"));
    Document.Load(Path, QStringLiteral("Load Sprites"), 1, std::string("1,1\r\n7\r\n"));
    EXPECT_EQ(State.Sprite_Width, 1);
    EXPECT_EQ(State.Sprites[1][0][0], clWhite);
    EXPECT_EQ(Document.File(), Path);
    EXPECT_TRUE(Document.Is_Saved());
}

TEST_F(Document_Files_Test, Failed_Load_Changes_Nothing_Is_No_Step_And_Names_Its_Path) {
    const std::string No_Header = Write("notes.txt", "just some text\r\n");
    for (const std::string& Path : {Folder.Path("missing.spr"), No_Header}) {
        const TEditor_State Before = State;
        try {
            Document.Load(Q(Path), QStringLiteral("Load Sprites"), 1);
            ADD_FAILURE() << Path << " loaded";
        } catch (const Exception& Error) {
            EXPECT_NE(Error.Message().find(Path), std::string::npos) << Error.Message();
        }
        EXPECT_TRUE(State == Before);
        EXPECT_EQ(Document.History().count(), 0);
        EXPECT_TRUE(Document.File().isEmpty());
    }
}

TEST_F(Document_Files_Test, Save_Writes_Target_And_Comments_To_Its_Path_And_Makes_The_Set_Saved) {
    const std::string Loaded = Write("in.spr", "'Target: PicoMite mode 0\r\n'mine\r\n2,1\r\n8 \r\n \r\n");
    Document.Load(Q(Loaded), QStringLiteral("Load Sprites"), 1);
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set& Set) { Set.Sprites[1][1][1] = clRed; });
    EXPECT_FALSE(Document.Is_Saved());
    const std::string Path = Folder.Path("saved.spr");
    Document.Save(Q(Path));
    EXPECT_TRUE(Document.Is_Saved());
    EXPECT_EQ(Document.File(), Q(Path));
    EXPECT_EQ(Read(Path), "'CellWrt Generated Sprites\r\n'" + Path +
                              "\r\n'Target: PicoMite mode 0\r\n'mine\r\n2,1\r\n8 \r\n 4\r\n");
    // A write that fails leaves the set unsaved and its file as it was.
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set& Set) { Set.Sprites[1][1][1] = clBlue; });
    EXPECT_THROW(Document.Save(Q(Folder.Path("no folder/saved.spr"))), EInOutError);
    EXPECT_FALSE(Document.Is_Saved());
    EXPECT_EQ(Document.File(), Q(Path));
}

TEST_F(Document_Files_Test, Write_To_A_Destination_Names_The_Path_And_Leaves_The_Set_As_It_Was) {
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set& Set) { Set.Sprites[1][0][0] = clRed; });
    const std::string Bytes_Path = Folder.Path("bytes.spr");
    Document.Write(QStringLiteral("/somewhere/pipe"), Bytes_Path);
    const std::string Bytes = Read(Bytes_Path);
    EXPECT_EQ(Bytes.substr(0, Bytes.find("16,30")), "'CellWrt Generated Sprites\r\n'/somewhere/pipe\r\n");
    EXPECT_FALSE(Document.Is_Saved());
    EXPECT_TRUE(Document.File().isEmpty());
}

}  // namespace
