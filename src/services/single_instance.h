#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace brindle {

// One running browser per profile. The first launch listens on a local socket named after
// the profile folder; a later launch hands its address (possibly empty) to it and ends, or asks
// it for a private window on that address.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& profileKey, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Window { Main, Private };

    // Sends the address (for the main window or a new private one) to a running instance; true
    // when one took it.
    bool handOff(const QString& address, Window window = Window::Main, int timeoutMs = 1500);
    // Becomes the running instance. False when the socket cannot be claimed.
    bool listen();

    QString serverName() const { return m_serverName; }

signals:
    // A later launch asked to open this address (empty: just come to the front).
    void addressReceived(const QString& address);
    // A later launch asked for a private window on this address (empty: its home panel).
    void privateWindowRequested(const QString& address);

private:
    void acceptConnections();

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};

} // namespace brindle
