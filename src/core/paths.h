#pragma once

#include <QString>

namespace brindle {

// Every folder the program writes to. With a profile folder set (--profile or BRINDLE_PROFILE)
// everything lives under it, so tests and side-by-side profiles never touch the user's folders.
class Paths {
public:
    // Empty text returns to the platform's own folders.
    static void setProfile(const QString& directory);
    static QString profile();

    static QString appSupportDir();
    static QString documentsDir();
    static QString downloadsDir();
    static QString picturesDir();
    static QString cacheDir();

    static QString databaseFile();
};

} // namespace brindle
