#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The address field's keys for its suggestions (see address_field_logic.h), taken from the
// field's text input before the input itself or a window shortcut (Esc stops a load) sees them.
// The shell's QML gives it the field's view and the suggestions and acts on its signals.
class AddressFieldKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The view holding the address field; its text input is the item named "addressInput".
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    // HistoryItem values, as the shell offers them.
    Q_PROPERTY(QVariantList suggestions READ suggestions WRITE setSuggestions NOTIFY suggestionsChanged)
    // The suggestion the keys have highlighted; -1 for none.
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightedChanged)

public:
    using QObject::QObject;

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    QVariantList suggestions() const { return m_suggestions; }
    void setSuggestions(const QVariantList& suggestions);
    int highlighted() const { return m_highlighted; }

signals:
    void targetChanged();
    void suggestionsChanged();
    void highlightedChanged();
    // Open `address` (a suggestion's, or the typed text), in a new tab when asked.
    void openRequested(const QString& address, bool newTab);
    void closeSuggestionsRequested();
    void restoreAddressRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHighlighted(int index);
    QString suggestionUrl(int index) const;

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_field;
    QVariantList m_suggestions;
    int m_highlighted = -1;
};

} // namespace brindle
