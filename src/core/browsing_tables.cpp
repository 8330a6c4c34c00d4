#include "browsing_tables.h"

#include "clock.h"
#include "internal/db_schema.h"
#include "internal/db_unit.h"
#include "navigation_input.h"
#include "sql_like.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace brindle {
namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

QString text(const SQLite::Column& column) { return QString::fromStdString(column.getString()); }

} // namespace

BrowsingTables::BrowsingTables(std::unique_ptr<SQLite::Database> own) : m_own(std::move(own)) {}

BrowsingTables::~BrowsingTables() = default;

BrowsingTables& BrowsingTables::profile()
{
    static BrowsingTables tables(nullptr);
    return tables;
}

std::unique_ptr<BrowsingTables> BrowsingTables::inMemory()
{
    auto db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Sorts and indexes that outgrow the cache would otherwise spill into temporary files.
    db->exec("PRAGMA temp_store = MEMORY");
    internal::upgradeSchema(*db, LocalDb::kSchemaVersion);
    return std::unique_ptr<BrowsingTables>(new BrowsingTables(std::move(db)));
}

SQLite::Database& BrowsingTables::db() { return m_own ? *m_own : LocalDb::db(); }

void BrowsingTables::transaction(const std::function<void()>& work) { internal::runUnit(db(), work); }

bool BrowsingTables::getBool(const QString& key, bool fallback) { return internal::boolSettingIn(db(), key, fallback); }

QList<TabRow> BrowsingTables::listTabs()
{
    SQLite::Statement query(db(),
                            "SELECT id, url, title, last_active, asleep, is_active, favicon FROM tabs ORDER BY id ASC");
    QList<TabRow> rows;
    while (query.executeStep()) {
        rows.append(TabRow{query.getColumn(0).getInt64(), text(query.getColumn(1)), text(query.getColumn(2)),
                           query.getColumn(3).getInt64(), query.getColumn(4).getInt() == 1,
                           query.getColumn(5).getInt() == 1, text(query.getColumn(6))});
    }
    return rows;
}

qint64 BrowsingTables::insertTab(const QString& url, bool active)
{
    auto& db = this->db();
    SQLite::Statement insert(db,
                             "INSERT INTO tabs (url, title, last_active, asleep, is_active) VALUES (?, '', ?, 0, ?)");
    insert.bind(1, utf8(url));
    insert.bind(2, static_cast<int64_t>(Clock::nowMs()));
    insert.bind(3, active ? 1 : 0);
    insert.exec();
    return db.getLastInsertRowid();
}

void BrowsingTables::deleteTab(qint64 id)
{
    SQLite::Statement remove(db(), "DELETE FROM tabs WHERE id = ?");
    remove.bind(1, static_cast<int64_t>(id));
    remove.exec();
}

void BrowsingTables::updateTab(qint64 id, const TabUpdate& update)
{
    auto& db = this->db();
    QStringList assignments;
    if (update.url)
        assignments << QStringLiteral("url = ?");
    if (update.title)
        assignments << QStringLiteral("title = ?");
    if (update.favicon)
        assignments << QStringLiteral("favicon = ?");
    if (update.asleep)
        assignments << QStringLiteral("asleep = ?");
    if (update.active)
        assignments << QStringLiteral("is_active = ?");
    if (update.touchActive)
        assignments << QStringLiteral("last_active = ?");
    if (assignments.isEmpty()) {
        return;
    }
    SQLite::Statement statement(db,
                                utf8(QStringLiteral("UPDATE tabs SET %1 WHERE id = ?").arg(assignments.join(u", "))));
    int index = 1;
    if (update.url)
        statement.bind(index++, utf8(*update.url));
    if (update.title)
        statement.bind(index++, utf8(*update.title));
    if (update.favicon)
        statement.bind(index++, utf8(*update.favicon));
    if (update.asleep)
        statement.bind(index++, *update.asleep ? 1 : 0);
    if (update.active)
        statement.bind(index++, *update.active ? 1 : 0);
    if (update.touchActive)
        statement.bind(index++, static_cast<int64_t>(Clock::nowMs()));
    statement.bind(index, static_cast<int64_t>(id));
    statement.exec();
}

void BrowsingTables::clearActiveFlags() { db().exec("UPDATE tabs SET is_active = 0"); }

namespace {

// The rows of a query of id, url, title and visited_at.
QList<HistoryRow> historyRows(SQLite::Statement& query)
{
    QList<HistoryRow> rows;
    while (query.executeStep()) {
        rows.append(HistoryRow{query.getColumn(0).getInt64(), text(query.getColumn(1)), text(query.getColumn(2)),
                               query.getColumn(3).getInt64()});
    }
    return rows;
}

} // namespace

