#include "filter_list_store.h"

#include "clock.h"
#include "local_db.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace brindle::FilterListStore {
namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

QString text(const SQLite::Column& column) { return QString::fromStdString(column.getString()); }

constexpr const char* kColumns =
    "id, title, url, update_interval_ms, last_updated, rule_count, text_sha256, from_index";

FilterListRow readRow(SQLite::Statement& query)
{
    return FilterListRow{text(query.getColumn(0)),      text(query.getColumn(1)),        text(query.getColumn(2)),
                         query.getColumn(3).getInt64(), query.getColumn(4).getInt64(),   query.getColumn(5).getInt(),
                         text(query.getColumn(6)),      query.getColumn(7).getInt() != 0};
}

} // namespace

QList<FilterListRow> list()
{
    SQLite::Statement query(LocalDb::db(), std::string("SELECT ") + kColumns +
                                               " FROM filter_lists WHERE removed = 0 ORDER BY added_at, id");
    QList<FilterListRow> rows;
    while (query.executeStep()) {
        rows.append(readRow(query));
    }
    return rows;
}

std::optional<FilterListRow> find(const QString& id)
{
    SQLite::Statement query(LocalDb::db(),
                            std::string("SELECT ") + kColumns + " FROM filter_lists WHERE id = ? AND removed = 0");
    query.bind(1, utf8(id));
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return readRow(query);
}

bool known(const QString& id)
{
    SQLite::Statement query(LocalDb::db(), "SELECT 1 FROM filter_lists WHERE id = ?");
    query.bind(1, utf8(id));
    return query.executeStep();
}

void add(const FilterListRow& row)
{
    SQLite::Statement insert(
        LocalDb::db(),
        "INSERT INTO filter_lists (id, title, url, update_interval_ms, from_index, added_at) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(id) DO UPDATE SET removed = 0, title = excluded.title, url = excluded.url");
    insert.bind(1, utf8(row.id));
    insert.bind(2, utf8(row.title));
    insert.bind(3, utf8(row.url));
    insert.bind(4, static_cast<int64_t>(row.updateIntervalMs > 0 ? row.updateIntervalMs : kDefaultUpdateIntervalMs));
    insert.bind(5, row.fromIndex ? 1 : 0);
    insert.bind(6, static_cast<int64_t>(Clock::nowMs()));
    insert.exec();
}

void recordUpdate(const QString& id, qint64 lastUpdated, int ruleCount, const QString& textSha256)
{
    SQLite::Statement update(LocalDb::db(),
                             "UPDATE filter_lists SET last_updated = ?, rule_count = ?, text_sha256 = ? WHERE id = ?");
    update.bind(1, static_cast<int64_t>(lastUpdated));
    update.bind(2, ruleCount);
    update.bind(3, utf8(textSha256));
    update.bind(4, utf8(id));
    update.exec();
}

void forgetUpdate(const QString& id) { recordUpdate(id, 0, 0, QString()); }

void remove(const QString& id)
{
    LocalDb::transaction([&] {
        SQLite::Statement hide(LocalDb::db(), "UPDATE filter_lists SET removed = 1, last_updated = 0, "
                                              "rule_count = 0, text_sha256 = NULL WHERE id = ? AND from_index = 1");
        hide.bind(1, utf8(id));
        hide.exec();
        SQLite::Statement drop(LocalDb::db(), "DELETE FROM filter_lists WHERE id = ? AND from_index = 0");
        drop.bind(1, utf8(id));
        drop.exec();
    });
}

QStringList allowedSites()
{
    SQLite::Statement query(LocalDb::db(), "SELECT domain FROM ad_allowed_sites ORDER BY domain");
    QStringList domains;
    while (query.executeStep()) {
        domains.append(text(query.getColumn(0)));
    }
    return domains;
}

void setSiteAllowed(const QString& domain, bool allowed)
{
    SQLite::Statement change(LocalDb::db(), allowed ? "INSERT OR IGNORE INTO ad_allowed_sites (domain, created_at) "
                                                      "VALUES (?, ?)"
                                                    : "DELETE FROM ad_allowed_sites WHERE domain = ?");
    change.bind(1, utf8(domain.toLower()));
    if (allowed) {
        change.bind(2, static_cast<int64_t>(Clock::nowMs()));
    }
    change.exec();
}

} // namespace brindle::FilterListStore
