// The document's own file work, without a window: a load is one step that
// takes the file's cells, target, comment lines, bounded range and name and
// leaves the set saved, a failed load changes nothing, and a save makes its
// file the set's and the set saved.

#include <gtest/gtest.h>

#include <fstream>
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
    TRead_Result Load(const std::string& Path) {
        State.File_Name = Path;
        return Document.Load(
            QString::fromStdString(Path), QStringLiteral("Load Sprites"), [this] { return Read_Sprite_File(State); },
            State.Actual_Sprite);
    }
};

TEST_F(Document_Files_Test, Load_Is_One_Step_Taking_Cells_Target_Range_And_Name) {
    int Set_Changes = 0;
    QObject::connect(&Document, &TSprite_Document::Set_Changed, [&] { ++Set_Changes; });
    State.Sprites[1][0][0] = clRed;
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set&) {});
    // A header whose last sprite lies past the store: the range is bounded as a typed one.
    const std::string Path = Write("ship.spr", "'a comment\r\n2,300\r\n10\r\n01\r\n");
    const TRead_Result Result = Load(Path);
    EXPECT_EQ(Result.Header_Count, 300);
    EXPECT_EQ(State.Sprite_Width, 2);
    EXPECT_EQ(State.Sprites[1][0][0], clBlue);
    EXPECT_EQ(State.Sprites[1][1][1], clBlue);
    EXPECT_EQ(State.First_Sprite, 1);
    EXPECT_EQ(State.Last_Sprite, Max_Sprite_Number);
    EXPECT_EQ(Document.File(), QString::fromStdString(Path));
    EXPECT_TRUE(Document.Is_Saved());
    EXPECT_TRUE(State.Sprites_Saved);
    EXPECT_EQ(Set_Changes, 1);
    EXPECT_EQ(Document.History().count(), 2);
    EXPECT_EQ(Document.History().undoText(), QStringLiteral("Load Sprites"));
    // Its undo gives back the cells, the size and the file from before.
    Document.History().undo();
    EXPECT_EQ(State.Sprites[1][0][0], clRed);
    EXPECT_EQ(State.Sprite_Width, 16);
    EXPECT_TRUE(Document.File().isEmpty());
}

TEST_F(Document_Files_Test, Failed_Load_Changes_Nothing_And_Is_No_Step) {
    State.File_Name = Folder.Path("missing.spr");
    const TEditor_State Before = State;
    EXPECT_THROW(Load(State.File_Name), Exception);
    EXPECT_TRUE(State == Before);
    EXPECT_EQ(Document.History().count(), 0);
    EXPECT_TRUE(Document.File().isEmpty());
}

TEST_F(Document_Files_Test, Save_Makes_Its_File_The_Sets_And_The_Set_Saved) {
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set& Set) { Set.Sprites[1][3][4] = clRed; });
    EXPECT_FALSE(Document.Is_Saved());
    State.File_Name = Folder.Path("saved.spr");
    Document.Save(QString::fromStdString(State.File_Name), [this] { Save_File(State, Document.Target()); });
    EXPECT_TRUE(Document.Is_Saved());
    EXPECT_EQ(Document.File(), QString::fromStdString(State.File_Name));
    TEditor_State Again;
    Again.File_Name = State.File_Name;
    Read_Sprite_File(Again);
    EXPECT_EQ(Again.Sprites[1][3][4], clRed);
    // A write that fails leaves the set unsaved and the file as it was.
    Document.Edit_Sprite(1, QStringLiteral("Paint"), [](TSprite_Set& Set) { Set.Sprites[1][3][4] = clBlue; });
    EXPECT_THROW(Document.Save(QStringLiteral("/elsewhere.spr"), [] { throw EInOutError("no room"); }), EInOutError);
    EXPECT_FALSE(Document.Is_Saved());
    EXPECT_EQ(Document.File(), QString::fromStdString(State.File_Name));
}

}  // namespace
