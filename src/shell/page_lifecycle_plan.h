#pragma once

#include "browser/page_host_view.h"

#include <QHash>
#include <QList>

namespace brindle {

// What the plan needs to know of one tab's page.
struct PageUse {
    qint64 tabId = 0;
    bool asleep = false;
    // Sound came from it in the last moments.
    bool audible = false;
};

// The state each tab's page rests in while hidden, from the pages in the order they were last
// shown (most recent first). The active tab's page and every page that plays sound stay active
// and count as live; a sleeping tab's page is discarded; the others are frozen, from the most
// recent on, while fewer than `livePages` pages are live, and discarded after that. While the
// system is short of memory only the active page and those that play sound stay live.
QHash<qint64, PageLifecycle> planPageLifecycles(const QList<PageUse>& mostRecentFirst, qint64 activeId, int livePages,
                                                bool memoryShort);

} // namespace brindle
