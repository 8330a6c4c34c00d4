#pragma once

#include <string_view>

namespace brindle {

// The registrable domain of a lower-case host by the public suffix list: its public suffix and
// one label more ("b.example.co.uk" -> "example.co.uk"). A host without one (an IP address, a
// public suffix itself, a single label) is its own. The answer is a view into `host`.
// Safe to call from any thread; no allocation once the thread has seen a host as long.
std::string_view registrableDomain(std::string_view host);

} // namespace brindle
