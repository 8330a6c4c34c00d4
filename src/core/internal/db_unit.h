#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace SQLite {
class Database;
}

namespace brindle::internal {

// Runs `work` as one unit on `db`: when it throws, every write it made is undone and the
// exception propagates unchanged. Units nest.
void runUnit(SQLite::Database& db, const std::function<void()>& work);

// The settings table's value of `key` in `db`; none when it holds no row for it.
std::optional<QString> settingIn(SQLite::Database& db, const QString& key);
// As settingIn, read as a flag ("1" or "true" in any case); `fallback` without a row.
bool boolSettingIn(SQLite::Database& db, const QString& key, bool fallback);

} // namespace brindle::internal
