#include "home_model.h"

namespace brindle {

HomeModel::HomeModel(QObject* parent) : QObject(parent)
{
    connect(&m_favorites, &RecordList::sourceChanged, this, &HomeModel::favoritesChanged);
    connect(&m_favorites, &RecordList::recordsChanged, this, [this] { updateFromFavorites(); });
    connect(&m_history, &RecordList::sourceChanged, this, &HomeModel::historyChanged);
    connect(&m_history, &RecordList::recordsChanged, this, [this] { updateFromHistory(); });
}

} // namespace brindle
