#pragma once
// File -> Recent Files: the last files loaded or saved, newest first, kept in
// the user's settings, and the menu that lists them, one entry each, named by
// the file (and its folder where two share a name), its full path as the tip.

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

class TRecent_Files {
public:
    static constexpr int Max_Files = 8;
    // Fills Menu; an entry chosen runs Open with its path.
    TRecent_Files(QMenu& Menu, std::function<void(const QString& Path)> Open);

    // The files, newest first, at most Max_Files.
    QStringList Files() const;
    // Path heads the list.
    void Remember(const QString& Path);
    // Path leaves the list.
    void Forget(const QString& Path);

private:
    void Fill_Menu();

    QMenu& Menu;
    std::function<void(const QString& Path)> Open;
};
