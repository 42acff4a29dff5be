// The names of the model's tables that the window shows in the user's
// language (the targets in the menu and the combo box, the colours in the
// palette's tool tips and the Transparent Colour menu): listed here for the
// translation, which the window looks them up in by their English text.

#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char* Model_Texts[] = {
    QT_TRANSLATE_NOOP("TForm1", "Colour Maximite"),
    QT_TRANSLATE_NOOP("TForm1", "Colour Maximite 2 (also MMBasic for Windows)"),
    QT_TRANSLATE_NOOP("TForm1", "PicoMite (mode 0)"),
    QT_TRANSLATE_NOOP("TForm1", "PicoMite (mode 1, the RGB121 order)"),
    QT_TRANSLATE_NOOP("TForm1", "MMBasic for Linux"),
    QT_TRANSLATE_NOOP("TForm1", "transparent"),
    QT_TRANSLATE_NOOP("TForm1", "black"),
    QT_TRANSLATE_NOOP("TForm1", "blue"),
    QT_TRANSLATE_NOOP("TForm1", "green"),
    QT_TRANSLATE_NOOP("TForm1", "cyan"),
    QT_TRANSLATE_NOOP("TForm1", "red"),
    QT_TRANSLATE_NOOP("TForm1", "magenta"),
    QT_TRANSLATE_NOOP("TForm1", "yellow"),
    QT_TRANSLATE_NOOP("TForm1", "white"),
    QT_TRANSLATE_NOOP("TForm1", "myrtle"),
    QT_TRANSLATE_NOOP("TForm1", "cobalt"),
    QT_TRANSLATE_NOOP("TForm1", "midgreen"),
    QT_TRANSLATE_NOOP("TForm1", "cerulean"),
    QT_TRANSLATE_NOOP("TForm1", "rust"),
    QT_TRANSLATE_NOOP("TForm1", "fuchsia"),
    QT_TRANSLATE_NOOP("TForm1", "brown"),
    QT_TRANSLATE_NOOP("TForm1", "lilac"),
    QT_TRANSLATE_NOOP("TForm1", "light grey"),
    QT_TRANSLATE_NOOP("TForm1", "grey"),
    QT_TRANSLATE_NOOP("TForm1", "orange"),
    QT_TRANSLATE_NOOP("TForm1", "pink"),
    QT_TRANSLATE_NOOP("TForm1", "gold"),
    QT_TRANSLATE_NOOP("TForm1", "salmon"),
    QT_TRANSLATE_NOOP("TForm1", "beige"),
};

}  // namespace
