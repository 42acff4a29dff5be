// The baseline of the tool's start-up: a program linked to Qt GUI (and so to
// Qt Core) that does nothing. Making an empty image keeps the linker from
// dropping the library.

#include <QImage>

int main() {
    const QImage Image;
    return Image.isNull() ? 0 : 1;
}
