#include "json_document.h"

namespace brindle {
namespace {

using Json = nlohmann::json;

// Sees the document go by without keeping any of it, and stops the parser (by answering false)
// at a syntax error or at the first array or object one level too deep. The parser keeps its
// own nesting on a heap stack, so nothing here recurses.
class NestingCheck {
public:
    explicit NestingCheck(int maxDepth) : m_maxDepth(maxDepth) {}

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool key(Json::string_t&) { return true; }
    bool start_object(std::size_t) { return enter(); }
    bool start_array(std::size_t) { return enter(); }
    bool end_object() { return leave(); }
    bool end_array() { return leave(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error)
    {
        m_syntaxError = QString::fromUtf8(error.what());
        return false;
    }

    bool tooDeep() const { return m_tooDeep; }
    const QString& syntaxError() const { return m_syntaxError; }

private:
    bool enter()
    {
        m_tooDeep = ++m_depth > m_maxDepth;
        return !m_tooDeep;
    }
    bool leave()
    {
        --m_depth;
        return true;
    }

    const int m_maxDepth;
    int m_depth = 0;
    bool m_tooDeep = false;
    QString m_syntaxError;
};

} // namespace

template <typename BasicJson> BasicJson parseOutsideJson(std::string_view text, const JsonLimits& limits)
{
    using Reason = JsonRejected::Reason;
    if (text.size() > size_t(limits.maxBytes)) {
        throw JsonRejected(Reason::TooLarge, QStringLiteral("document larger than %1 bytes").arg(limits.maxBytes));
    }
    NestingCheck check(limits.maxDepth);
    if (!Json::sax_parse(text.begin(), text.end(), &check)) {
        if (check.tooDeep()) {
            throw JsonRejected(Reason::TooDeep, QStringLiteral("nesting deeper than %1 levels").arg(limits.maxDepth));
        }
        throw JsonRejected(Reason::Malformed, check.syntaxError());
    }
    // The same parser accepted this text a moment ago: building it cannot fail.
    return BasicJson::parse(text.begin(), text.end());
}

template nlohmann::json parseOutsideJson<nlohmann::json>(std::string_view, const JsonLimits&);
template nlohmann::ordered_json parseOutsideJson<nlohmann::ordered_json>(std::string_view, const JsonLimits&);

} // namespace brindle
