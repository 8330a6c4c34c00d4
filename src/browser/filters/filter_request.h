#pragma once

#include <cstdint>
#include <string_view>

namespace brindle {

// What a request loads, as filter options name it. The values are bit positions in a rule's
// type mask; the two page-level kinds after Popup exist only inside the engine.
enum class FilterResourceType : std::uint8_t {
    Other,
    Script,
    Image,
    Stylesheet,
    Object,
    XmlHttpRequest,
    Subdocument,
    Media,
    Font,
    WebSocket,
    Ping,
    Document, // a top-level page
    Popup,    // a page a pop-up window would open
};

// One request as the engine judges it. Both addresses are the encoded (ASCII) form the web
// engine reports; neither is copied.
struct FilterRequest {
    std::string_view url;
    // The page that makes the request (its top-level document). Empty for a top-level
    // navigation, which is then its own first party.
    std::string_view pageUrl;
    FilterResourceType type = FilterResourceType::Other;
};

enum class FilterDecision : std::uint8_t {
    NoMatch, // no rule speaks about the request: the fixed ad-block checks still apply
    Block,
    Allow, // a blocking rule matched but an exception rule allows the request
};

struct FilterVerdict {
    FilterDecision decision = FilterDecision::NoMatch;
    bool important = false; // blocked by an $important rule, which no exception overrides

    bool blocked() const { return decision == FilterDecision::Block; }
};

// webRequest's names for resource types ("script", "sub_frame", "main_frame", ...), as request
// logs and test corpora write them; an unknown name is Other.
FilterResourceType filterResourceTypeFromName(std::string_view name);

} // namespace brindle
