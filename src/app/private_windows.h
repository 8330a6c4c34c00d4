#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QQuickWindow;

namespace brindle {

class AppContainer;
class PrivateWindow;

// The private windows of the process, each beside the main window and built from the same
// scene, with Providers resolving to a nested scope of the container (AppContainer::privateScope):
// its own off-the-record web profile, tabs, history and downloads list, all in memory. A window
// and everything of it go when it closes. Opened from the shell (the container's
// privateWindowRequested), from the command line and from a later launch.
class PrivateWindows : public QObject {
    Q_OBJECT

public:
    // `container` outlives this object; windows open at `size` when it is valid.
    explicit PrivateWindows(AppContainer& container, QSize size = {}, QObject* parent = nullptr);
    ~PrivateWindows() override;

    // Opens a window at `address` (empty: its home panel) and returns it; null when its scene
    // could not be built.
    QQuickWindow* open(const QString& address);
    QList<QQuickWindow*> windows() const;

signals:
    void opened(QQuickWindow* window);
    // The window has closed and all of its browsing is gone.
    void closed();

private:
    void dispose(PrivateWindow* window);

    AppContainer& m_container;
    QSize m_size;
    std::vector<std::unique_ptr<PrivateWindow>> m_windows;
};

} // namespace brindle
