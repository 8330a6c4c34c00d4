#include "phone_home_model.h"

namespace brindle {
namespace {

const QString kId = QStringLiteral("id");
const QString kUrl = QStringLiteral("url");
const QString kTitle = QStringLiteral("title");

} // namespace

PhoneHomeModel::PhoneHomeModel(QObject* parent) : QObject(parent)
{
    connect(&m_favorites, &RecordList::sourceChanged, this, &PhoneHomeModel::favoritesChanged);
    connect(&m_favorites, &RecordList::recordsChanged, this, &PhoneHomeModel::updateFavoriteRows);
    connect(&m_history, &RecordList::sourceChanged, this, &PhoneHomeModel::historyChanged);
    connect(&m_history, &RecordList::recordsChanged, this, &PhoneHomeModel::updateHistoryRows);
}

void PhoneHomeModel::updateFavoriteRows()
{
    m_favoriteRows.clear();
    for (const QVariant& element : m_favorites.records().mid(0, kMaxFavorites)) {
        const QVariantMap favorite = element.toMap();
        m_favoriteRows.append(
            QVariantMap{{kId, favorite.value(kId)}, {kUrl, favorite.value(kUrl)}, {kTitle, favorite.value(kTitle)}});
    }
    emit favoriteRowsChanged();
}

void PhoneHomeModel::updateHistoryRows()
{
    m_historyRows.clear();
    // The controller keeps the history newest first.
    for (const QVariant& element : m_history.records().mid(0, kMaxHistory)) {
        const QVariantMap item = element.toMap();
        const QString url = item.value(kUrl).toString();
        const QString title = item.value(kTitle).toString();
        m_historyRows.append(
            QVariantMap{{kId, item.value(kId)}, {kUrl, url}, {QStringLiteral("label"), title.isEmpty() ? url : title}});
    }
    emit historyRowsChanged();
}

} // namespace brindle
