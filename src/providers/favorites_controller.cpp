#include "favorites_controller.h"

#include "core/local_db.h"

namespace brindle {

FavoritesController::FavoritesController(QObject* parent) : ListController(parent) { reloadLater(); }

void FavoritesController::reload()
{
    QList<FavoriteItem> items;
    for (const FavoriteRow& row : LocalDb::listFavorites()) {
        items.append(FavoriteItem::fromRow(row));
    }
    replace(this, m_model, std::move(items));
}

void FavoritesController::add(const QString& title, const QString& url)
{
    LocalDb::addFavorite(title, url);
    reload();
}

std::optional<FavoriteItem> FavoritesController::remove(qint64 id)
{
    std::optional<FavoriteRow> removed;
    for (const FavoriteRow& row : LocalDb::listFavorites()) {
        if (row.id == id) {
            removed = row;
        }
    }
    LocalDb::deleteFavorite(id);
    reload();
    m_removed = removed;
    return removed ? std::optional(FavoriteItem::fromRow(*removed)) : std::nullopt;
}

bool FavoritesController::undoRemove()
{
    if (!m_removed) {
        return false;
    }
    LocalDb::restoreFavorite(*m_removed);
    m_removed.reset();
    reload();
    return true;
}

} // namespace brindle
