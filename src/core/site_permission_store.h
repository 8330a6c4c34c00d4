#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace brindle {

// One remembered answer to a site's request for a feature, as site_permissions keeps it.
struct SitePermissionRow {
    QString origin; // scheme://host[:port], as the engine names the site that asked
    QString feature; // a stable key of the feature ("notifications", "geolocation", ...)
    bool allowed = false;
    qint64 changedAt = 0;
    bool operator==(const SitePermissionRow&) const = default;
};

// The answers the user asked the browser to remember, one per site and feature, in LocalDb's
// database. Every call throws what LocalDb throws.
namespace SitePermissionStore {

// By site, then feature, so that a changed answer keeps its place in the list.
QList<SitePermissionRow> list();
std::optional<bool> find(const QString& origin, const QString& feature);
// Remembers the answer, replacing an earlier one of the same site and feature.
void remember(const QString& origin, const QString& feature, bool allowed);
void forget(const QString& origin, const QString& feature);

// What the prompt and the settings call a site: its host, or the whole origin when it has none.
QString shownHost(const QString& origin);

} // namespace SitePermissionStore

} // namespace brindle
