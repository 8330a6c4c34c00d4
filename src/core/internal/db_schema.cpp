#include "db_schema.h"

#include "../app_config.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <string>

namespace brindle::internal {
namespace {

constexpr const char* kCreateTables[] = {
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
    "CREATE TABLE favorites (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, "
    "url TEXT NOT NULL, icon_url TEXT, sort_order INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE tabs (id INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT NOT NULL, "
    "title TEXT NOT NULL DEFAULT '', favicon TEXT, last_active INTEGER NOT NULL, "
    "asleep INTEGER NOT NULL DEFAULT 0, is_active INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE popup_blacklist (id INTEGER PRIMARY KEY AUTOINCREMENT, host TEXT NOT NULL UNIQUE, "
    "pattern TEXT, created_at INTEGER NOT NULL)",
    "CREATE TABLE history (id INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT NOT NULL, "
    "title TEXT NOT NULL DEFAULT '', visited_at INTEGER NOT NULL)",
    "CREATE TABLE locales (locale TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, path TEXT NOT NULL, "
    "installed_at INTEGER NOT NULL)",
    "CREATE TABLE wallpapers (id TEXT PRIMARY KEY NOT NULL, url TEXT NOT NULL, local_path TEXT, "
    "sha256 TEXT, sort_order INTEGER NOT NULL DEFAULT 0)",
};

constexpr const char* kCreateCredentials[] = {
    "CREATE TABLE IF NOT EXISTS credentials (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "realm_hash TEXT NOT NULL, origin_enc BLOB NOT NULL, origin_nonce BLOB NOT NULL, "
    "username_enc BLOB NOT NULL, username_nonce BLOB NOT NULL, password_enc BLOB NOT NULL, "
    "password_nonce BLOB NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, "
    "last_used_at INTEGER)",
    "CREATE INDEX IF NOT EXISTS credentials_realm_hash ON credentials(realm_hash)",
};

// Tables added after version 2 that older files of that version lack. They are created on every
// open when missing, so any file of version 2 (or a newer one) gains them without a new version
// number, and a file that has them keeps its rows.
constexpr const char* kCreateAdBlockTables[] = {
    "CREATE TABLE IF NOT EXISTS filter_lists (id TEXT PRIMARY KEY NOT NULL, title TEXT NOT NULL, "
    "url TEXT NOT NULL, update_interval_ms INTEGER NOT NULL, last_updated INTEGER NOT NULL DEFAULT 0, "
    "rule_count INTEGER NOT NULL DEFAULT 0, text_sha256 TEXT, from_index INTEGER NOT NULL DEFAULT 0, "
    "removed INTEGER NOT NULL DEFAULT 0, added_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS ad_allowed_sites (domain TEXT PRIMARY KEY NOT NULL, created_at INTEGER NOT NULL)",
};

void createAdBlockTables(SQLite::Database& db)
{
    for (const char* sql : kCreateAdBlockTables) {
        db.exec(sql);
    }
}
// Added with version 3. IF NOT EXISTS: a file that a newer build wrote and an older one
// stamped back down may already hold it.
constexpr const char* kCreateSiteZoom =
    "CREATE TABLE IF NOT EXISTS site_zoom (host TEXT PRIMARY KEY NOT NULL, level REAL NOT NULL)";
// Added with version 4, IF NOT EXISTS for the same reason.
constexpr const char* kCreateSitePermissions =
    "CREATE TABLE IF NOT EXISTS site_permissions (origin TEXT NOT NULL, feature TEXT NOT NULL, "
    "allowed INTEGER NOT NULL, changed_at INTEGER NOT NULL, PRIMARY KEY (origin, feature))";

void createCredentials(SQLite::Database& db)
{
    for (const char* sql : kCreateCredentials) {
        db.exec(sql);
    }
}

void seedFavorites(SQLite::Database& db)
{
    SQLite::Statement insert(db, "INSERT INTO favorites (title, url, icon_url, sort_order) VALUES (?, ?, NULL, ?)");
    int order = 0;
    for (const auto& seed : config::kSeedFavorites) {
        insert.bind(1, seed.title);
        insert.bind(2, seed.url);
        insert.bind(3, order++);
        insert.exec();
        insert.reset();
    }
}

} // namespace

void upgradeSchema(SQLite::Database& db, int targetVersion)
{
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::EXCLUSIVE);
    const int stored = db.execAndGet("PRAGMA user_version").getInt();
    createAdBlockTables(db);
    if (stored == targetVersion) {
        transaction.commit();
        return;
    }
    if (stored == 0) {
        for (const char* sql : kCreateTables) {
            db.exec(sql);
        }
        createCredentials(db);
        seedFavorites(db);
    } else if (stored == 1) {
        createCredentials(db);
    }
    if (stored < 3) {
        db.exec(kCreateSiteZoom);
    }
    if (stored < 4) {
        db.exec(kCreateSitePermissions);
    }
    // A file from a newer build keeps its tables; it is only stamped with our version.
    db.exec("PRAGMA user_version = " + std::to_string(targetVersion));
    transaction.commit();
}

void removeMakerHomeFavorites(SQLite::Database& db)
{
    const std::string home = config::kMakerHomePage;
    SQLite::Statement remove(db, "DELETE FROM favorites WHERE url = ? OR url = ?");
    remove.bind(1, home);
    remove.bind(2, home + "/");
    remove.exec();
}

} // namespace brindle::internal
