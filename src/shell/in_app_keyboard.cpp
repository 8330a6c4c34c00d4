#include "in_app_keyboard.h"

#include "core/js_text.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace brindle {

KeyboardKind inAppKeyboardTypeFromWebHint(const QString& hint)
{
    const QString h = asciiLower(jsTrim(hint));
    if (h.contains(QLatin1String("numeric")) || h == QLatin1String("number") || h == QLatin1String("tel") ||
        h == QLatin1String("phone")) {
        return KeyboardKind::Number;
    }
    if (h == QLatin1String("email")) {
        return KeyboardKind::EmailAddress;
    }
    if (h == QLatin1String("url") || h == QLatin1String("search")) {
        return KeyboardKind::Url;
    }
    return KeyboardKind::Text;
}

bool inAppKeyboardInUse() { return false; }

std::optional<InAppKeyboardApi> InAppKeyboardApi::maybeOf(const QObject* context)
{
    for (const QObject* node = context; node;) {
        if (auto* scope = qobject_cast<InAppKeyboardScope*>(const_cast<QObject*>(node))) {
            return InAppKeyboardApi(scope);
        }
        const auto* item = qobject_cast<const QQuickItem*>(node);
        node = item && item->parentItem() ? static_cast<const QObject*>(item->parentItem()) : node->parent();
    }
    return std::nullopt;
}

void InAppKeyboardApi::attachWeb(InAppWebKeyboardSession session)
{
    const KeyboardKind kind = session.keyboardType;
    m_scope->webSession = std::move(session);
    m_scope->focusedNode = nullptr;
    m_scope->textController = nullptr;
    m_scope->onSubmit = nullptr;
    m_scope->keyboardType = kind;
    m_scope->notify();
    hideSystemIme();
}

void InAppKeyboardApi::detachWeb()
{
    if (!m_scope->webSession) {
        return;
    }
    const InAppWebKeyboardSession session = std::move(*m_scope->webSession);
    m_scope->webSession.reset();
    m_scope->notify();
    if (session.blur) {
        session.blur();
    }
}

void InAppKeyboardApi::hideSystemIme()
{
    if (QInputMethod* input = QGuiApplication::inputMethod()) {
        input->hide();
    }
}

} // namespace brindle
