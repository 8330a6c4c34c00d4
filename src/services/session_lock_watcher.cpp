#include "session_lock_watcher.h"

namespace brindle {

void SessionLockWatcher::handleLockChange(bool locked)
{
    if (locked == m_locked) {
        return;
    }
    m_locked = locked;
    if (locked) {
        emit this->locked();
    } else {
        emit unlocked();
    }
}

} // namespace brindle
