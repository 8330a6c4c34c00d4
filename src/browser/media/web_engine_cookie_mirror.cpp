#include "web_engine_cookie_mirror.h"

#include <QWebEngineCookieStore>

namespace brindle {

WebEngineCookieMirror::WebEngineCookieMirror(QWebEngineCookieStore& store, QObject* parent) : QObject(parent)
{
    connect(&store, &QWebEngineCookieStore::cookieAdded, this,
            [this](const QNetworkCookie& cookie) { m_cookies.insert(cookie); });
    connect(&store, &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie& cookie) { m_cookies.remove(cookie); });
    // A profile kept on disk starts with the cookies of earlier runs, which the store reports
    // only when asked: without this, a download after a restart would go out signed out.
    store.loadAllCookies();
}

} // namespace brindle
