// The page zoom each site keeps, one row per host in site_zoom. A host at the default level has
// no row, so the table only ever holds the sites the user changed.
#include "local_db.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace brindle {

std::optional<double> LocalDb::siteZoom(const QString& host)
{
    SQLite::Statement query(db(), "SELECT level FROM site_zoom WHERE host = ?");
    query.bind(1, host.toStdString());
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return query.getColumn(0).getDouble();
}

void LocalDb::setSiteZoom(const QString& host, double level)
{
    SQLite::Statement upsert(db(), "INSERT OR REPLACE INTO site_zoom (host, level) VALUES (?, ?)");
    upsert.bind(1, host.toStdString());
    upsert.bind(2, level);
    upsert.exec();
}

void LocalDb::clearSiteZoom(const QString& host)
{
    SQLite::Statement remove(db(), "DELETE FROM site_zoom WHERE host = ?");
    remove.bind(1, host.toStdString());
    remove.exec();
}

} // namespace brindle
