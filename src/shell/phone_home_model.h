#pragma once

#include "home_model.h"

#include <QtQml/qqmlregistration.h>

namespace brindle {

// What the phone home board shows of the favourites and the history (the inputs of HomeModel).
//   favoriteRows: the first 8 favourites in their order, each {id, url, title} (title as stored).
//   historyRows: the 5 newest history entries, each {id, url, label}: the title, or the address
//                when the title is empty.
//   addRowHairline: a hairline separates the favourites from the add row (there is a favourite).
//   historyShown: the history card is drawn (there is history).
class PhoneHomeModel : public brindle::HomeModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList favoriteRows READ favoriteRows NOTIFY favoriteRowsChanged)
    Q_PROPERTY(QVariantList historyRows READ historyRows NOTIFY historyRowsChanged)
    Q_PROPERTY(bool addRowHairline READ addRowHairline NOTIFY favoriteRowsChanged)
    Q_PROPERTY(bool historyShown READ historyShown NOTIFY historyRowsChanged)

public:
    static constexpr int kMaxFavorites = 8;
    static constexpr int kMaxHistory = 5;

    explicit PhoneHomeModel(QObject* parent = nullptr);

    const QVariantList& favoriteRows() const { return m_favoriteRows; }
    const QVariantList& historyRows() const { return m_historyRows; }
    bool addRowHairline() const { return !m_favoriteRows.isEmpty(); }
    bool historyShown() const { return !m_historyRows.isEmpty(); }

signals:
    void favoriteRowsChanged();
    void historyRowsChanged();

private:
    void updateFromFavorites() override;
    void updateFromHistory() override;

    QVariantList m_favoriteRows;
    QVariantList m_historyRows;
};

} // namespace brindle
