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
    m_history = history;
    emit historyChanged();
}

void HistoryActions::remove(qint64 id)
{
    reportFailures([id](HistoryController& history) { history.remove(id); });
}

void HistoryActions::clear()
{
    if (reportFailures([](HistoryController& history) { history.clear(); })) {
        emit cleared();
    }
}

} // namespace brindle
