#include "js_text.h"

namespace brindle {

QString asciiLower(const QString& text)
{
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return lowered;
}

QString jsTrim(const QString& text) { return trimJsWhitespace(text).toString(); }

} // namespace brindle
