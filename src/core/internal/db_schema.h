#pragma once

namespace SQLite {
class Database;
}

namespace brindle::internal {

// Brings the file to the current schema inside one exclusive transaction: creates every table
// on a new file, adds the credentials table to a version-1 file, the site zoom table to every
// file before version 3 and the site permissions table to every file before version 4, leaves
// newer files alone but for the ad-block tables, which every file gets when it lacks them.
void upgradeSchema(SQLite::Database& db, int targetVersion);

// Removes favourites that point at the maker's home page (older builds seeded one).
void removeMakerHomeFavorites(SQLite::Database& db);

} // namespace brindle::internal
