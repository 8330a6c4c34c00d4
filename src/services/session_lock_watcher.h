#pragma once

#include <QObject>
#include <QString>

namespace brindle {

// Tells when the user's desktop session is locked and unlocked, so that the password vault can
// forget its key while nobody is at the machine. On Windows the session itself says so to a
// window that registered for its notifications; on Linux the desktop's screen saver says so over
// the session bus (the freedesktop interface that KDE and others offer, and GNOME's own). Where
// neither is offered, nothing is reported and the vault stays as it is. A mere minimised or
// hidden window is never taken for a lock.
class SessionLockWatcher : public QObject {
    Q_OBJECT

public:
    // `busAddress` (Linux) empty: the session bus of the user; tests give a private bus.
    explicit SessionLockWatcher(const QString& busAddress = QString(), QObject* parent = nullptr);
    ~SessionLockWatcher() override;

    // Whether a desktop lock signal could be listened to at all.
    bool listening() const { return m_listening; }

signals:
    void locked();
    void unlocked();

private slots:
    // Reports a change only: a repeated lock or unlock says nothing new.
    void handleLockChange(bool locked);

private:
    bool m_listening = false;
    bool m_locked = false;
#ifdef Q_OS_WIN
    void* m_window = nullptr; // the message-only window that hears the session's changes
#endif
};

} // namespace brindle
