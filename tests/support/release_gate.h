#pragma once

#include <condition_variable>
#include <mutex>

namespace brindle::test {

// Holds a loopback server's answer until the test lets it go: the server thread blocks in
// wait() without polling, and open() wakes it at once.
class ReleaseGate {
public:
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

    void close()
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

} // namespace brindle::test
