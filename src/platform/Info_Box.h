#pragma once
// The information box of the stand-in: a message with an information icon and
// an OK button, for the Help boxes and the notes of Paste Sprite. It goes
// through a replaceable listener so that tests can read it; by default the
// real Qt box is shown.

#include <QString>
#include <QWidget>

#include <functional>

// Shows Text in a box captioned Caption and waits for OK.
void Show_Info_Box(QWidget* Parent, const QString& Caption, const QString& Text);

// Receives the box's caption and text in place of showing it; an empty function
// restores the real box.
using TInfo_Listener = std::function<void(const QString& Caption, const QString& Text)>;
void Set_Info_Listener(TInfo_Listener Listener);
