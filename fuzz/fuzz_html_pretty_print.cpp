// Properties of the markup scan and the listing, for any string:
// - the tokens are never empty and concatenate back to the input exactly;
// - the listing neither starts nor ends with white space, and differs from the input only in
//   white space (the printer adds line feeds and indentation and collapses runs in text, but
//   never drops, reorders or alters anything else);
// - the listing of the input's first half is the whole listing's first lines, each one whole.
// Bytes are tried both as UTF-8 (decoded lossily) and as raw UTF-16 code units, so unpaired
// surrogates and every non-ASCII white space reach the scanner.

#include "core/js_text.h"
#include "dev/html_pretty_print.h"
#include "dev/internal/html_tokenizer.h"

#include "fuzz_support.h"

#include <QString>
#include <cstdint>

namespace {

using brindle::isJsWhitespace;

using brindle::fuzz::require;

QString withoutWhitespace(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isJsWhitespace(c.unicode())) {
            kept.append(c);
        }
    }
    return kept;
}

void checkMarkup(const QString& html)
{
    QString joined;
    for (const brindle::internal::HtmlToken& token : brindle::internal::tokenize(html)) {
        require(!token.text.isEmpty());
        joined.append(token.text);
    }
    require(joined == html);

    const QString listing = brindle::prettyPrintHtml(html);
    if (!listing.isEmpty()) {
        require(!isJsWhitespace(listing.front().unicode()));
        require(!isJsWhitespace(listing.back().unicode()));
    }
    require(withoutWhitespace(listing) == withoutWhitespace(html));

    const QString start = brindle::prettyPrintHtmlStart(QStringView(html).first(html.size() / 2));
    require(listing.startsWith(start));
    require(start.isEmpty() || start.size() == listing.size() || listing[start.size()] == u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkMarkup(brindle::fuzz::asUtf8(data, size));
    checkMarkup(brindle::fuzz::asUtf16(data, size));
    return 0;
}
