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

namespace {

bool isJsWhitespace(char16_t c)
{
    switch (c) {
    case u'\t': case u'\n': case 0x0B: case u'\f': case u'\r': case u' ': case 0xA0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

} // namespace

QString jsTrim(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isJsWhitespace(text[begin].unicode())) {
        ++begin;
    }
    while (end > begin && isJsWhitespace(text[end - 1].unicode())) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace brindle
