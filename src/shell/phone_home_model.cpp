#include "phone_home_model.h"

namespace brindle {

PhoneHomeModel::PhoneHomeModel(QObject* parent) : HomeModel(parent) {}

void PhoneHomeModel::updateFromFavorites()
{
    m_favoriteRows.clear();
    for (const QVariant& element : favoriteRecords().mid(0, kMaxFavorites)) {
        const QVariantMap favorite = element.toMap();
        m_favoriteRows.append(
            QVariantMap{{kId, favorite.value(kId)}, {kUrl, favorite.value(kUrl)}, {kTitle, favorite.value(kTitle)}});
    }
    emit favoriteRowsChanged();
}

void PhoneHomeModel::updateFromHistory()
{
    m_historyRows.clear();
    for (const QVariant& element : historyRecords().mid(0, kMaxHistory)) {
        const QVariantMap item = element.toMap();
        const QString url = item.value(kUrl).toString();
        const QString title = item.value(kTitle).toString();
        m_historyRows.append(
            QVariantMap{{kId, item.value(kId)}, {kUrl, url}, {QStringLiteral("label"), title.isEmpty() ? url : title}});
    }
    emit historyRowsChanged();
}

} // namespace brindle
