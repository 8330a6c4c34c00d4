#include "desktop_home_model.h"

#include "core/js_text.h"

#include <QSet>

namespace brindle {

DesktopHomeModel::DesktopHomeModel(QObject* parent) : HomeModel(parent) {}

void DesktopHomeModel::updateFromFavorites()
{
    m_favoriteTiles = favoriteWells(favoriteRecords());
    emit favoriteTilesChanged();
}

void DesktopHomeModel::updateFromHistory()
{
    m_recent = uniqueRecent(historyRecords());
    emit recentChanged();
}

QVariantList DesktopHomeModel::favoriteWells(const QVariantList& favorites)
{
    QVariantList tiles;
    for (const QVariant& element : favorites.mid(0, kMaxFavoriteTiles)) {
        const QVariantMap favorite = element.toMap();
        const QString label = favoriteLabel(favorite);
        tiles.append(QVariantMap{{kId, favorite.value(kId)},
                                 {kUrl, favorite.value(kUrl)},
                                 {kTitle, favorite.value(kTitle)},
                                 {QStringLiteral("label"), label},
                                 {QStringLiteral("monogram"), monogram(label)}});
    }
    return tiles;
}

QVariantList DesktopHomeModel::uniqueRecent(const QVariantList& history)
{
    QVariantList recent;
    QSet<QString> seen;
    for (const QVariant& element : history) {
        if (recent.size() == kMaxRecent) {
            break;
        }
        const QVariantMap item = element.toMap();
        const QString url = item.value(kUrl).toString();
        if (url.isEmpty() || seen.contains(url)) {
            continue;
        }
        seen.insert(url);
        const QString title = item.value(kTitle).toString();
        recent.append(QVariantMap{{kId, item.value(kId)},
                                  {kUrl, url},
                                  {kTitle, title},
                                  {QStringLiteral("displayTitle"), jsTrim(title).isEmpty() ? url : title}});
    }
    return recent;
}

QString DesktopHomeModel::favoriteLabel(const QVariantMap& favorite)
{
    const QString title = favorite.value(kTitle).toString();
    return title.isEmpty() ? favorite.value(kUrl).toString() : title;
}

QString DesktopHomeModel::monogram(const QString& label)
{
    const QString trimmed = jsTrim(label);
    if (trimmed.isEmpty()) {
        return QStringLiteral("\u00B7");
    }
    // One whole character, even when it lies outside the Basic Multilingual Plane.
    const qsizetype length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(length).toUpper();
}

} // namespace brindle
