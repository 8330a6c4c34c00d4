#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QUrl>

namespace brindle {

// A copy of the cookies the web engine holds, and the rule it uses to choose which of them a
// request may carry: the scheme, the host (exactly, or within the cookie's domain), the path,
// the Secure flag and the expiry. Requests the browser makes beside the engine use this so that
// a cookie never reaches a host, path or plain-http address the engine would not send it to.
class CookieSet {
public:
    // Adds a cookie, replacing the one with the same name, domain and path.
    void insert(const QNetworkCookie& cookie);
    void remove(const QNetworkCookie& cookie);

    qsizetype size() const { return m_cookies.size(); }

    // The cookies a request to `url` may carry at time `nowMs` (milliseconds since the epoch),
    // longest path first.
    QList<QNetworkCookie> cookiesForUrl(const QUrl& url, qint64 nowMs) const;

    // The Cookie header value for `url` ("a=1; b=2"), empty when no cookie applies.
    QByteArray headerForUrl(const QUrl& url, qint64 nowMs) const;

private:
    QList<QNetworkCookie> m_cookies;
};

} // namespace brindle
