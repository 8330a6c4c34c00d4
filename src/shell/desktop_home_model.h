#pragma once

#include "home_model.h"

#include <QtQml/qqmlregistration.h>

namespace brindle {

// What the desktop home panel shows of the favourites and the history (the inputs of HomeModel).
//   favoriteTiles: the first 12 favourites, each {id, url, title, label, monogram}.
//   recent: the first 5 distinct non-empty addresses of the history, each
//           {id, url, title, displayTitle}.
class DesktopHomeModel : public brindle::HomeModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList favoriteTiles READ favoriteTiles NOTIFY favoriteTilesChanged)
    Q_PROPERTY(QVariantList recent READ recent NOTIFY recentChanged)

public:
    static constexpr int kMaxFavoriteTiles = 12;
    static constexpr int kMaxRecent = 5;

    explicit DesktopHomeModel(QObject* parent = nullptr);

    const QVariantList& favoriteTiles() const { return m_favoriteTiles; }
    const QVariantList& recent() const { return m_recent; }

signals:
    void favoriteTilesChanged();
    void recentChanged();

private:
    static QVariantList favoriteWells(const QVariantList& favorites);
    static QVariantList uniqueRecent(const QVariantList& history);
    static QString favoriteLabel(const QVariantMap& favorite);
    static QString monogram(const QString& label);
    void updateFromFavorites() override;
    void updateFromHistory() override;

    QVariantList m_favoriteTiles;
    QVariantList m_recent;
};

} // namespace brindle
