// Properties of the line highlighter, for any line (line breaks included, though the listing
// never hands it one): the spans are never empty, follow each other without gap or overlap and
// cover the line exactly (one space for an empty line); weights and slants are the three
// styles the view knows. Bytes are tried as UTF-8 (decoded lossily) and as raw UTF-16 units.

#include "dev/html_highlight.h"

#include "fuzz_support.h"

#include <QString>
#include <cstdint>

namespace {

using brindle::HtmlHighlightedLine;
using brindle::HtmlHighlightPalette;
using brindle::HtmlHighlightSpan;

using brindle::fuzz::require;

void checkLine(const QString& line, const HtmlHighlightPalette& palette)
{
    const HtmlHighlightedLine highlighted = brindle::highlightHtmlLine(line, palette);
    require(highlighted.text == (line.isEmpty() ? QStringLiteral(" ") : line));
    qsizetype next = 0;
    for (const HtmlHighlightSpan& span : highlighted.spans) {
        require(span.start == next && span.length > 0);
        require(span.weight == 0 || span.weight == 500 || span.weight == 600);
        require(!span.italic || span.color == palette.comment);
        next += span.length;
    }
    require(next == highlighted.text.size());
}

void checkText(const QString& text)
{
    checkLine(text, HtmlHighlightPalette::light());
    for (const QStringView line : QStringView(text).split(u'\n')) {
        checkLine(line.toString(), HtmlHighlightPalette::dark());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkText(brindle::fuzz::asUtf8(data, size));
    checkText(brindle::fuzz::asUtf16(data, size));
    return 0;
}
