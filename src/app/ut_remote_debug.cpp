#include "ut_remote_debug.h"

#include "core/errors.h"

#include <QtGlobal>
#include <cstdio>
#include <exception>

namespace brindle {
namespace {

QtMessageHandler previousMessageHandler = nullptr;
std::terminate_handler previousTerminate = nullptr;

void messageHook(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousMessageHandler) {
        previousMessageHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    QVariantMap event{{QStringLiteral("message"), message},
                      {QStringLiteral("library"), QString::fromUtf8(context.category ? context.category : "default")},
                      {QStringLiteral("stack"), QString()}};
    if (context.file) {
        event.insert(QStringLiteral("context"),
                     QStringLiteral("%1:%2").arg(QString::fromUtf8(context.file)).arg(context.line));
    }
    UtRemoteDebug::instance().report(event);
}

void terminateHook()
{
    QString message = QStringLiteral("terminate called");
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            message = failureText(error);
        } catch (...) {
            message = QStringLiteral("unknown exception");
        }
    }
    UtRemoteDebug::instance().report({{QStringLiteral("message"), message}, {QStringLiteral("stack"), QString()}});
    if (previousTerminate) {
        previousTerminate();
    }
    std::abort();
}

} // namespace

UtRemoteDebug& UtRemoteDebug::instance()
{
    static UtRemoteDebug hook;
    return hook;
}

void UtRemoteDebug::installGlobalErrorHandlers()
{
    UtRemoteDebug& hook = instance();
    if (hook.m_handlersInstalled) {
        return;
    }
    hook.m_handlersInstalled = true;
    previousMessageHandler = qInstallMessageHandler(messageHook);
    previousTerminate = std::set_terminate(terminateHook);
}

void UtRemoteDebug::report(const QVariantMap& event)
{
    if (m_sink) {
        m_sink(event);
    }
}

} // namespace brindle
