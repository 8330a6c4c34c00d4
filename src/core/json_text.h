#pragma once

#include <QString>
#include <nlohmann/json.hpp>

namespace brindle {

// A JSON value as a script would print it: strings as they are, anything else as its JSON text
// (a manifest's numeric id 7 becomes "7"). Never throws, whatever bytes a string holds.
inline QString jsonTextForm(const nlohmann::json& value)
{
    if (value.is_string()) {
        return QString::fromStdString(value.get_ref<const std::string&>());
    }
    return QString::fromStdString(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace brindle
