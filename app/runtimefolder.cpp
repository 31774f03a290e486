#include "runtimefolder.h"

#include <QString>
#include <QtGlobal>

namespace runtimefolder {
namespace {

QtMessageHandler g_next = nullptr;

void withoutUnsetWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    g_next(type, context, message);
}

} // namespace

void keepUnsetWarningOff()
{
    g_next = qInstallMessageHandler(withoutUnsetWarning);
}

} // namespace runtimefolder
