#include "brindle_application.h"

#include "core/errors.h"
#include "ut_remote_debug.h"

#include <QPalette>

namespace brindle {

BrindleApplication::BrindleApplication(int& argc, char** argv) : QGuiApplication(argc, argv) {}

bool BrindleApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        UtRemoteDebug::instance().report(
            {{QStringLiteral("message"), failureText(error)}, {QStringLiteral("stack"), QString()}});
    } catch (...) {
        UtRemoteDebug::instance().report(
            {{QStringLiteral("message"), QStringLiteral("unknown exception")}, {QStringLiteral("stack"), QString()}});
    }
    return false;
}

bool BrindleApplication::systemPaletteIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool BrindleApplication::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange) {
        emit systemDarkChanged(systemPaletteIsDark());
    }
    return QGuiApplication::event(event);
}

} // namespace brindle
