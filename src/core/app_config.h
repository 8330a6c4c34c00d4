#pragma once

// Configuration values: addresses and names that are product decisions rather than logic.

#include <QtGlobal>
#include <string_view>

namespace brindle::config {

inline constexpr const char* kAppTitle = "Brindle";

// The installed release, in dotted numbers, and its label as the settings and the update
// screen show it. Both come from the build (the project's version in CMakeLists.txt) and are
// compiled into build_version.cpp alone, so that a build of another version recompiles one file.
extern const char* const kVersion;
extern const char* const kVersionLabel;

// Part `index` (from 0) of a dotted version as an integer: an optional sign and up to 18 digits.
// A missing or unreadable part reads as 0, so "2.1" is 2.1.0 and "2.0.x" is 2.0.0.
constexpr long long versionPart(std::string_view version, int index)
{
    for (; index > 0; --index) {
        const std::size_t dot = version.find('.');
        if (dot == std::string_view::npos) {
            return 0;
        }
        version.remove_prefix(dot + 1);
    }
    version = version.substr(0, version.find('.'));
    const bool negative = !version.empty() && version.front() == '-';
    if (!version.empty() && (version.front() == '-' || version.front() == '+')) {
        version.remove_prefix(1);
    }
    if (version.empty() || version.size() > 18) {
        return 0;
    }
    long long value = 0;
    for (const char digit : version) {
        if (digit < '0' || digit > '9') {
            return 0;
        }
        value = value * 10 + (digit - '0');
    }
    return negative ? -value : value;
}

// major × 10000 + minor × 100 + patch: the number a release manifest's buildNumber compares with.
constexpr long long buildNumberOf(std::string_view version)
{
    return versionPart(version, 0) * 10000 + versionPart(version, 1) * 100 + versionPart(version, 2);
}

extern const long long kInstalledBuildNumber;

// Favourites a new database starts with, in this order.
struct SeedFavorite {
    const char* title;
    const char* url;
};
inline constexpr SeedFavorite kSeedFavorites[] = {
    {"DuckDuckGo", "https://duckduckgo.com"},
    {"Wikipedia", "https://www.wikipedia.org"},
};

// The maker's home page. Older builds seeded it as a favourite; start-up removes it again.
inline constexpr const char* kMakerHomePage = "https://pell.example";

inline constexpr const char* kDefaultSearchTemplate = "https://duckduckgo.com/?q={query}";

// Serves the update manifest, the locale index and the wallpaper manifest.
inline constexpr const char* kDefaultServiceBase = "https://brindle.pell.example";

// The update manifest's entry for this platform, and the updater program beside the executable.
#ifdef Q_OS_WIN
inline constexpr const char* kUpdatePlatformKey = "windows";
inline constexpr const char* kUpdaterFileName = "brindlebrowser_updater.exe";
#else
inline constexpr const char* kUpdatePlatformKey = "linux";
inline constexpr const char* kUpdaterFileName = "brindlebrowser_updater";
#endif

} // namespace brindle::config
