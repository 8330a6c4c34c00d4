#include "local_http_server.h"

#include <httplib.h>

namespace brindle::test {

LocalHttpServer::LocalHttpServer(const std::function<void(httplib::Server&)>& routes)
    : m_server(std::make_unique<httplib::Server>())
{
    routes(*m_server);
    m_server->set_logger([this](const httplib::Request& request, const httplib::Response&) {
        Request seen;
        seen.method = QString::fromStdString(request.method);
        seen.path = QString::fromStdString(request.target);
        for (const auto& [name, value] : request.headers) {
            seen.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
        }
        std::lock_guard lock(m_mutex);
        m_requests.append(seen);
    });
    m_serving = std::make_unique<LoopbackServing>(*m_server);
}

LocalHttpServer::~LocalHttpServer() = default;

QUrl LocalHttpServer::url(const QString& path) const { return urlOnHost(QStringLiteral("127.0.0.1"), path); }

QUrl LocalHttpServer::urlOnHost(const QString& host, const QString& path) const
{
    return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(m_serving->port()).arg(path));
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool LocalHttpServer::received(const QString& pathPrefix) const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_requests.begin(), m_requests.end(),
                       [&](const Request& request) { return request.path.startsWith(pathPrefix); });
}

} // namespace brindle::test
