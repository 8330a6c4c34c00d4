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

void FavoritesController::remove(qint64 id)
{
    LocalDb::deleteFavorite(id);
    reload();
}

} // namespace brindle
