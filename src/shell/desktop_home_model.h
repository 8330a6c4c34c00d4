#pragma once

#include "record_list.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// What the desktop home panel shows of the favourites and the history. Both inputs take any
// list form RecordList accepts (arrays of FavoriteItem / HistoryItem, or the controllers' models).
//   favoriteTiles: the first 12 favourites, each {id, url, title, label, monogram}.
//   recent: the first 5 distinct non-empty addresses of the history, each
//           {id, url, title, displayTitle}.
class DesktopHomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)
    Q_PROPERTY(QVariant history READ history WRITE setHistory NOTIFY historyChanged)
    Q_PROPERTY(QVariantList favoriteTiles READ favoriteTiles NOTIFY favoriteTilesChanged)
    Q_PROPERTY(QVariantList recent READ recent NOTIFY recentChanged)

public:
    static constexpr int kMaxFavoriteTiles = 12;
    static constexpr int kMaxRecent = 5;

    explicit DesktopHomeModel(QObject* parent = nullptr);

    QVariant favorites() const { return m_favorites.source(); }
    void setFavorites(const QVariant& favorites) { m_favorites.setSource(favorites); }
    QVariant history() const { return m_history.source(); }
    void setHistory(const QVariant& history) { m_history.setSource(history); }
    const QVariantList& favoriteTiles() const { return m_favoriteTiles; }
    const QVariantList& recent() const { return m_recent; }

signals:
    void favoritesChanged();
    void historyChanged();
    void favoriteTilesChanged();
    void recentChanged();

private:
    static QVariantList favoriteWells(const QVariantList& favorites);
    static QVariantList uniqueRecent(const QVariantList& history);
    static QString favoriteLabel(const QVariantMap& favorite);
    static QString monogram(const QString& label);
    void updateFavoriteTiles();
    void updateRecent();

    RecordList m_favorites;
    RecordList m_history;
    QVariantList m_favoriteTiles;
    QVariantList m_recent;
};

} // namespace brindle
