#pragma once

#include <QStringView>

namespace brindle::internal {

// JavaScript's \s on one UTF-16 code unit: the same set as kJsWhitespaceClass in core/js_text.h.
// The markup scanners test it once per character, so it is a plain comparison chain with an
// early exit for the printable ASCII range rather than a regular expression.
constexpr bool isJsWhitespace(char16_t c)
{
    if (c > u' ' && c < 0xA0) {
        return false;
    }
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// The text without leading and trailing JavaScript white space, as a view: no copy is made.
constexpr QStringView trimJsWhitespace(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isJsWhitespace(text[begin].unicode())) {
        ++begin;
    }
    while (end > begin && isJsWhitespace(text[end - 1].unicode())) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

} // namespace brindle::internal