QList<HistoryRow> BrowsingTables::listHistory()
{
    SQLite::Statement query(db(), "SELECT id, url, title, visited_at FROM history ORDER BY visited_at DESC LIMIT ?");
    query.bind(1, LocalDb::kHistoryLimit);
    return historyRows(query);
}

QList<HistoryRow> BrowsingTables::searchHistory(const QString& needle)
{
    SQLite::Statement query(db(), "SELECT id, url, title, visited_at FROM history "
                                  "WHERE url LIKE ?1 ESCAPE '\\' OR title LIKE ?1 ESCAPE '\\' "
                                  "ORDER BY visited_at DESC LIMIT ?2");
    query.bind(1, utf8(likeContainsPattern(needle)));
    query.bind(2, LocalDb::kHistoryLimit);
    return historyRows(query);
}

void BrowsingTables::addHistory(const QString& url, const QString& title)
{
    if (url.isEmpty() || url == QLatin1String(kHomeAddress)) {
        return;
    }
    auto& db = this->db();
    transaction([&] {
        SQLite::Statement remove(db, "DELETE FROM history WHERE url = ?");
        remove.bind(1, utf8(url));
        remove.exec();
        SQLite::Statement insert(db, "INSERT INTO history (url, title, visited_at) VALUES (?, ?, ?)");
        insert.bind(1, utf8(url));
        insert.bind(2, utf8(title));
        insert.bind(3, static_cast<int64_t>(Clock::nowMs()));
        insert.exec();
        SQLite::Statement trim(db, "DELETE FROM history WHERE id IN "
                                   "(SELECT id FROM history ORDER BY visited_at DESC LIMIT -1 OFFSET ?)");
        trim.bind(1, LocalDb::kHistoryLimit);
        trim.exec();
    });
}

void BrowsingTables::deleteHistory(qint64 id)
{
    SQLite::Statement remove(db(), "DELETE FROM history WHERE id = ?");
    remove.bind(1, static_cast<int64_t>(id));
    remove.exec();
}

void BrowsingTables::clearHistory() { db().exec("DELETE FROM history"); }

void BrowsingTables::clearHistorySince(qint64 sinceMs)
{
    SQLite::Statement remove(db(), "DELETE FROM history WHERE visited_at >= ?");
    remove.bind(1, static_cast<int64_t>(sinceMs));
    remove.exec();
}

std::optional<double> BrowsingTables::siteZoom(const QString& host)
{
    SQLite::Statement query(db(), "SELECT level FROM site_zoom WHERE host = ?");
    query.bind(1, utf8(host));
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return query.getColumn(0).getDouble();
}

void BrowsingTables::setSiteZoom(const QString& host, double level)
{
    SQLite::Statement upsert(db(), "INSERT OR REPLACE INTO site_zoom (host, level) VALUES (?, ?)");
    upsert.bind(1, utf8(host));
    upsert.bind(2, level);
    upsert.exec();
}

void BrowsingTables::clearSiteZoom(const QString& host)
{
    SQLite::Statement remove(db(), "DELETE FROM site_zoom WHERE host = ?");
    remove.bind(1, utf8(host));
    remove.exec();
}

QList<SitePermissionRow> BrowsingTables::listSitePermissions()
{
    SQLite::Statement query(db(), "SELECT origin, feature, allowed, changed_at FROM site_permissions "
                                  "ORDER BY origin, feature");
    QList<SitePermissionRow> rows;
    while (query.executeStep()) {
        rows.append(SitePermissionRow{text(query.getColumn(0)), text(query.getColumn(1)),
                                      query.getColumn(2).getInt() != 0, query.getColumn(3).getInt64()});
    }
    return rows;
}

std::optional<bool> BrowsingTables::sitePermission(const QString& origin, const QString& feature)
{
    SQLite::Statement query(db(), "SELECT allowed FROM site_permissions WHERE origin = ? AND feature = ?");
    query.bind(1, utf8(origin));
    query.bind(2, utf8(feature));
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return query.getColumn(0).getInt() != 0;
}

void BrowsingTables::rememberSitePermission(const QString& origin, const QString& feature, bool allowed)
{
    SQLite::Statement upsert(db(), "INSERT OR REPLACE INTO site_permissions "
                                   "(origin, feature, allowed, changed_at) VALUES (?, ?, ?, ?)");
    upsert.bind(1, utf8(origin));
    upsert.bind(2, utf8(feature));
    upsert.bind(3, allowed ? 1 : 0);
    upsert.bind(4, static_cast<int64_t>(Clock::nowMs()));
    upsert.exec();
}

void BrowsingTables::forgetSitePermission(const QString& origin, const QString& feature)
{
    SQLite::Statement remove(db(), "DELETE FROM site_permissions WHERE origin = ? AND feature = ?");
    remove.bind(1, utf8(origin));
    remove.bind(2, utf8(feature));
    remove.exec();
}

} // namespace brindle
