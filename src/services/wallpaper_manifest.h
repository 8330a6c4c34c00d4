#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace brindle {

// One element of the wallpaper endpoint's manifest that names a picture to keep.
struct WallpaperManifestItem {
    QString id;
    QString url;                   // an absolute address, or a path on the endpoint
    std::optional<QString> sha256; // a version mark only; the picture is never hashed
    int sortOrder = 0;             // the element's position, counting the skipped ones
    // "sha256" is given but is not text: the manifest cannot be trusted from this element on.
    bool malformedDigest = false;

    bool operator==(const WallpaperManifestItem&) const = default;
};

// A wallpaper among the program's own assets.
struct BundledWallpaper {
    QString id;
    QString assetPath; // "assets/wallpapers/<file>"

    bool operator==(const BundledWallpaper&) const = default;
};

// The elements of a manifest ({"wallpapers": [{id, url, sha256}, ...]}) in order. Elements that
// are not objects, have no url, or whose id is no safe name (isSafeName: the id becomes a file
// name) are left out; a missing id is the element's position. None when the document is not an
// object whose "wallpapers" is a non-empty array.
std::optional<QList<WallpaperManifestItem>> parseWallpaperManifest(const QByteArray& json);

// The asset manifest ({"wallpapers": [{id, file}, ...]}): elements without a file are left out,
// a missing id is "bundled-" and the element's position. Anything malformed gives no entries.
QList<BundledWallpaper> parseBundledWallpapers(const QByteArray& json);

// Where a wallpaper's picture is kept inside the wallpaper folder: the id followed by the
// extension of the url's path, ".jpg" when the path has none.
QString wallpaperFileName(const QString& id, const QString& url);

} // namespace brindle
