#include "clock.h"
#include "errors.h"
#include "json_document.h"
#include "local_db.h"

#include <QDateTime>
#include <QSet>
#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

namespace brindle {
namespace {

using Json = nlohmann::ordered_json;

// The three tables a backup carries, in the order an import rewrites them.
constexpr const char* kBackupTables[] = {"settings", "favorites", "popup_blacklist"};

Json columnToJson(const SQLite::Column& column)
{
    if (column.isNull()) {
        return nullptr;
    }
    if (column.isInteger()) {
        return column.getInt64();
    }
    if (column.isFloat()) {
        return column.getDouble();
    }
    return column.getString();
}

Json rowsOf(SQLite::Database& db, const char* sql)
{
    SQLite::Statement query(db, sql);
    Json rows = Json::array();
    while (query.executeStep()) {
        Json row = Json::object();
        for (int i = 0; i < query.getColumnCount(); ++i) {
            row[query.getColumnName(i)] = columnToJson(query.getColumn(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// ISO 8601 in UTC with milliseconds, as the file format has always written it.
QString isoUtc(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QLatin1Char('Z');
}

QSet<std::string> columnsOf(SQLite::Database& db, const std::string& table)
{
    SQLite::Statement query(db, "SELECT name FROM pragma_table_info(?)");
    query.bind(1, table);
    QSet<std::string> columns;
    while (query.executeStep()) {
        columns.insert(query.getColumn(0).getString());
    }
    return columns;
}

void bindJson(SQLite::Statement& statement, int index, const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        statement.bind(index);
        break;
    case Json::value_t::string:
        statement.bind(index, value.get<std::string>());
        break;
    case Json::value_t::boolean:
        statement.bind(index, value.get<bool>() ? 1 : 0);
        break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        statement.bind(index, value.get<int64_t>());
        break;
    case Json::value_t::number_float:
        statement.bind(index, value.get<double>());
        break;
    default:
        throw FormatError(QStringLiteral("Invalid export value"));
    }
}

void insertRow(SQLite::Database& db, const std::string& table, const QSet<std::string>& columns, const Json& row)
{
    std::vector<std::pair<std::string, const Json*>> members;
    for (const auto& [name, value] : row.items()) {
        if (name == "id") {
            continue; // rows get fresh ids
        }
        // Member names become column names in the statement, so only the table's own get in.
        if (!columns.contains(name)) {
            throw FormatError(QStringLiteral("Unknown column in %1").arg(QString::fromStdString(table)));
        }
        members.emplace_back(name, &value);
    }
    std::string names;
    std::string placeholders;
    for (const auto& [name, value] : members) {
        names += (names.empty() ? "" : ", ") + name;
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    SQLite::Statement insert(db, members.empty()
                                     ? "INSERT INTO " + table + " DEFAULT VALUES"
                                     : "INSERT INTO " + table + " (" + names + ") VALUES (" + placeholders + ")");
    int index = 1;
    for (const auto& [name, value] : members) {
        bindJson(insert, index++, *value);
    }
    insert.exec();
}

} // namespace

QString LocalDb::exportJson()
{
    auto& handle = db();
    Json backup = Json::object();
    backup["format"] = kExportFormat;
    backup["exportedAt"] = isoUtc(Clock::nowMs()).toStdString();
    backup["settings"] = rowsOf(handle, "SELECT key, value FROM settings");
    backup["favorites"] =
        rowsOf(handle, "SELECT id, title, url, icon_url, sort_order FROM favorites ORDER BY sort_order ASC, id ASC");
    backup["popup_blacklist"] =
        rowsOf(handle, "SELECT id, host, pattern, created_at FROM popup_blacklist ORDER BY created_at DESC");
    return QString::fromStdString(backup.dump(2));
}

void LocalDb::importJson(const QString& text)
{
    auto& handle = db();
    // Refused with the decoder's own words.
    const Json backup = parseOutsideJson<Json>(text.toUtf8());
    if (!backup.is_object()) {
        throw FormatError(QStringLiteral("Invalid export"));
    }
    const auto format = backup.find("format");
    if (format == backup.end() || !format->is_string() || format->get<std::string>() != kExportFormat) {
        throw FormatError(QStringLiteral("Unsupported export format"));
    }

    transaction([&] {
        for (const std::string table : kBackupTables) {
            handle.exec("DELETE FROM " + table);
            const auto rows = backup.find(table);
            if (rows == backup.end() || rows->is_null()) {
                continue;
            }
            if (!rows->is_array()) {
                throw FormatError(
                    QStringLiteral("Invalid export: %1 is not a list").arg(QString::fromStdString(table)));
            }
            const QSet<std::string> columns = columnsOf(handle, table);
            for (const Json& row : *rows) {
                if (row.is_object()) {
                    insertRow(handle, table, columns, row);
                }
            }
        }
    });
}

} // namespace brindle
