#include "platform/Run_Handler.h"

#include <QString>

#include <exception>

#include "platform/Dialogs.h"
#include "sysutils/SysUtils.h"

void Run_Handler(const TNotify_Handler& Handler) {
    if (!Handler) return;
    try {
        Handler();
    } catch (const Exception& E) {
        Show_Error_Box(QString::fromStdString(E.Message()));
    } catch (const std::exception& E) {
        Show_Error_Box(QString::fromUtf8(E.what()));
    }
}
