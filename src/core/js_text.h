#pragma once

#include <QString>

namespace brindle {

// Lower-cases A-Z only. Patterns written for JavaScript's case-insensitive matching fold ASCII
// letters and nothing else, so they are matched case-sensitively against this form.
QString asciiLower(const QString& text);

// JavaScript's String.prototype.trim: strips its white space and line terminators (which
// differ from QString::trimmed on U+0085 and U+FEFF).
QString jsTrim(const QString& text);

// JavaScript's \s: ASCII white space plus the Unicode space separators, the line and paragraph
// separators and the byte-order mark. For use inside a PCRE2 character class.
inline constexpr const char* kJsWhitespaceClass =
    "\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}";

} // namespace brindle
