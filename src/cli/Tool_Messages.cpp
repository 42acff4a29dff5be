// What Qt and libpng would print on standard error by themselves: Qt's
// messages reach the tool's handler, and libpng's own lines, which it writes
// straight to the stream, are held in a temporary file while an image is
// decoded or encoded. Both wait for the tool's error line to fold them in.

#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/Tool.h"

namespace {

// The messages held back since the last error line, in the order they came.
QStringList& Held_Messages() {
    static QStringList Messages;
    return Messages;
}

void Hold(const QString& Message) {
    const QString Line = Message.simplified();
    if (!Line.isEmpty() && !Held_Messages().contains(Line)) Held_Messages() << Line;
}

void Qt_Message(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Type == QtFatalMsg) {
        // Qt ends the process after a fatal message: it is the last line there is.
        Print_Error("Qt: " + Message.simplified());
        return;
    }
    Hold(Message);
}

}  // namespace

void Install_Message_Handler() { qInstallMessageHandler(Qt_Message); }

QString Take_Held_Messages() {
    constexpr qsizetype Most_Shown = 3;
    QStringList& Messages = Held_Messages();
    QString Text = Messages.mid(0, Most_Shown).join("; ");
    if (Messages.size() > Most_Shown) Text += QString("; %1 more").arg(Messages.size() - Most_Shown);
    Messages.clear();
    return Text;
}

TLibrary_Output_Held::TLibrary_Output_Held() {
    std::fflush(stderr);
    Held = std::tmpfile();
    if (Held == nullptr) return;
    Saved_Error = dup(STDERR_FILENO);
    if (Saved_Error < 0 || dup2(fileno(Held), STDERR_FILENO) < 0) {
        if (Saved_Error >= 0) close(Saved_Error);
        Saved_Error = -1;
        std::fclose(Held);
        Held = nullptr;
    }
}

TLibrary_Output_Held::~TLibrary_Output_Held() {
    if (Held == nullptr) return;
    std::fflush(stderr);
    dup2(Saved_Error, STDERR_FILENO);
    close(Saved_Error);
    std::rewind(Held);
    std::string Text;
    char Block[4096];
    // A few lines are all anyone reads; the rest of a flood is passed over.
    for (std::size_t Count; Text.size() < 64 * 1024 && (Count = std::fread(Block, 1, sizeof Block, Held)) > 0;)
        Text.append(Block, Count);
    std::fclose(Held);
    for (const QString& Line : QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())).split('\n'))
        Hold(Line);
}
