/*
 * Runs event handlers and turns an error escaping one into text for the error box. Both entry
 * points share the catching step and differ only in when the box appears.
 */
#include "platform/Run_Handler.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <exception>
#include <optional>

#include "platform/Dialogs.h"
#include "sysutils/SysUtils.h"

namespace {

// Runs Handler; the message of an error escaping it, or none.
std::optional<QString> Error_Of(const TNotify_Handler& Handler) {
    if (!Handler) return std::nullopt;
    try {
        Handler();
    } catch (const Exception& E) {
        return QString::fromStdString(E.Message());
    } catch (const std::exception& E) {
        return QString::fromUtf8(E.what());
    }
    return std::nullopt;
}

}  // namespace

void Run_Handler(const TNotify_Handler& Handler) {
    if (const std::optional<QString> Message = Error_Of(Handler)) Show_Error_Box(*Message);
}

void Run_Handler_Showing_Error_Later(const TNotify_Handler& Handler) {
    // The timer fires after this function has returned, so the lambda carries its own copy of the
    // text. A zero delay waits just until control is back in the event loop.
    if (const std::optional<QString> Message = Error_Of(Handler))
        QTimer::singleShot(0, QCoreApplication::instance(), [Text = *Message] { Show_Error_Box(Text); });
}
