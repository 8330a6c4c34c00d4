#pragma once

#include <QtGlobal>

namespace brindle {

// What every part of a page host reads about the view it serves: which tab it shows and
// whether it is on screen (a hidden page's late answers change nothing the user sees).
struct PageContext {
    qint64 tabId = 0;
    bool shown = true;
};

} // namespace brindle
