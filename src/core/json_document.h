#pragma once

#include "errors.h"

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <string_view>

namespace brindle {

// Bounds for a JSON document that comes from outside (a server, a file the user picked, a page).
struct JsonLimits {
    // Arrays and objects inside one another, the outermost counting as 1. Every document we read
    // nests a few levels; anything walked recursively later (printing, copying) stays shallow.
    int maxDepth = 64;
    // The whole text, in bytes.
    qsizetype maxBytes = 16 * 1024 * 1024;
};

// A document that parseOutsideJson refused; message() says why in the decoder's words.
class JsonRejected : public FormatError {
public:
    enum class Reason { Malformed, TooDeep, TooLarge };

    JsonRejected(Reason reason, const QString& message) : FormatError(message), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// The one way to decode JSON from outside. The size is checked first, then a first pass that
// builds nothing checks the syntax and the nesting and stops at the first level too deep, so a
// document nested a million levels costs no more than one nested maxDepth + 1 levels. Only a
// document that passes is built. Throws JsonRejected.
template <typename BasicJson = nlohmann::json>
BasicJson parseOutsideJson(std::string_view text, const JsonLimits& limits = {});

template <typename BasicJson = nlohmann::json>
BasicJson parseOutsideJson(const QByteArray& text, const JsonLimits& limits = {})
{
    return parseOutsideJson<BasicJson>(std::string_view(text.constData(), size_t(text.size())), limits);
}

extern template nlohmann::json parseOutsideJson<nlohmann::json>(std::string_view, const JsonLimits&);
extern template nlohmann::ordered_json parseOutsideJson<nlohmann::ordered_json>(std::string_view, const JsonLimits&);

} // namespace brindle
