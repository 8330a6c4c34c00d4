#pragma once

#include "core/browsing_tables.h"
#include "list_controller.h"

#include <QDateTime>
#include <optional>

namespace brindle {

struct HistoryItem {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(qint64 visitedAt MEMBER visitedAt CONSTANT)
    // The file address of the site's stored icon; empty for the generic one.
    Q_PROPERTY(QString favicon MEMBER favicon CONSTANT)
    Q_PROPERTY(QString displayTitle READ displayTitle CONSTANT)

public:
    qint64 id = 0;
    QString url;
    QString title;
    qint64 visitedAt = 0; // ms since the epoch
    QString favicon{};

    // `favicon`: the file address of the site's stored icon (FaviconStore::iconFor), or "".
    static HistoryItem fromRow(const HistoryRow& row, const QString& favicon)
    {
        return {row.id, row.url, row.title, row.visitedAt, favicon};
    }
    // The title as stored unless it is blank, then the address.
    QString displayTitle() const { return title.trimmed().isEmpty() ? url : title; }
    bool operator==(const HistoryItem&) const = default;
};

// How much of the history "Clear" removes: the visits of the last hour, of the local calendar
// day, of the last seven days (counted back from now), or all.
enum class HistoryRange { LastHour, Today, LastWeek, Everything };

// The first moment (ms since the epoch) of `range` ending at `now`, in now's time zone; none for
// everything.
std::optional<qint64> historyRangeStart(HistoryRange range, const QDateTime& now);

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
    // Deletes the visits of `range` (up to the clock's now).
    void clearRange(HistoryRange range);
    // The entries (at most the history's 500) whose address or title contains `needle`, newest first.
    QList<HistoryItem> search(const QString& needle) const;

private:
    BrowsingTables& m_tables;
    RecordListModel<HistoryItem> m_model;
};

// At most six history entries whose address or title contains the query (case-insensitive),
// in the history's order (newest first). Nothing while the field is not focused or the
// query is blank.
QList<HistoryItem> historySuggestionsFor(const QList<HistoryItem>& history, const QString& query, bool fieldFocused);

} // namespace brindle
