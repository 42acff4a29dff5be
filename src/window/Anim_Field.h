#pragma once
// A field of the animation's frames (Animate from, Animate to): a sprite
// number of 0 to 255 that takes effect at each keystroke that leaves one in
// the field, kept as the field's last number text. A number outside 0 to 255
// is refused on the window's status line.

#include <QCoreApplication>
#include <QString>

#include <cstdint>

class QMainWindow;
class TEdit;

class TAnim_Field {
    // The window's texts: translated in its context.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Field's number goes into Frame; Window shows the refusals. Field gets
    // its tool tip with the range.
    TAnim_Field(TEdit& Field, std::int32_t& Frame, QMainWindow& Window);

    // A keystroke: a text that is not yet a number changes nothing.
    void Changed();
    // The editing finished: a text that is no whole number goes back to the
    // last number text and is reported once with the conversion error; a
    // number outside 0 to 255 goes back too, told on the status line.
    void Finished();

    // The frames an animation runs through are sprites of the store, 0 to 255.
    static bool Is_Frame(std::int32_t Number);
    // Text, a number outside 0 to 255, refused on Window's status line.
    static void Refuse(QMainWindow& Window, const QString& Text);

private:
    TEdit& Field;
    std::int32_t& Frame;
    QMainWindow& Window;
    QString Number_Text;
};
