#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "loopback_serving.h"

#include <functional>
#include <memory>

class QObject;
class QWebEnginePage;

namespace httplib {
class SSLServer;
class Server;
} // namespace httplib

namespace brindle::test {

// A real HTTPS server on 127.0.0.1 with a free port, serving from its own thread. Its certificate
// is made for this run only (self-signed, for 127.0.0.1 and localhost), so no key material lives
// in the repository; nothing trusts it unless a test says so for one page (trustOn).
class LocalHttpsServer {
public:
    explicit LocalHttpsServer(const std::function<void(httplib::Server&)>& routes);
    ~LocalHttpsServer();

    int port() const { return m_serving->port(); }
    // https://127.0.0.1:PORT + path
    QUrl url(const QString& path = QStringLiteral("/")) const;
    // The same server under another loopback name ("localhost"): another origin, same certificate.
    QUrl urlOnHost(const QString& host, const QString& path) const;

    // Accepts this server's certificate, and no other, in the page's own certificate errors.
    void trustOn(QWebEnginePage& page) const;
    // The same for a QML web view, for as long as the view lives; false when the view has no
    // such signal.
    bool trustOnView(QObject* view) const;

private:
    QByteArray m_certificateDer;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::unique_ptr<LoopbackServing> m_serving; // after the server: it stops first
};

} // namespace brindle::test
