#include "local_db.h"

#include "clock.h"
#include "errors.h"
#include "internal/db_schema.h"
#include "internal/db_unit.h"
#include "paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace brindle {
namespace {

std::unique_ptr<SQLite::Database>& handle()
{
    static std::unique_ptr<SQLite::Database> db;
    return db;
}

SQLite::Database& openDb()
{
    if (!handle()) {
        throw StateError(QStringLiteral("LocalDb.init() not called"));
    }
    return *handle();
}

std::string utf8(const QString& text) { return text.toStdString(); }

QString text(const SQLite::Column& column) { return QString::fromStdString(column.getString()); }

std::optional<QString> nullableText(const SQLite::Column& column)
{
    if (column.isNull()) {
        return std::nullopt;
    }
    return text(column);
}

const QSet<QString>& credentialColumns()
{
    static const QSet<QString> columns = {
        QStringLiteral("realm_hash"),     QStringLiteral("origin_enc"),     QStringLiteral("origin_nonce"),
        QStringLiteral("username_enc"),   QStringLiteral("username_nonce"), QStringLiteral("password_enc"),
        QStringLiteral("password_nonce"), QStringLiteral("created_at"),     QStringLiteral("updated_at"),
        QStringLiteral("last_used_at"),
    };
    return columns;
}

// Column names end up in SQL text, so only the table's own names get through.
QStringList checkedCredentialColumns(const QVariantMap& row)
{
    QStringList names = row.keys();
    for (const QString& name : names) {
        if (!credentialColumns().contains(name)) {
            throw FormatError(QStringLiteral("Unknown credential column: ") + name);
        }
    }
    return names;
}

void bindVariant(SQLite::Statement& statement, int index, const QVariant& value)
{
    if (value.isNull()) {
        statement.bind(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        statement.bind(index, bytes.constData(), static_cast<int>(bytes.size()));
        return;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        statement.bind(index, static_cast<int64_t>(value.toLongLong()));
        return;
    default:
        statement.bind(index, utf8(value.toString()));
    }
}

QVariant columnValue(const SQLite::Column& column)
{
    if (column.isNull()) {
        return {};
    }
    if (column.isInteger()) {
        return QVariant::fromValue<qint64>(column.getInt64());
    }
    if (column.isBlob()) {
        return QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes());
    }
    if (column.isFloat()) {
        return column.getDouble();
    }
    return text(column);
}

} // namespace

namespace internal {
namespace {

// A savepoint rather than BEGIN: it nests, and outside a transaction it opens one.
constexpr const char* kUnitSavepoint = "brindle_unit";

void undoUnit(SQLite::Database& db) noexcept
{
    // RAISE(ROLLBACK) or a full disk may already have ended the whole transaction, savepoint
    // included; there is nothing left to undo then.
    if (sqlite3_get_autocommit(db.getHandle()) != 0) {
        return;
    }
    try {
        db.exec(std::string("ROLLBACK TO ") + kUnitSavepoint);
        db.exec(std::string("RELEASE ") + kUnitSavepoint);
    } catch (const SQLite::Exception&) {
        // The error that brought us here is the one the caller needs; this one would hide it.
    }
}

} // namespace

void runUnit(SQLite::Database& db, const std::function<void()>& work)
{
    db.exec(std::string("SAVEPOINT ") + kUnitSavepoint);
    try {
        work();
        db.exec(std::string("RELEASE ") + kUnitSavepoint);
    } catch (...) {
        undoUnit(db);
        throw;
    }
}

std::optional<QString> settingIn(SQLite::Database& db, const QString& key)
{
    SQLite::Statement query(db, "SELECT value FROM settings WHERE key = ?");
    query.bind(1, utf8(key));
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return text(query.getColumn(0));
}

bool boolSettingIn(SQLite::Database& db, const QString& key, bool fallback)
{
    const std::optional<QString> stored = settingIn(db, key);
    if (!stored) {
        return fallback;
    }
    return *stored == QLatin1String("1") || stored->toLower() == QLatin1String("true");
}

} // namespace internal

void LocalDb::transaction(const std::function<void()>& work) { internal::runUnit(openDb(), work); }

