#pragma once

#include "page_media_json.h"

#include <QCoroTask>

class QWebEnginePage;

namespace brindle {

// Lists the images and videos of the page in one script evaluation.
class PageMediaExtractor {
public:
    // Runs the media extraction script in the page's main frame (in the browser's own script
    // world, so page scripts cannot alter what it reports) and decodes its answer. The page must
    // outlive the returned task. An evaluation that yields nothing (the page went away, or the
    // script failed) gives empty lists; an answer that cannot be decoded throws FormatError.
    static QCoro::Task<PageMedia> extract(QWebEnginePage& page);
};

} // namespace brindle
