#include "html_pretty_print.h"

#include "core/js_text.h"
#include "internal/html_tokenizer.h"

#include <algorithm>
#include <array>

namespace brindle {
namespace {

using internal::HtmlToken;
using internal::HtmlTokenKind;

constexpr qsizetype kIndentUnitWidth = 2; // spaces
// Deep nesting still has to fit on a screen, so indentation stops growing here.
constexpr qsizetype kMaxIndentUnits = 48;
constexpr auto kDeepestIndent = [] {
    std::array<char16_t, kMaxIndentUnits * kIndentUnitWidth> spaces{};
    spaces.fill(u' ');
    return spaces;
}();
// A closing tag never leaves a depth above this, so a long run of unclosed tags is forgotten
// quickly once the page starts closing them.
constexpr qsizetype kDepthCeilingAtClose = 64;

constexpr std::array<QStringView, 14> kVoidElements = {
    u"area",  u"base", u"br",   u"col",   u"embed",  u"hr",    u"img",
    u"input", u"link", u"meta", u"param", u"source", u"track", u"wbr",
};

// Tag names fold case in ASCII only, so no other letter (the Kelvin sign, say) can turn a name
// into one of the void elements.
bool equalsAsciiLowered(QStringView name, QStringView lowerAscii)
{
    if (name.size() != lowerAscii.size()) {
        return false;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c >= u'A' && c <= u'Z') {
            c += u'a' - u'A';
        }
        if (c != lowerAscii[i].unicode()) {
            return false;
        }
    }
    return true;
}

bool isVoidElement(QStringView name)
{
    return std::any_of(kVoidElements.begin(), kVoidElements.end(),
                       [name](QStringView element) { return equalsAsciiLowered(name, element); });
}

bool isSelfClosing(QStringView tagText) { return trimJsWhitespace(tagText).endsWith(u"/>"); }

// The listing under construction and the at-line-start flag of the layout rules. It writes
// through a raw cursor into a buffer it grows itself: a page has hundreds of thousands of tokens,
// and a checked append per piece costs more than the copying.
class ListingWriter {
public:
    explicit ListingWriter(qsizetype inputSize)
    {
        // A minified page's listing is usually longer than the page (line feeds, indentation).
        // Capacity that is never written costs no resident memory, so start generously.
        growTo(2 * inputSize + 64);
    }

    void openLine()
    {
        if (size_ > 0) {
            if (!atLineStart_) {
                put(u'\n');
            }
            atLineStart_ = true;
        }
    }

    void endLine()
    {
        atLineStart_ = size_ > 0;
        if (atLineStart_) {
            put(u'\n');
        }
    }

    void indentIfAtLineStart(qsizetype depth)
    {
        if (atLineStart_) {
            const qsizetype units = std::clamp<qsizetype>(depth, 0, kMaxIndentUnits);
            write(QStringView(kDeepestIndent.data(), units * kIndentUnitWidth));
        }
    }

    void write(QStringView text)
    {
        makeRoom(text.size());
        std::copy_n(text.data(), text.size(), buffer_ + size_);
        size_ += text.size();
    }

    // Runs of white space become one space; leading and trailing white space is dropped. A text
    // that is all white space leaves no trace at all, not even indentation.
    void writeCollapsedText(QStringView text, qsizetype depth)
    {
        const QChar* units = text.data();
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n && isJsWhitespace(units[i].unicode())) {
            ++i;
        }
        if (i == n) {
            return;
        }
        indentIfAtLineStart(depth);
        while (i < n) {
            // A single space between words stays as it is, so a run usually spans a whole
            // sentence and is copied in one piece.
            const qsizetype runStart = i;
            while (i < n) {
                if (!isJsWhitespace(units[i].unicode())) {
                    ++i;
                } else if (units[i] == u' ' && i + 1 < n && !isJsWhitespace(units[i + 1].unicode())) {
                    i += 2;
                } else {
                    break;
                }
            }
            write(text.sliced(runStart, i - runStart));
            while (i < n && isJsWhitespace(units[i].unicode())) {
                ++i;
            }
            if (i < n) {
                put(u' ');
            }
        }
        atLineStart_ = false;
    }

    QString finish() &&
    {
        while (size_ > 0 && isJsWhitespace(buffer_[size_ - 1].unicode())) {
            --size_;
        }
        out_.resize(size_);
        out_.squeeze();
        return std::move(out_);
    }

private:
    void put(QChar c)
    {
        makeRoom(1);
        buffer_[size_++] = c;
    }

    void makeRoom(qsizetype count)
    {
        if (out_.size() - size_ < count) {
            growTo(std::max(size_ + count, 2 * out_.size()));
        }
    }

    // QString::resize leaves the new characters uninitialised, so the pages behind the spare
    // capacity are not touched until the listing reaches them.
    void growTo(qsizetype capacity)
    {
        out_.resize(capacity);
        buffer_ = out_.data();
    }

    QString out_;
    QChar* buffer_ = nullptr;
    qsizetype size_ = 0;
    bool atLineStart_ = true;
};

// Trimming the input changes nothing a listing shows (white space at either end leaves no trace
// in it), so the start of some markup is laid out exactly as the whole markup begins.
QString layOut(QStringView html, bool moreFollows)
{
    const QStringView source = trimJsWhitespace(html);
    if (source.isEmpty()) {
        return {};
    }
    ListingWriter listing(source.size());
    internal::HtmlTokenizer tokenizer(source, moreFollows);
    HtmlToken token;
    // Wide enough that one level per opening tag can never overflow, however long the page.
    qsizetype depth = 0;
    while (tokenizer.next(token)) {
        switch (token.kind) {
        case HtmlTokenKind::openTag:
            listing.openLine();
            listing.indentIfAtLineStart(depth);
            listing.write(token.text);
            if (!isSelfClosing(token.text) && !isVoidElement(token.tagName)) {
                ++depth;
            }
            listing.endLine();
            break;
        case HtmlTokenKind::closeTag: {
            // Written at the depth of the opening tag it closes.
            const qsizetype closedDepth = std::clamp<qsizetype>(depth - 1, 0, kDepthCeilingAtClose);
            listing.openLine();
            listing.indentIfAtLineStart(closedDepth);
            listing.write(token.text);
            listing.endLine();
            depth = closedDepth;
            break;
        }
        case HtmlTokenKind::comment:
        case HtmlTokenKind::doctype:
            listing.openLine();
            listing.indentIfAtLineStart(depth);
            listing.write(token.text);
            listing.endLine();
            break;
        case HtmlTokenKind::text:
            listing.writeCollapsedText(token.text, depth);
            break;
        }
    }
    return std::move(listing).finish();
}

} // namespace

QString prettyPrintHtml(QStringView html) { return layOut(html, false); }

QString prettyPrintHtmlStart(QStringView htmlStart) { return layOut(htmlStart, true); }

} // namespace brindle
