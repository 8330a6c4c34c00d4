#include "site_permissions_controller.h"

#include "core/browsing_tables.h"
#include "core/errors.h"
#include "log.h"

namespace brindle {

SitePermissionsController::SitePermissionsController(BrowsingTables& tables, QObject* parent)
    : ListController(parent), m_tables(tables)
{
    reloadLater();
}

void SitePermissionsController::reload()
{
    QList<SitePermissionEntry> entries;
    for (const SitePermissionRow& row : m_tables.listSitePermissions()) {
        entries.append({row.origin, sitePermissionHost(row.origin), row.feature, row.allowed, row.changedAt});
    }
    replace(this, m_model, std::move(entries));
}

std::optional<bool> SitePermissionsController::remembered(const QString& origin, const QString& feature) const
{
    try {
        return m_tables.sitePermission(origin, feature);
    } catch (const std::exception& error) {
        qCWarning(lcProviders, "Remembered site permission unreadable: %s", error.what());
        return std::nullopt;
    }
}

void SitePermissionsController::remember(const QString& origin, const QString& feature, bool allowed)
{
    try {
        m_tables.rememberSitePermission(origin, feature, allowed);
        reload();
        emit answerChanged(origin, feature, allowed);
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

void SitePermissionsController::forget(const QString& origin, const QString& feature)
{
    try {
        m_tables.forgetSitePermission(origin, feature);
        reload();
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

} // namespace brindle
