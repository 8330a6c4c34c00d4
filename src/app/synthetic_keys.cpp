#include "synthetic_keys.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>

// Qt Gui's entry for key events "from the window system", exported for Qt's own test library.
// Events sent to the window directly skip the shortcut map, so scripted presses go through here.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace brindle {
namespace {

// The first visible item of that name, breadth first: what the user sees on top of a list.
QQuickItem* visibleItemNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name && item->isVisible()) {
            return item;
        }
        pending << item->childItems();
    }
    return nullptr;
}

// Scrolls the nearest scrolling list around `item` so that the item is in view, as a person
// would before clicking it.
void scrollIntoView(QQuickItem* item)
{
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = up->property("contentItem").value<QQuickItem*>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal contentY = up->property("contentY").toReal();
        if (top < contentY || top + item->height() > contentY + up->height()) {
            up->setProperty("contentY", std::max<qreal>(0, top + item->height() - up->height()));
        }
        return;
    }
}

QQuickItem* visibleItemNamed(QWindow* window, const QString& name)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    return quickWindow ? visibleItemNamed(quickWindow->contentItem(), name) : nullptr;
}

// Long enough for an update to download over a slow line, short enough that a script whose
// item never comes still ends.
constexpr int kUntilLimitMs = 60000;
constexpr int kUntilPollMs = 50;

void waitUntilVisible(QWindow* window, const QString& name)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop pause;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &pause, [&] {
        if (visibleItemNamed(window, name) || elapsed.elapsed() >= kUntilLimitMs) {
            pause.quit();
        }
    });
    if (!visibleItemNamed(window, name)) {
        poll.start(kUntilPollMs);
        pause.exec();
    }
    if (!visibleItemNamed(window, name)) {
        std::fprintf(stderr, "brindle: no visible item %s within %d ms\n", qPrintable(name), kUntilLimitMs);
    }
}

void clickItem(QWindow* window, const QString& name)
{
    QQuickItem* item = visibleItemNamed(window, name);
    if (!item) {
        return;
    }
    scrollIntoView(item);
    // Far apart in time, so that two clicks never make a double click.
    static int timestamp = 0;
    timestamp += 1000;
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = window->mapToGlobal(point);
    qt_handleMouseEvent(window, point, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, timestamp);
    qt_handleMouseEvent(window, point, global, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, timestamp + 50);
}

} // namespace

void pressSyntheticKeys(QWindow* window, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (key.startsWith(QLatin1String("click:"))) {
            clickItem(window, key.mid(6));
            continue;
        }
        if (key.startsWith(QLatin1String("until:"))) {
            waitUntilVisible(window, key.mid(6));
            continue;
        }
        if (key.startsWith(QLatin1String("wait:"))) {
            // The window goes on working meanwhile, as it would between a person's key presses.
            QEventLoop pause;
            QTimer::singleShot(key.mid(5).toInt(), &pause, &QEventLoop::quit);
            pause.exec();
            continue;
        }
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
