#pragma once

// Configuration values: addresses and names that are product decisions rather than logic.

namespace brindle::config {

inline constexpr const char* kAppTitle = "Brindle";

// The installed release's label, as the settings and the update screen show it.
inline constexpr const char* kVersionLabel = "v2.0.3-261117";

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

} // namespace brindle::config
