#include "site_permissions_controller.h"

#include "core/errors.h"
#include "log.h"

namespace brindle {

SitePermissionsController::SitePermissionsController(QObject* parent) : ListController(parent) { reloadLater(); }

void SitePermissionsController::reload()
{
    QList<SitePermissionEntry> entries;
    for (const SitePermissionRow& row : SitePermissionStore::list()) {
        entries.append({row.origin, SitePermissionStore::shownHost(row.origin), row.feature, row.allowed,
                        row.changedAt});
    }
    replace(this, m_model, std::move(entries));
}

std::optional<bool> SitePermissionsController::remembered(const QString& origin, const QString& feature) const
{
    try {
        return SitePermissionStore::find(origin, feature);
    } catch (const std::exception& error) {
        qCWarning(lcProviders, "Remembered site permission unreadable: %s", error.what());
        return std::nullopt;
    }
}

void SitePermissionsController::remember(const QString& origin, const QString& feature, bool allowed)
{
    try {
        SitePermissionStore::remember(origin, feature, allowed);
        reload();
        emit answerChanged(origin, feature, allowed);
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

void SitePermissionsController::forget(const QString& origin, const QString& feature)
{
    try {
        SitePermissionStore::forget(origin, feature);
        reload();
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

} // namespace brindle
