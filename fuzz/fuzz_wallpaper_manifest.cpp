// libFuzzer target for the wallpaper endpoint's manifest and the asset manifest beside it. Neither
// throws; every wallpaper kept has an address and an id that is a safe file name, its
// picture's file name stays inside the wallpaper folder, and positions only grow.
#include "core/safe_names.h"
#include "fuzz_support.h"
#include "services/wallpaper_manifest.h"

#include <cstddef>
#include <cstdint>

using brindle::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto items = brindle::parseWallpaperManifest(bytes)) {
        int lastPosition = -1;
        for (const brindle::WallpaperManifestItem& item : *items) {
            require(!item.url.isEmpty() && brindle::isSafeName(item.id));
            require(item.sortOrder > lastPosition);
            lastPosition = item.sortOrder;
            const QString file = brindle::wallpaperFileName(item.id, item.url);
            require(file.startsWith(item.id) && !file.contains(u'/') && !file.contains(u'\\') && !file.contains(u':'));
        }
    }
    // Only read from the program's own resources; it must merely not crash or throw.
    brindle::parseBundledWallpapers(bytes);
    return 0;
}
