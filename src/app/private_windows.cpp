#include "private_windows.h"

#include "log.h"
#include "qml_registration.h"
#include "services/desktop_native_side.h"
#include "services/os_browser_integration.h"
#include "shell/app_container.h"

#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

namespace brindle {

// One private window and what it alone holds. Members go in reverse order: the scene (and with
// it every web view) before the scope, whose web profile must outlive its pages.
class PrivateWindow {
public:
    PrivateWindow(AppContainer& outer, const QString& address)
        : scope(AppContainer::privateScope(outer)),
          native(address, [](const QString& program,
                             const QStringList& arguments) { return QProcess::startDetached(program, arguments); }),
          os(&native), engine(std::make_unique<QQmlApplicationEngine>())
    {
        scope->setOsIntegration(&os);
        AppContainer::setQmlInstanceFor(engine.get(), scope.get());
        prepareChromeEngine(engine.get());
    }

    std::unique_ptr<AppContainer> scope;
    DesktopNativeSide native;
    OsBrowserIntegration os;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QPointer<QQuickWindow> window;
};

PrivateWindows::PrivateWindows(AppContainer& container, QSize size, QObject* parent)
    : QObject(parent), m_container(container), m_size(size)
{
    connect(&m_container, &AppContainer::privateWindowRequested, this, [this] { open(QString()); });
}

PrivateWindows::~PrivateWindows() = default;

QQuickWindow* PrivateWindows::open(const QString& address)
{
    auto window = std::make_unique<PrivateWindow>(m_container, address);
    window->engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Brindle/qml/shell/Main.qml")));
    const QList<QObject*> roots = window->engine->rootObjects();
    window->window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window->window) {
        qCWarning(lcApp, "A private window could not be created");
        return nullptr;
    }
    QQuickWindow* shown = window->window;
    if (m_size.isValid()) {
        shown->resize(m_size);
    }
    window->native.setWindow(shown);
    PrivateWindow* kept = window.get();
    // Closing hides the window (it is shown once its content is complete); everything of it goes
    // on the next turn, outside the window's own event handling.
    connect(shown, &QWindow::visibleChanged, this, [this, kept](bool visible) {
        if (!visible) {
            QTimer::singleShot(0, this, [this, kept] { dispose(kept); });
        }
    });
    m_windows.push_back(std::move(window));
    emit opened(shown);
    return shown;
}

QList<QQuickWindow*> PrivateWindows::windows() const
{
    QList<QQuickWindow*> shown;
    for (const auto& window : m_windows) {
        if (window->window) {
            shown << window->window;
        }
    }
    return shown;
}

void PrivateWindows::dispose(PrivateWindow* window)
{
    const auto found =
        std::find_if(m_windows.begin(), m_windows.end(), [window](const auto& held) { return held.get() == window; });
    if (found == m_windows.end()) {
        return;
    }
    m_windows.erase(found);
    emit closed();
}

} // namespace brindle
