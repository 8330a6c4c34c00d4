#include "cookie_set.h"

#include <QDateTime>
#include <algorithm>

namespace brindle {
namespace {

// A domain cookie (".example.com") covers the domain and its subdomains; a host-only cookie
// ("example.com") only that exact host.
bool domainMatches(const QString& host, const QString& domain)
{
    if (domain.startsWith(u'.')) {
        return host.compare(QStringView(domain).mid(1), Qt::CaseInsensitive) == 0 ||
               host.endsWith(domain, Qt::CaseInsensitive);
    }
    return !domain.isEmpty() && host.compare(domain, Qt::CaseInsensitive) == 0;
}

QString cookiePath(const QNetworkCookie& cookie)
{
    return cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path();
}

// "/docs" covers "/docs", "/docs/" and "/docs/a", but not "/docsets".
bool pathMatches(const QString& requestPath, const QString& path)
{
    if (requestPath == path) {
        return true;
    }
    return requestPath.startsWith(path) && (path.endsWith(u'/') || requestPath.at(path.size()) == u'/');
}

bool isExpired(const QNetworkCookie& cookie, qint64 nowMs)
{
    return !cookie.isSessionCookie() && cookie.expirationDate().toMSecsSinceEpoch() <= nowMs;
}

} // namespace

void CookieSet::insert(const QNetworkCookie& cookie)
{
    remove(cookie);
    m_cookies.append(cookie);
}

void CookieSet::remove(const QNetworkCookie& cookie)
{
    m_cookies.removeIf([&](const QNetworkCookie& held) { return held.hasSameIdentifier(cookie); });
}

QList<QNetworkCookie> CookieSet::cookiesForUrl(const QUrl& url, qint64 nowMs) const
{
    const QString scheme = url.scheme();
    if (scheme != u"http" && scheme != u"https") {
        return {};
    }
    const bool secure = scheme == u"https";
    const QString host = url.host();
    const QString requestPath =
        url.path(QUrl::FullyEncoded).isEmpty() ? QStringLiteral("/") : url.path(QUrl::FullyEncoded);

    QList<QNetworkCookie> matching;
    for (const QNetworkCookie& cookie : m_cookies) {
        if ((cookie.isSecure() && !secure) || isExpired(cookie, nowMs) || !domainMatches(host, cookie.domain()) ||
            !pathMatches(requestPath, cookiePath(cookie))) {
            continue;
        }
        matching.append(cookie);
    }
    std::stable_sort(matching.begin(), matching.end(), [](const QNetworkCookie& a, const QNetworkCookie& b) {
        return cookiePath(a).size() > cookiePath(b).size();
    });
    return matching;
}

QByteArray CookieSet::headerForUrl(const QUrl& url, qint64 nowMs) const
{
    QByteArrayList pairs;
    for (const QNetworkCookie& cookie : cookiesForUrl(url, nowMs)) {
        pairs.append(cookie.name() + '=' + cookie.value());
    }
    return pairs.join("; ");
}

} // namespace brindle
