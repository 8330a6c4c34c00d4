#pragma once

#include <QObject>
#include <QString>

namespace brindle {

// Tells when the user's desktop session is locked and unlocked, so that the password vault can
// forget its key while nobody is at the machine. On Linux the desktop's screen saver says so over
// the session bus (the freedesktop interface that KDE and others offer, and GNOME's own); where
// no desktop offers it, nothing is reported and the vault stays as it is. A mere minimised or
// hidden window is never taken for a lock.
class SessionLockWatcher : public QObject {
    Q_OBJECT

public:
    // `busAddress` empty: the session bus of the user; tests give a private bus.
    explicit SessionLockWatcher(const QString& busAddress = QString(), QObject* parent = nullptr);

    // Whether a desktop lock signal could be listened to at all.
    bool listening() const { return m_listening; }

signals:
    void locked();
    void unlocked();

private slots:
    void handleScreenSaverActive(bool active);

private:
    bool m_listening = false;
    bool m_locked = false;
};

} // namespace brindle
