#pragma once

#include <QString>

namespace brindle {

// What the error panel says about a failed load. The engine describes the failure with a piece
// of its own error page's template ("No webpage was found for the web address: <strong
// jscontent="failedUrl"></strong>"), markup meant for that page. Shown as plain text it would be
// read literally, so the address goes into the template's slot, every other tag is dropped and
// character references are decoded. Without an address the slot (and a colon before it) goes.
QString loadErrorText(const QString& engineText, const QString& address);

} // namespace brindle
