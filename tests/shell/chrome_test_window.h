#pragma once

#include "shell_test_environment.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <functional>
#include <memory>

namespace brindle::test {

// An offscreen view on the shell test environment that shows one desktop chrome component from
// a QML snippet importing the Brindle module.
class ChromeTestWindow {
public:
    ChromeTestWindow();
    ~ChromeTestWindow();

    AppContainer& container() { return m_shell.container; }
    void setDark(bool dark);

    // Shows `qml` (its root an Item) in a fresh view of `size` and waits until it is exposed;
    // the root item, or null when the snippet does not load (the errors are printed).
    QQuickItem* show(const QByteArray& qml, QSize size);
    QQuickView* view() const { return m_view.get(); }
    QQuickItem* root() const { return m_view ? m_view->rootObject() : nullptr; }

    // Items in the visual tree (list delegates are not QObject children): those `matches`
    // accepts, or those of one object name.
    QList<QQuickItem*> findWhere(const std::function<bool(QQuickItem*)>& matches) const;
    QList<QQuickItem*> findAll(const QString& objectName) const;
    QQuickItem* find(const QString& objectName) const;

    // Waits until pending layout (positioners, anchors) has run, so positions are final.
    void settle() const;

    // Pointer input as the mouse would give it, at the centre of `item`, once layout has settled.
    void hover(QQuickItem* item) const;
    void click(QQuickItem* item) const;
    // Holds the button on `item` until its mouse area reports the press-and-hold, then lets go;
    // false when it has no mouse area or the hold never came.
    bool longPress(QQuickItem* item) const;
    // One notch of a vertical mouse wheel (negative: towards the user).
    void wheel(QQuickItem* item, int angleDeltaY) const;
    // Moves the pointer off every item.
    void leave() const;

    QImage grab() const;

private:
    QPoint centreOf(QQuickItem* item) const;

    ShellTestEnvironment m_shell;
    std::unique_ptr<QQuickView> m_view;
};

} // namespace brindle::test
