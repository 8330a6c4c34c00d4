#pragma once

#include <QMetaType>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>

namespace brindle::test {

// An answer far longer than any document a client should take whole: chunks of filler until the
// client stops taking them or kEndlessCeilingBytes have gone out. A client that reads it all (or
// one that waits for its end) takes the whole ceiling; one that gives up early leaves the server
// with little sent, which is what sentBytes() shows once ended() holds.
class EndlessBody {
public:
    static constexpr size_t kChunkBytes = 64 * 1024;
    static constexpr size_t kEndlessCeilingBytes = 96 * 1024 * 1024;
    // Less than this went out when the client stopped the transfer early: far above a cap of a
    // few mebibytes plus what the sockets' buffers hold, far below the ceiling.
    static constexpr size_t kEarlyStopBytes = 64 * 1024 * 1024;

    enum class Length { Declared, Chunked };

    // Answers with the ceiling as its Content-Length, or chunked with no length at all.
    void serve(httplib::Response& response, Length length, const char* contentType) const
    {
        m_state->sent = 0;
        m_state->ended = false;
        const auto state = m_state;
        if (length == Length::Declared) {
            response.set_content_provider(
                kEndlessCeilingBytes, contentType,
                [state](size_t, size_t, httplib::DataSink& sink) { return state->send(sink); });
            return;
        }
        response.set_chunked_content_provider(contentType, [state](size_t, httplib::DataSink& sink) {
            if (state->sent >= kEndlessCeilingBytes) {
                state->ended = true;
                sink.done();
                return true;
            }
            return state->send(sink);
        });
    }

    // The server has stopped sending: the client went away, or the ceiling was reached.
    bool ended() const { return m_state->ended; }
    size_t sentBytes() const { return m_state->sent; }

private:
    struct State {
        std::atomic<size_t> sent = 0;
        std::atomic<bool> ended = false;

        bool send(httplib::DataSink& sink)
        {
            static const std::string chunk(kChunkBytes, ' ');
            if (!sink.write(chunk.data(), chunk.size())) {
                ended = true;
                return false;
            }
            sent += chunk.size();
            if (sent >= kEndlessCeilingBytes) {
                ended = true;
            }
            return true;
        }
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace brindle::test

// A column of test tables.
Q_DECLARE_METATYPE(brindle::test::EndlessBody::Length)
