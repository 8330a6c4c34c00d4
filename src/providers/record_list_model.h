#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaProperty>

namespace brindle {

// A read-only list model over a list of Q_GADGET records: each property of the record is a
// role of the same name. Controllers hand over the whole list on every change.
class RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

    // The first row whose "id" is `id`, or -1: views scroll to a record they know by its id.
    Q_INVOKABLE int rowOfId(const QVariant& id) const
    {
        const int role = roleNames().key(QByteArrayLiteral("id"), -1);
        if (role < 0 || !id.isValid()) {
            return -1;
        }
        for (int row = 0; row < rowCount(); ++row) {
            if (data(index(row), role) == id) {
                return row;
            }
        }
        return -1;
    }

signals:
    void countChanged();
};

template <typename Record> class RecordListModel : public RecordListModelBase {
public:
    using RecordListModelBase::RecordListModelBase;

    // A list of the same length is taken row by row: views keep their delegates and update only
    // the rows that differ, instead of building every delegate again (each title or address a
    // load reports would otherwise rebuild the whole tab rail). Another length resets the model.
    void reset(const QList<Record>& records)
    {
        if (records.size() == m_records.size()) {
            for (int row = 0; row < records.size(); ++row) {
                if (!sameRecord(records[row], m_records[row])) {
                    replaceAt(row, records[row]);
                }
            }
            return;
        }
        beginResetModel();
        m_records = records;
        endResetModel();
        emit countChanged();
    }

    // One record changed in place: its row updates without rebuilding the others' delegates.
    void replaceAt(int row, const Record& record)
    {
        if (row < 0 || row >= m_records.size()) {
            return;
        }
        m_records[row] = record;
        emit dataChanged(index(row), index(row));
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_records.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int property = role - Qt::UserRole;
        if (!index.isValid() || index.row() >= m_records.size() || property < 0 ||
            property >= Record::staticMetaObject.propertyCount()) {
            return {};
        }
        return Record::staticMetaObject.property(property).readOnGadget(&m_records[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> roles;
        for (int i = 0; i < Record::staticMetaObject.propertyCount(); ++i) {
            roles.insert(Qt::UserRole + i, Record::staticMetaObject.property(i).name());
        }
        return roles;
    }

private:
    static bool sameRecord(const Record& a, const Record& b)
    {
        for (int i = 0; i < Record::staticMetaObject.propertyCount(); ++i) {
            const QMetaProperty property = Record::staticMetaObject.property(i);
            if (property.readOnGadget(&a) != property.readOnGadget(&b)) {
                return false;
            }
        }
        return true;
    }

    QList<Record> m_records;
};

} // namespace brindle
