#include "in_app_text_field_binding.h"

#include "in_app_keyboard.h"

namespace brindle {

void InAppTextFieldBinding::setField(QQuickItem* field)
{
    if (field == m_field) {
        return;
    }
    disconnect(m_focusConnection);
    m_field = field;
    if (m_field) {
        m_focusConnection =
            connect(m_field, &QQuickItem::activeFocusChanged, this, &InAppTextFieldBinding::onFocusChanged);
    }
    emit fieldChanged();
}

void InAppTextFieldBinding::bind()
{
    const std::optional<InAppKeyboardApi> keyboard = InAppKeyboardApi::maybeOf(m_field);
    if (!keyboard || !m_field) {
        return;
    }
    InAppKeyboardScope& scope = keyboard->scope();
    scope.webSession.reset();
    scope.textController = m_field;
    scope.onSubmit = [this, field = m_field] {
        if (field) {
            emit submitted(field->property("text").toString());
        }
    };
    scope.keyboardType = KeyboardKind::Url;
    // Re-binding the same field must still look like a change to the keyboard's listeners.
    if (scope.focusedNode == m_field) {
        scope.focusedNode = nullptr;
        scope.notify();
    }
    scope.focusedNode = m_field;
    scope.notify();
}

void InAppTextFieldBinding::onFocusChanged()
{
    const std::optional<InAppKeyboardApi> keyboard = InAppKeyboardApi::maybeOf(m_field);
    if (!keyboard || !m_field) {
        return;
    }
    if (m_field->hasActiveFocus()) {
        bind();
        if (inAppKeyboardInUse()) {
            InAppKeyboardApi::hideSystemIme();
        }
        return;
    }
    InAppKeyboardScope& scope = keyboard->scope();
    if (scope.focusedNode == m_field && !scope.holdFlag) {
        scope.focusedNode = nullptr;
        scope.textController = nullptr;
        scope.onSubmit = nullptr;
        scope.keyboardType.reset();
        scope.notify();
    }
}

} // namespace brindle
