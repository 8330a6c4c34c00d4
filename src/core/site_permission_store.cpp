#include "site_permission_store.h"

#include "clock.h"
#include "local_db.h"

#include <QUrl>
#include <SQLiteCpp/SQLiteCpp.h>

namespace brindle::SitePermissionStore {

QList<SitePermissionRow> list()
{
    SQLite::Statement query(LocalDb::db(), "SELECT origin, feature, allowed, changed_at FROM site_permissions "
                                           "ORDER BY origin, feature");
    QList<SitePermissionRow> rows;
    while (query.executeStep()) {
        rows.append(SitePermissionRow{QString::fromStdString(query.getColumn(0).getString()),
                                      QString::fromStdString(query.getColumn(1).getString()),
                                      query.getColumn(2).getInt() != 0, query.getColumn(3).getInt64()});
    }
    return rows;
}

std::optional<bool> find(const QString& origin, const QString& feature)
{
    SQLite::Statement query(LocalDb::db(), "SELECT allowed FROM site_permissions WHERE origin = ? AND feature = ?");
    query.bind(1, origin.toStdString());
    query.bind(2, feature.toStdString());
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return query.getColumn(0).getInt() != 0;
}

void remember(const QString& origin, const QString& feature, bool allowed)
{
    SQLite::Statement upsert(LocalDb::db(), "INSERT OR REPLACE INTO site_permissions "
                                            "(origin, feature, allowed, changed_at) VALUES (?, ?, ?, ?)");
    upsert.bind(1, origin.toStdString());
    upsert.bind(2, feature.toStdString());
    upsert.bind(3, allowed ? 1 : 0);
    upsert.bind(4, static_cast<int64_t>(Clock::nowMs()));
    upsert.exec();
}

void forget(const QString& origin, const QString& feature)
{
    SQLite::Statement remove(LocalDb::db(), "DELETE FROM site_permissions WHERE origin = ? AND feature = ?");
    remove.bind(1, origin.toStdString());
    remove.bind(2, feature.toStdString());
    remove.exec();
}

QString shownHost(const QString& origin)
{
    const QString host = QUrl(origin).host();
    return host.isEmpty() ? origin : host;
}

} // namespace brindle::SitePermissionStore
