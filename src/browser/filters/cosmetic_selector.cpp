#include "browser/filters/cosmetic_selector.h"

#include <array>

namespace brindle::filter_syntax {
namespace {

constexpr std::array kProceduralMarkers = {
    ":has(",
    ":has-text(",
    ":-abp-",
    ":xpath(",
    ":upward(",
    ":remove(",
    ":style(",
    ":matches-css",
    ":min-text-length(",
    ":watch-attr(",
    ":others(",
    ":if(",
    ":if-not(",
    ":nth-ancestor(",
    ":matches-path(",
    ":matches-attr(",
    ":matches-media(",
    ":contains(",
    ":remove-attr(",
    ":remove-class(",
    ":matches-property(",
    ":shadow-dom-retarget",
    ":spath(",
};

} // namespace

bool isPlainSelector(std::string_view selector)
{
    if (selector.empty() || selector.starts_with("+js(") || selector.starts_with('^') ||
        selector.find("/*") != std::string_view::npos) {
        return false;
    }
    for (const char* marker : kProceduralMarkers) {
        if (selector.find(marker) != std::string_view::npos) {
            return false;
        }
    }
    char quote = 0;
    int brackets = 0;
    int parentheses = 0;
    for (std::size_t i = 0; i < selector.size(); ++i) {
        const char c = selector[i];
        if (c == '\\') {
            if (++i == selector.size()) {
                return false;
            }
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
        if (quote) {
            quote = c == quote ? 0 : quote;
            continue;
        }
        switch (c) {
        case '"':
        case '\'':
            quote = c;
            break;
        case '[':
            ++brackets;
            break;
        case ']':
            if (--brackets < 0) {
                return false;
            }
            break;
        case '(':
            ++parentheses;
            break;
        case ')':
            if (--parentheses < 0) {
                return false;
            }
            break;
        case '{':
        case '}':
        case ';':
            return false;
        default:
            break;
        }
    }
    return quote == 0 && brackets == 0 && parentheses == 0;
}

} // namespace brindle::filter_syntax
