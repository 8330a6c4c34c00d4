#pragma once

#include <QString>

namespace brindle {

// One remembered answer to a site's request for a feature, as site_permissions keeps it
// (BrowsingTables reads and writes them).
struct SitePermissionRow {
    QString origin;  // scheme://host[:port], as the engine names the site that asked
    QString feature; // a stable key of the feature ("notifications", "geolocation", ...)
    bool allowed = false;
    qint64 changedAt = 0;
    bool operator==(const SitePermissionRow&) const = default;
};

// What the prompt and the settings call a site: its host, or the whole origin when it has none.
QString sitePermissionHost(const QString& origin);

} // namespace brindle
