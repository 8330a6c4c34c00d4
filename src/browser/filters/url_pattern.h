#pragma once

#include <cstddef>
#include <string_view>

namespace brindle::filter_syntax {

// Where the host sits in an address: [begin, end) of its text. Empty for addresses without one
// (about:, data:, mailto:).
struct HostSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool empty() const { return begin == end; }
};

// The host of an encoded address: between "scheme://" and the path, without user information,
// port or a final dot.
HostSpan findHost(std::string_view address);

struct PatternAnchors {
    bool start = false; // |pattern: at the start of the address
    bool end = false;   // pattern|: at its end
    bool host = false;  // ||pattern: at the start of the host or of one of its labels
};

// Whether an adblock-syntax pattern ("*" any run of characters, "^" a separator or the end of
// the address) occurs in the address, honouring its anchors. Compares bytes as they are: lower
// both sides first for a case-insensitive match.
bool patternMatches(std::string_view address, HostSpan host, std::string_view pattern, PatternAnchors anchors);

} // namespace brindle::filter_syntax
