#pragma once

#include "page_media_item.h"

#include <QList>
#include <QVariant>

namespace brindle {

// What one extraction found, each list sorted by score, highest first.
struct PageMedia {
    QList<PageMediaItem> images;
    QList<PageMediaItem> videos;
};

// Decodes the extraction script's answer as the page handed it back. A null answer, an answer
// that is not a JSON object and missing lists all give empty lists; text that is not JSON, a
// list member that is neither a list nor null, and a non-numeric size or score throw FormatError.
PageMedia decodePageMedia(const QVariant& answer);

// The same for an answer already in text form. Also accepts the JSON text quoted once more, as
// some engines hand back a script's string result.
PageMedia decodePageMediaText(const QString& answer);

} // namespace brindle
