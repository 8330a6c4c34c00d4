#pragma once

#include "browser/page_host.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// What the quick image panel works on: the address the page itself committed to (never the
// text being typed into the address field, which is no page yet and must not become a
// referrer), and a token that changes whenever the page's pictures are worth searching again:
// the page moved to another address, or one of its loads ended.
class PageMediaFollower : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::PageHost* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY changed)
    Q_PROPERTY(int reloadToken READ reloadToken NOTIFY changed)

public:
    explicit PageMediaFollower(QObject* parent = nullptr);

    PageHost* host() const { return m_host; }
    void setHost(PageHost* host);
    QString pageUrl() const { return m_pageUrl; }
    int reloadToken() const { return m_reloadToken; }

signals:
    void hostChanged();
    void changed();

private:
    void followAddress(const QString& address);
    void followProgress(bool loading);
    void askAgain();

    QPointer<PageHost> m_host;
    QMetaObject::Connection m_addressWatch;
    QMetaObject::Connection m_progressWatch;
    QString m_pageUrl;
    bool m_loading = false;
    int m_reloadToken = 0;
};

} // namespace brindle
