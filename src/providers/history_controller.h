#pragma once

#include "core/browsing_tables.h"
#include "list_controller.h"

namespace brindle {

struct HistoryItem {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(qint64 visitedAt MEMBER visitedAt CONSTANT)
    Q_PROPERTY(QString displayTitle READ displayTitle CONSTANT)

public:
    qint64 id = 0;
    QString url;
    QString title;
    qint64 visitedAt = 0; // ms since the epoch

    static HistoryItem fromRow(const HistoryRow& row) { return {row.id, row.url, row.title, row.visitedAt}; }
    // The title as stored unless it is blank, then the address.
    QString displayTitle() const { return title.trimmed().isEmpty() ? url : title; }
    bool operator==(const HistoryItem&) const = default;
};

// The visited pages, newest first, at most 500, one per address.
class HistoryController : public brindle::ListController, public RecordListHolder<HistoryItem> {
    Q_OBJECT

public:
    // The rows live in `tables`, which outlives it.
    explicit HistoryController(BrowsingTables& tables = BrowsingTables::profile(), QObject* parent = nullptr);

    RecordListModelBase* model() override { return &m_model; }
    void reload() override;
    void record(const QString& url, const QString& title);
    void remove(qint64 id);
    // Empties the table and publishes an empty list without reading it back.
    void clear();

private:
    BrowsingTables& m_tables;
    RecordListModel<HistoryItem> m_model;
};

// At most six history entries whose address or title contains the query (case-insensitive),
// in the history's order (newest first). Nothing while the field is not focused or the
// query is blank.
QList<HistoryItem> historySuggestionsFor(const QList<HistoryItem>& history, const QString& query, bool fieldFocused);

} // namespace brindle
