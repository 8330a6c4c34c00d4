#include "desktop_native_side.h"

#include <QWindow>
#include <utility>

namespace brindle {

DesktopNativeSide::DesktopNativeSide(QString startupAddress, ProcessStarter startProcess)
    : m_startupAddress(std::move(startupAddress)), m_startProcess(std::move(startProcess))
{
}

void DesktopNativeSide::setWindow(QWindow* window)
{
    m_window = window;
    if (m_window && !m_pendingTitle.isNull()) {
        m_window->setTitle(std::exchange(m_pendingTitle, QString()));
    }
}

QVariant DesktopNativeSide::invoke(const QString& method, const QVariant& argument)
{
    if (method == QLatin1String("getInitialUri")) {
        return m_startupAddress.isEmpty() ? QVariant() : QVariant(m_startupAddress);
    }
    if (method == QLatin1String("setWindowTitle")) {
        if (m_window) {
            m_window->setTitle(argument.toString());
        } else {
            m_pendingTitle = argument.toString();
        }
        return {};
    }
#ifndef Q_OS_WIN
    if (method == QLatin1String("requestDefaultBrowser")) {
        if (!m_startProcess(
                QStringLiteral("xdg-settings"),
                {QStringLiteral("set"), QStringLiteral("default-web-browser"), QString::fromLatin1(kDesktopEntry)})) {
            throw PlatformFailure("xdg-settings could not be started");
        }
        return {};
    }
    if (method == QLatin1String("openDefaultBrowserSettings")) {
        if (!m_startProcess(QStringLiteral("gnome-control-center"), {QStringLiteral("default-apps")})) {
            throw PlatformFailure("no default-applications settings found");
        }
        return {};
    }
#else
    if (method == QLatin1String("requestDefaultBrowser")) {
        // Untried on a real Windows. The empty argument is start's window title.
        if (!m_startProcess(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("start"), QString(),
                                                    QString::fromLatin1(kWindowsDefaultAppsPage)})) {
            throw PlatformFailure("the default-apps settings could not be opened");
        }
        return {};
    }
#endif
    throw MissingMethod(method.toStdString());
}

} // namespace brindle
