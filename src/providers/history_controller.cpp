#include "history_controller.h"

#include "core/browsing_tables.h"
#include "core/clock.h"
#include "core/navigation_input.h"
#include "services/favicon_store.h"

#include <QHash>
#include <QTimeZone>
#include <QUrl>

namespace brindle {
namespace {

// Most visits are to a few sites: each site's icon is looked up on disk once per reading, not
// once per row (a reading follows every visit).
QList<HistoryItem> itemsOf(const QList<HistoryRow>& rows)
{
    QHash<QString, QString> icons;
    QList<HistoryItem> items;
    items.reserve(rows.size());
    for (const HistoryRow& row : rows) {
        const QUrl url(row.url);
        const QString site =
            url.scheme() + QLatin1Char(':') + url.host() + QLatin1Char(':') + QString::number(url.port());
        auto icon = icons.find(site);
        if (icon == icons.end()) {
            icon = icons.insert(site, FaviconStore::iconFor(row.url));
        }
        items.append(HistoryItem::fromRow(row, *icon));
    }
    return items;
}

} // namespace

HistoryController::HistoryController(BrowsingTables& tables, QObject* parent) : ListController(parent), m_tables(tables)
{
    reloadLater();
}

void HistoryController::reload() { replace(this, m_model, itemsOf(m_tables.listHistory())); }

void HistoryController::record(const QString& url, const QString& title)
{
    // Kept without the user name and password a typed address may carry: history is shown on the
    // home screen and in suggestions.
    m_tables.addHistory(withoutUserInfo(url), title);
    reload();
}

void HistoryController::remove(qint64 id)
{
    m_tables.deleteHistory(id);
    reload();
}

void HistoryController::clear()
{
    m_tables.clearHistory();
    replace(this, m_model, {});
}

void HistoryController::clearRange(HistoryRange range)
{
    const std::optional<qint64> start = historyRangeStart(range, QDateTime::fromMSecsSinceEpoch(Clock::nowMs()));
    if (!start) {
        clear();
        return;
    }
    m_tables.clearHistorySince(*start);
    reload();
}

QList<HistoryItem> HistoryController::search(const QString& needle) const
{
    return itemsOf(m_tables.searchHistory(needle));
}

std::optional<qint64> historyRangeStart(HistoryRange range, const QDateTime& now)
{
    constexpr qint64 kHourMs = 60 * 60 * 1000;
    switch (range) {
    case HistoryRange::LastHour:
        return now.toMSecsSinceEpoch() - kHourMs;
    case HistoryRange::Today:
        return QDateTime(now.date(), QTime(0, 0), now.timeZone()).toMSecsSinceEpoch();
    case HistoryRange::LastWeek:
        return now.toMSecsSinceEpoch() - 7 * 24 * kHourMs;
    case HistoryRange::Everything:
        return std::nullopt;
    }
    return std::nullopt;
}

QList<HistoryItem> historySuggestionsFor(const QList<HistoryItem>& history, const QString& query, bool fieldFocused)
{
    constexpr qsizetype kMaxSuggestions = 6;
    const QString needle = query.trimmed().toLower();
    QList<HistoryItem> suggestions;
    if (!fieldFocused || needle.isEmpty()) {
        return suggestions;
    }
    // Case-insensitive search without lower-casing copies: this runs on every keystroke.
    for (const HistoryItem& item : history) {
        if (item.url.contains(needle, Qt::CaseInsensitive) || item.title.contains(needle, Qt::CaseInsensitive)) {
            suggestions.append(item);
            if (suggestions.size() == kMaxSuggestions) {
                break;
            }
        }
    }
    return suggestions;
}

} // namespace brindle
