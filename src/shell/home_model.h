#pragma once

#include "record_list.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// What both home layouts read: the favourites and the history, each in any list form RecordList
// accepts (arrays of FavoriteItem / HistoryItem, or the controllers' models). A layout's model
// derives from it and rebuilds what it shows whenever the records of either list change.
class HomeModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)
    Q_PROPERTY(QVariant history READ history WRITE setHistory NOTIFY historyChanged)

public:
    QVariant favorites() const { return m_favorites.source(); }
    void setFavorites(const QVariant& favorites) { m_favorites.setSource(favorites); }
    QVariant history() const { return m_history.source(); }
    void setHistory(const QVariant& history) { m_history.setSource(history); }

signals:
    void favoritesChanged();
    void historyChanged();

protected:
    // Fields of the favourite and history records.
    inline static const QString kId = QStringLiteral("id");
    inline static const QString kUrl = QStringLiteral("url");
    inline static const QString kTitle = QStringLiteral("title");

    explicit HomeModel(QObject* parent);

    const QVariantList& favoriteRecords() const { return m_favorites.records(); }
    // Newest first, as the history controller keeps it.
    const QVariantList& historyRecords() const { return m_history.records(); }
    virtual void updateFromFavorites() = 0;
    virtual void updateFromHistory() = 0;

private:
    RecordList m_favorites;
    RecordList m_history;
};

} // namespace brindle
