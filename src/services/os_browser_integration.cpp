#include "os_browser_integration.h"

#include <QProcess>

namespace brindle {

OsBrowserIntegration::OsBrowserIntegration(OsBrowserChannel* channel, QObject* parent, ProcessStarter startProcess)
    : QObject(parent), m_channel(channel), m_startProcess(std::move(startProcess))
{
    if (!m_startProcess) {
        m_startProcess = [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        };
    }
}

std::optional<QUrl> OsBrowserIntegration::parseWebUri(const QVariant& text)
{
    if (text.isNull() || !text.canConvert<QString>()) {
        return std::nullopt;
    }
    const QUrl url(text.toString(), QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) {
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return std::nullopt;
    }
    return url;
}

std::optional<QUrl> OsBrowserIntegration::getInitialUri()
{
    try {
        return parseWebUri(m_channel->invoke(QStringLiteral("getInitialUri"), {}));
    } catch (const OsBrowserChannel::MissingMethod&) {
    } catch (const OsBrowserChannel::PlatformFailure&) {
    }
    return std::nullopt;
}

void OsBrowserIntegration::setWindowTitle(const QString& title)
{
    try {
        m_channel->invoke(QStringLiteral("setWindowTitle"), title);
    } catch (const OsBrowserChannel::MissingMethod&) {
    } catch (const OsBrowserChannel::PlatformFailure&) {
    }
}

void OsBrowserIntegration::requestDefaultBrowser()
{
    try {
        m_channel->invoke(QStringLiteral("requestDefaultBrowser"), {});
    } catch (const OsBrowserChannel::MissingMethod&) {
        openDefaultBrowserSettings();
    }
}

void OsBrowserIntegration::openDefaultBrowserSettings()
{
    try {
        m_channel->invoke(QStringLiteral("openDefaultBrowserSettings"), {});
    } catch (const OsBrowserChannel::MissingMethod&) {
        // Windows' own default-apps page; the empty argument is start's window title.
        m_startProcess(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("start"), QString(),
                                               QStringLiteral("ms-settings:defaultapps")});
    }
}

void OsBrowserIntegration::handleNativeCall(const QString& method, const QVariant& argument)
{
    if (method != QLatin1String("incomingUri")) {
        return;
    }
    if (const std::optional<QUrl> url = parseWebUri(argument)) {
        emit incomingUri(*url);
    }
}

} // namespace brindle
