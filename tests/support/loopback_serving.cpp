#include "loopback_serving.h"

#include <chrono>
#include <httplib.h>
#include <stdexcept>

namespace brindle::test {

LoopbackServing::LoopbackServing(httplib::Server& server) : m_server(server)
{
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        throw std::runtime_error("could not bind a loopback port");
    }
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // The socket already queues connections, but stop() only ends a server that has entered its
    // accept loop, so the destructor could otherwise wait for ever. The server reports that loop
    // only through is_running(), with no signal to wait on.
    while (!m_server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServing::~LoopbackServing()
{
    m_server.stop();
    m_thread.join();
}

} // namespace brindle::test
