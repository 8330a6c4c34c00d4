#pragma once

#include "held_request.h"

#include <QObject>
#include <QString>

namespace brindle {

// A site's or a proxy's request for a user name and password (HTTP authentication), asked in
// the browser's own dialog over the page. Cancel lets the server's own answer page show; a
// wrong password makes the server ask again, which comes back here as a new request.
class PageSignIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool asking READ asking NOTIFY questionChanged)
    // The host that asks (the site, or the proxy) and the realm it names (plain text from outside).
    Q_PROPERTY(QString host READ host NOTIFY questionChanged)
    Q_PROPERTY(QString realm READ realm NOTIFY questionChanged)
    Q_PROPERTY(bool proxy READ proxy NOTIFY questionChanged)

public:
    explicit PageSignIn(QObject* parent = nullptr);

    bool asking() const { return m_request.held(); }
    QString host() const { return m_host; }
    QString realm() const { return m_realm; }
    bool proxy() const { return m_proxy; }

    // An AuthenticationDialogRequest of the web view.
    void handleRequest(QObject* request);
    Q_INVOKABLE void signIn(const QString& userName, const QString& password);
    Q_INVOKABLE void cancel();

signals:
    void questionChanged();

private:
    HeldRequest m_request;
    QString m_host;
    QString m_realm;
    bool m_proxy = false;
};

} // namespace brindle
