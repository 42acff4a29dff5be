#pragma once
// The status line after a load: what the file loaded last holds that the user
// should know of while the set is shown (a header that counts fewer sprites
// than its rows make, characters 8 to F, named as the target in force shows
// them, and each target line read in part or not followed). While the line
// shows it, it follows a change of the document's target itself.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "document/Sprite_Document.h"

class QMainWindow;

class TLoad_Status_Line {
    // The window's texts: translated in its context.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TLoad_Status_Line(QMainWindow& Window, const TSprite_Document& Document);
    // The line for the load that found Result; the window's status bar is
    // made only for a file that needs it, and cleared otherwise.
    void Show(const TRead_Result& Result);
    // The text on the line, empty when none.
    const QString& Shown() const { return Shown_; }

private:
    QString Text() const;
    void Follow_Target();

    QMainWindow& Window;
    const TSprite_Document& Document;
    bool Sixteen_Colours = false;
    std::int32_t Header_Count = 0;
    std::int32_t Rows_Make = 0;
    QStringList Target_Line_Notes;  // one a target line read in part or not followed
    QString Shown_;
};
