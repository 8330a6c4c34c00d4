#include "history_controller.h"

#include "core/local_db.h"

namespace brindle {

HistoryController::HistoryController(QObject* parent) : ListController(parent) { reloadLater(); }

void HistoryController::reload()
{
    QList<HistoryItem> items;
    for (const HistoryRow& row : LocalDb::listHistory()) {
        items.append(HistoryItem::fromRow(row));
    }
    replace(this, m_model, std::move(items));
}

void HistoryController::record(const QString& url, const QString& title)
{
    LocalDb::addHistory(url, title);
    reload();
}

void HistoryController::remove(qint64 id)
{
    LocalDb::deleteHistory(id);
    reload();
}

void HistoryController::clear()
{
    LocalDb::clearHistory();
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
