#include "wallpaper_manifest.h"

#include "core/json_document.h"
#include "core/json_text.h"
#include "core/safe_names.h"

#include <QUrl>
#include <nlohmann/json.hpp>

namespace brindle {
namespace {

using Json = nlohmann::json;

const Json* member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The "wallpapers" array of a manifest document, if it has one.
std::optional<Json> wallpaperArray(const QByteArray& json)
{
    Json document;
    try {
        document = parseOutsideJson(json);
    } catch (const JsonRejected&) {
        return std::nullopt;
    }
    if (!document.is_object()) {
        return std::nullopt;
    }
    const Json* list = member(document, "wallpapers");
    if (!list || !list->is_array()) {
        return std::nullopt;
    }
    return std::move(*list);
}

} // namespace

std::optional<QList<WallpaperManifestItem>> parseWallpaperManifest(const QByteArray& json)
{
    const std::optional<Json> list = wallpaperArray(json);
    if (!list || list->empty()) {
        return std::nullopt;
    }
    QList<WallpaperManifestItem> items;
    for (int position = 0; position < int(list->size()); ++position) {
        const Json& element = (*list)[position];
        if (!element.is_object()) {
            continue;
        }
        WallpaperManifestItem item;
        const Json* id = member(element, "id");
        item.id = id ? jsonTextForm(*id) : QString::number(position);
        const Json* url = member(element, "url");
        item.url = url ? jsonTextForm(*url) : QString();
        // The id becomes a file name inside the wallpaper folder.
        if (item.url.isEmpty() || !isSafeName(item.id)) {
            continue;
        }
        if (const Json* digest = member(element, "sha256")) {
            if (digest->is_string()) {
                item.sha256 = jsonTextForm(*digest);
            } else {
                item.malformedDigest = true;
            }
        }
        item.sortOrder = position;
        items.append(item);
    }
    return items;
}

QList<BundledWallpaper> parseBundledWallpapers(const QByteArray& json)
{
    QList<BundledWallpaper> wallpapers;
    const std::optional<Json> list = wallpaperArray(json);
    if (!list) {
        return wallpapers;
    }
    for (int position = 0; position < int(list->size()); ++position) {
        const Json& element = (*list)[position];
        const Json* file = element.is_object() ? member(element, "file") : nullptr;
        const QString name = file ? jsonTextForm(*file) : QString();
        if (name.isEmpty()) {
            continue;
        }
        const Json* id = member(element, "id");
        wallpapers.append({id ? jsonTextForm(*id) : QStringLiteral("bundled-%1").arg(position),
                           QStringLiteral("assets/wallpapers/") + name});
    }
    return wallpapers;
}

QString wallpaperFileName(const QString& id, const QString& url)
{
    // The last named segment of the path; a leading dot (".hidden") is no extension.
    const QStringList segments = QUrl(url).path().split(u'/', Qt::SkipEmptyParts);
    const QString last = segments.isEmpty() ? QString() : segments.last();
    const qsizetype dot = last == u".." ? -1 : last.lastIndexOf(u'.');
    QString extension = dot > 0 ? last.mid(dot) : QString();
    // A decoded %5C or a drive colon would lead out of the wallpaper folder on Windows.
    if (extension.isEmpty() || extension.contains(u'\\') || extension.contains(u':')) {
        extension = QStringLiteral(".jpg");
    }
    return id + extension;
}

} // namespace brindle
