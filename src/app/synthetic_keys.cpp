#include "synthetic_keys.h"

#include <QKeySequence>
#include <QWindow>

// Qt Gui's entry for key events "from the window system", exported for Qt's own test library.
// Events sent to the window directly skip the shortcut map, so scripted presses go through here.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

namespace brindle {

void pressSyntheticKeys(QWindow* window, const QStringList& keys)
{
    for (const QString& key : keys) {
        // A single character types itself; anything else is a named key with its modifiers.
        const bool typed = key.size() == 1;
        const QKeySequence sequence(typed ? key.toUpper() : key);
        if (sequence.isEmpty()) {
            continue;
        }
        const QKeyCombination combination = sequence[0];
        const QString text = typed ? key : QString();
        const Qt::KeyboardModifiers modifiers = typed ? Qt::NoModifier : combination.keyboardModifiers();
        qt_handleKeyEvent(window, QEvent::KeyPress, combination.key(), modifiers, text);
        qt_handleKeyEvent(window, QEvent::KeyRelease, combination.key(), modifiers, text);
    }
}

} // namespace brindle
