#pragma once

#include "support/release_gate.h"

#include <httplib.h>
#include <string>

namespace brindle::test {

constexpr size_t kHeldChunkBytes = 100000;

// Two chunks of kHeldChunkBytes with a declared length: the client has the first while the
// second waits for `gate`, so a test can act in the middle of a transfer.
inline void serveHeldBody(httplib::Response& response, ReleaseGate& gate, const char* contentType)
{
    response.set_content_provider(2 * kHeldChunkBytes, contentType,
                                  [&gate](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset > 0) {
                                          gate.wait();
                                      }
                                      const std::string chunk(kHeldChunkBytes, 'h');
                                      return sink.write(chunk.data(), chunk.size());
                                  });
}

} // namespace brindle::test
