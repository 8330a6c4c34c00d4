#include "service_endpoint.h"

#include "app_config.h"

#include <QHostAddress>

namespace brindle {
namespace {

QUrl& current()
{
    static QUrl base(QString::fromLatin1(config::kDefaultServiceBase));
    return base;
}

} // namespace

QUrl ServiceEndpoint::base() { return current(); }

void ServiceEndpoint::setBase(const QUrl& url) { current() = url; }

bool ServiceEndpoint::isUsableBase(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

bool ServiceEndpoint::isSecure(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    if (url.scheme() == u"https") {
        return true;
    }
    if (url.scheme() != u"http") {
        return false;
    }
    const QString host = url.host().toLower();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

bool ServiceEndpoint::isAllowedRedirect(const QUrl& from, const QUrl& to)
{
    if (!isSecure(to)) {
        return false;
    }
    // An https service that sends the browser to plain http, even on this machine, gives up
    // what https was chosen for.
    return to.scheme() == u"https" || (from.scheme() == u"http" && isSecure(from));
}

QUrl ServiceEndpoint::address(const QUrl& endpoint, const QString& urlOrPath)
{
    if (urlOrPath.startsWith(QLatin1String("http"))) {
        return QUrl(urlOrPath);
    }
    QUrl address;
    address.setScheme(endpoint.scheme());
    address.setHost(endpoint.host());
    address.setPort(endpoint.port());
    return address.resolved(QUrl(urlOrPath.startsWith(QLatin1Char('/')) ? urlOrPath : QLatin1Char('/') + urlOrPath));
}

} // namespace brindle
