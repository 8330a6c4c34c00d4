#include "service_endpoint.h"

#include "app_config.h"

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
