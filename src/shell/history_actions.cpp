#include "history_actions.h"

#include "core/errors.h"
#include "providers/history_controller.h"

namespace brindle {

HistoryActions::HistoryActions(QObject* parent) : QObject(parent) {}

template <typename Action> bool HistoryActions::reportFailures(Action action)
{
    try {
        if (!m_history) {
            throw StateError(QStringLiteral("The history is not available"));
        }
        action(*m_history);
        return true;
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        return false;
    }
}

void HistoryActions::setHistory(HistoryController* history)
{
    if (history == m_history) {
        return;
    }
    if (m_history) {
        m_history->disconnect(this);
    }
    m_history = history;
    if (m_history) {
        connect(m_history, &HistoryController::stateChanged, this, &HistoryActions::search);
    }
    emit historyChanged();
    search();
}

void HistoryActions::setQuery(const QString& query)
{
    if (query == m_query) {
        return;
    }
    m_query = query;
    emit queryChanged();
    search();
}

void HistoryActions::search()
{
    QVariantList results;
    if (searching()) {
        reportFailures([&](HistoryController& history) {
            for (const HistoryItem& item : history.search(m_query.trimmed())) {
                results.append(QVariant::fromValue(item));
            }
        });
    }
    if (results != m_results) {
        m_results = std::move(results);
        emit resultsChanged();
    }
}

void HistoryActions::remove(qint64 id)
{
    reportFailures([id](HistoryController& history) { history.remove(id); });
}

void HistoryActions::clearRange(const QString& range)
{
    static const QHash<QString, HistoryRange> kRanges{{QStringLiteral("hour"), HistoryRange::LastHour},
                                                      {QStringLiteral("today"), HistoryRange::Today},
                                                      {QStringLiteral("week"), HistoryRange::LastWeek},
                                                      {QStringLiteral("all"), HistoryRange::Everything}};
    const bool done = reportFailures([&](HistoryController& history) {
        const auto found = kRanges.constFind(range);
        if (found == kRanges.cend()) {
            throw StateError(QStringLiteral("Unknown history range: ") + range);
        }
        history.clearRange(*found);
    });
    if (done) {
        emit cleared();
    }
}

} // namespace brindle
