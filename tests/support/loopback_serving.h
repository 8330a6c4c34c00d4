#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace brindle::test {

// Serves a cpp-httplib server (plain or TLS) on a free port of 127.0.0.1 from a thread of its
// own, from construction until destruction. The routes are set up before.
class LoopbackServing {
public:
    explicit LoopbackServing(httplib::Server& server);
    ~LoopbackServing();
    LoopbackServing(const LoopbackServing&) = delete;
    LoopbackServing& operator=(const LoopbackServing&) = delete;

    int port() const { return m_port; }

private:
    httplib::Server& m_server;
    std::thread m_thread;
    int m_port = 0;
};

} // namespace brindle::test
