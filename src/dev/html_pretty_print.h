#pragma once

#include <QString>
#include <QStringView>

namespace brindle {

// The page's markup as an indented listing: every tag, comment and doctype on a line of its own,
// each non-blank text run on its own line with its white space collapsed, children two spaces
// deeper than their parent. Lines end with a single line feed; there is no trailing line feed.
//
// This is a layout of a quote-aware token scan, not an HTML parser: it never fails, and
// malformed markup only makes the listing less tidy. Time and memory are linear in the input.
// It is a pure function, safe to run on a worker thread (the developer panel does).
QString prettyPrintHtml(QStringView html);

// The first lines of prettyPrintHtml(htmlStart + rest), whatever the rest: the listing of the
// tokens that end inside htmlStart. A token cut off by the end of htmlStart is left out, since the
// rest may carry it further, so each line given is complete and is the same line of the whole
// listing. This lets the start of a large page stand in for its listing while the rest arrives.
QString prettyPrintHtmlStart(QStringView htmlStart);

} // namespace brindle
