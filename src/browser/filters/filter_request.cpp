#include "browser/filters/filter_request.h"

#include <array>
#include <utility>

namespace brindle {

FilterResourceType filterResourceTypeFromName(std::string_view name)
{
    using enum FilterResourceType;
    constexpr std::array<std::pair<std::string_view, FilterResourceType>, 15> kNames{{
        {"script", Script},
        {"image", Image},
        {"imageset", Image},
        {"stylesheet", Stylesheet},
        {"object", Object},
        {"xmlhttprequest", XmlHttpRequest},
        {"sub_frame", Subdocument},
        {"media", Media},
        {"font", Font},
        {"websocket", WebSocket},
        {"ping", Ping},
        {"beacon", Ping},
        {"csp_report", Other},
        {"main_frame", Document},
        {"popup", Popup},
    }};
    for (const auto& [text, type] : kNames) {
        if (text == name) {
            return type;
        }
    }
    return Other;
}

} // namespace brindle
