#pragma once
// File -> Export and File -> Import: each asks the options of the command that
// writes or reads the same file (the sprites preset to the working range, the
// target to the set's, the rest as last time), then for the file, and writes
// exactly what the command writes with those options: to-png, to-bmp (with
// --table), to-blit (a binary's index beside it, as .bas) and to-basic. The
// import cuts a PNG or BMP sheet as from-png cuts it, into the sprites from a
// number on, as one undo step; the set grows to the sheet's sprite size and the
// working range to the last sprite imported. The window holds the menus.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "document/Sprite_Document.h"
#include "model/Variables.h"
#include "platform/Dialogs.h"

class QWidget;
class TExport_Dialog;
struct TSheet_Layout;

class TExport_Commands {
    // The window's texts: translated in its context.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Window is the parent of the dialogs and boxes; Prepare_File_Dialog gives
    // a file dialog the folder and filters the window's dialogs open with.
    TExport_Commands(QWidget& Window, TEditor_State& State, TSprite_Document& Document,
                     std::function<void(TFile_Dialog&)> Prepare_File_Dialog);

    void Png_Click();
    void Bmp_Click();
    void Blit_Click();
    void Basic_Click();
    void Import_Sheet_Click();

private:
    std::unique_ptr<TExport_Dialog> Export_Dialog(const QString& Title, const QString& Group);
    void Add_Sheet_Options(TExport_Dialog& Dialog);
    TSheet_Layout Export_Layout(const TExport_Dialog& Dialog) const;
    TTarget_Setting Export_Target(const TExport_Dialog& Dialog) const;
    std::optional<QString> Ask_Export_File(const QString& Title, const QString& Filter, const QString& Extension);
    void Show_Export_Warnings(const QString& Caption, const QStringList& Warnings);
    // True when the side file Path (a sheet's table, a binary's index) may be
    // written: it does not exist, or the user answers Yes to Question (its %1
    // the path). The save dialog asks only about the file it names.
    bool May_Write_Side_File(const QString& Path, const QString& Question);
    // The set's file, or "sprites.spr" for a set without one: the names of its exports.
    QString Set_File_Name() const;

    QWidget& Window;
    TEditor_State& State;
    TSprite_Document& Document;
    std::function<void(TFile_Dialog&)> Prepare_File_Dialog;
};
