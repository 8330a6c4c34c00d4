#pragma once

#include "local_db.h"
#include "site_permissions.h"

#include <memory>

namespace brindle {

// The tabs, history, site zoom levels and remembered site permissions of one window's browsing, with the operations
// their controllers use. The profile's tables live in LocalDb's connection (looked up at every call, so they follow the
// profile that is open); a window that must leave nothing on disk gets tables of its own in a
// database held in memory, of the same schema, gone with this object.
class BrowsingTables {
public:
    static BrowsingTables& profile();
    // Nothing of it ever reaches a file: no journal, no temporary file.
    static std::unique_ptr<BrowsingTables> inMemory();
    ~BrowsingTables();
    BrowsingTables(const BrowsingTables&) = delete;
    BrowsingTables& operator=(const BrowsingTables&) = delete;

    // As LocalDb::transaction, on these tables' database.
    void transaction(const std::function<void()>& work);
    // A setting of the database these tables live in (an in-memory one holds none).
    bool getBool(const QString& key, bool fallback = false);

    QList<TabRow> listTabs();
    // A new tab row, the active one or (`active` false) one opened behind the active tab.
    qint64 insertTab(const QString& url, bool active = true);
    void deleteTab(qint64 id);
    void updateTab(qint64 id, const TabUpdate& update);
    void clearActiveFlags();

    QList<HistoryRow> listHistory();
    // The home address and an empty one are never recorded; an address visited again moves to
    // the top; the oldest beyond LocalDb::kHistoryLimit go.
    void addHistory(const QString& url, const QString& title);
    void deleteHistory(qint64 id);
    void clearHistory();
    // The entries whose address or title contains `needle` (ASCII letters in any case; "%" and
    // "_" are plain characters), newest first.
    QList<HistoryRow> searchHistory(const QString& needle);
    // Deletes the entries visited at or after `sinceMs` (ms since the epoch).
    void clearHistorySince(qint64 sinceMs);

    // The page zoom of a host; none when the host has no level of its own. A host at the
    // default level has no row, so the table only ever holds the sites the user changed.
    std::optional<double> siteZoom(const QString& host);
    void setSiteZoom(const QString& host, double level);
    void clearSiteZoom(const QString& host);

    // The answers remembered for sites' requests, by site, then feature, so that a changed
    // answer keeps its place in the list; one per site and feature.
    QList<SitePermissionRow> listSitePermissions();
    std::optional<bool> sitePermission(const QString& origin, const QString& feature);
    // Replaces an earlier answer of the same site and feature.
    void rememberSitePermission(const QString& origin, const QString& feature, bool allowed);
    void forgetSitePermission(const QString& origin, const QString& feature);

private:
    explicit BrowsingTables(std::unique_ptr<SQLite::Database> own);
    SQLite::Database& db();

    std::unique_ptr<SQLite::Database> m_own; // none: the profile's connection
};

} // namespace brindle
