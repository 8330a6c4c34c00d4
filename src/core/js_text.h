#pragma once

#include <QString>
#include <QStringView>

namespace brindle {

// Lower-cases A-Z only. Patterns written for JavaScript's case-insensitive matching fold ASCII
// letters and nothing else, so they are matched case-sensitively against this form.
QString asciiLower(const QString& text);

// JavaScript's \s on one UTF-16 code unit (the set of kJsWhitespaceClass below). Scanners test it
// once per character, so it is a comparison chain with an early exit for printable ASCII.
constexpr bool isJsWhitespace(char16_t c)
{
    if (c > u' ' && c < 0xA0) {
        return false;
    }
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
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

// JavaScript's String.prototype.trim: strips its white space and line terminators (which
// differ from QString::trimmed on U+0085 and U+FEFF).
QString jsTrim(const QString& text);

// JavaScript's \s: ASCII white space plus the Unicode space separators, the line and paragraph
// separators and the byte-order mark. For use inside a PCRE2 character class.
inline constexpr const char* kJsWhitespaceClass =
    "\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}";

} // namespace brindle
