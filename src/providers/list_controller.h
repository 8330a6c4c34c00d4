#pragma once

#include "core/local_db.h"
#include "record_list_model.h"

#include <QObject>

namespace brindle {

// Common ground of the controllers that mirror a table: they write the database first, then
// reload the whole list and publish it (state and list model). The first reload runs on the
// next turn of the event loop, so creating one never touches the database.
class ListController : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::RecordListModelBase* model READ model CONSTANT)

public:
    virtual RecordListModelBase* model() = 0;
    // Reads the table again and publishes it.
    virtual void reload() = 0;

signals:
    void stateChanged();

protected:
    explicit ListController(QObject* parent);
    // Schedules the first reload; a failure there leaves the list empty.
    void reloadLater();
};

// The typed half: one immutable list, replaced whole.
template <typename Record> class RecordListHolder {
public:
    const QList<Record>& state() const { return m_state; }

protected:
    void replace(ListController* owner, RecordListModel<Record>& model, QList<Record> records)
    {
        m_state = std::move(records);
        model.reset(m_state);
        emit owner->stateChanged();
    }

private:
    QList<Record> m_state;
};

} // namespace brindle
