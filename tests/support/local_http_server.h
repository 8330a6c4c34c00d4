#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include "loopback_serving.h"

#include <functional>
#include <memory>
#include <mutex>

namespace httplib {
class Server;
}

namespace brindle::test {

// A real HTTP server on 127.0.0.1 with a free port, serving from its own thread. Routes are set
// up before it starts listening; every request that reaches it is recorded.
class LocalHttpServer {
public:
    struct Request {
        QString method;
        QString path;                   // with the query, as sent
        QMap<QString, QString> headers; // names in lower case
    };

    explicit LocalHttpServer(const std::function<void(httplib::Server&)>& routes);
    ~LocalHttpServer();

    int port() const { return m_serving->port(); }
    // http://127.0.0.1:PORT + path
    QUrl url(const QString& path = QStringLiteral("/")) const;
    // The same server under another loopback name (for example "localhost"), for cross-host cases.
    QUrl urlOnHost(const QString& host, const QString& path) const;

    QList<Request> requests() const;
    bool received(const QString& pathPrefix) const;

private:
    std::unique_ptr<httplib::Server> m_server;
    mutable std::mutex m_mutex;
    QList<Request> m_requests;
    // Last: it stops serving before the server and the record of requests go.
    std::unique_ptr<LoopbackServing> m_serving;
};

} // namespace brindle::test
