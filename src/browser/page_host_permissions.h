#pragma once

#include "permission_decisions.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace brindle {

class SitePermissionsController;

// A site's requests for notifications, the location, the camera, the microphone or the screen,
// asked in a prompt under the chrome, one at a time: the others wait in turn, a second request
// for the same site and feature waits with the first. A remembered answer is given at once
// without a prompt. Whatever is still unanswered when the page is left or goes is refused, so
// that no page waits for ever.
class PagePermissions : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool asking READ asking NOTIFY questionChanged)
    // The site that asks (plain text from outside) and the key of the feature it asks for.
    Q_PROPERTY(QString host READ host NOTIFY questionChanged)
    Q_PROPERTY(QString feature READ feature NOTIFY questionChanged)
    // Questions after the one shown.
    Q_PROPERTY(int waiting READ waiting NOTIFY questionChanged)

public:
    explicit PagePermissions(SitePermissionsController* remembered, QObject* parent = nullptr);

    bool asking() const { return !m_pending.isEmpty(); }
    QString host() const;
    QString feature() const;
    int waiting() const { return m_pending.isEmpty() ? 0 : int(m_pending.size()) - 1; }

    // The web view's request, with the name of its Feature value.
    void handleRequest(const QUrl& securityOrigin, const QByteArray& engineFeature);
    // The user's answer to the question shown; `remember` keeps it for the site.
    Q_INVOKABLE void answer(bool allow, bool remember);
    // The page is left or its view goes: every unanswered request is refused.
    void refuseAll();

signals:
    void questionChanged();
    // To the web view: the answer to its request (each request that waited is answered once).
    void answered(const QUrl& securityOrigin, const QByteArray& engineFeature, bool granted);

private:
    struct Pending {
        PermissionQuestion question;
        QUrl securityOrigin;
        int requests = 1;
    };

    QList<PermissionQuestion> questions() const;
    void reply(const Pending& pending, bool granted);

    QPointer<SitePermissionsController> m_remembered;
    QList<Pending> m_pending;
    bool m_answering = false;
};

} // namespace brindle
