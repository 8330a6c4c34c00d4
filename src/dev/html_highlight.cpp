#include "html_highlight.h"

#include "core/js_text.h"
#include "internal/html_tokenizer.h"

namespace brindle {
namespace {

// A piece that never ends within its line runs to the line's end.
qsizetype orLineEnd(qsizetype end, qsizetype lineLength) { return end < 0 ? lineLength : end; }

constexpr int kTagNameWeight = 600;
constexpr int kTagPieceWeight = 500;

constexpr bool isLineSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

constexpr bool isNameEnd(QChar c) { return isLineSpace(c) || c == u'/' || c == u'>'; }

constexpr bool isAttrNameEnd(QChar c) { return isNameEnd(c) || c == u'='; }

// Appends the spans of one line. Positions are always line positions, so a tag's spans are
// made from offsets rather than from copies of its text.
class SpanWriter {
public:
    SpanWriter(QList<HtmlHighlightSpan>& spans, const HtmlHighlightPalette& palette) : spans_(spans), palette_(palette)
    {
    }

    const HtmlHighlightPalette& colors() const { return palette_; }

    // A span of the line scan itself: a colour, the base weight, italic only for comments.
    void linePiece(qsizetype start, qsizetype end, const QColor& color, bool italic = false)
    {
        spans_.append({start, end - start, color, 0, italic});
    }

    // A span inside a tag: skipped when empty; names stand out by weight from the rest of the tag.
    void tagPiece(qsizetype start, qsizetype end, const QColor& color)
    {
        if (end > start) {
            const int weight = color == palette_.tagName ? kTagNameWeight : kTagPieceWeight;
            spans_.append({start, end - start, color, weight, false});
        }
    }

    // Each space, tab or line break from `i` on becomes a span of its own; returns where they end.
    qsizetype spacesFrom(QStringView line, qsizetype i, qsizetype end)
    {
        for (; i < end && isLineSpace(line[i]); ++i) {
            tagPiece(i, i + 1, palette_.text);
        }
        return i;
    }

private:
    QList<HtmlHighlightSpan>& spans_;
    const HtmlHighlightPalette& palette_;
};

// The unquoted or quoted value that starts at `i`; returns where it ends. An unquoted value stops
// at a space, `>` or `/` only, so a tab or line break stays inside it.
qsizetype attributeValueEnd(QStringView line, qsizetype i, qsizetype end)
{
    if (i < end && (line[i] == u'"' || line[i] == u'\'')) {
        const qsizetype close = line.first(end).indexOf(line[i], i + 1);
        return close < 0 ? end : close + 1;
    }
    while (i < end && line[i] != u' ' && line[i] != u'>' && line[i] != u'/') {
        ++i;
    }
    return i;
}

// The spans of the tag that occupies [begin, end) of the line.
void highlightTag(QStringView line, qsizetype begin, qsizetype end, SpanWriter& out)
{
    const HtmlHighlightPalette& colors = out.colors();
    const QStringView tag = line.sliced(begin, end - begin);
    qsizetype i = begin;
    if (tag.startsWith(u"</")) {
        i += 2;
    } else if (tag.startsWith(u'<')) {
        i += 1;
    }
    out.tagPiece(begin, i, colors.punctuation);
    for (; i < end && (line[i] == u' ' || line[i] == u'\t'); ++i) {
        out.tagPiece(i, i + 1, colors.text);
    }
    const qsizetype nameStart = i;
    while (i < end && !isNameEnd(line[i])) {
        ++i;
    }
    out.tagPiece(nameStart, i, colors.tagName);

    while (i < end) {
        const QChar c = line[i];
        if (c == u'>' || (c == u'/' && i + 1 < end && line[i + 1] == u'>')) {
            out.tagPiece(i, end, colors.punctuation);
            return;
        }
        if (c == u'/') {
            // A slash that does not close the tag (as in an unquoted path) is punctuation too;
            // taking it alone keeps the scan moving, since it also ends attribute names and values.
            out.tagPiece(i, i + 1, colors.punctuation);
            ++i;
            continue;
        }
        if (isLineSpace(c)) {
            out.tagPiece(i, i + 1, colors.text);
            ++i;
            continue;
        }
        const qsizetype attrStart = i;
        while (i < end && !isAttrNameEnd(line[i])) {
            ++i;
        }
        out.tagPiece(attrStart, i, colors.attributeName);
        i = out.spacesFrom(line, i, end);
        if (i < end && line[i] == u'=') {
            out.tagPiece(i, i + 1, colors.punctuation);
            i = out.spacesFrom(line, i + 1, end);
            const qsizetype valueStart = i;
            i = attributeValueEnd(line, i, end);
            out.tagPiece(valueStart, i, colors.attributeValue);
        }
    }
}

} // namespace

HtmlHighlightedLine highlightHtmlLine(const QString& line, const HtmlHighlightPalette& palette)
{
    HtmlHighlightedLine result;
    if (line.isEmpty()) {
        result.text = QStringLiteral(" ");
        result.spans.append({0, 1, palette.text, 0, false});
        return result;
    }
    result.text = line;
    SpanWriter out(result.spans, palette);
    const QStringView s(line);
    const qsizetype n = s.size();
    qsizetype b = 0;
    while (b < n && isJsWhitespace(s[b].unicode())) {
        ++b;
    }
    if (b > 0) {
        out.linePiece(0, b, palette.text);
    }
    while (b < n) {
        const QStringView rest = s.sliced(b);
        qsizetype end;
        if (rest.startsWith(u"<!--")) {
            end = orLineEnd(internal::commentEnd(s, b), n);
            out.linePiece(b, end, palette.comment, true);
        } else if (rest.startsWith(u"<!")) {
            end = orLineEnd(internal::declarationEnd(s, b), n);
            out.linePiece(b, end, palette.doctype);
        } else if (s[b] == u'<') {
            const qsizetype close = internal::findTagEnd(s, b + 1);
            end = close < 0 ? n : close + 1;
            highlightTag(s, b, end, out);
        } else {
            end = orLineEnd(s.indexOf(u'<', b + 1), n);
            out.linePiece(b, end, palette.text);
        }
        b = end;
    }
    return result;
}

} // namespace brindle
