#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

namespace brindle {

struct TabRow {
    qint64 id = 0;
    QString url;
    QString title;
    qint64 lastActive = 0;
    bool asleep = false;
    bool isActive = false;
    // The file address of the page's icon; empty while none is known.
    QString favicon{};
};

// Columns of a tab to change; absent members stay as they are.
struct TabUpdate {
    std::optional<QString> url;
    std::optional<QString> title;
    std::optional<QString> favicon;
    std::optional<bool> asleep;
    std::optional<bool> active;
    bool touchActive = false;
};

struct FavoriteRow {
    qint64 id = 0;
    QString title;
    QString url;
    qint64 sortOrder = 0;
};

struct HistoryRow {
    qint64 id = 0;
    QString url;
    QString title;
    qint64 visitedAt = 0;
};

struct BlacklistRow {
    qint64 id = 0;
    QString host;
    std::optional<QString> pattern;
    qint64 createdAt = 0;
};

// The one process-wide connection to brindlebrowser.db. Every operation but init() throws
// StateError("LocalDb.init() not called") until the boot has opened it.
class LocalDb {
public:
    static constexpr int kSchemaVersion = 4;
    static constexpr int kHistoryLimit = 500;

    // Opens (or creates and upgrades) the database at Paths::databaseFile(); a second call does nothing.
    static void init();
    // Drops the handle so that tests can open another profile in the same process.
    static void close();
    static bool isOpen();
    static SQLite::Database& db();

    // Runs `work` as one unit: when it throws, every write it made is undone and the exception
    // propagates unchanged; otherwise all of them stay. Every operation that writes with more
    // than one statement goes through here. Units nest, so an operation built from other
    // operations is still one unit.
    static void transaction(const std::function<void()>& work);

    static std::optional<QString> getSetting(const QString& key);
    static void setSetting(const QString& key, const QString& value);
    static bool getBool(const QString& key, bool fallback = false);
    static void setBool(const QString& key, bool value);

    static QList<FavoriteRow> listFavorites();
    static qint64 addFavorite(const QString& title, const QString& url);
    static void deleteFavorite(qint64 id);
    // Puts a deleted favourite back as it was: same id and order, so in the same place.
    static void restoreFavorite(const FavoriteRow& row);

    static QList<BlacklistRow> listBlacklist();
    static void addBlacklist(const QString& host, const std::optional<QString>& pattern);
    static bool isBlacklisted(const QString& host);
    static void removeBlacklist(qint64 id);
    static void clearBlacklist();

    // Backup of settings, favourites and the pop-up block list (see local_db_backup.cpp).
    static constexpr const char* kExportFormat = "brindlebrowser-export-1";
    static QString exportJson();
    // Replaces the three tables from a backup text in one transaction; on any failure all three
    // keep their previous rows and the error propagates.
    static void importJson(const QString& text);

    // Credential rows are column-name maps built by the vault; names outside the table's columns
    // are refused before any SQL is built.
    static QList<QVariantMap> listCredentials(const std::optional<QString>& realmHash = std::nullopt);
    static qint64 insertCredential(const QVariantMap& row);
    static void updateCredential(qint64 id, const QVariantMap& columns);
    static void deleteCredential(qint64 id);
};

} // namespace brindle
