#pragma once

#include <QList>
#include <QStringView>

namespace brindle::internal {

enum class HtmlTokenKind { openTag, closeTag, comment, doctype, text };

// One piece of the markup. `text` and `tagName` are views into the scanned string, so a token is
// only valid while that string is alive and unchanged; in exchange a whole page is tokenized
// without one allocation per token.
struct HtmlToken {
    HtmlTokenKind kind = HtmlTokenKind::text;
    QStringView text;    // the exact source text
    QStringView tagName; // element name as written, for open and close tags; empty otherwise
};

// Index of the `>` that ends a tag whose body starts at `from`, or -1. Quotes (" or ') open
// anywhere in the tag, not only after `=`, and hide any `>` until the same quote comes again.
qsizetype findTagEnd(QStringView s, qsizetype from);

// Where a comment (`<!--`) or another declaration (`<!`) that starts at `at` ends: just after
// its "-->" or its first `>`, or -1 when that never comes.
qsizetype commentEnd(QStringView s, qsizetype at);
qsizetype declarationEnd(QStringView s, qsizetype at);

// The element name of a tag's text: what "^</?\s*([^\s/>]+)" captures (JavaScript \s), or an
// empty view when that does not match.
QStringView tagName(QStringView tagText);

// Splits markup into tokens one at a time, in source order; the printer consumes them as they
// come so that no token list of the whole page is ever held.
class HtmlTokenizer {
public:
    // With `moreFollows`, `html` is only the start of the markup: a token that runs to its end is
    // held back, as the markup still to come could move where that token ends. Every token given
    // is then exactly the one the whole markup gives in its place.
    explicit HtmlTokenizer(QStringView html, bool moreFollows = false) : html_(html), moreFollows_(moreFollows) {}

    // Fills `token` with the next token; false once the input is used up.
    bool next(HtmlToken& token);

private:
    QStringView html_;
    qsizetype pos_ = 0;
    bool moreFollows_;
};

// Every token of `html`. Concatenating their texts gives back `html` exactly.
QList<HtmlToken> tokenize(QStringView html);

} // namespace brindle::internal
