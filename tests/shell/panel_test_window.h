#pragma once

#include "shell_test_environment.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

namespace brindle::test {

// The shell test environment with the English texts, and windows built from QML snippets that
// import the Brindle module, so views are tested as the shell will use them.
class PanelTestWindow {
public:
    PanelTestWindow();
    ~PanelTestWindow();

    AppContainer& container() { return m_shell.container; }
    QQmlEngine& engine() { return m_shell.engine; }

    // Loads QML whose root is a Window, shows it and waits until it is exposed. The window is
    // replaced by the next call; all windows share one engine, as the Providers instance must.
    QQuickWindow* show(const QByteArray& qml);
    QQuickWindow* window() const { return m_window.get(); }

    template <typename T = QObject> T* find(const QString& objectName) const
    {
        return m_window ? m_window->findChild<T*>(objectName) : nullptr;
    }

    // Items of the window's visual tree that `matches` accepts, in breadth-first order; this
    // reaches what repeaters and lists create, which are no QObject children of their view.
    QList<QQuickItem*> visualItems(const std::function<bool(QQuickItem*)>& matches) const;
    QList<QQuickItem*> visualItems(const QString& objectName) const;

    // A left click in the middle of `item`, as the pointer would give it.
    void click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton) const;
    void clickAt(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton) const;

private:
    ShellTestEnvironment m_shell;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace brindle::test
