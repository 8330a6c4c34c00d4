#include "html_tokenizer.h"

#include "core/js_text.h"

#include <algorithm>

namespace brindle::internal {
namespace {

qsizetype endAfter(QStringView s, QStringView terminator, qsizetype searchFrom)
{
    const qsizetype at = s.indexOf(terminator, searchFrom);
    return at < 0 ? -1 : at + terminator.size();
}

// Whether `s` holds `prefix` at `at`: a plain comparison of units, as it runs once per tag.
bool hasAt(QStringView s, qsizetype at, QStringView prefix)
{
    return s.size() - at >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin() + at);
}

} // namespace

// The terminator is searched after the whole opener, so "<!-->" does not close itself.
qsizetype commentEnd(QStringView s, qsizetype at) { return endAfter(s, u"-->", at + 4); }

qsizetype declarationEnd(QStringView s, qsizetype at) { return endAfter(s, u">", at + 2); }

qsizetype findTagEnd(QStringView s, qsizetype from)
{
    const char16_t* units = s.utf16();
    for (qsizetype i = from < 0 ? 0 : from; i < s.size(); ++i) {
        const char16_t c = units[i];
        if (c == u'>') {
            return i;
        }
        if (c == u'"' || c == u'\'') {
            // Inside a quote nothing matters but the closing quote, so jump straight to it.
            i = s.indexOf(QChar(c), i + 1);
            if (i < 0) {
                return -1;
            }
        }
    }
    return -1;
}

QStringView tagName(QStringView tagText)
{
    if (!tagText.startsWith(u'<')) {
        return {};
    }
    qsizetype i = 1;
    if (i < tagText.size() && tagText[i] == u'/') {
        ++i;
    }
    while (i < tagText.size() && isJsWhitespace(tagText[i].unicode())) {
        ++i;
    }
    const qsizetype start = i;
    while (i < tagText.size()) {
        const char16_t c = tagText[i].unicode();
        if (c == u'/' || c == u'>' || isJsWhitespace(c)) {
            break;
        }
        ++i;
    }
    return tagText.sliced(start, i - start);
}

bool HtmlTokenizer::next(HtmlToken& token)
{
    const qsizetype start = pos_;
    if (start >= html_.size()) {
        return false;
    }
    qsizetype end; // -1 until the token's end is in sight
    if (html_[start] != u'<') {
        // Every `<` starts a markup token, so running text is exactly the stretch up to the next one.
        end = html_.indexOf(u'<', start + 1);
        token.kind = HtmlTokenKind::text;
    } else if (hasAt(html_, start, u"<!--")) {
        end = commentEnd(html_, start);
        token.kind = HtmlTokenKind::comment;
    } else if (hasAt(html_, start, u"<!")) {
        // Doctypes and other declarations, CDATA sections included, end at their first `>`.
        end = declarationEnd(html_, start);
        token.kind = HtmlTokenKind::doctype;
    } else {
        const qsizetype close = findTagEnd(html_, start + 1);
        end = close < 0 ? -1 : close + 1;
        token.kind = HtmlTokenKind::openTag;
    }
    if (end < 0) {
        if (moreFollows_) {
            return false;
        }
        end = html_.size();
    }
    token.text = html_.sliced(start, end - start);
    token.tagName = {};
    if (token.kind == HtmlTokenKind::openTag) {
        if (token.text.size() > 1 && token.text[1] == u'/') {
            token.kind = HtmlTokenKind::closeTag;
        }
        token.tagName = tagName(token.text);
    }
    pos_ = end;
    return true;
}

QList<HtmlToken> tokenize(QStringView html)
{
    QList<HtmlToken> tokens;
    HtmlTokenizer tokenizer(html);
    HtmlToken token;
    while (tokenizer.next(token)) {
        tokens.append(token);
    }
    return tokens;
}

} // namespace brindle::internal
