// The Linux side: the screen saver's ActiveChanged signal on the session bus.
#include "session_lock_watcher.h"

#include <QDBusConnection>

namespace brindle {
namespace {

struct ScreenSaver {
    const char* service;
    const char* path;
    const char* interface;
};

// The interfaces whose ActiveChanged(bool) signal follows the lock screen.
constexpr ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

} // namespace

SessionLockWatcher::SessionLockWatcher(const QString& busAddress, QObject* parent) : QObject(parent)
{
    const QDBusConnection bus =
        busAddress.isEmpty()
            ? QDBusConnection::sessionBus()
            : QDBusConnection::connectToBus(busAddress, QStringLiteral("brindle-session-lock ") + busAddress);
    if (!bus.isConnected()) {
        return;
    }
    for (const ScreenSaver& saver : kScreenSavers) {
        // Any sender: the service's well-known name may be owned only once the desktop has started.
        m_listening |= QDBusConnection(bus).connect(
            QString(), QString::fromLatin1(saver.path), QString::fromLatin1(saver.interface),
            QStringLiteral("ActiveChanged"), this, SLOT(handleLockChange(bool)));
    }
}

SessionLockWatcher::~SessionLockWatcher() = default;

} // namespace brindle
