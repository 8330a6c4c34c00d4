#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QAbstractItemModel;

namespace brindle {

// The records of a list as plain maps, whatever form the list came in: a JavaScript array or
// QVariantList of Q_GADGET records (BrowserTab, FavoriteItem, HistoryItem) or of JavaScript
// objects, a QList of gadgets, or a list model whose role names are the field names (the
// controllers' models). Anything else gives no records.
QVariantList recordMaps(const QVariant& source);

// Lets a view take its list in any of the forms above and bind to the records; a list model
// given as source is followed, so the records change whenever the model does.
class RecordList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)
    Q_PROPERTY(int count READ count NOTIFY recordsChanged)

public:
    explicit RecordList(QObject* parent = nullptr);

    QVariant source() const { return m_source; }
    void setSource(const QVariant& source);
    const QVariantList& records() const { return m_records; }
    int count() const { return static_cast<int>(m_records.size()); }

signals:
    void sourceChanged();
    void recordsChanged();

private:
    void refresh();
    void follow(QAbstractItemModel* model);

    QVariant m_source;
    QVariantList m_records;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace brindle
