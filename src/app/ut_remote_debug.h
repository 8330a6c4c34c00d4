#pragma once

#include <QVariantMap>
#include <functional>

namespace brindle {

// The diagnostics hook. Boot phases, toolkit and uncaught errors and failed page loads are
// reported here. Its sink is inert: nothing is kept, logged or sent. Tests may install a
// recording sink to see what would have been reported.
class UtRemoteDebug {
public:
    using Sink = std::function<void(const QVariantMap&)>;

    static UtRemoteDebug& instance();

    // Routes Qt's message handler (QML and toolkit errors) and std::terminate through report().
    static void installGlobalErrorHandlers();

    void report(const QVariantMap& event);
    void start() {}
    void flush() {}

    void setSink(Sink sink) { m_sink = std::move(sink); }

private:
    UtRemoteDebug() = default;

    Sink m_sink;
    bool m_handlersInstalled = false;
};

} // namespace brindle
