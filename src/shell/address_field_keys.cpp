#include "address_field_keys.h"

#include "address_field_logic.h"
#include "providers/history_controller.h"

#include <QKeyEvent>

namespace brindle {

void AddressFieldKeys::setTarget(QQuickItem* target)
{
    if (target == m_target) {
        return;
    }
    if (m_field) {
        m_field->removeEventFilter(this);
    }
    m_target = target;
    m_field = target ? target->findChild<QQuickItem*>(QStringLiteral("addressInput")) : nullptr;
    if (m_field) {
        m_field->installEventFilter(this);
    }
    emit targetChanged();
}

// New suggestions (the user typed on) start without a highlight.
void AddressFieldKeys::setSuggestions(const QVariantList& suggestions)
{
    m_suggestions = suggestions;
    emit suggestionsChanged();
    setHighlighted(-1);
}

void AddressFieldKeys::setHighlighted(int index)
{
    if (index != m_highlighted) {
        m_highlighted = index;
        emit highlightedChanged();
    }
}

QString AddressFieldKeys::suggestionUrl(int index) const
{
    return index >= 0 && index < m_suggestions.size() ? m_suggestions.at(index).value<HistoryItem>().url : QString();
}

bool AddressFieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const AddressKeyOutcome outcome =
        addressKeyOutcome(key->key(), key->modifiers(), static_cast<int>(m_suggestions.size()), m_highlighted);
    if (outcome.action == AddressKeyOutcome::Pass) {
        return false;
    }
    // Claimed before the window's shortcuts; acted on when the key itself arrives.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    switch (outcome.action) {
    case AddressKeyOutcome::Move:
        setHighlighted(outcome.highlighted);
        break;
    case AddressKeyOutcome::OpenHighlighted:
        emit openRequested(suggestionUrl(outcome.highlighted), false);
        break;
    case AddressKeyOutcome::OpenInNewTab: {
        const QString url = suggestionUrl(outcome.highlighted);
        emit openRequested(url.isEmpty() ? m_field->property("text").toString() : url, true);
        break;
    }
    case AddressKeyOutcome::CloseSuggestions:
        setHighlighted(-1);
        emit closeSuggestionsRequested();
        break;
    case AddressKeyOutcome::RestoreAddress:
        emit restoreAddressRequested();
        break;
    case AddressKeyOutcome::Pass:
        break;
    }
    return true;
}

} // namespace brindle
