#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace brindle {

// What the on-screen keyboard offers for a field.
enum class KeyboardKind { Text, Number, EmailAddress, Url };

// The kind for a page field's input hint (its inputmode, type or tag name).
KeyboardKind inAppKeyboardTypeFromWebHint(const QString& hint);

// Whether this platform types with Brindle's own on-screen keyboard. The desktop builds use the
// system's keyboard, so the shell places no keyboard scope there.
bool inAppKeyboardInUse();

// A field of the page being typed into: its kind and the page host's editing operations.
struct InAppWebKeyboardSession {
    KeyboardKind keyboardType = KeyboardKind::Text;
    std::function<void(const QString&)> insertText;
    std::function<void()> backspace;
    std::function<void()> enter;
    std::function<void()> blur;
    std::function<void()> reveal;
};

// The shared state between an on-screen keyboard and its targets, placed by the shell around
// its screens; every field below it finds it as its nearest ancestor.
class InAppKeyboardScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    // The browser text field being typed into and the item holding its text.
    QPointer<QObject> focusedNode;
    QPointer<QObject> textController;
    std::function<void()> onSubmit;
    std::optional<KeyboardKind> keyboardType;
    std::optional<InAppWebKeyboardSession> webSession;
    // While set, losing the focus does not detach the keyboard at once.
    bool holdFlag = false;

    // Tells the keyboard to redraw after members changed.
    void notify() { emit changed(); }

signals:
    void changed();
};

// Access to the nearest keyboard scope.
class InAppKeyboardApi {
public:
    // For the nearest scope above context (items by their visual parents, other objects by their
    // owners); none when there is no scope.
    static std::optional<InAppKeyboardApi> maybeOf(const QObject* context);

    InAppKeyboardScope& scope() const { return *m_scope; }
    bool hasWebSession() const { return m_scope->webSession.has_value(); }
    void attachWeb(InAppWebKeyboardSession session);
    void detachWeb();
    static void hideSystemIme();

private:
    explicit InAppKeyboardApi(InAppKeyboardScope* scope) : m_scope(scope) {}

    InAppKeyboardScope* m_scope;
};

} // namespace brindle
