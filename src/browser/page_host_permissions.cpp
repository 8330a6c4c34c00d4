/*
 * Turns the web view's permission requests into answers: at once where decidePermission grants or
 * denies, otherwise after a wait in m_pending, whose first entry is the question shown.
 * handleRequest fills that list, while answer takes its first entry and refuseAll empties it, both
 * sending their results through reply. The answered signal carries each result out, including an
 * answer changed in the remembered permissions while no request is waiting.
 */
#include "page_host_permissions.h"

#include "core/site_permissions.h"
#include "log.h"
#include "providers/site_permissions_controller.h"

namespace brindle {

PagePermissions::PagePermissions(SitePermissionsController* remembered, QObject* parent)
    : QObject(parent), m_remembered(remembered)
{
    // The engine keeps its last answer on notifications and the location for each site until the
    // browser quits; an answer changed in the settings must reach it at once.
    if (remembered) {
        connect(remembered, &SitePermissionsController::answerChanged, this,
                [this](const QString& origin, const QString& key, bool allowed) {
                    const std::optional<SiteFeature> feature = featureFromKey(key);
                    // An unknown key leaves the optional empty, which equals neither feature, so
                    // the dereference below is reached only with a value.
                    const bool keptByEngine =
                        feature == SiteFeature::Notifications || feature == SiteFeature::Geolocation;
                    if (!m_answering && keptByEngine) {
                        emit answered(QUrl(origin), engineName(*feature), allowed);
                    }
                });
    }
}

QString PagePermissions::host() const
{
    return m_pending.isEmpty() ? QString() : sitePermissionHost(m_pending.first().question.origin);
}

QString PagePermissions::feature() const
{
    return m_pending.isEmpty() ? QString() : featureKey(m_pending.first().question.feature);
}

QList<PermissionQuestion> PagePermissions::questions() const
{
    QList<PermissionQuestion> questions;
    for (const Pending& pending : m_pending) {
        questions.append(pending.question);
    }
    return questions;
}

void PagePermissions::handleRequest(const QUrl& securityOrigin, const QByteArray& engineFeature)
{
    const std::optional<SiteFeature> feature = featureFromEngineName(engineFeature);
    if (!feature) {
        // A feature this browser cannot name to the user is not granted behind their back.
        qCInfo(lcBrowser, "Refused a request for an unknown feature %s", engineFeature.constData());
        emit answered(securityOrigin, engineFeature, false);
        return;
    }
    // Questions are compared by origin key and feature; the original URL is kept beside them
    // because the answer goes out with it.
    const PermissionQuestion question{originKey(securityOrigin), *feature};
    const RememberedPermission remembered = [this](const QString& origin, const QString& key) {
        return m_remembered ? m_remembered->remembered(origin, key) : std::nullopt;
    };
    const QList<PermissionQuestion> pending = questions();
    switch (decidePermission(question, remembered, pending)) {
    case PermissionStep::Grant:
        emit answered(securityOrigin, engineFeature, true);
        return;
    case PermissionStep::Deny:
        emit answered(securityOrigin, engineFeature, false);
        return;
    case PermissionStep::Join:
        // The index found in the copy fits m_pending, as questions() keeps its order. A second
        // identical request raises the count from 1 to 2, so reply later emits twice; the prompt
        // stays as it is, hence no questionChanged.
        ++m_pending[pending.indexOf(question)].requests;
        return;
    case PermissionStep::Ask:
    case PermissionStep::Queue:
        // Both cases append, since position alone decides what is shown: into an empty list the
        // question shows at once, behind one other it makes waiting() 1.
        m_pending.append({question, securityOrigin});
        emit questionChanged();
        return;
    }
}

void PagePermissions::answer(bool allow, bool remember)
{
    if (m_pending.isEmpty()) {
        return;
    }
    // Taken out before any signal, so that host() and feature() already describe the next question
    // when slots run.
    const Pending shown = m_pending.takeFirst();
    if (remember && m_remembered) {
        // Answered below, once for each request that waited.
        m_answering = true;
        m_remembered->remember(shown.question.origin, featureKey(shown.question.feature), allow);
        m_answering = false;
    }
    reply(shown, allow);
    emit questionChanged();
}

void PagePermissions::refuseAll()
{
    if (m_pending.isEmpty()) {
        return;
    }
    // The list is emptied first, so a request arriving during the replies joins a fresh list, not
    // the one being looped over.
    const QList<Pending> pending = std::exchange(m_pending, {});
    for (const Pending& each : pending) {
        reply(each, false);
    }
    emit questionChanged();
}

void PagePermissions::reply(const Pending& pending, bool granted)
{
    for (int i = 0; i < pending.requests; ++i) {
        emit answered(pending.securityOrigin, engineName(pending.question.feature), granted);
    }
}

} // namespace brindle