void LocalDb::init()
{
    if (handle()) {
        return;
    }
    const QString path = Paths::databaseFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = std::make_unique<SQLite::Database>(utf8(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db->exec("PRAGMA journal_mode = WAL");
    db->exec("PRAGMA synchronous = NORMAL");
    internal::upgradeSchema(*db, kSchemaVersion);
    handle() = std::move(db);
    internal::removeMakerHomeFavorites(*handle());
}

void LocalDb::close() { handle().reset(); }

bool LocalDb::isOpen() { return handle() != nullptr; }

SQLite::Database& LocalDb::db() { return openDb(); }

// ---- settings

std::optional<QString> LocalDb::getSetting(const QString& key) { return internal::settingIn(openDb(), key); }

void LocalDb::setSetting(const QString& key, const QString& value)
{
    SQLite::Statement upsert(openDb(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    upsert.bind(1, utf8(key));
    upsert.bind(2, utf8(value));
    upsert.exec();
}

bool LocalDb::getBool(const QString& key, bool fallback) { return internal::boolSettingIn(openDb(), key, fallback); }

void LocalDb::setBool(const QString& key, bool value)
{
    setSetting(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- favourites

QList<FavoriteRow> LocalDb::listFavorites()
{
    SQLite::Statement query(openDb(),
                            "SELECT id, title, url, sort_order FROM favorites ORDER BY sort_order ASC, id ASC");
    QList<FavoriteRow> rows;
    while (query.executeStep()) {
        rows.append(FavoriteRow{query.getColumn(0).getInt64(), text(query.getColumn(1)), text(query.getColumn(2)),
                                query.getColumn(3).getInt64()});
    }
    return rows;
}

qint64 LocalDb::addFavorite(const QString& title, const QString& url)
{
    auto& db = openDb();
    const int64_t count = db.execAndGet("SELECT COUNT(*) FROM favorites").getInt64();
    SQLite::Statement insert(db, "INSERT INTO favorites (title, url, icon_url, sort_order) VALUES (?, ?, NULL, ?)");
    insert.bind(1, utf8(title));
    insert.bind(2, utf8(url));
    insert.bind(3, count);
    insert.exec();
    return db.getLastInsertRowid();
}

void LocalDb::deleteFavorite(qint64 id)
{
    SQLite::Statement remove(openDb(), "DELETE FROM favorites WHERE id = ?");
    remove.bind(1, static_cast<int64_t>(id));
    remove.exec();
}

void LocalDb::restoreFavorite(const FavoriteRow& row)
{
    SQLite::Statement insert(openDb(), "INSERT OR IGNORE INTO favorites (id, title, url, icon_url, sort_order) "
                                       "VALUES (?, ?, ?, NULL, ?)");
    insert.bind(1, static_cast<int64_t>(row.id));
    insert.bind(2, utf8(row.title));
    insert.bind(3, utf8(row.url));
    insert.bind(4, static_cast<int64_t>(row.sortOrder));
    insert.exec();
}

// ---- pop-up block list

QList<BlacklistRow> LocalDb::listBlacklist()
{
    SQLite::Statement query(openDb(),
                            "SELECT id, host, pattern, created_at FROM popup_blacklist ORDER BY created_at DESC");
    QList<BlacklistRow> rows;
    while (query.executeStep()) {
        rows.append(BlacklistRow{query.getColumn(0).getInt64(), text(query.getColumn(1)),
                                 nullableText(query.getColumn(2)), query.getColumn(3).getInt64()});
    }
    return rows;
}

void LocalDb::addBlacklist(const QString& host, const std::optional<QString>& pattern)
{
    SQLite::Statement insert(openDb(),
                             "INSERT OR IGNORE INTO popup_blacklist (host, pattern, created_at) VALUES (?, ?, ?)");
    insert.bind(1, utf8(host.toLower()));
    if (pattern) {
        insert.bind(2, utf8(*pattern));
    } else {
        insert.bind(2);
    }
    insert.bind(3, static_cast<int64_t>(Clock::nowMs()));
    insert.exec();
}

bool LocalDb::isBlacklisted(const QString& host)
{
    SQLite::Statement query(openDb(), "SELECT 1 FROM popup_blacklist WHERE host = ? LIMIT 1");
    query.bind(1, utf8(host.toLower()));
    return query.executeStep();
}

void LocalDb::removeBlacklist(qint64 id)
{
    SQLite::Statement remove(openDb(), "DELETE FROM popup_blacklist WHERE id = ?");
    remove.bind(1, static_cast<int64_t>(id));
    remove.exec();
}

void LocalDb::clearBlacklist() { openDb().exec("DELETE FROM popup_blacklist"); }

// ---- credentials

QList<QVariantMap> LocalDb::listCredentials(const std::optional<QString>& realmHash)
{
    auto& db = openDb();
    SQLite::Statement query(db, realmHash ? "SELECT * FROM credentials WHERE realm_hash = ? ORDER BY updated_at DESC"
                                          : "SELECT * FROM credentials ORDER BY updated_at DESC");
    if (realmHash) {
        query.bind(1, utf8(*realmHash));
    }
    QList<QVariantMap> rows;
    while (query.executeStep()) {
        QVariantMap row;
        for (int i = 0; i < query.getColumnCount(); ++i) {
            row.insert(QString::fromUtf8(query.getColumnName(i)), columnValue(query.getColumn(i)));
        }
        rows.append(row);
    }
    return rows;
}

qint64 LocalDb::insertCredential(const QVariantMap& row)
{
    auto& db = openDb();
    const QStringList names = checkedCredentialColumns(row);
    const QString placeholders = QStringList(names.size(), QStringLiteral("?")).join(u", ");
    SQLite::Statement insert(
        db, utf8(QStringLiteral("INSERT INTO credentials (%1) VALUES (%2)").arg(names.join(u", "), placeholders)));
    int index = 1;
    for (const QString& name : names) {
        bindVariant(insert, index++, row.value(name));
    }
    insert.exec();
    return db.getLastInsertRowid();
}

void LocalDb::updateCredential(qint64 id, const QVariantMap& columns)
{
    auto& db = openDb();
    const QStringList names = checkedCredentialColumns(columns);
    if (names.isEmpty()) {
        return;
    }
    QStringList assignments;
    for (const QString& name : names) {
        assignments << name + QStringLiteral(" = ?");
    }
    SQLite::Statement update(
        db, utf8(QStringLiteral("UPDATE credentials SET %1 WHERE id = ?").arg(assignments.join(u", "))));
    int index = 1;
    for (const QString& name : names) {
        bindVariant(update, index++, columns.value(name));
    }
    update.bind(index, static_cast<int64_t>(id));
    update.exec();
}

void LocalDb::deleteCredential(qint64 id)
{
    SQLite::Statement remove(openDb(), "DELETE FROM credentials WHERE id = ?");
    remove.bind(1, static_cast<int64_t>(id));
    remove.exec();
}

} // namespace brindle
