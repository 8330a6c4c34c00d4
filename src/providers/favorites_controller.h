#pragma once

#include "core/local_db.h"
#include "list_controller.h"

#include <optional>

namespace brindle {

struct FavoriteItem {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)

public:
    qint64 id = 0;
    QString title;
    QString url;

    static FavoriteItem fromRow(const FavoriteRow& row) { return {row.id, row.title, row.url}; }
    bool operator==(const FavoriteItem&) const = default;
};

// The user's bookmarks in their stored order. No rename, reorder or duplicate check.
class FavoritesController : public brindle::ListController, public RecordListHolder<FavoriteItem> {
    Q_OBJECT

public:
    explicit FavoritesController(QObject* parent = nullptr);

    RecordListModelBase* model() override { return &m_model; }
    void reload() override;
    void add(const QString& title, const QString& url);
    // The favourite removed, or none when there was no such favourite.
    std::optional<FavoriteItem> remove(qint64 id);
    // Puts the favourite removed last back in its place; false when there is none to restore.
    bool undoRemove();

private:
    RecordListModel<FavoriteItem> m_model;
    std::optional<FavoriteRow> m_removed;
};

} // namespace brindle
