#include "deep_link_pick.h"

#include "core/js_text.h"

#include <QRegularExpression>

namespace brindle {
namespace {

// Declared sizes beyond this are nonsense; capping them keeps width × height inside qint64.
constexpr qint64 kMaxDimension = 2147483647;

constexpr qint64 kOriginalSizeBonus = 5'000'000;
constexpr qint64 kDisplayClassBonus = 50'000;
constexpr qint64 kThumbnailClassPenalty = 200'000;
constexpr qint64 kGalleryPathPenalty = 100'000; // "/g123/" paths hold gallery previews
constexpr qint64 kOriginalPathBonus = 200'000;  // "/o123/" paths hold originals

// JavaScript's \s: Unicode space separators and line terminators plus the byte-order mark,
// without the next-line character U+0085 that QChar counts as space.
bool isJsWhitespace(QChar c) { return (c.isSpace() && c.unicode() != 0x85) || c.unicode() == 0xFEFF; }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// One tag's attribute text, with its ASCII-lower-cased twin (same offsets) in which names are
// looked up, so that values keep their case.
struct TagAttributes {
    QStringView text;
    QStringView lowered;

    // The value after the first occurrence of `name` that the pattern
    // name\s*=\s*("[^"]*"|'[^']*'|[^\s>]+) matches. The name is not anchored, so "src" is also
    // found inside "data-src". Scanned by hand: a regular expression per attribute and tag costs
    // more than the rest of the page scan together.
    std::optional<QStringView> value(QStringView name) const
    {
        for (qsizetype at = lowered.indexOf(name); at >= 0; at = lowered.indexOf(name, at + 1)) {
            qsizetype i = skipWhitespace(at + name.size());
            if (i >= text.size() || text[i] != u'=') {
                continue;
            }
            i = skipWhitespace(i + 1);
            if (i >= text.size()) {
                continue;
            }
            if (const QChar quote = text[i]; quote == u'"' || quote == u'\'') {
                if (const qsizetype close = text.indexOf(quote, i + 1); close >= 0) {
                    return text.mid(i + 1, close - i - 1);
                }
                // An unclosed quote is read as the start of a bare value.
            }
            qsizetype end = i;
            while (end < text.size() && !isJsWhitespace(text[end]) && text[end] != u'>') {
                ++end;
            }
            if (end > i) {
                return text.mid(i, end - i);
            }
        }
        return std::nullopt;
    }

    QString loweredValue(QStringView name) const { return asciiLower(value(name).value_or(QStringView()).toString()); }

    // The first run of ASCII digits in the value, 0 when there is none.
    qint64 dimension(QStringView name) const
    {
        const QStringView found = value(name).value_or(QStringView());
        qsizetype i = 0;
        while (i < found.size() && !isAsciiDigit(found[i])) {
            ++i;
        }
        qint64 number = 0;
        for (; i < found.size() && isAsciiDigit(found[i]); ++i) {
            number = std::min(kMaxDimension, number * 10 + (found[i].unicode() - u'0'));
        }
        return number;
    }

private:
    qsizetype skipWhitespace(qsizetype i) const
    {
        while (i < text.size() && isJsWhitespace(text[i])) {
            ++i;
        }
        return i;
    }
};

std::optional<QStringView> imageSource(const TagAttributes& tag)
{
    for (const QStringView name : {u"src", u"data-src", u"data-original"}) {
        if (const auto found = tag.value(name)) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<DeepLinkImagePick> readImageTag(const TagAttributes& tag, const QUrl& baseUrl)
{
    static const QRegularExpression galleryPath(QStringLiteral("/g\\d+/"));
    static const QRegularExpression originalPath(QStringLiteral("/o\\d+/"));

    const std::optional<QStringView> source = imageSource(tag);
    if (!source || source->isEmpty() || source->startsWith(u"data:")) {
        return std::nullopt;
    }
    const QUrl resolved = baseUrl.resolved(QUrl(source->toString()));
    if (!resolved.isValid() || (resolved.scheme() != u"http" && resolved.scheme() != u"https")) {
        return std::nullopt;
    }
    const QString url = resolved.toString(QUrl::FullyEncoded);

    DeepLinkImagePick pick;
    pick.url = url;
    pick.w = tag.dimension(u"imgx");
    if (pick.w < 1) {
        pick.w = tag.dimension(u"width");
    }
    pick.h = tag.dimension(u"imgy");
    if (pick.h < 1) {
        pick.h = tag.dimension(u"height");
    }

    qint64 score = pick.w * pick.h;
    if (tag.loweredValue(u"imgsize") == u"original") {
        score += kOriginalSizeBonus;
    }
    const QString cssClass = tag.loweredValue(u"class");
    if (cssClass.contains(u"display") && !cssClass.contains(u"thumbnail")) {
        score += kDisplayClassBonus;
    }
    if (cssClass.contains(u"thumb")) { // also covers "thumbnail"
        score -= kThumbnailClassPenalty;
    }
    if (galleryPath.match(url).hasMatch()) {
        score -= kGalleryPathPenalty;
    }
    if (originalPath.match(url).hasMatch()) {
        score += kOriginalPathBonus;
    }
    pick.score = std::max<qint64>(score, 1);
    return pick;
}

} // namespace

std::optional<DeepLinkImagePick> pickBestImageFromHtml(const QString& html, const QUrl& baseUrl)
{
    // Matched against the lower-cased copy, which has the same offsets, so that attribute values
    // can be read from the original text with their case intact.
    static const QRegularExpression imgTag(QStringLiteral("<img\\b([^>]*)>"));
    const QString lowered = asciiLower(html);

    std::optional<DeepLinkImagePick> best;
    for (auto matches = imgTag.globalMatch(lowered); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype start = match.capturedStart(1);
        const qsizetype length = match.capturedLength(1);
        const TagAttributes tag{QStringView(html).mid(start, length), QStringView(lowered).mid(start, length)};
        std::optional<DeepLinkImagePick> pick = readImageTag(tag, baseUrl);
        if (pick && (!best || pick->score > best->score)) {
            best = std::move(pick);
        }
    }
    return best;
}

} // namespace brindle
