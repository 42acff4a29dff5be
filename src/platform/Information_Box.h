#pragma once
// The information box: a report after a command that completed, such as a load
// that passed over characters of its file. Like the other boxes it goes through
// a replaceable listener so that tests can read it; by default the real Qt box
// is shown.

#include <QString>
#include <QWidget>

#include <functional>

// An information icon, an OK button, the application's title as caption and
// Text as plain text (a path may hold anything, markup included).
void Show_Information_Box(QWidget* Parent, const QString& Text);
// The same with Caption in place of the application's title (the Help boxes,
// the notes of Paste Sprite).
void Show_Information_Box(QWidget* Parent, const QString& Caption, const QString& Text);

// Receives the box's text in place of showing it; an empty function restores
// the real box.
using TInformation_Listener = std::function<void(const QString& Text)>;
void Set_Information_Listener(TInformation_Listener Listener);
