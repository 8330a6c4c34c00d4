/*
 * Turns a list of unknown form into name-to-value maps and keeps them current for a view. An item
 * model is read row by row through its role names; any other source is unwrapped from JavaScript
 * and converted element by element. setSource stores the value, moves the model connections over
 * and refreshes. From then on the model's own signals call refresh, which announces a change only
 * when the rebuilt records differ.
 */
#include "record_list.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QMetaProperty>

namespace brindle {
namespace {

QAbstractItemModel* modelIn(const QVariant& value)
{
    // A QObject of another class gives null as well, so it goes down the plain list path.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject)
               ? qobject_cast<QAbstractItemModel*>(value.value<QObject*>())
               : nullptr;
}

// JavaScript values reach C++ wrapped; unwrap them into ordinary variants first.
QVariant unwrapped(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

QVariantMap recordMap(const QVariant& element)
{
    const QVariant value = unwrapped(element);
    const QMetaType type = value.metaType();
    // Only properties declared to the meta-object reach the map; an ordinary member of the gadget
    // is left out.
    if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject()) {
        const QMetaObject* meta = type.metaObject();
        QVariantMap map;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            map.insert(QString::fromLatin1(property.name()), property.readOnGadget(value.constData()));
        }
        return map;
    }
    // An element that is not map-like gives an empty map, so the records keep the length and order
    // of the source.
    return value.toMap();
}

QVariantList modelRecords(const QAbstractItemModel& model)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    QVariantList records;
    records.reserve(model.rowCount());
    // Top-level rows and column 0 only; children of a tree model are not visited.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QVariantMap map;
        for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
            map.insert(QString::fromUtf8(role.value()), model.data(index, role.key()));
        }
        records.append(map);
    }
    return records;
}

} // namespace

QVariantList recordMaps(const QVariant& source)
{
    if (const QAbstractItemModel* model = modelIn(source)) {
        return modelRecords(*model);
    }
    const QVariant value = unwrapped(source);
    if (!value.isValid() || !value.canConvert<QVariantList>()) {
        return {};
    }
    QVariantList records;
    for (const QVariant& element : value.toList()) {
        records.append(recordMap(element));
    }
    return records;
}

RecordList::RecordList(QObject* parent) : QObject(parent) {}

void RecordList::setSource(const QVariant& source)
{
    m_source = source;
    follow(modelIn(source));
    // Handlers of sourceChanged still see the old records, because refresh runs after it.
    emit sourceChanged();
    refresh();
}

void RecordList::follow(QAbstractItemModel* model)
{
    // Without this a replaced model would go on calling refresh, and setting the same model twice
    // would double every call.
    for (const QMetaObject::Connection& connection : std::as_const(m_modelConnections)) {
        disconnect(connection);
    }
    m_modelConnections.clear();
    m_model = model;
    if (!model) {
        return;
    }
    const auto changed = [this] { refresh(); };
    // When the model dies the source becomes an empty variant, which drops the stored pointer and
    // empties the records.
    m_modelConnections = {
        connect(model, &QAbstractItemModel::modelReset, this, changed),
        connect(model, &QAbstractItemModel::rowsInserted, this, changed),
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed),
        connect(model, &QAbstractItemModel::rowsMoved, this, changed),
        connect(model, &QAbstractItemModel::dataChanged, this, changed),
        connect(model, &QAbstractItemModel::layoutChanged, this, changed),
        connect(model, &QObject::destroyed, this, [this] { setSource({}); }),
    };
}

void RecordList::refresh()
{
    QVariantList records = m_model ? modelRecords(*m_model) : recordMaps(m_source);
    if (records == m_records) {
        return;
    }
    m_records = std::move(records);
    emit recordsChanged();
}

} // namespace brindle
