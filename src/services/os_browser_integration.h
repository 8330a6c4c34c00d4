#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

namespace brindle {

// The native side of "brindle.desktop/os_browser_integration": start-up and incoming
// addresses, the window title and the default-browser request live outside the program's
// logic. A native side that lacks a method throws MissingMethod; one that fails throws
// PlatformFailure.
class OsBrowserChannel {
public:
    struct MissingMethod : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct PlatformFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    virtual ~OsBrowserChannel() = default;
    virtual QVariant invoke(const QString& method, const QVariant& argument) = 0;
};

// The program's client of that channel.
class OsBrowserIntegration : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kChannelName = "brindle.desktop/os_browser_integration";

    // Starts a detached process; injectable so that the fall-back can be observed.
    using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit OsBrowserIntegration(OsBrowserChannel* channel, QObject* parent = nullptr,
                                  ProcessStarter startProcess = {});

    // Only http and https addresses with a host get through; everything else is dropped.
    static std::optional<QUrl> parseWebUri(const QVariant& text);

    std::optional<QUrl> getInitialUri();
    void setWindowTitle(const QString& title);
    void requestDefaultBrowser();
    void openDefaultBrowserSettings();

    // A call from the native side ("incomingUri" with the address text).
    void handleNativeCall(const QString& method, const QVariant& argument);

signals:
    // Accepted incoming addresses; nothing is buffered for late listeners.
    void incomingUri(const QUrl& url);

private:
    OsBrowserChannel* m_channel;
    ProcessStarter m_startProcess;
};

} // namespace brindle
