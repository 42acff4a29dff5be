// File -> Recent Files, kept in the user's settings under "Recent_Files".

#include "window/Recent_Files.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTextDocument>

#include <utility>

#include "platform/Run_Handler.h"
#include "window/Editor_Settings.h"

namespace {

const QString Recent_Files_Key = QStringLiteral("Recent_Files");

}  // namespace

TRecent_Files::TRecent_Files(QMenu& Menu, std::function<void(const QString& Path)> Open)
    : Menu(Menu), Open(std::move(Open)) {
    Menu.setToolTipsVisible(true);
    Fill_Menu();
}

QStringList TRecent_Files::Files() const {
    QStringList List = Editor_Settings().value(Recent_Files_Key).toStringList();
    List.removeAll(QString());
    return List.mid(0, Max_Files);
}

void TRecent_Files::Remember(const QString& Path) {
    const QString Full = QFileInfo(Path).absoluteFilePath();
    QStringList List = Files();
    List.removeAll(Full);
    List.prepend(Full);
    Editor_Settings().setValue(Recent_Files_Key, List.mid(0, Max_Files));
    Fill_Menu();
}

void TRecent_Files::Forget(const QString& Path) {
    QStringList List = Files();
    List.removeAll(Path);
    List.removeAll(QFileInfo(Path).absoluteFilePath());
    Editor_Settings().setValue(Recent_Files_Key, List);
    Fill_Menu();
}

void TRecent_Files::Fill_Menu() {
    // The former entries go once control is back in the event loop: one of
    // them may be the entry whose load is running now.
    for (QAction* Entry : Menu.actions()) {
        Menu.removeAction(Entry);
        Entry->deleteLater();
    }
    const QStringList List = Files();
    QStringList Names;
    for (const QString& Path : List) Names << QFileInfo(Path).fileName();
    for (int I = 0; I < List.size(); ++I) {
        const QString Path = List[I];
        // The name as it is, with "&" doubled so that it marks no shortcut;
        // where two entries share a name, the folder tells them apart.
        QString Name = Names[I];
        if (Names.count(Name) > 1) Name += QStringLiteral(" (%1)").arg(QFileInfo(Path).absolutePath());
        Name.replace(u'&', QStringLiteral("&&"));
        QAction* Entry = Menu.addAction(QStringLiteral("&%1 ").arg(I + 1) + Name);
        // The full path as plain text, also where it holds "<" or "&".
        Entry->setToolTip(Qt::convertFromPlainText(Path, Qt::WhiteSpaceNoWrap));
        Entry->setStatusTip(Path);
        Entry->setData(Path);
        QObject::connect(Entry, &QAction::triggered, &Menu,
                         [this, Path] { Run_Handler([this, Path] { Open(Path); }); });
    }
    Menu.setEnabled(!List.isEmpty());
}
