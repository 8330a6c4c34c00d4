#include "history_controller.h"

namespace brindle {

HistoryController::HistoryController(BrowsingTables& tables, QObject* parent) : ListController(parent), m_tables(tables)
{
    reloadLater();
}

void HistoryController::reload()
{
    QList<HistoryItem> items;
    for (const HistoryRow& row : m_tables.listHistory()) {
        items.append(HistoryItem::fromRow(row));
    }
    replace(this, m_model, std::move(items));
}

void HistoryController::record(const QString& url, const QString& title)
{
    m_tables.addHistory(url, title);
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
