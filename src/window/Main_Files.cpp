// Load Sprites and Save Sprites: the file dialogs, the reader and writer of
// the sprite file, and bringing the window and the saved flag up to date.

#include "platform/Information_Box.h"
#include "spritefile/Sprite_File.h"
#include "window/Main.h"

// Reads File_Name into the store and the settings (a failed read changes
// nothing), then shows the loaded range from sprite 1. A change of the sprite
// size redraws the views whole, so no cell of the former size stays on screen.
// Characters of the file that are no colour are reported once, at the end.
void TForm1::Open_File() {
    const std::int32_t Former_Size = State.Sprite_Height;
    const TRead_Result Result = Read_Sprite_File(State);

    State.Sprites_Saved = true;
    State.Range_Question_Answered = false;
    if (Write_Range_Fields(State.First_Sprite, State.Last_Sprite)) {
        New_Settings();
    } else if (State.Sprite_Height != Former_Size) {
        Clear_Screen();
        Redraw_Grid();
    }
    State.Actual_Sprite = 1;
    Scroll_Actual_Sprite->Set_Position(1);
    Redraw_Act_Sprite();
    if (const std::string Report = Non_Colour_Message(State.File_Name, Result); !Report.empty())
        Show_Information_Box(this, QString::fromStdString(Report));
}

void TForm1::Save_File() { ::Save_File(State); }

bool TForm1::Load_May_Go_On() {
    return State.Sprites_Saved ||
           MessageBox(this, QStringLiteral("Are you sure you want to Load new Sprites without save the actual ones?"),
                      Warning_Caption) == IDYES;
}

void TForm1::Btn_LoadClick() {
    if (!Load_May_Go_On()) return;
    F_Open.Title = QStringLiteral("Load a Sprite file");
    if (!F_Open.Execute(this)) return;
    State.File_Name = F_Open.FileName.toStdString();
    Open_File();
}

void TForm1::Btn_SaveClick() {
    F_Save.Title = QStringLiteral("Save a Sprite File");
    if (!F_Save.Execute(this)) return;
    State.File_Name = F_Save.FileName.toStdString();
    Save_File();
    State.Sprites_Saved = true;
    State.Range_Question_Answered = false;
}
