#pragma once

#include "cookie_set.h"

#include <QObject>

class QWebEngineCookieStore;

namespace brindle {

// Keeps a CookieSet in step with a web profile's cookie store. The store reports cookies only
// through its signals, and reports the ones it already holds (from disk) just once, when its
// first page loads; so make one mirror per profile, together with the profile.
class WebEngineCookieMirror : public QObject {
    Q_OBJECT

public:
    explicit WebEngineCookieMirror(QWebEngineCookieStore& store, QObject* parent = nullptr);

    const CookieSet& cookies() const { return m_cookies; }

private:
    CookieSet m_cookies;
};

} // namespace brindle
